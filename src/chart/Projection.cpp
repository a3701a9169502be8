/*
 * Implements a Mercator mapping: SetupProjection stores the window and derives projected units per
 * arc minute and per degree from the reference latitude and a scale, with mp0 the south edge's
 * meridional parts so that edge projects to y 0. FitWindow sets up at a trial scale of 10000,
 * measures the window's projected size, derives the scale that fits the map area and places the
 * origin x0, y0. FitDrawingPass then repeats SetupProjection with that scale. Screen y grows
 * downward, so projected y is subtracted from y0.
 */
#include "chart/Projection.h"

#include "data/Round.h"

#include <cmath>

namespace velmar {

double MeridionalParts(double latitude)
{
    // Zero at the equator, positive to the north and growing ever faster toward the poles.
    return std::log(std::tan(latitude * M_PI / 180.0 / 2.0 + M_PI / 4.0)) * 3437.7926;
}

void MapProjection::SetupProjection(double west, double east, double south, double north, double s, double ref)
{
    lon0 = west;
    lonE = east;
    lat0 = south;
    latN = north;
    scale = s;
    refLat = ref;
    const double r = ref * 0.017453292519943295;
    const double n = 6378245.0 / std::sqrt(1.0 - std::sin(r) * std::sin(r) * 0.006739);
    // Proportional to the cosine of the reference latitude and inverse to s, so doubling the scale
    // halves every projected distance.
    unitsPerArcmin = std::cos(r) * n * 0.0002908882086657216 / s;
    // This one reference value uses its own factor; the coastline files'
    // stored meridional parts are compared against it.
    mp0 = std::log(std::tan(south * M_PI / 180.0 / 2.0 + M_PI / 4.0)) * 3437.79046435;
    unitsPerDegree = unitsPerArcmin * 60.0;
}

double MapProjection::FitWindow(int mapHeight, int mapWidth, double north, double south, double east, double west,
                                int clientHeight, int barsHeight, bool centred)
{
    // Rejected before any member changes.
    if (mapHeight < 0 || mapHeight > 65535 || mapWidth < 0 || mapWidth > 65535) throw RangeError();
    x0 = 10;
    // x0 leaves a 10-pixel left margin; y0 is the screen row the south edge maps to.
    y0 = clientHeight - barsHeight;
    SetupProjection(west, east, south, north, 10000, (north - south) / 2.0);
    const double t = static_cast<double>(Round(ProjectedY(north)));
    const double v = static_cast<double>(Round(ProjectedX(east)));
    // Each ratio is the scale at which that side would exactly fill the map; the larger makes both
    // fit. Example: t = 500, mapHeight 250 gives rH 20000; v = 300, mapWidth 600 gives rW 5000, so
    // the scale is 20000, the map is 300 / 500 x 250 = 150 pixels wide and, centred, x0 = 10 +
    // (600 - 150) / 2 = 235.
    const double rH = t / mapHeight * 10000.0;
    const double rW = v / mapWidth * 10000.0;
    double result;
    if (rH > rW) {
        result = rH;
        if (centred) // the map's width at this scale is v / t x mapHeight
            x0 = 10 + static_cast<int>(Round((mapWidth - v / t * mapHeight) / 2.0));
        else
            x0 = static_cast<int>(Round((1.0 - v / t) * mapWidth / 2.0));
    } else {
        result = rW;
        // A window under about 5 km each way gives 0 here; the caller widens it.
        if (v != 0) {
            if (centred) // the map's height at this scale is t / v x mapWidth
                y0 = clientHeight - barsHeight - static_cast<int>(Round((mapHeight - t / v * mapWidth) / 2.0));
            else
                y0 = clientHeight - static_cast<int>(Round((1.0 - t / v) * mapHeight / 2.0));
        }
    }
    if (y0 > clientHeight - barsHeight) y0 = clientHeight - barsHeight;
    if (x0 < 10) x0 = 10;
    // An infinite or NaN scale, such as from a zero map height with a nonzero projected height,
    // ends as RangeError.
    if (!std::isfinite(result)) throw RangeError();
    return result;
}

int MapProjection::LonToX(double lon) const { return Round32(ProjectedX(lon) + x0); }
int MapProjection::LatToY(double lat) const { return Round32(y0 - ProjectedY(lat)); }
int MapProjection::PartsToY(double parts) const { return Round32(y0 - ProjectedYFromParts(parts)); }

double MapProjection::XToLon(int x) const { return (x - x0) / unitsPerDegree + lon0; }

double MapProjection::YToLat(int y) const
{
    const double m = (y0 - y) / unitsPerArcmin + mp0;
    // Reverses MeridionalParts: m is the meridional parts of screen row y, turned back into
    // degrees.
    return (std::atan(std::exp(m / 3437.7926)) - 0.7853981) / 0.0087266461;
}

MapProjection FitDrawingPass(GeoBox& w, const ChartArea& area)
{
    const int mapHeight = area.MapHeight();
    const int mapWidth = area.MapWidth();
    if (mapHeight < 0 || mapHeight > 65535 || mapWidth < 0 || mapWidth > 65535) throw RangeError();
    MapProjection p;
    // Taken before any widening and used for the final setup.
    const double refLat = (w.north - w.south) * 0.5;
    double scale = p.FitWindow(mapHeight, mapWidth, w.north, w.south, w.east, w.west, area.clientHeight,
                               area.barsHeight, area.centred);
    // A zero scale comes from a window whose projected extent rounds to zero; it is grown to 0.05
    // degrees each way from its south-west corner and fitted again.
    if (scale == 0) {
        w.east = w.west + 0.05;
        w.north = w.south + 0.05;
        scale = p.FitWindow(mapHeight, mapWidth, w.north, w.south, w.east, w.west, area.clientHeight,
                            area.barsHeight, area.centred);
    }
    // SetupProjection leaves x0 and y0 alone, so the fitted origin survives.
    p.SetupProjection(w.west, w.east, w.south, w.north, scale, refLat);
    return p;
}

DistanceBearing DistanceAndBearing(double lon1, double lat1, double lon2, double lat2)
{
    DistanceBearing d;
    // Flat-earth: the longitude difference is shortened by the cosine of the mean latitude, and
    // both components use the same kilometres-per-degree factor.
    const double east = std::cos((lat1 + lat2) * 0.5 * 0.0174533) * (lon2 - lon1);
    const double north = lat2 - lat1;
    d.eastKm = east * 111.137;
    d.northKm = north * 111.137;
    d.distanceKm = std::sqrt(d.eastKm * d.eastKm + d.northKm * d.northKm);
    double a;
    // atan alone covers only -90..90 degrees; southward legs get 180 added or subtracted, then
    // negatives wrap by 360. Example: east -1, north -1 gives 45, minus 180 is -135, plus 360 is
    // 225. Identical points give 0.
    if (north != 0) {
        a = std::atan(east / north);
        if (north < 0) a += east >= 0 ? M_PI : -M_PI;
    } else {
        a = east > 0 ? M_PI / 2 : east < 0 ? -M_PI / 2 : 0;
    }
    d.bearing = a * 180.0 / M_PI;
    if (d.bearing < 0) d.bearing += 360.0;
    return d;
}

QString FormatLatitude(Coordinate which, double value, bool degreesMinutes)
{
    QChar letter = QLatin1Char('N');
    // Latitude keeps its sign and the letter N; only longitude becomes a magnitude with E or W.
    if (which == Coordinate::Longitude) {
        letter = value >= 0 ? QLatin1Char('E') : QLatin1Char('W');
        value = std::fabs(value);
    }
    if (!degreesMinutes) return QString::asprintf("%7.2f", value) + letter;
    const QString minutes = QString::number(Round(Frac(value) * 60.0));
    // Single-digit minutes are padded, so 3 minutes show as "03".
    return QString::number(static_cast<long long>(std::trunc(value))) + QStringLiteral("° ") +
           (minutes.size() == 1 ? QLatin1Char('0') + minutes : minutes) + QLatin1Char('\'') + letter;
}

int ZoomFactor(const GeoBox& r, const GeoBox& w)
{
    // Ratio of the areas; its square root is the linear zoom. Example: a 10 by 10 region in a 2 by
    // 2 window gives 25 and zoom 5. A zero-area window gives infinity or NaN and so 0.
    const double q = ((r.east - r.west) * (r.north - r.south)) / ((w.east - w.west) * (w.north - w.south));
    const double v = std::sqrt(std::fabs(q));
    if (!std::isfinite(v) || v > 1e9) return 0;
    return static_cast<int>(Round(v));
}

bool ZoomWindow(const MapProjection& p, QPoint a, QPoint b, GeoBox& window)
{
    // Corners are normalised so the drag direction does not matter; the lower screen edge y2 gives
    // the south.
    const int x1 = std::min(a.x(), b.x()), x2 = std::max(a.x(), b.x());
    const int y1 = std::min(a.y(), b.y()), y2 = std::max(a.y(), b.y());
    if (x1 == x2 || y1 == y2) return false;
    window.west = p.XToLon(x1);
    window.east = p.XToLon(x2);
    window.south = p.YToLat(y2);
    window.north = p.YToLat(y1);
    return true;
}

} // namespace velmar
