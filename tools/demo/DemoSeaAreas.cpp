/*
 * Builds the demo's sea area forecast text from the simulated weather and writes it to one file.
 * DemoSeaAreaText makes a scenario from the options' date and seed and loads the sea area table.
 * For each area's centre point it asks AreaText for two lines, first for hours 6 to 24 and then
 * for hours 24 to 36. AreaText samples WeatherAt at the start, middle and end of the span and
 * turns wind force, direction, weather code, wave height and visibility into words.
 * WriteDemoSeaAreaText joins the lines with CRLF, encodes them as Latin-1 and writes the result
 * atomically under Daten/.
 */
#include "DemoSeaAreas.h"

#include "DemoWeather.h"
#include "chart/SeaAreas.h"
#include "data/Helpers.h"
#include "data/TextFiles.h"

#include <QDir>
#include <cmath>

namespace velmar::demo {

namespace {

const char* const Directions[8] = {"north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest"};

// Adding 22.5 centres each 45-degree sector on its compass point, and the extra 360 keeps fmod's
// argument positive. For example, 350 gives 372.5 mod 360 = 12.5, which is sector 0 (north). 200
// gives 222.5 / 45 = 4.9, which is sector 4 (south).
int Sector(double degrees) { return static_cast<int>(std::floor(std::fmod(degrees + 22.5 + 360.0, 360.0) / 45.0)) % 8; }
int Force(double knots) { return static_cast<int>(KnotsToBeaufort(knots)); }

// Codes are matched by decade from the top, so 85 falls under showers and 68 under rain. Codes
// below 40, such as 10 or 25, give an empty string, and the caller then writes no weather word.
QString WeatherWords(int code)
{
    if (code >= 95) return QStringLiteral("thundery squalls");
    if (code >= 80) return QStringLiteral("showers");
    if (code >= 70) return QStringLiteral("snow");
    if (code >= 60) return QStringLiteral("rain");
    if (code >= 50) return QStringLiteral("drizzle");
    if (code >= 40) return QStringLiteral("fog");
    return {};
}

// Two lines of an area's text, each ending in a comma (the program joins
// the lines without a separator and splits the words at the commas):
// "southwest 5 to 6, later west 7," / "rain, sea 2.5 m, moderate visibility,".
QStringList AreaText(const Scenario& s, double lat, double lon, double from, double to)
{
    const Site site{lat, lon, Exposure::Open};
    // All three samples use a 3-hour step. The middle sample decides whether a force range is
    // given, and the end sample decides whether a later change is given.
    const Weather a = WeatherAt(s, site, from, 3), b = WeatherAt(s, site, to, 3), mid = WeatherAt(s, site, (from + to) / 2, 3);
    const int fa = Force(a.windSpeed), fm = Force(mid.windSpeed), fb = Force(b.windSpeed);
    QString wind = QString::fromLatin1(Directions[Sector(a.windDirection)]) + QLatin1Char(' ');
    // The range covers only the start and middle forces. A start of 6 and a middle of 5 give "5 to
    // 6".
    wind += fm != fa ? QStringLiteral("%1 to %2").arg(std::min(fa, fm)).arg(std::max(fa, fm)) : QString::number(fa);
    // A change of direction sector takes precedence over a change of force. Without one, the end
    // force is mentioned only if it differs by at least 2: a start of 5 and an end of 7 give ",
    // increasing 7".
    if (Sector(b.windDirection) != Sector(a.windDirection))
        wind += QStringLiteral(", later ") + QString::fromLatin1(Directions[Sector(b.windDirection)]) + QLatin1Char(' ') +
                QString::number(fb);
    else if (std::abs(fb - fa) >= 2)
        wind += (fb > fa ? QStringLiteral(", increasing ") : QStringLiteral(", decreasing ")) + QString::number(fb);
    const int gust = Force(std::max(a.gusts, b.gusts));
    // Gusts are mentioned only when they reach force 6 and are at least two forces above both the
    // start and the end wind.
    if (gust >= std::max(fa, fb) + 2 && gust >= 6) wind += QStringLiteral(", gusts ") + QString::number(gust);
    QString rest;
    // The weather word comes from the higher code of the middle and the end. The start sample's
    // weather is ignored.
    const QString weather = WeatherWords(std::max(mid.weatherCode, b.weatherCode));
    if (!weather.isEmpty()) rest += weather + QStringLiteral(", ");
    // waveHeight is in tenths of a metre, so dividing by 10 gives metres, and doubling, rounding
    // and halving gives the nearest half metre, with a minimum of 0.5. For example, heights of 23
    // and 27 give 2.7 m, then 5.4, then 5, then 2.5 m.
    const double wave = std::max(0.5, std::round(std::max(a.waveHeight, b.waveHeight) / 10.0 * 2) / 2);
    // Whole values are printed without a decimal, as in "sea 2 m". Half values keep one decimal,
    // as in "sea 2.5 m".
    rest += QStringLiteral("sea %1 m, ").arg(wave, 0, 'f', wave == std::floor(wave) ? 0 : 1);
    const int vis = std::min(a.visibility, b.visibility);
    // WeatherAt sets visibility 0 only for fog, so "poor" appears only in fog. Values 1 to 4
    // (snow, drizzle, sleet, heavy rain) give "moderate".
    rest += vis < 1 ? QStringLiteral("poor visibility,") : vis < 5 ? QStringLiteral("moderate visibility,")
                                                                    : QStringLiteral("good visibility,");
    return {wind + QLatin1Char(','), rest};
}

} // namespace

QStringList DemoSeaAreaText(const DemoOptions& o)
{
    const Scenario s = MakeScenario(o.year, o.month, o.day, o.seed);
    SeaAreaTable table;
    LoadSeaAreaTable(table);
    QStringList lines;
    lines << QStringLiteral("sea weather report for the north sea and the baltic sea by halvren (hvn)");
    // The date is written as DD.MM.YYYY with zero padding. The issue time is always 05:00.
    lines << QStringLiteral("sea weather report issued: %1.%2.%3 05:00 utc")
                 .arg(o.day, 2, 10, QLatin1Char('0'))
                 .arg(o.month, 2, 10, QLatin1Char('0'))
                 .arg(o.year, 4, 10, QLatin1Char('0'));
    lines << QStringLiteral("general situation: the demonstration weather of the day");
    lines << QString();
    lines << QStringLiteral("forecasts until midnight:");
    // Hours are counted from the scenario's hour zero, so 6 to 24 is the day's forecast. The
    // second loop repeats every area for 24 to 36.
    for (int i = 0; i < SeaAreaCount; ++i) {
        lines << table.Name[i] + QLatin1Char(':');
        lines << AreaText(s, table.CentreLatitude[i], table.CentreLongitude[i], 6, 24);
    }
    lines << QString();
    lines << QStringLiteral("outlook until tomorrow noon:");
    for (int i = 0; i < SeaAreaCount; ++i) {
        lines << table.Name[i] + QLatin1Char(':');
        lines << AreaText(s, table.CentreLatitude[i], table.CentreLongitude[i], 24, 36);
    }
    return lines;
}

bool WriteDemoSeaAreaText(const DemoOptions& o, QStringList* written, QString* error)
{
    // The Daten/ directory is created under the absolute output directory if it does not exist.
    const QString dataDir = QDir(o.outDir).absolutePath() + QStringLiteral("/Daten/");
    const QString path = dataDir + QStringLiteral("lagee.xxn");
    if (!QDir().mkpath(dataDir) ||
        !AtomicWriteFile(path, (DemoSeaAreaText(o).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1())) {
        if (error) *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    // The path is added to the list only after a successful write.
    if (written) *written << path;
    return true;
}

} // namespace velmar::demo
