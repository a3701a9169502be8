/*
 * Turns timetable texts and waypoints into a voyage and sums up the forecast along it. Times are
 * day numbers with the day fraction as the time, with day 25569 being 1970-01-01. TimeOfDay parses
 * "h:mm" into a day fraction for ProposeDeparture and ClickedDeparture, and ParseDeparture reads
 * back their "dd/mm hh:mm" form. ComputeLegs fills the distance, course and speed of each leg.
 * MaximaOver scans the route stations' forecast slots, and ComputeWarnings and ComputeTrend turn
 * those maxima into text lines.
 */
#include "ferries/Voyage.h"

#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace velmar {

// Converts to milliseconds since the epoch and returns the system zone's offset at that instant as
// a day fraction; +2 h gives 7200 / 86400 ≈ 0.0833.
double LocalOffsetAt(double utc)
{
    const qint64 ms = qint64(std::llround((utc - 25569.0) * 86400.0 * 1000.0)); // 1970-01-01 is day 25569
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    return QTimeZone::systemTimeZone().offsetFromUtc(at) / 86400.0;
}

// Accepts one or two hour digits and two minute digits with optional spaces around them. "06:30"
// gives 390 / 1440 ≈ 0.271, while "24:00" and "7:5" give nothing.
std::optional<double> TimeOfDay(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int h = m.captured(1).toInt(), n = m.captured(2).toInt();
    if (h > 23 || n > 59) return std::nullopt;
    return (h * 60 + n) / 1440.0;
}

int Weekday(double t) { return DecodeDateTime(t).dayOfWeek; }

// Only the time of day of reference counts. Slots are read in order until the first one that is
// not a time. The smallest positive gap wins, so a time equal to now is passed over. At 12:00
// (0.5), "08:00", "13:30" and "18:00" give gaps of -0.167, 0.0625 and 0.25, so 13:30 is proposed.
// With no later slot, reference itself is shown with its minutes.
QString ProposeDeparture(const std::array<QString, 6>& times, double reference)
{
    const double now = reference - std::floor(reference);
    int best = -1;
    double bestGap = 2;
    for (int i = 0; i < 6; ++i) {
        const auto t = TimeOfDay(times[std::size_t(i)]);
        if (!t) break; // an empty or invalid slot ends the search
        const double gap = *t - now;
        if (gap > 0 && gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    if (best < 0) return FormatDateTime(QStringLiteral("dd/mm hh:nn"), reference);
    return FormatDateTime(QStringLiteral("dd/mm"), reference) + QLatin1Char(' ') + times[std::size_t(best)].trimmed();
}

// Shifts the reference date by dayDigit minus Weekday(reference) days, so with weekday 3 and
// dayDigit 5 the date is two days later. A field without a valid time, or a day outside 1..7,
// gives reference with its own time.
QString ClickedDeparture(int dayDigit, const QString& fieldText, double reference)
{
    if (!TimeOfDay(fieldText) || dayDigit < 1 || dayDigit > 7)
        return FormatDateTime(QStringLiteral("dd/mm hh:nn"), reference);
    const double date = reference + (dayDigit - Weekday(reference));
    return FormatDateTime(QStringLiteral("dd/mm"), date) + QLatin1Char(' ') + fieldText.trimmed();
}

// The day comes before the month. Each of the three candidate years is tried, dates that do not
// exist in a year are skipped, and the one nearest near wins. Near the end of December, "02/01
// 08:00" thus falls in the next year. If no year has the date, nothing is returned.
std::optional<double> ParseDeparture(const QString& text, double near)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})\\s+(\\d{1,2}):(\\d{2})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int day = m.captured(1).toInt(), month = m.captured(2).toInt();
    const int hour = m.captured(3).toInt(), minute = m.captured(4).toInt();
    if (hour > 23 || minute > 59) return std::nullopt;
    // Around New Year the date belongs to the year nearest the forecast.
    const int year = DecodeDateTime(near).year;
    std::optional<double> best;
    for (int y : {year - 1, year, year + 1}) {
        const auto d = TryEncodeDate(y, month, day);
        if (!d) continue;
        const double t = *d + (hour * 60 + minute) / 1440.0;
        if (!best || std::fabs(t - near) < std::fabs(*best - near)) best = t;
    }
    return best;
}

// Leg k runs from waypoint k-1 to waypoint k and is stored in results[k], so results[0] is left
// untouched. The count is capped at MaxWaypoints, and each distance is converted from km to
// nautical miles and summed as stored.
double ComputeLegs(RouteData& route, double speedKnots)
{
    double total = 0;
    for (int k = 1; k < route.count && k <= MaxWaypoints; ++k) {
        WaypointResult& r = route.results[std::size_t(k)];
        const DistanceBearing d = DistanceAndBearing(route.lon[std::size_t(k - 1)], route.lat[std::size_t(k - 1)],
                                                     route.lon[std::size_t(k)], route.lat[std::size_t(k)]);
        r.distance = float(d.distanceKm * KmToNm);
        r.course = float(d.bearing);
        r.speed = float(speedKnots);
        total += r.distance;
    }
    route.totalDistance = total;
    return total;
}

SlotMaxima MaximaOver(const StationList& list, const RouteStationList& stations, int firstSlot, int lastSlot)
{
    SlotMaxima m;
    int wave = 0;
    for (int k = 0; k < stations.count && k < RouteStationPlaces; ++k) {
        const int idx = stations.index[std::size_t(k)];
        if (idx < 0 || idx >= list.Count()) continue;
        const StationRecord& r = list.At(idx);
        for (int i = std::max(1, firstSlot); i <= std::min(lastSlot, MaxSlots); ++i) {
            const int w = r.PastWeather[i];
            if (w >= 40 && w <= 49) m.fog = true;
            if (w >= 91 && w <= 99) m.thunder = true;
            if (r.WindSeaHeight[i] > 0) wave = std::max(wave, r.TotalWaveHeight[i]);
            m.gustKnots = std::max(m.gustKnots, r.Gusts[i]);
        }
    }
    m.waveMetres = wave / 10.0;
    return m;
}

// No route stations gives one null line rather than an empty list. A 0..0 range, or an end at or
// past slotCount, gives no lines, and slot 0 is read as slot 1. Gust knots × 0.515 gives the m/s
// shown.
QStringList ComputeWarnings(const StationList& list, const RouteStationList& stations, int firstSlot, int lastSlot,
                            int slotCount, const WeatherLimits& limits)
{
    QStringList lines;
    if (stations.count == 0) return {QString()};
    if ((firstSlot == 0 && lastSlot == 0) || firstSlot >= slotCount || lastSlot >= slotCount) return lines;
    if (firstSlot == 0) firstSlot = 1;
    const SlotMaxima m = MaximaOver(list, stations, firstSlot, lastSlot);
    if (m.waveMetres > limits.waveMetres)
        lines << QStringLiteral("Risk of waves up to ") + RealToText(m.waveMetres, 3, 1) + QStringLiteral(" m ");
    if (m.gustKnots > limits.gustKnots)
        lines << QStringLiteral("Risk of gusts up to ") + KnotsToBeaufortText(m.gustKnots) + QStringLiteral(" Bft (") +
                     QString::number(Round(m.gustKnots * 0.515)) + QStringLiteral(" m/s)");
    if (m.fog) lines << QStringLiteral("Risk of fog or haze");
    if (m.thunder) lines << QStringLiteral("Risk of thunderstorm with gusts");
    return lines;
}

// Windows advance by one day, with the start hour stepping 1, 24, 47 and the end hour 24, 48, 72.
// With 3-hour slots this covers slots 1–8, 8–16 and 15–24. The loop stops once a window passes
// slotCount. Each line starts at baseTime plus startHour hours. A gust of 0.1 knots or less
// replaces the whole line text with " no data".
QStringList ComputeTrend(const StationList& list, const RouteStationList& stations, double baseTime, int stepHours,
                         int slotCount)
{
    QStringList lines;
    if (stations.count == 0 || stepHours <= 0) return lines;
    int startHour = 1, endHour = 24;
    for (;;) {
        const int first = std::max(1, startHour / stepHours), last = endHour / stepHours;
        if (last > slotCount || first >= slotCount) break;
        const SlotMaxima m = MaximaOver(list, stations, first, last);
        QString text = m.waveMetres <= 0.1
                           ? QStringLiteral("no data")
                           : QStringLiteral("   ") + QString::number(Round(m.waveMetres + 0.1)) + QStringLiteral(" m ");
        if (m.gustKnots <= 0.1)
            text = QStringLiteral(" no data");
        else
            text += QStringLiteral("     ") + KnotsToBeaufortText(m.gustKnots) + QStringLiteral(" Bft (") +
                    QString::number(Round(m.gustKnots * 0.515)) + QStringLiteral(" m/s)");
        const double start = baseTime + startHour / 24.0;
        lines << FormatDateTime(QStringLiteral("dd.mm"), start) + QLatin1Char('/') +
                     FormatDateTime(QStringLiteral("hh"), start) + text;
        startHour += 23;
        endHour += 24;
    }
    return lines;
}

} // namespace velmar
