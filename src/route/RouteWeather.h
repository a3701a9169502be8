#pragma once
// The weather along the route: when the boat reaches each waypoint, which
// forecast point and slot it meets there, the hover box lines, the CSV
// export, and the same route computed for a series of departures.
#include "route/Route.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmar {

struct RouteWeatherInput {
    const StationList* forecasts = nullptr;
    double baseTime = 0;      // time of slot 1
    int stepHours = 6;
    int slotCount = 12;
    double departure = 0;
    double hull = 7.7;        // knots
    bool sailing = true;
    double motor = 3.0;       // below this speed the engine runs ...
    bool withEngine = true;   // ... when it may
    bool degreesMinutes = false;

    // From the process state and the vessel settings.
    static RouteWeatherInput From(const ProgramState& s, double departure);
};

// Forecast points further than this from a waypoint are not used there.
inline constexpr double MaxStationKm = 200.0;

// The slot whose time is nearest to a time position (steps after the base
// time): slot 1 is the base time itself.
int SlotOfPosition(double position);

// Fills the route's results, time positions, per-waypoint stations and
// totals. Every waypoint advances the time, with or without a station; an
// arrival past the last slot ends the computation and the rest of the route
// is marked beyond the forecast.
void ComputeRouteWeather(RouteData& route, const RouteWeatherInput& in);

// The hover box of waypoint i: the lines of the record and, when the leg
// ending there is not a plain sailing leg, why.
QStringList WaypointInfoLines(const RouteData& route, int i, int windUnit);
// Why, in words (empty for a plain sailing leg).
QString LegReasonText(const WaypointResult& r, double motor);

// The export: a header and one line per waypoint, every field quoted and
// followed by a comma, CR LF line ends, UTF-8 without byte-order mark, a
// decimal point. The sixteen fields are followed by the leg's reason.
QByteArray RouteWeatherCsv(const RouteData& route, double motor);
// A route name as a file name: letters, digits, blank, '-' and '_' kept,
// anything else (path separators, dots) replaced; never empty.
QString RouteFileStem(const QString& routeName);

// ---- departures compared ----

struct DepartureRow {
    double departure = 0;
    double arrival = 0;       // at the last waypoint reached
    double hours = 0;         // sailing time to it
    int reached = 0;          // waypoints reached (of the route's count)
    bool complete = false;    // the whole route within the forecast
    double maxWind = -1;      // knots, at the waypoints
    int maxGust = -1;         // knots
    double maxWave = -1;      // metres (total wave height)
    int engineLegs = 0;
    int beyondLegs = 0;
    bool bestDuration = false, bestWind = false;
};

// Departures every intervalHours from the first slot to the last one.
std::vector<DepartureRow> CompareDepartures(const RouteData& route, const RouteWeatherInput& in, int intervalHours);
QByteArray DepartureCsv(const std::vector<DepartureRow>& rows);

} // namespace velmar
