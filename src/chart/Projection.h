#pragma once
// The Mercator projection every map is drawn with: fitting a geographic
// window to a pixel area, conversions both ways, flat-earth distance and
// bearing, position texts and the zoom arithmetic.
#include "data/Geo.h"

#include <QPoint>
#include <QString>

namespace velmar {

// Meridional parts of a latitude in arc minutes.
double MeridionalParts(double latitude);

// Kilometres to nautical miles, everywhere the program shows nm.
inline constexpr double KmToNm = 0.5395926;

// One fitted projection. A drawing pass owns its own; the chart keeps the
// one of its most recent pass for the mouse.
struct MapProjection {
    double lon0 = 0, lonE = 0, lat0 = 0, latN = 0;
    double unitsPerArcmin = 1;  // S
    double unitsPerDegree = 60; // Sx
    double mp0 = 0;
    int x0 = 0, y0 = 0;
    double scale = 1;
    double refLat = 0;

    void SetupProjection(double west, double east, double south, double north, double scale, double refLat);
    // Fits the window (north, south, east, west) to a map area; returns the
    // scale in metres per pixel and sets x0, y0. clientHeight and barsHeight
    // are those of the chart window. centred: the map stands in the middle
    // of the area both ways (without it, the margin of the shorter side is
    // taken from that side's own length, which is off-centre unless the area
    // is square). Throws RangeError.
    double FitWindow(int mapHeight, int mapWidth, double north, double south, double east, double west,
                     int clientHeight, int barsHeight, bool centred = false);

    double ProjectedX(double lon) const { return (lon - lon0) * unitsPerDegree; }
    double ProjectedY(double lat) const { return (MeridionalParts(lat) - mp0) * unitsPerArcmin; }
    // Projected y of stored meridional parts (coastline files).
    double ProjectedYFromParts(double parts) const { return (parts - mp0) * unitsPerArcmin; }

    int LonToX(double lon) const;    // throws RangeError
    int LatToY(double lat) const;    // throws RangeError
    int PartsToY(double parts) const; // screen y from stored meridional parts
    double XToLon(int x) const;
    double YToLat(int y) const;

    // The fitted window as a box.
    GeoBox Window() const { return {latN, lat0, lonE, lon0}; }
};

// The chart window's client area and bars.
struct ChartArea {
    int clientWidth = 0, clientHeight = 0;
    int barsHeight = 0;
    bool centred = false; // see FitWindow
    int MapHeight() const { return clientHeight - barsHeight; }
    int MapWidth() const { return clientWidth - 40; }
};

// The drawing pass fit: map area from the chart area, reference latitude,
// FitWindow, the 0.05° widening of a window too small to fit, the final
// setup. May widen mapWindow. Throws RangeError (the pass then ends).
MapProjection FitDrawingPass(GeoBox& mapWindow, const ChartArea& area);

struct DistanceBearing {
    double eastKm = 0, northKm = 0, distanceKm = 0, bearing = 0;
};
DistanceBearing DistanceAndBearing(double lon1, double lat1, double lon2, double lat2);

enum class Coordinate { Latitude, Longitude };
// Status-bar position text, decimal ("  54.50N") or degrees/minutes ("54° 30'N").
QString FormatLatitude(Coordinate which, double value, bool degreesMinutes);

// How far the window is zoomed into the region (for the hover radius).
int ZoomFactor(const GeoBox& regionBounds, const GeoBox& mapWindow);

// The window a zoom rectangle dragged between two screen points selects;
// nullopt-like false when the rectangle is degenerate (nothing changes).
bool ZoomWindow(const MapProjection& p, QPoint a, QPoint b, GeoBox& window);

} // namespace velmar
