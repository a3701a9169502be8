/*
 * Reads and writes GPX routes with Qt's streaming XML classes. ReadGpxRoute walks the tokens with
 * a depth counter and a small state machine (Outside, InRoute, InPoint, Done). It collects the
 * name and points of the first rte only and keeps reading to the end, so the whole document must
 * be well-formed. The first fault found is kept with its line; an XML error overrides it, and the
 * point-count checks come last.
 */
#include "route/Gpx.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace velmar {

namespace {

bool ParseCoordinate(QStringView text, double limit, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok); // always with '.', whatever the locale
    // Infinity, NaN and values beyond the limit are rejected; latitude is limited to 90 and
    // longitude to 180.
    return ok && std::isfinite(value) && std::fabs(value) <= limit;
}

} // namespace

GpxReadResult ReadGpxRoute(const QByteArray& data, int maxPoints)
{
    using E = GpxReadResult::Error;
    GpxReadResult result;
    // The size is checked before any parsing.
    if (data.size() > MaxGpxBytes) {
        result.error = E::TooLarge;
        return result;
    }
    QXmlStreamReader xml(data);
    enum class Where { Outside, InRoute, InPoint, Done } where = Where::Outside;
    int depth = 0, routeDepth = 0, pointDepth = 0;
    GpxRoute route;
    bool sawRoute = false;
    // Only the first fault is kept, so a later bad point does not move the reported line.
    auto fail = [&](E error) {
        if (result.error == E::None) {
            result.error = error;
            result.line = xml.lineNumber();
        }
    };
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QStringView name = xml.name();
            if (where == Where::Outside && name == QLatin1String("rte")) {
                where = Where::InRoute;
                routeDepth = depth;
                sawRoute = true;
            } else if (where == Where::InRoute && depth == routeDepth + 1 && name == QLatin1String("name")) {
                route.name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                // readElementText consumes the end tag, so no EndElement token follows, and the
                // depth is lowered here instead.
                --depth;
            } else if (where == Where::InRoute && depth == routeDepth + 1 && name == QLatin1String("rtept")) {
                where = Where::InPoint;
                pointDepth = depth;
                const auto attrs = xml.attributes();
                GpxPoint p;
                if (!attrs.hasAttribute(QLatin1String("lat")) || !attrs.hasAttribute(QLatin1String("lon"))) {
                    fail(E::MissingCoordinate);
                } else if (!ParseCoordinate(attrs.value(QLatin1String("lat")), 90.0, p.lat) ||
                           !ParseCoordinate(attrs.value(QLatin1String("lon")), 180.0, p.lon)) {
                    fail(E::BadCoordinate);
                }
                // The point is stored even after a fault, because a following name element writes
                // to points.back().
                route.points.push_back(p);
            } else if (where == Where::InPoint && depth == pointDepth + 1 && name == QLatin1String("name")) {
                route.points.back().name = xml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (where == Where::InPoint && depth == pointDepth) where = Where::InRoute;
            else if (where == Where::InRoute && depth == routeDepth) where = Where::Done;
            --depth;
        }
    }
    if (xml.hasError()) {
        result.error = E::BadXml;
        result.line = xml.lineNumber();
        result.detail = xml.errorString();
        return result;
    }
    if (result.error != E::None) return result;
    const int count = static_cast<int>(route.points.size());
    result.count = count;
    // No rte at all and an rte without points both give NoRoute; one point gives TooFewPoints, and
    // 13 points against the default of 12 give TooManyPoints.
    if (!sawRoute || count == 0) {
        result.error = E::NoRoute;
        return result;
    }
    if (count < 2) {
        result.error = E::TooFewPoints;
        return result;
    }
    if (count > maxPoints) {
        result.error = E::TooManyPoints;
        return result;
    }
    result.route = std::move(route);
    return result;
}

QByteArray WriteGpxRoute(const GpxRoute& route)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("gpx"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.topografix.com/GPX/1/1"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("creator"), QStringLiteral("VELMAR"));
    xml.writeStartElement(QStringLiteral("rte"));
    if (!route.name.isEmpty()) xml.writeTextElement(QStringLiteral("name"), route.name);
    for (const GpxPoint& p : route.points) {
        xml.writeStartElement(QStringLiteral("rtept"));
        // Six decimals are written with '.' whatever the locale, matching what ParseCoordinate
        // reads back.
        xml.writeAttribute(QStringLiteral("lat"), QString::number(p.lat, 'f', 6));
        xml.writeAttribute(QStringLiteral("lon"), QString::number(p.lon, 'f', 6));
        if (!p.name.isEmpty()) xml.writeTextElement(QStringLiteral("name"), p.name);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace velmar
