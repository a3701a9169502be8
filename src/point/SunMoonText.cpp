/*
 * Turns the integer results of the sun and moon computations into display strings: seconds after
 * midnight into times, special codes into texts of the "SunMoon" translation section, day numbers
 * into day and month, and the signed illumination into a percentage.
 */
#include "point/SunMoonText.h"

#include "data/DateTime.h"
#include "data/Round.h"
#include "data/Translation.h"
#include "point/Astronomy.h"

#include <cmath>

namespace velmar {

namespace {
QString Two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }
QString Str(const char* key) { return Text("SunMoon", QString::fromLatin1(key)); }
} // namespace

QString TimeOfDayText(int seconds, bool withSeconds)
{
    // Hours are not wrapped at 24; e.g. 3725 gives "01:02", or "01:02:05" with seconds.
    const QString hm = Two(seconds / 3600) + QLatin1Char(':') + Two(seconds / 60 % 60);
    return withSeconds ? hm + QLatin1Char(':') + Two(seconds % 60) : hm;
}

QString EventText(int value, EventKind kind, bool sunNeverSets, bool withSeconds)
{
    // Only values within one day are times; any value other than the two codes below gets the
    // default text.
    if (value >= 0 && value < 86400) return TimeOfDayText(value, withSeconds);
    switch (value) {
    case EventNeverDown:
        if (kind == EventKind::Moon) return Str("STR7");
        // Twilight that never ends is polar day only when the Sun stays up.
        if (kind == EventKind::Twilight && !sunNeverSets) return Str("STR6");
        return Str("STR3");
    case EventNeverUp:
        return kind == EventKind::Moon ? Str("STR8") : Str("STR4");
    default:
        return Str("STR5");
    }
}

QString DaylightText(int seconds)
{
    // Any length from a full day up reads "24:00"; TimeOfDayText alone would show 90000 as
    // "25:00".
    if (seconds >= 86400) return QStringLiteral("24:00");
    if (seconds < 0) return Str("STR5");
    return TimeOfDayText(seconds);
}

QString DayText(int dayNumber)
{
    const double t = DateTimeOf(dayNumber, 0);
    return FormatDateTime(QStringLiteral("dd"), t) + QLatin1Char('/') +
           FormatDateTime(QStringLiteral("mmmm"), t).left(3).toUpper();
}

QString PhaseText(int dayNumber, int seconds)
{
    if (dayNumber < 0 || seconds < 0) return QString();
    return DayText(dayNumber) + QLatin1Char(' ') + TimeOfDayText(seconds);
}

QString AngleText(double degrees) { return QString::asprintf("%5.1f", degrees); }

QString PlaceText(int dayNumber, int seconds, double latitude, double longitude)
{
    return DayText(dayNumber) + QLatin1Char(' ') + TimeOfDayText(seconds) + QStringLiteral(" Lat: ") +
           AngleText(latitude) + QStringLiteral("°  Lon: ") + AngleText(longitude) + QStringLiteral("°");
}

QString MoonPhaseText(double signedFraction)
{
    const double p = signedFraction * 100.0;
    // e.g. -0.734 gives p = -73.4, so key STR2 leads the rounded magnitude and " %"; zero counts
    // as STR1.
    const QString percent = QString::number(Round(std::fabs(p))) + QStringLiteral(" %");
    return (p >= 0 ? Str("STR1") : Str("STR2")) + percent;
}

} // namespace velmar
