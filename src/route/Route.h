#pragma once
// The current route: its waypoints, the forecast points chosen along it, the
// per-waypoint results of the weather along the route, the editing state,
// and the pieces of route drawing that any painter can use (markers, leg
// labels, the stored route on a map).
#include "chart/Projection.h"
#include "data/Edition.h"
#include "data/ProgramState.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

class QPainter;

namespace velmar {

inline constexpr int MaxWaypoints = 12;
inline constexpr int RouteStationPlaces = 40;
inline constexpr int MaxRouteStations = 39;
// Half side of a waypoint marker and of the square a click must hit.
inline constexpr int WaypointHitRadius = 4;
// A click this close (both axes) to the last fixed point adds no waypoint.
inline constexpr int MinLegPixels = 4 * WaypointHitRadius;

enum class RouteState { None, Drawing, Dragging, Finished, Armed, Delete, Recompute };

// Why a leg is not plainly sailed, for the hover box and the export.
enum class LegReason { None, Engine, Beating, BeyondForecast, NoStation, MissingWind };

// The weather met at one waypoint (index 0: the departure point).
struct WaypointResult {
    QString text; // arrival time and position; empty: not reached within the forecast
    float speed = 0, distance = -1, course = -1;
    float windDirection = -1, windSpeed = -1;
    quint8 engine = 0;
    float airTemperature = -1, waterTemperature = -1;
    float windSeaHeight = -1, windSeaDirection = -1;
    int windSeaPeriod = -1, windSeaExtra = -1;
    float swellHeight = -1, swellDirection = -1;
    int swellPeriod = -1, swellExtra = -1;
    float currentSpeed = -1, currentDirection = -1;
    // Beyond the record: why the leg ending here is not a plain sailing leg.
    LegReason reason = LegReason::None;
    double nearestStationKm = -1; // NoStation: how far the nearest point was
    double lastSlotTime = 0;      // BeyondForecast: the time of the last slot
    int station = -1;             // the forecast point the values come from
    int slot = 0;                 // and its slot
    int gusts = -1;               // knots, at that point and slot
    int totalWaveHeight = -1;     // decimetres
    int windAngle = -1;           // of the leg, degrees

    void Clear() { *this = WaypointResult{}; }
};

// The forecast points chosen near the route: places 0..39 of indexes into
// ForecastList (-1 empty), the check list's names and marks in the same
// order, and for each waypoint the station nearest to it.
struct RouteStationList {
    std::array<int, RouteStationPlaces> index;
    std::array<int, RouteStationPlaces> perWaypoint;
    std::vector<QString> names;
    std::vector<bool> checked;
    int count = 0;

    RouteStationList() { Clear(); }
    void Clear();
    int PlaceOf(int station) const; // -1 when not held
    enum class AddResult { Added, AlreadyHeld, Full };
    AddResult Add(int station, const QString& name);
    // Removes the station, moving the later places forward; false when not held.
    bool Remove(int station);
};

struct RouteData {
    std::array<double, MaxWaypoints> lat{}, lon{};
    int count = 0;
    QString from, to; // the end ports; the route's name is settings.Strecke
    double totalDistance = 0, totalTime = 0;
    double departure = 0;
    RouteStationList stations;
    RouteState state = RouteState::None;
    std::array<WaypointResult, MaxWaypoints + 1> results;
    std::array<double, MaxWaypoints> timePositions{};
    bool hasResults = false;
    int selected = -1; // the waypoint being dragged

    // ClearRoute, apart from the name (which the caller clears in the settings).
    void Clear();
};

// The waypoints in screen pixels of `p`; points that do not fit the screen
// coordinates are left out (an empty result then means: not drawable).
std::vector<QPoint> ScreenPoints(const RouteData& route, const MapProjection& p);

// The forecast points in screen pixels of `p`, in list order; a point that
// does not fit the screen coordinates is at (INT_MIN, INT_MIN).
std::vector<QPoint> ProjectStations(const StationList& forecasts, const MapProjection& p);

// The forecast points near the leg from a to b (screen pixels) added to the
// route's stations, at most four per leg, while fewer than 39 are held.
// ZoomFactor widens the tolerance in Velmar, Ostrevan and Tolvek. `screen`
// is ProjectStations of the same list and projection.
void FindRouteStations(RouteStationList& stations, const StationList& forecasts, const std::vector<QPoint>& screen,
                       QPoint a, QPoint b, EditionKind edition, int zoomFactor);
void FindRouteStations(RouteStationList& stations, const StationList& forecasts, const MapProjection& p,
                       QPoint a, QPoint b, EditionKind edition, int zoomFactor);
// The candidates of one leg in the order they are taken (for the tests).
std::vector<int> RouteStationCandidates(const std::vector<QPoint>& screen, QPoint a, QPoint b, EditionKind edition,
                                        int zoomFactor);

// The default end ports and route name: the names of the forecast points
// nearest the first and last waypoints (within the hover radius), else
// "Start" and "Ende"; the name is four characters of each (from the third
// character in Dravona and Marvindo).
struct RouteEnds {
    QString from, to, name;
};
RouteEnds DefaultRouteEnds(const RouteData& route, const StationList& forecasts, const MapProjection& p,
                           EditionKind edition, int zoomFactor);

// Total distance of the route's legs in nautical miles.
double RouteDistanceNm(const RouteData& route);

// ---- drawing ----

// The waypoint marker: a filled square of half side 4.
void DrawWaypointMarker(QPainter& painter, QPoint at, const QColor& colour);
// A label centred along the leg a -> b, rotated with it and never upside
// down, bold Arial 12 px, transparent. Nothing for a leg of zero length.
void DrawLegLabel(QPainter& painter, QPoint a, QPoint b, const QString& text, const QColor& colour);
// The route on a map: a solid line through the points, each numbered from 0
// (or down to 0 when reverse), the ends labelled with start and end texts
// when given; colour 0 with a start text, else colour 6.
void DrawStoredRoute(QPainter& painter, const std::vector<QPoint>& points, const QString& start,
                     const QString& end, bool reverse, const std::array<Colour, 12>& colours);

// "ddd dd/mm hh" of the departure edit.
QString DepartureText(double departure);
// The departure moved by `hours`, kept inside the forecast: a time before
// the first slot or after slot count - 1 becomes the first slot's time.
double StepDeparture(double departure, int hours, double baseTime, int stepHours, int slotCount);
// The slot shown for a departure: Round((t - base) x 24 / step + 0.6), 1 for 0.
int DepartureSlot(double departure, double baseTime, int stepHours);

} // namespace velmar
