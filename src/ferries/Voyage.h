#pragma once
// A ferry's voyage: the next departure from the weekly timetable, the
// departure text read back with the right year, the legs and the running
// time, the arrival slots, the weather warnings and the day-by-day trend.
#include "route/Route.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace velmar {

// Local time minus UTC as a fraction of a day, at the given UTC moment
// (daylight saving follows the date, not today).
double LocalOffsetAt(double utc);
using OffsetFunction = std::function<double(double utc)>;

// "hh:mm" as a fraction of a day; nullopt for empty or invalid text.
std::optional<double> TimeOfDay(const QString& text);

// The weekday of a date-time: 1 Sunday ... 7 Saturday.
int Weekday(double t);

// The next departure today: among the day's six visible slots (in order; an
// empty or invalid one ends the search) the one after the time of day of
// `reference` and closest to it: "dd/mm" + " " + its text; without one the
// reference itself as "dd/mm hh:nn".
QString ProposeDeparture(const std::array<QString, 6>& times, double reference);

// The departure proposed by a click on a timetable field of weekday
// `dayDigit` (1 Sunday ... 7 Saturday): that day of the reference's week.
QString ClickedDeparture(int dayDigit, const QString& fieldText, double reference);

// "dd/mm hh:mm" (no year) as a date-time in the year that puts it nearest
// to `near`; nullopt when the text is no valid date and time.
std::optional<double> ParseDeparture(const QString& text, double near);

// The route's legs: distance (nm) and course into records 1..count-1 and
// the speed of every leg; two points make one leg. The total distance.
double ComputeLegs(RouteData& route, double speedKnots);

// The warnings between two slots over the route's stations, as the
// ferries window lists them; thresholds in metres and knots.
struct WeatherLimits {
    double waveMetres = 4.0;
    double gustKnots = 34;
};
struct SlotMaxima {
    double waveMetres = 0;
    int gustKnots = 0;
    bool fog = false, thunder = false;
};
SlotMaxima MaximaOver(const StationList& list, const RouteStationList& stations, int firstSlot, int lastSlot);
// Nothing when the range is not within the forecast; one blank line when
// there are no stations.
QStringList ComputeWarnings(const StationList& list, const RouteStationList& stations, int firstSlot, int lastSlot,
                            int slotCount, const WeatherLimits& limits);
// One line per 24-hour window: "dd.mm/hh" and the largest waves and gusts.
QStringList ComputeTrend(const StationList& list, const RouteStationList& stations, double baseTime, int stepHours,
                         int slotCount);

} // namespace velmar
