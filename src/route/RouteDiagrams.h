#pragma once
// The route window's picture: for up to six stations along the route one
// row each with the weather of slots 2 to 12 as symbols and numbers, under
// a common time axis.
#include "route/Route.h"

#include <QSize>
#include <vector>

class QPainter;

namespace velmar {

inline constexpr int MaxDiagramRows = 6;

struct RouteDiagramLayout {
    int w = 0;        // chart width: W - W div 30
    int h = 0;        // row height: Round(H / 7.2)
    double c = 0;     // column width: w / 12
    int x0 = 0;       // first column: Round(c x 0.33 + c)
    int d3 = 0, d6 = 0;
    int u = 0;        // plot unit: Round(SymbolScale x 10)
    static RouteDiagramLayout For(QSize window, double symbolScale);
};

// The per-waypoint list with each station once, in its order (-1 ends it).
std::vector<int> CleanStationOrder(const std::array<int, RouteStationPlaces>& perWaypoint);

// The stations that get a row: the cleaned per-waypoint order, each shown
// when its own check mark (found by station, not by place) is set, at most
// six; stations that no longer exist in the list are left out.
std::vector<int> RouteDiagramRows(const RouteStationList& stations, int listCount);

struct RouteDiagramInput {
    const StationList* list = nullptr;
    std::vector<int> rows;
    int slotCount = 12;
    double symbolScale = 0.88;
    bool gradMin = false;
    std::array<Colour, 12> colours = DefaultPlotColours;
};

// Draws every row and the time axis on an area of `size` pixels.
void DrawRouteDiagrams(QPainter& painter, QSize size, const RouteDiagramInput& in);

} // namespace velmar
