/*
 * Pure helpers that the settings dialog calls to convert and check values. They give the hull
 * speed of a length class, count diagrams so the result can be compared with MaxDiagrams, wrap the
 * two interval fields around their ranges, and parse typed whole numbers and "m:ss" text.
 */
#include "app/SettingsLogic.h"

#include "data/Edition.h"
#include "data/Settings.h"

#include <array>

namespace velmar {

QStringList LengthClassItems()
{
    return {QStringLiteral("bis 24"),    QStringLiteral("25 bis 29"), QStringLiteral("30 bis 33"),
            QStringLiteral("34 bis 40"), QStringLiteral("41 bis 45"), QStringLiteral("46 bis 53"),
            QStringLiteral("54 bis 68"), QStringLiteral("ab 69")};
}

double HullSpeedOfClass(int lengthClass)
{
    // Indexed by length class, so class 3 ("34 bis 40") gives 8.5 knots.
    static constexpr std::array<double, LengthClassCount> speeds = {5.7, 6.9, 7.7, 8.5, 9.2, 9.6, 10.5, 11.8};
    if (lengthClass < 0 || lengthClass >= LengthClassCount) lengthClass = 0;
    return speeds[static_cast<std::size_t>(lengthClass)];
}

double DeriveHullSpeed(const Settings& s, EditionKind edition)
{
    // For these two editions "Class" holds the cruising speed itself, so Class 0 gives 10.0 and
    // Class 7 gives 7.0.
    if (edition == EditionKind::Ostrevan || edition == EditionKind::Quessel) return s.Class < 1 ? 10.0 : s.Class;
    if (s.Schiffstyp) return HullSpeedOfClass(s.Class);
    return s.Class < 1 ? 3.0 : s.Class;
}

int DiagramCount(bool wind, bool temperature, bool pressure, bool rain, bool windInTwoPictures)
{
    // Wind counts twice when it is shown in two pictures, so wind, rain and two pictures give 3.
    return int(wind) + int(temperature) + int(pressure) + int(rain) + int(wind && windInTwoPictures);
}

int WrapChartInterval(int seconds)
{
    // Spinning up from 180 to 181 gives 2, and spinning down from 2 to 1 gives 180.
    if (seconds > 180) return 2;
    if (seconds < 2) return 180;
    return seconds;
}

int WrapPictureInterval(int tenths)
{
    if (tenths > 1200) return 1;
    if (tenths < 1) return 1200;
    return tenths;
}

QString MinutesSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> FieldInteger(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<int> ParseMinutesSeconds(const QString& text)
{
    const QString t = text.trimmed();
    const int colon = t.indexOf(QLatin1Char(':'));
    if (colon < 0) return FieldInteger(t);
    const auto m = FieldInteger(t.left(colon));
    const auto sec = FieldInteger(t.mid(colon + 1));
    // "1:30" gives 90, while "-1:5" and "x:10" give nullopt. With both parts capped at 10000, the
    // sum stays at most 610000.
    if (!m || !sec || *m < 0 || *sec < 0 || *m > 10000 || *sec > 10000) return std::nullopt;
    return *m * 60 + *sec;
}

} // namespace velmar
