#pragma once
// Routes exchanged with other planners as GPX 1.1: the first <rte> of a
// file with its <name> and <rtept lat lon> points.
#include <QByteArray>
#include <QString>
#include <vector>

namespace velmar {

struct GpxPoint {
    double lat = 0, lon = 0;
    QString name;
};

struct GpxRoute {
    QString name;
    std::vector<GpxPoint> points;
};

struct GpxReadResult {
    enum class Error { None, TooLarge, BadXml, NoRoute, MissingCoordinate, BadCoordinate, TooFewPoints, TooManyPoints };
    Error error = Error::None;
    qint64 line = 0;   // where the fault is (BadXml, MissingCoordinate, BadCoordinate)
    int count = 0;     // points of the route (TooFewPoints, TooManyPoints)
    QString detail;    // the XML reader's own words (BadXml)
    GpxRoute route;    // only when error is None
    bool ok() const { return error == Error::None; }
};

// Files larger than this are not routes.
inline constexpr qint64 MaxGpxBytes = 8 * 1024 * 1024;

// Reads the first route of a GPX document; at most maxPoints points.
// The whole document must be well-formed.
GpxReadResult ReadGpxRoute(const QByteArray& data, int maxPoints = 12);
// A GPX 1.1 document holding one route.
QByteArray WriteGpxRoute(const GpxRoute& route);

} // namespace velmar
