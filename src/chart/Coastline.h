#pragma once
// The chart's base map: the coastline from the block/index file pair that
// ships with the program, the graticule with its degree labels, and the
// region choice that goes with a loaded forecast.
#include "data/ProgramState.h"
#include "chart/Projection.h"
#include "point/WeatherSymbols.h" // ToQColor

#include <QImage>
#include <QString>
#include <stdexcept>

class QPainter;

namespace velmar {

class MessageSink;

// A coastline file that cannot be read as it should: ends the drawing.
class CoastFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int MaxBlockPoints = 220;

// Base name (with the program directory) of the coastline pair for the
// region letter; for one edition also from "Karte" or the executable name,
// which then sets the region letter to "n".
QString ChooseCoastline(EditionKind edition, QChar& regionLetter, const Settings& settings,
                        const QString& programDir, const QString& executableName);

// The smallest and largest latitude and longitude cells of the index file.
// False (after the STR11 message) when the index file cannot be opened; the
// box is then left as it was.
bool ReadCoastBox(const QString& base, GeoBox& box, MessageSink& sink);
// The box of an index file's text (unchanged when it has no readable line).
void CoastBoxFromIndex(const QByteArray& indexText, GeoBox& box);

// After a forecast load: region letter, coastline, RegionBounds, MapWindow.
void ChooseRegionMap(ProgramState& s, MessageSink& sink);

struct CoastPen {
    Colour colour = 0; // "Farbe Kueste"
    int width = 1;     // "Breite Kueste"
};

// Draws the coastline with the fitted projection. Throws CoastFileError for
// unreadable files, a block over 220 points or an index past the block file,
// and RangeError for coordinates that do not fit.
void DrawCoastline(QPainter& painter, const QString& base, const MapProjection& p, const CoastPen& pen);
// The same on a file pair already in memory.
void DrawCoastlineData(QPainter& painter, const QByteArray& indexText, const QByteArray& blockBytes,
                       bool latitudeSorted, const MapProjection& p, const CoastPen& pen);

// Degree labels and crosses (code 5..50) or lines (105..150) of the graticule.
void DrawGraticule(QPainter& painter, int code, const MapProjection& p);

// Everything of the base map: white ground, graticule and coastline. The
// graticule code 0 is read as 5.
struct BaseMapInput {
    QString coastBase;
    int gridCode = 50;
    CoastPen pen;
};
void DrawBaseMapContent(QPainter& painter, const QRect& area, const MapProjection& p, const BaseMapInput& in);

// The cached base map of a chart: rebuilt only when dirty (region change,
// zoom, graticule change, activation) or resized.
class BaseMapCache {
public:
    void MarkDirty() { dirty_ = true; }
    bool Dirty() const { return dirty_; }
    // Rebuilds when needed (throws what DrawBaseMapContent throws; the cache
    // then stays dirty) and copies the picture onto the painter at (0, 0).
    void Paint(QPainter& painter, const QSize& size, const MapProjection& p, const BaseMapInput& in);
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    bool dirty_ = true;
};


} // namespace velmar
