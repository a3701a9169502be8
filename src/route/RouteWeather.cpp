/*
 * Computes the weather along a route. For each waypoint it finds the nearest forecast station,
 * derives a boat speed for each leg from the mean wind, works out the forecast slot at which the
 * waypoint is reached, and copies that slot's forecast values. ComputeRouteWeather fills
 * route.results, timePositions and the totals; WaypointInfoLines, LegReasonText and
 * RouteWeatherCsv only read what it left. CompareDepartures reruns it on a copy of the route for
 * departures spaced intervalHours apart, and DepartureCsv writes those rows. Time is tracked as a
 * fractional slot position (hours after the base time divided by the step), and SlotOfPosition
 * turns it into a 1-based slot.
 */
#include "route/RouteWeather.h"

#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/Translation.h"
#include "route/BoatSpeed.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

QString Own(const char* key) { return Text("RouteEdit", QString::fromLatin1(key)); }
QString Karte(const char* key) { return Text("Karte", QString::fromLatin1(key)); }

struct Wind {
    bool valid = false;
    double speed = 0, direction = 0;
};

// `slot` indexes the station's arrays directly, so the caller must pass a slot in range. A wind is
// valid only if both speed and direction are finite and not negative.
Wind WindAt(const StationRecord& r, int slot)
{
    Wind w;
    w.speed = r.WindSpeed[slot];
    w.direction = r.WindDirection[slot];
    // A missing value (-99) is no wind at all, not 99 kt from the other side.
    w.valid = w.speed >= 0 && w.direction >= 0 && std::isfinite(w.speed) && std::isfinite(w.direction);
    return w;
}

// Copies the station's forecast at one slot into the result; swellExtra is always set to -1 here.
void FillValues(WaypointResult& r, const StationRecord& st, int slot)
{
    r.windDirection = float(st.WindDirection[slot]);
    r.windSpeed = float(st.WindSpeed[slot]);
    r.airTemperature = float(st.AirTemperature[slot]);
    r.waterTemperature = float(st.WaterTemperature[slot]);
    r.windSeaHeight = float(st.WindSeaHeight[slot]);
    r.windSeaDirection = float(st.WindSeaDirection[slot]);
    r.windSeaPeriod = st.WindSeaPeriod[slot];
    r.windSeaExtra = st.WindSeaExtra[slot];
    r.swellHeight = float(st.SwellHeight[slot]);
    r.swellDirection = float(st.SwellDirection[slot]);
    r.swellPeriod = st.SwellPeriod[slot];
    r.swellExtra = -1;
    r.currentSpeed = float(st.CurrentSpeed[slot]);
    r.currentDirection = float(st.CurrentDirection[slot]);
    r.gusts = st.Gusts[slot];
    r.totalWaveHeight = st.TotalWaveHeight[slot];
}

QString Position(double lat, double lon, bool degreesMinutes, const QString& between)
{
    return FormatLatitude(Coordinate::Latitude, lat, degreesMinutes) + between +
           FormatLatitude(Coordinate::Longitude, lon, degreesMinutes);
}

// Rounds and zero-pads a direction to three digits, so 7.6 becomes "008".
QString ThreeDigits(double degrees)
{
    return QStringLiteral("%1").arg(Round(degrees), 3, 10, QLatin1Char('0'));
}

// "###.##": at most two decimals, no trailing zeros, but "0" for zero.
QString TwoDecimals(double v)
{
    // Example: 12.5 formats as "12.50" and is chopped to "12.5". 3 becomes "3.00", then "3." and
    // finally "3". -0.001 becomes "-0" and is then replaced by "0".
    QString t = QString::number(RoundHalfEven(v * 100.0) / 100.0, 'f', 2);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

} // namespace

RouteWeatherInput RouteWeatherInput::From(const ProgramState& s, double departure)
{
    RouteWeatherInput in;
    // Only a pointer into the state is kept, so the state must outlive the input.
    in.forecasts = &s.ForecastList;
    in.baseTime = s.ForecastBaseTime;
    in.stepHours = s.Slots.TimeStepHours;
    in.slotCount = s.Slots.TimeSlotCount;
    in.departure = departure;
    in.hull = HullSpeed(s.settings, s.Edition);
    in.sailing = IsSailingYacht(s.settings, s.Edition);
    in.motor = s.settings.Motor;
    in.withEngine = s.settings.MitMotor;
    in.degreesMinutes = s.settings.GradMin;
    return in;
}

// Position 0 (departure at the base time) is slot 1. NaN and magnitudes beyond 1e6 map to the int
// limits, so the int conversion cannot overflow. NaN therefore counts as beyond the last slot.
int SlotOfPosition(double position)
{
    if (!std::isfinite(position) || position > 1e6) return std::numeric_limits<int>::max();
    if (position < -1e6) return std::numeric_limits<int>::min();
    return int(Round(position)) + 1;
}

void ComputeRouteWeather(RouteData& route, const RouteWeatherInput& in)
{
    // Results are cleared and hasResults is set before the null check, so a missing forecast list
    // still leaves a computed but empty result.
    for (WaypointResult& r : route.results) r.Clear();
    route.timePositions.fill(0);
    route.totalDistance = route.totalTime = 0;
    route.hasResults = true;
    route.stations.perWaypoint.fill(-1);
    if (!in.forecasts) return;
    const StationList& list = *in.forecasts;
    const int slotCount = std::clamp(in.slotCount, 1, MaxSlots);
    const double step = in.stepHours > 0 ? in.stepHours : 1;
    const double hull = in.hull > 0 ? in.hull : 1.0; // a zero hull speed must not divide by zero
    // Times are in days, so the step hours are divided by 24. With a 3 h step and 9 slots, the
    // last slot is the base time plus 1 day.
    const double lastSlotTime = in.baseTime + step * (slotCount - 1) / 24.0;
    const int last = std::min(route.count - 1, MaxWaypoints - 1);

    auto markBeyond = [&](int from) {
        for (int k = from; k <= last; ++k) {
            route.results[std::size_t(k)].reason = LegReason::BeyondForecast;
            route.results[std::size_t(k)].lastSlotTime = lastSlotTime;
        }
    };

    // Example: a departure 6 h after the base time with a 3 h step gives position 2.0.
    double previousPosition = (in.departure - in.baseTime) * 24.0 / step;
    double previousSpeed = -1;
    Wind previousWind;
    for (int i = 0; i <= last; ++i) {
        WaypointResult& r = route.results[std::size_t(i)];
        const double lat = route.lat[std::size_t(i)], lon = route.lon[std::size_t(i)];
        // The nearest of the route's stations within reach.
        int station = -1;
        // `best` tracks the nearest station even beyond MaxStationKm, so that NoStation can report
        // its distance; `station` is set only within reach.
        double best = 1e30;
        for (int k = 0; k < route.stations.count; ++k) {
            const int idx = route.stations.index[std::size_t(k)];
            if (idx < 0 || idx >= list.Count()) continue;
            const StationRecord& st = list.At(idx);
            const double km = DistanceAndBearing(lon, lat, st.Longitude, st.Latitude).distanceKm;
            if (km < best) {
                best = km;
                if (km < MaxStationKm) station = idx;
            }
        }
        route.stations.perWaypoint[std::size_t(i)] = station;
        r.station = station;
        if (station < 0) {
            r.reason = LegReason::NoStation;
            // -1 means the route held no usable station at all.
            r.nearestStationKm = best < 1e30 ? best : -1;
        }

        if (i == 0) {
            route.timePositions[0] = previousPosition;
            const int f = SlotOfPosition(previousPosition);
            // A departure before the base time gives f below 1; the max below lifts it to slot 1.
            if (f > slotCount) { // a departure after the forecast: nothing at all
                markBeyond(0);
                return;
            }
            r.slot = std::max(1, f);
            r.text = FormatDateTime(QStringLiteral("d/mm hh:nn"), in.departure) + QStringLiteral("  ") +
                     Position(lat, lon, in.degreesMinutes, QString());
            if (station >= 0) {
                FillValues(r, list.At(station), r.slot);
                previousWind = WindAt(list.At(station), r.slot);
            }
            continue;
        }

        // The leg from the previous waypoint.
        const DistanceBearing leg = DistanceAndBearing(route.lon[std::size_t(i - 1)], route.lat[std::size_t(i - 1)], lon, lat);
        r.distance = float(leg.distanceKm * KmToNm);
        r.course = float(leg.bearing);
        // Each leg is sailed with the forecast of the slot in which it starts, clamped into
        // 1..slotCount.
        const int legSlot = std::clamp(SlotOfPosition(previousPosition), 1, slotCount);
        const Wind here = station >= 0 ? WindAt(list.At(station), legSlot) : Wind{};
        // The mean wind of the leg from the winds at both ends that are known.
        WindVector sum;
        int known = 0;
        // previousWind is the wind at the previous waypoint's station in its own slot, so the
        // leg's wind is the vector mean of both ends. Only one end is used when the other is
        // unknown.
        for (const Wind& w : {previousWind, here})
            if (w.valid) {
                const WindVector v = WindToVector(w.speed, w.direction);
                sum.east += v.east;
                sum.north += v.north;
                ++known;
            }
        double speed;
        const bool calm = known > 0 && sum.east == 0 && sum.north == 0;
        if (known > 0 && !calm) {
            double meanSpeed, meanDirection;
            VectorToWind({sum.east / known, sum.north / known}, meanSpeed, meanDirection);
            speed = BoatSpeed(meanSpeed, meanDirection, leg.bearing, hull, in.sailing);
            r.windAngle = WindAngle(meanDirection, leg.bearing);
        } else {
            // Calm (or no wind known): the first leg at half the hull speed,
            // later ones at the speed of the leg before.
            speed = previousSpeed > 0 ? previousSpeed : hull / 2;
            // MissingWind is set only when neither end has a wind and no reason is set yet, so
            // NoStation takes precedence.
            if (known == 0 && r.reason == LegReason::None) r.reason = LegReason::MissingWind;
        }
        // Example: with a 6 kt hull speed and a 3 kt motor threshold, a 2 kt sailing speed is
        // replaced by 4.5 kt under engine.
        if (speed < in.motor && in.withEngine) {
            speed = hull * 0.75;
            r.engine = 1;
        }
        // The negated test also catches NaN, so the division below always has a positive divisor.
        if (!(speed > 0)) speed = 0.1;
        r.speed = float(speed);
        // Nautical miles divided by knots gives hours, and dividing by the step gives slots.
        // Example: 12 nm at 4 kt is 3 h, which with a 3 h step advances the position by 1.0.
        const double position = r.distance / speed / step + previousPosition;
        route.timePositions[std::size_t(i)] = position;
        const int f = SlotOfPosition(position);
        if (f > slotCount) {
            // Arrival after the last slot: this waypoint and the rest are not reached.
            const float distance = r.distance, course = r.course;
            const int keepStation = r.station;
            r.Clear();
            r.distance = distance;
            r.course = course;
            r.station = keepStation;
            markBeyond(i);
            return;
        }
        r.slot = std::max(1, f);
        // The arrival time in days: base time plus position times step hours over 24.
        const double eta = in.baseTime + step * position / 24.0;
        r.text = FormatDateTime(QStringLiteral("d/mmm hh:nn"), eta) + QStringLiteral("  ") +
                 Position(lat, lon, in.degreesMinutes, QStringLiteral(" "));
        if (station >= 0) FillValues(r, list.At(station), r.slot);
        // An earlier reason (NoStation, MissingWind) is kept. Otherwise engine use comes first,
        // then a sailing yacht beating at under 40° to the wind.
        if (r.reason == LegReason::None) {
            if (r.engine) r.reason = LegReason::Engine;
            else if (in.sailing && r.windAngle >= 0 && r.windAngle < 40) r.reason = LegReason::Beating;
        }
        // totalTime is in hours and counts only legs that are reached.
        route.totalTime += r.distance / speed;
        route.totalDistance += r.distance;
        previousPosition = position;
        previousSpeed = speed;
        // The next leg starts with this waypoint's wind at the slot it is reached in.
        previousWind = station >= 0 ? WindAt(list.At(station), r.slot) : Wind{};
    }
}

QString LegReasonText(const WaypointResult& r, double motor)
{
    switch (r.reason) {
    case LegReason::None: return {};
    case LegReason::Engine: return Own("STR20").arg(RealToText(motor, 0, 1).trimmed());
    case LegReason::Beating: return Own("STR21").arg(r.windAngle);
    case LegReason::BeyondForecast:
        return Own("STR22").arg(FormatDateTime(QStringLiteral("ddd dd/mm hh \"UTC\""), r.lastSlotTime));
    case LegReason::NoStation:
        // The distance to the nearest station is converted from km to nm and rounded. STR24 is
        // used when the route had no station to measure from.
        return r.nearestStationKm < 0 ? Own("STR24") : Own("STR23").arg(Round(r.nearestStationKm * KmToNm));
    case LegReason::MissingWind: return Own("STR25");
    }
    return {};
}

QStringList WaypointInfoLines(const RouteData& route, int i, int windUnit)
{
    QStringList lines;
    // Returns no lines for an index outside the route.
    if (i < 0 || i >= route.count || i > MaxWaypoints) return lines;
    const WaypointResult& r = route.results[std::size_t(i)];
    // Empty text means the waypoint was cleared as not reached, or never computed.
    if (r.text.isEmpty()) {
        // Not reached within the forecast: the position and why.
        lines << FormatLatitude(Coordinate::Latitude, route.lat[std::size_t(i)], false) + QLatin1Char(' ') +
                     FormatLatitude(Coordinate::Longitude, route.lon[std::size_t(i)], false);
    } else {
        lines << r.text;
        if (r.windSpeed > 0) {
            QString speed;
            switch (windUnit) {
            // Unit 1 converts knots with the factor 0.515 (20 kt gives 10 m/s), unit 2 shows
            // Beaufort, and any other unit shows knots.
            case 1: speed = QString::number(Round(r.windSpeed * 0.515)) + QStringLiteral(" m/s"); break;
            case 2: speed = KnotsToBeaufortText(r.windSpeed).leftJustified(5) + QStringLiteral(" Bft"); break;
            default: speed = QString::number(Round(r.windSpeed)) + QStringLiteral(" kt"); break;
            }
            lines << QStringLiteral("Wind: ") + ThreeDigits(r.windDirection) + QStringLiteral("°  ") + speed;
        }
        // Temperatures at or below -90 are the missing marker and show as "-".
        if (r.station >= 0)
            lines << Karte("STR3") + QLatin1Char(' ') + (r.airTemperature > -90 ? QString::number(Round(r.airTemperature)) : QStringLiteral("-")) +
                         QStringLiteral(" °C   ") + Karte("STR4") + QLatin1Char(' ') +
                         (r.waterTemperature > -90 ? QString::number(Round(r.waterTemperature)) : QStringLiteral("-")) +
                         QStringLiteral(" °C");
        if (r.windSeaHeight > 0)
            lines << Karte("STR6") + QLatin1Char(' ') + ThreeDigits(r.windSeaDirection) + QStringLiteral("°  ") +
                         HalfMetreText(int(Round(r.windSeaHeight))) + QStringLiteral(" m");
        if (r.swellHeight > 0)
            lines << Karte("STR43") + QLatin1Char(' ') + ThreeDigits(r.swellDirection) + QStringLiteral("°  ") +
                         HalfMetreText(int(Round(r.swellHeight))) + QStringLiteral(" m");
        // Current speed is held in tenths of a knot: 12 is shown as 1.2 kt.
        if (r.currentSpeed > 0)
            lines << Karte("STR44") + QLatin1Char(' ') + ThreeDigits(r.currentDirection) + QStringLiteral("°  ") +
                         RealToText(r.currentSpeed * 0.1, 3, 1) + QStringLiteral(" kt");
    }
    return lines;
}

// Any character other than a letter, a digit, a space, '-' or '_' becomes '_', so "Bay/Cape" gives
// "Bay_Cape". A name that is empty after trimming gives "Strecke".
QString RouteFileStem(const QString& routeName)
{
    QString stem;
    for (QChar c : routeName)
        stem += c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_')
                    ? c
                    : QLatin1Char('_');
    stem = stem.trimmed();
    return stem.isEmpty() ? QStringLiteral("Strecke") : stem;
}

QByteArray RouteWeatherCsv(const RouteData& route, double motor)
{
    // Each field is cut to 1022 characters, has its quotes doubled, and ends with a comma,
    // including the last field of a line.
    auto field = [](QString value) {
        value = value.left(1022);
        value.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + value + QStringLiteral("\",");
    };
    QString out;
    const char* const header[] = {"lat", "lon", "ETA waypoint", "speed[kt]", "distance[nm]", "course", "wind dir",
                                  "wind spd[kt]", "waves dir", "waves hght[m]", "swell dir", "swell hght[m]",
                                  "current dir", "current[kt]", "air temp.[°C]", "water temp.[°C]"};
    QStringList quoted;
    for (const char* h : header) quoted << QLatin1Char('"') + QString::fromUtf8(h) + QLatin1Char('"');
    quoted << QStringLiteral("\"reason\"");
    out += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    const int last = std::min(route.count - 1, MaxWaypoints - 1);
    auto num = [](double v) { return QString::number(Round(v)); };
    for (int i = 0; i <= last; ++i) {
        const WaypointResult& r = route.results[std::size_t(i)];
        const bool reached = !r.text.isEmpty();
        QString line;
        line += field(TwoDecimals(route.lat[std::size_t(i)]));
        line += field(TwoDecimals(route.lon[std::size_t(i)]));
        // Only the first 12 characters of the waypoint text (the arrival time part) go into the
        // ETA column.
        line += field(r.text.left(12));
        line += field(r.speed >= 0 ? num(r.speed) : QString());
        line += field(r.distance > 0 ? num(r.distance) : QString());
        line += field(r.course >= 0 ? num(r.course) : QString());
        line += field(r.windDirection >= 0 ? num(r.windDirection) : QString());
        line += field(r.windSpeed >= 0 ? num(r.windSpeed) : QString());
        line += field(r.windSeaDirection >= 0 ? num(r.windSeaDirection) : QString());
        line += field(r.windSeaHeight >= 0 ? HalfMetreText(int(Round(r.windSeaHeight))).trimmed() : QString());
        line += field(r.swellDirection >= 0 ? num(r.swellDirection) : QString());
        line += field(r.swellHeight >= 0 ? HalfMetreText(int(Round(r.swellHeight))).trimmed() : QString());
        line += field(r.currentDirection >= 0 ? num(r.currentDirection) : QString());
        line += field(r.currentSpeed >= 0 ? RealToText(r.currentSpeed * 0.1, 3, 1) : QString());
        // Missing and not-reached temperatures stay empty rather than "-99".
        line += field(reached && r.airTemperature > -90 ? num(r.airTemperature) : QString());
        line += field(r.waterTemperature >= 0 ? num(r.waterTemperature) : QString());
        line += field(LegReasonText(r, motor));
        out += line + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

// ---------------------------------------------------------------------------

std::vector<DepartureRow> CompareDepartures(const RouteData& route, const RouteWeatherInput& in, int intervalHours)
{
    std::vector<DepartureRow> rows;
    // Fewer than two waypoints, or a non-positive interval, gives no rows.
    if (route.count < 2 || intervalHours <= 0) return rows;
    const int slotCount = std::clamp(in.slotCount, 1, MaxSlots);
    const double step = in.stepHours > 0 ? in.stepHours : 1;
    const double lastTime = in.baseTime + step * (slotCount - 1) / 24.0;
    // The computation writes into `work`, so the caller's route and its results stay untouched.
    RouteData work = route;
    RouteWeatherInput each = in;
    for (int k = 0;; ++k) {
        const double departure = in.baseTime + double(k) * intervalHours / 24.0;
        // The 1/86400 day (one second) tolerance keeps a departure that lands exactly on the last
        // slot time. Example: a 3 h step with 9 slots and a 6 h interval gives departures at 0, 6,
        // 12, 18 and 24 h, which is five rows.
        if (departure > lastTime + 1.0 / 86400) break;
        each.departure = departure;
        ComputeRouteWeather(work, each);
        DepartureRow row;
        row.departure = departure;
        const int last = std::min(work.count - 1, MaxWaypoints - 1);
        for (int i = 0; i <= last; ++i) {
            const WaypointResult& r = work.results[std::size_t(i)];
            if (r.text.isEmpty()) {
                // Waypoint 0 is the departure, not a leg, so it is never counted as beyond the
                // forecast.
                if (i > 0) ++row.beyondLegs;
                continue;
            }
            ++row.reached;
            // Overwritten by each reached waypoint, so the arrival ends up being the time at the
            // last one reached.
            if (i > 0) row.arrival = in.baseTime + step * work.timePositions[std::size_t(i)] / 24.0;
            if (r.engine) ++row.engineLegs;
            row.maxWind = std::max(row.maxWind, double(r.windSpeed));
            row.maxGust = std::max(row.maxGust, r.gusts);
            // Total wave height is held in tenths of a metre.
            if (r.totalWaveHeight >= 0) row.maxWave = std::max(row.maxWave, r.totalWaveHeight / 10.0);
        }
        row.complete = row.reached == last + 1;
        row.hours = work.totalTime;
        // When only the departure point is reached there is no arrival, and 0 makes the CSV leave
        // it empty.
        if (row.reached <= 1) row.arrival = 0;
        rows.push_back(row);
    }
    // The best complete voyages: the quickest and the one with the least wind.
    int quickest = -1, calmest = -1;
    for (int i = 0; i < int(rows.size()); ++i) {
        const DepartureRow& r = rows[std::size_t(i)];
        if (!r.complete) continue;
        // Both choices use a strict less-than, so on a tie the earlier departure stays marked. The
        // 1e-9 margin keeps rounding noise from moving the quickest mark.
        if (quickest < 0 || r.hours < rows[std::size_t(quickest)].hours - 1e-9) quickest = i;
        if (calmest < 0 || r.maxWind < rows[std::size_t(calmest)].maxWind) calmest = i;
    }
    if (quickest >= 0) rows[std::size_t(quickest)].bestDuration = true;
    if (calmest >= 0) rows[std::size_t(calmest)].bestWind = true;
    return rows;
}

QByteArray DepartureCsv(const std::vector<DepartureRow>& rows)
{
    auto field = [](const QString& v) { return QLatin1Char('"') + QString(v).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QStringLiteral("\","); };
    QString out;
    for (const char* h : {"departure", "ETA", "duration[h]", "max wind[kt]", "max gusts[kt]", "max waves[m]",
                          "legs under engine", "legs beyond forecast", "best"})
        out += field(QString::fromLatin1(h));
    out += QStringLiteral("\r\n");
    for (const DepartureRow& r : rows) {
        out += field(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), r.departure));
        out += field(r.arrival > 0 ? FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn"), r.arrival) : QString());
        // Duration in hours with one decimal, taken from the summed leg times of that departure.
        out += field(QString::number(r.hours, 'f', 1));
        out += field(r.maxWind >= 0 ? QString::number(Round(r.maxWind)) : QString());
        out += field(r.maxGust >= 0 ? QString::number(r.maxGust) : QString());
        out += field(r.maxWave >= 0 ? QString::number(r.maxWave, 'f', 1) : QString());
        out += field(QString::number(r.engineLegs));
        out += field(QString::number(r.beyondLegs));
        QStringList best;
        if (r.bestDuration) best << QStringLiteral("duration");
        if (r.bestWind) best << QStringLiteral("wind");
        out += field(best.join(QLatin1Char(' ')));
        out += QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace velmar
