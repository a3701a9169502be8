#pragma once
// Which points of a station list the chart plots (9 x 9 cells, at most 20
// points a cell, thinned at random by the density), the nearest point to
// the mouse, the name search, the values of a marked point and the ports.
#include "data/ProgramState.h"
#include "chart/Projection.h"

#include <QPoint>
#include <QStringList>
#include <cstdint>
#include <vector>

class QPainter;

namespace velmar {

inline constexpr int SelectionCells = 9;
inline constexpr int PointsPerCell = 20;

// Removes points from a cell's list at random until Round(n x density x 0.1
// + 0.45) remain (never more than n; a single point always stays).
void ThinCell(std::vector<int>& cell, int density, std::uint32_t seed);

// The points of `list` to plot in `window` at `density` (1..10), in drawing
// order. Every qualifying point is kept up to 20 per cell before thinning,
// so up to 81 x 20 points can be selected.
std::vector<int> SelectPoints(const StationList& list, const GeoBox& window, int density, std::uint32_t seed);
// The same, seeded from the clock.
std::vector<int> SelectPoints(const StationList& list, const GeoBox& window, int density);

// The point nearest to `mouse` strictly within `radius` pixels (the rounded
// distance decides, the first on ties); -1 when none.
int NearestPoint(const StationList& list, const MapProjection& p, QPoint mouse, int radius);

// The first port within 4 pixels of the mouse; -1 when none.
int NearestPort(const PortList& ports, const MapProjection& p, QPoint mouse);

// The first point whose name contains the first 12 characters of the text;
// -1 when the text has fewer than 4 characters or nothing matches.
int FindPointByName(const StationList& list, const QString& text);

// Cloud and weather words of the marked-point box (active language).
QString CloudText(int octas);
QString WeatherText(int code);

// The lines of the marked-point box for one slot.
QStringList MemwerteLines(const StationRecord& r, int slot, int windUnit);

// Ports strictly inside the window: a red dot, and the name on an
// info-coloured background where the name is to be shown.
void DrawPorts(QPainter& painter, const PortList& ports, const MapProjection& p, const GeoBox& window,
               const std::array<Colour, 12>& colours);

} // namespace velmar
