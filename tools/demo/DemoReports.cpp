/*
 * Writes the demo's text reports into Daten/: synopses, observation tables, warnings, medium range
 * outlooks, coastal station winds, meteorologist notes and water level forecasts, for four regions
 * and partly also in English. All text is derived from one Scenario made from the date and seed,
 * sampled through WeatherAt, SeaLevelPressure and Observed. Each report is a QStringList built by
 * its own function that starts with Head and formats values through Lang, Number and the direction
 * and force helpers. WriteDemoReports joins each list with CRLF and saves it, German text through
 * DosBytes and English text as Latin-1.
 */
#include "DemoReports.h"

#include "data/Helpers.h"
#include "data/TextFiles.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>

namespace velmar::demo {
namespace {

constexpr double Pi = 3.14159265358979323846;

// ---- texts in two languages ----

struct Lang {
    // False selects German, so a default Lang{} is German, as the water level reports use it.
    bool en = false;
    // Picks one of two UTF-8 literals; every bilingual string in this file passes through here.
    QString operator()(const char* de, const char* english) const
    {
        return QString::fromUtf8(en ? english : de);
    }
};

// A paragraph broken into lines of at most `width` characters, the first
// starting with `first`, the others indented like it.
QStringList Paragraph(const QString& text, const QString& first = QString(), int width = 69)
{
    // Splitting drops empty words, so runs of spaces collapse. A word moves to a new line only
    // when the current line already holds one, so a word longer than width stands alone on an
    // overlong line. Empty text still gives one line holding just first. Example: with first
    // "Kattegat: " (10 characters), every later line starts with 10 spaces.
    QStringList out;
    const QString indent(first.size(), QLatin1Char(' '));
    QString line = first;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // fresh means the line still holds only its prefix: first on the first line, the indent on
        // the later ones.
        const bool fresh = line.size() == (out.isEmpty() ? first.size() : indent.size());
        if (!fresh && line.size() + 1 + word.size() > width) {
            out << line;
            line = indent;
        }
        if (line.size() > (out.isEmpty() ? first.size() : indent.size())) line += QLatin1Char(' ');
        line += word;
    }
    out << line;
    return out;
}

QString Number(double v, int decimals, const Lang& L)
{
    // German texts use a decimal comma, so 2.5 with one decimal becomes "2,5".
    QString s = QString::number(v, 'f', decimals);
    if (!L.en) s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString Weekday(const QDateTime& t, const Lang& L)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, the numbering that dayName takes.
    return QLocale(L.en ? QLocale::English : QLocale::German).dayName(t.date().dayOfWeek());
}

QString DayDate(const QDateTime& t, const Lang& L)
{
    // After the weekday, German gives day and month with dots, English gives the day and the
    // abbreviated month name.
    return Weekday(t, L) + QStringLiteral(", ") + t.toString(L.en ? QStringLiteral("dd MMM") : QStringLiteral("dd.MM."));
}

// ---- places and sea areas ----

struct Place {
    const char* de;
    const char* en;
    double lat, lon;
};

// The German names are dative forms with their article, because they follow "über" and "nach" in
// the synopsis sentences.
constexpr Place Places[] = {
    {"Island", "Iceland", 64.8, -18.5},          {"dem Nordmeer", "the Norwegian Sea", 67, 3},
    {"den Färöern", "the Faroes", 62, -7},       {"Schottland", "Scotland", 57, -4},
    {"Irland", "Ireland", 53.3, -8},             {"dem Atlantik westlich Irlands", "the Atlantic west of Ireland", 53, -20},
    {"der Nordsee", "the North Sea", 56, 3},     {"Südnorwegen", "southern Norway", 60, 8},
    {"Mittelschweden", "central Sweden", 62, 15}, {"Südschweden", "southern Sweden", 57, 14},
    {"Dänemark", "Denmark", 56, 9.5},            {"der westlichen Ostsee", "the western Baltic", 54.8, 11.5},
    {"der zentralen Ostsee", "the central Baltic", 57, 19}, {"dem Finnischen Meerbusen", "the Gulf of Finland", 60, 26},
    {"Finnland", "Finland", 63, 26},             {"dem Baltikum", "the Baltic states", 56.5, 24},
    {"Polen", "Poland", 52, 19},                 {"Norddeutschland", "northern Germany", 53, 10},
    {"den Niederlanden", "the Netherlands", 52.3, 5.5}, {"dem Ärmelkanal", "the English Channel", 50, -2},
    {"Südengland", "southern England", 51.5, -1}, {"der Biskaya", "the Bay of Biscay", 45.5, -5},
    {"Frankreich", "France", 47, 2.5},           {"den Alpen", "the Alps", 46.5, 10},
    {"der Iberischen Halbinsel", "the Iberian Peninsula", 40, -4}, {"den Azoren", "the Azores", 38.5, -28},
    {"Portugal", "Portugal", 39.5, -8.5},        {"den Balearen", "the Balearic Islands", 39.5, 3},
    {"dem Golf von Genua", "the Gulf of Genoa", 44, 9}, {"dem Tyrrhenischen Meer", "the Tyrrhenian Sea", 40, 12},
    {"der Adria", "the Adriatic", 43, 15.5},     {"dem Ionischen Meer", "the Ionian Sea", 37.5, 18.5},
    {"Griechenland", "Greece", 39, 22},          {"der Ägäis", "the Aegean", 38, 25},
    {"der Türkei", "Turkey", 39, 33},            {"dem Schwarzen Meer", "the Black Sea", 43.5, 34},
    {"Nordafrika", "North Africa", 33, 5},       {"Libyen", "Libya", 31, 17},
    {"der Ukraine", "Ukraine", 49, 31},          {"Westrussland", "western Russia", 56, 35},
};

// Returns the nearest entry by a flat distance in degrees, with longitude differences shrunk by
// the cosine of the latitude. Ties keep the earlier entry.
QString PlaceNear(double lat, double lon, const Lang& L)
{
    const Place* best = &Places[0];
    double bestD = 1e18;
    for (const Place& p : Places) {
        const double dy = p.lat - lat, dx = (p.lon - lon) * std::cos(lat * Pi / 180);
        const double d = dx * dx + dy * dy;
        if (d < bestD) bestD = d, best = &p;
    }
    return L(best->de, best->en);
}

struct Sea {
    const char* de;
    const char* en;
    double lat, lon;
};

// Sea areas per report region, each with the point at which its weather is sampled. The order sets
// the order of the report lines and, for the split outlooks, which seas count as the west half.
constexpr Sea NorthSeas[] = {
    {"Ärmelkanal", "English Channel", 50.2, -1.5},       {"Südwestliche Nordsee", "Southwest North Sea", 52.8, 3.2},
    {"Deutsche Bucht", "German Bight", 54.3, 7.3},       {"Fischer", "Fisher", 56.6, 6.5},
    {"Dogger", "Dogger", 55.0, 2.5},                     {"Utsira", "Utsira", 59.0, 3.5},
    {"Skagerrak", "Skagerrak", 57.9, 9.5},               {"Kattegat", "Kattegat", 56.9, 11.6},
    {"Belte und Sund", "Belts and Sound", 55.3, 11.2},   {"Westliche Ostsee", "Western Baltic", 54.6, 11.0},
    {"Südliche Ostsee", "Southern Baltic", 54.9, 14.5},  {"Südöstliche Ostsee", "Southeast Baltic", 55.5, 18.5},
    {"Zentrale Ostsee", "Central Baltic", 57.5, 19.5},   {"Nördliche Ostsee", "Northern Baltic", 59.3, 20.5},
    {"Biskaya", "Biscay", 46.0, -5.0},                   {"Irische See", "Irish Sea", 53.8, -5.0},
};

constexpr Sea SouthSeas[] = {
    {"Portugal", "Portugal", 39.5, -10.5},         {"Alboran", "Alboran", 36.0, -3.5},
    {"Balearen", "Balearic Islands", 39.5, 3.5},  {"Golfe du Lion", "Gulf of Lions", 42.6, 4.5},
    {"Ligurisches Meer", "Ligurian Sea", 43.6, 8.8}, {"Tyrrhenisches Meer", "Tyrrhenian Sea", 40.0, 12.0},
    {"Straße von Sizilien", "Strait of Sicily", 37.0, 12.5}, {"Nördliche Adria", "Northern Adriatic", 44.8, 13.0},
    {"Südliche Adria", "Southern Adriatic", 41.8, 17.0}, {"Ionisches Meer", "Ionian Sea", 37.5, 19.0},
    {"Westliche Ägäis", "Western Aegean", 38.0, 24.0}, {"Östliche Ägäis", "Eastern Aegean", 38.0, 26.0},
    {"Kreta", "Crete", 35.0, 25.0},                {"Levante", "Levant", 34.0, 32.0},
};

constexpr Sea BalticSeas[] = {
    {"Westliche Ostsee", "Western Baltic", 54.6, 11.0},  {"Belte und Sund", "Belts and Sound", 55.3, 11.2},
    {"Boddengewässer Ost", "Eastern coastal waters", 54.4, 13.8}, {"Südliche Ostsee", "Southern Baltic", 54.9, 14.5},
    {"Südöstliche Ostsee", "Southeast Baltic", 55.5, 18.5}, {"Zentrale Ostsee", "Central Baltic", 57.5, 19.5},
    {"Rigaischer Meerbusen", "Gulf of Riga", 57.7, 23.5}, {"Nördliche Ostsee", "Northern Baltic", 59.3, 20.5},
    {"Finnischer Meerbusen", "Gulf of Finland", 59.9, 25.5}, {"Ålandsee", "Sea of Aland", 60.0, 19.5},
    {"Bottensee", "Sea of Bothnia", 61.5, 19.5},        {"Bottenwiek", "Bay of Bothnia", 64.5, 23.0},
};

constexpr Sea GermanSeas[] = {
    {"Deutsche Bucht", "German Bight", 54.3, 7.3},       {"Südwestliche Nordsee", "Southwest North Sea", 52.8, 3.2},
    {"Fischer", "Fisher", 56.6, 6.5},                    {"Skagerrak", "Skagerrak", 57.9, 9.5},
    {"Kattegat", "Kattegat", 56.9, 11.6},                {"Belte und Sund", "Belts and Sound", 55.3, 11.2},
    {"Westliche Ostsee", "Western Baltic", 54.6, 11.0},  {"Südliche Ostsee", "Southern Baltic", 54.9, 14.5},
    {"Boddengewässer Ost", "Eastern coastal waters", 54.4, 13.8},
};

constexpr Sea PackageSeas[] = {
    {"Kieler Bucht", "Kiel Bay", 54.6, 10.4},         {"Fehmarnbelt", "Fehmarn Belt", 54.6, 11.2},
    {"Lübecker Bucht", "Lübeck Bay", 54.1, 10.9},     {"Mecklenburger Bucht", "Mecklenburg Bay", 54.3, 11.6},
    {"Kleiner Belt", "Little Belt", 55.2, 9.8},       {"Großer Belt", "Great Belt", 55.4, 10.9},
};

// Copies a whole constexpr array into a vector, taking the length from the array type.
template <std::size_t N>
std::vector<Sea> List(const Sea (&seas)[N])
{
    return {seas, seas + N};
}

// ---- weather in words ----

const char* const SectorsDe[] = {"Nord", "Nordost", "Ost", "Südost", "Süd", "Südwest", "West", "Nordwest"};
const char* const SectorsEn[] = {"north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest"};
const char* const ShortDe[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
const char* const ShortEn[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// Rounds to the nearest of eight 45-degree sectors, 0 being north. 350 degrees gives 7.8, rounded
// to 8, modulo 8 is 0, north; 100 degrees gives 2.2, rounded to 2, east. Adding 360 before fmod
// keeps negative bearings from atan2 in range.
int Sector(double degrees) { return static_cast<int>(std::lround(std::fmod(degrees + 360, 360) / 45)) % 8; }

QString Direction(double degrees, const Lang& L)
{
    const int s = Sector(degrees);
    return L(SectorsDe[s], SectorsEn[s]);
}

QString ShortDirection(double degrees, const Lang& L)
{
    const int s = Sector(degrees);
    return L(ShortDe[s], ShortEn[s]);
}

// Truncates the Beaufort value from KnotsToBeaufort, so wind speeds passed here are taken as
// knots.
int Force(double knots) { return static_cast<int>(KnotsToBeaufort(knots)); }

// Thresholds are tested from the highest down, so each code falls into the first band it reaches.
// Codes below 40 give an empty string, which callers treat as no weather to mention.
QString WeatherWords(int code, const Lang& L)
{
    if (code >= 95) return L("Gewitterböen", "thundery squalls");
    if (code >= 80) return L("Schauerböen", "squally showers");
    if (code >= 70) return L("Schneefall", "snow");
    if (code >= 60) return L("Regen", "rain");
    if (code >= 50) return L("Sprühregen", "drizzle");
    if (code >= 40) return L("Nebel", "fog");
    return {};
}

// "Südwest 5 bis 6, später West 7, Schauerböen, See 2 Meter."
QString SeaForecast(const Scenario& s, const Sea& sea, double from, double to, const Lang& L)
{
    // Sampled at the sea's open-water point at the start, the middle and the end of the period.
    const Site site{sea.lat, sea.lon, Exposure::Open};
    const Weather a = WeatherAt(s, site, from, 3), b = WeatherAt(s, site, to, 3);
    const Weather mid = WeatherAt(s, site, (from + to) / 2, 3);
    const int fa = Force(a.windSpeed), fb = Force(b.windSpeed), fm = Force(mid.windSpeed);
    QString text = Direction(a.windDirection, L) + QLatin1Char(' ') + QString::number(fa);
    // A one-step difference between start and middle becomes a range: start 5 and middle 6 give
    // "Südwest 5 bis 6". Larger differences keep the single start force.
    if (std::abs(fm - fa) == 1)
        text = Direction(a.windDirection, L) + QLatin1Char(' ') + QString::number(std::min(fm, fa)) + L(" bis ", " to ") +
               QString::number(std::max(fm, fa));
    // A change of sector, or of at least two forces between start and end, adds a later part. A
    // sector change is named with the end force even when the force stays the same.
    if (Sector(a.windDirection) != Sector(b.windDirection) || std::abs(fb - fa) >= 2) {
        text += L(", später ", ", later ");
        if (Sector(a.windDirection) != Sector(b.windDirection)) text += L("drehend ", "veering ") + Direction(b.windDirection, L) + QLatin1Char(' ');
        else text += fb > fa ? L("zunehmend ", "increasing ") : L("abnehmend ", "decreasing ");
        text += QString::number(fb);
    }
    const int gust = Force(std::max(a.gusts, b.gusts));
    // Gusts are named only when they are at least two forces above the mean wind and reach at
    // least force 6.
    if (gust >= std::max(fa, fb) + 2 && gust >= 6) text += L(", Böen ", ", gusts ") + QString::number(gust);
    const QString weather = WeatherWords(std::max(mid.weatherCode, b.weatherCode), L);
    if (!weather.isEmpty()) text += QStringLiteral(", ") + weather;
    if (a.visibility > 0 && std::min(a.visibility, b.visibility) < 4) text += L(", diesig", ", poor visibility");
    // waveHeight divided by 10 gives metres, rounded to half metres with 0.5 as the least. For 23:
    // 2.3, doubled 4.6, rounded to 5, halved to 2.5, printed "2,5" in German.
    const double wave = std::max(a.waveHeight, b.waveHeight) / 10.0;
    text += L(", See ", ", sea ") + Number(std::max(0.5, std::round(wave * 2) / 2), 1, L) + L(" Meter.", " metres.");
    return text;
}

// ---- pressure centres ----

struct Centre {
    bool low;
    double lat, lon, pressure;
};

std::vector<Centre> FindCentres(const Scenario& s, double hours, double south, double north, double west, double east)
{
    // Samples pressure on a 1-degree grid over the box. A point becomes a centre if it is the
    // lowest or highest of the 9 by 9 window around it and differs by more than 2 from the mean of
    // that window's outer ring of 32 points. Points within four of the border are never tested, so
    // a box under 9 degrees in either direction yields none. Equal neighbours do not rule a point
    // out, so a flat extreme can give several centres.
    const double step = 1.0;
    const int rows = static_cast<int>((north - south) / step) + 1, cols = static_cast<int>((east - west) / step) + 1;
    std::vector<double> p(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            p[static_cast<std::size_t>(r * cols + c)] = SeaLevelPressure(s, south + r * step, west + c * step, hours);
    std::vector<Centre> out;
    const int reach = 4;
    for (int r = reach; r < rows - reach; ++r) {
        for (int c = reach; c < cols - reach; ++c) {
            const double v = p[static_cast<std::size_t>(r * cols + c)];
            bool isMin = true, isMax = true;
            double ring = 0;
            int n = 0;
            for (int dr = -reach; dr <= reach; ++dr)
                for (int dc = -reach; dc <= reach; ++dc) {
                    if (!dr && !dc) continue;
                    const double w = p[static_cast<std::size_t>((r + dr) * cols + c + dc)];
                    isMin = isMin && v <= w;
                    isMax = isMax && v >= w;
                    if (std::abs(dr) == reach || std::abs(dc) == reach) ring += w, ++n;
                }
            ring /= n;
            if (isMin && ring - v > 2) out.push_back({true, south + r * step, west + c * step, v});
            if (isMax && v - ring > 2) out.push_back({false, south + r * step, west + c * step, v});
        }
    }
    // Sorted with the strongest first, by distance from 1013, so callers that cap the number of
    // sentences keep the most marked systems.
    std::sort(out.begin(), out.end(), [](const Centre& a, const Centre& b) {
        return std::abs(a.pressure - 1013) > std::abs(b.pressure - 1013);
    });
    return out;
}

double DistanceKm(double lat1, double lon1, double lat2, double lon2)
{
    // Flat approximation with 111.2 km per degree and longitude scaled at the mean latitude, used
    // for the 150 and 900 km thresholds below.
    const double dy = (lat2 - lat1) * 111.2, dx = (lon2 - lon1) * 111.2 * std::cos((lat1 + lat2) / 2 * Pi / 180);
    return std::sqrt(dx * dx + dy * dy);
}

QString CentreName(const Centre& c, const Lang& L)
{
    // A low of 995.4 gives "Tief 995 hPa".
    return (c.low ? L("Tief", "Low") : L("Hoch", "High")) + QLatin1Char(' ') +
           QString::number(std::lround(c.pressure)) + QStringLiteral(" hPa");
}

// One sentence per centre: where it is and what it does in `hours` hours.
QStringList SynopsisSentences(const Scenario& s, double at, double later, const double box[4], const Lang& L,
                              int most = 5)
{
    const auto now = FindCentres(s, at, box[0], box[1], box[2], box[3]);
    // The later centres are sought in a box widened by 4 on each side. Because FindCentres skips a
    // 4-point border, this tests exactly the points of the original box, edges included, so a
    // centre that moves to the edge can still be matched.
    const auto then = FindCentres(s, later, box[0] - 4, box[1] + 4, box[2] - 4, box[3] + 4);
    QStringList out;
    for (const Centre& c : now) {
        if (out.size() >= most) break;
        const QString here = PlaceNear(c.lat, c.lon, L);
        QString text = CentreName(c, L) + L(" über ", " over ") + here + QLatin1Char(',');
        const Centre* next = nullptr;
        // A later centre of the same kind within 900 km counts as the same system, and the nearest
        // one wins.
        double best = 900;
        for (const Centre& d : then)
            if (d.low == c.low && DistanceKm(c.lat, c.lon, d.lat, d.lon) < best)
                best = DistanceKm(c.lat, c.lon, d.lat, d.lon), next = &d;
        // Without a match the sentence ends here with its own full stop, which is why the dot
        // below is added only when there is a match.
        if (!next) {
            text += c.low ? L(" füllt sich auf.", " fills.") : L(" schwächt sich ab.", " weakens.");
        } else if (best < 150) {
            text += L(" verlagert sich kaum", " is nearly stationary");
        } else {
            // Bearing in degrees from north towards east, turned into a compass word plus "wärts"
            // or "ward", such as "ostwärts" or "eastward".
            const double bearing = std::atan2((next->lon - c.lon) * std::cos(c.lat * Pi / 180), next->lat - c.lat) * 180 / Pi;
            const QString there = PlaceNear(next->lat, next->lon, L);
            text += L(" zieht ", " moves ") + Direction(bearing, L).toLower() + L("wärts", "ward");
            // The destination is named only when it differs from the starting place.
            if (there != here) text += L(" nach ", " to ") + there;
        }
        if (next) {
            // Changes of 2 or less either way leave the pressure unmentioned.
            const double change = next->pressure - c.pressure;
            if (c.low && change < -2) text += L(" und vertieft sich auf ", " deepening to ") + QString::number(std::lround(next->pressure)) + QStringLiteral(" hPa");
            else if (c.low && change > 2) text += L(" und füllt sich auf ", " filling to ") + QString::number(std::lround(next->pressure)) + QStringLiteral(" hPa");
            else if (!c.low && change > 2) text += L(" und verstärkt sich auf ", " building to ") + QString::number(std::lround(next->pressure)) + QStringLiteral(" hPa");
            else if (!c.low && change < -2) text += L(" und schwächt sich ab", " and weakens");
            text += QLatin1Char('.');
        }
        out << text;
    }
    // Also reached when FindCentres finds nothing, for example in a box too small to test any
    // point.
    if (out.isEmpty()) out << L("Flache Druckverteilung, keine ausgeprägten Druckgebilde.", "Slack pressure pattern, no marked systems.");
    return out;
}

// ---- the reports ----

struct Context {
    // Holds a reference, so the Scenario must outlive the Context.
    const Scenario& s;
    QDateTime base; // 00 UTC of the date
    int obsHour = 12;
    Lang L;
    // Reports go out an hour after the newest observations, at 06 UTC at the earliest.
    int Issue() const { return std::max(6, obsHour + 1); }
    // Offsets beyond 24 hours roll into the following days, so TimeText(54) is 06 UTC two days
    // after the date.
    QString TimeText(double hours) const
    {
        const QDateTime t = base.addSecs(static_cast<qint64>(hours * 3600));
        return t.toString(QStringLiteral("dd.MM.yyyy hh")) + QStringLiteral(" UTC");
    }
};

// Every report starts with these four lines; the rule of 69 equals signs matches Paragraph's
// default width.
QStringList Head(const Context& c, const QString& what, const QString& region)
{
    const Lang& L = c.L;
    return {QStringLiteral("HVN ") + L("Seewetterdienst", "marine weather service") + QStringLiteral(" - ") + what,
            region,
            L("ausgegeben am ", "issued ") + c.TimeText(c.Issue()),
            QString(69, QLatin1Char('='))};
}

// First the situation now and its change over 24 hours, then the development from 24 to 48 hours,
// then a forecast per sea for the 24 hours from the issue time, then a one-line outlook per sea
// from the weather at hour 48.
QStringList Synopsis(const Context& c, const std::vector<Sea>& seas, const double box[4], const QString& region)
{
    const Lang& L = c.L;
    QStringList out = Head(c, L("Wetterlage und Entwicklung", "synoptic situation and development"), region);
    out << QString() << L("Wetterlage ", "Synopsis ") + c.TimeText(0) + QLatin1Char(':');
    for (const QString& t : SynopsisSentences(c.s, 0, 24, box, c.L)) out << Paragraph(t, QStringLiteral("  "));
    out << QString() << L("Entwicklung bis ", "Development until ") + c.TimeText(24) + QLatin1Char(':');
    for (const QString& t : SynopsisSentences(c.s, 24, 48, box, c.L, 4)) out << Paragraph(t, QStringLiteral("  "));
    const int from = c.Issue(), to = from + 24;
    out << QString() << L("Vorhersagen für die Seegebiete bis ", "Forecasts for the sea areas until ") + c.TimeText(to) + QLatin1Char(':');
    for (const Sea& sea : seas) {
        out << QString();
        // The sea's name is the first-line prefix, so continuation lines are indented under the
        // forecast text.
        out << Paragraph(SeaForecast(c.s, sea, from, to, L), QString::fromUtf8(L.en ? sea.en : sea.de) + QStringLiteral(": "));
    }
    out << QString() << L("Aussichten bis ", "Outlook until ") + c.TimeText(54) + QLatin1Char(':');
    for (const Sea& sea : seas) {
        const Site site{sea.lat, sea.lon, Exposure::Open};
        const Weather w = WeatherAt(c.s, site, 48, 3);
        out << QString::fromUtf8(L.en ? sea.en : sea.de) + QStringLiteral(": ") + Direction(w.windDirection, L) +
                   QLatin1Char(' ') + QString::number(Force(w.windSpeed)) + QLatin1Char('.');
    }
    out << QString() << QStringLiteral("HVN ") + L("Seewetterdienst, Ende", "marine weather service, end");
    return out;
}

// A Product with only its area set keeps gridStep 0, so ProductPoints gives the named stations of
// the area rather than grid points.
QStringList Observations(const Context& c, const Area& area, const QString& region)
{
    const Lang& L = c.L;
    QStringList out = Head(c, L("Wettermeldungen", "weather reports"), region);
    Product p;
    p.area = area;
    const std::vector<DemoPoint> stations = ProductPoints(p);
    // Three tables: the newest observation hour and the two three-hourly hours before it.
    for (int back = 0; back <= 6; back += 3) {
        const int hours = c.obsHour - back;
        out << QString() << L("Beobachtungen ", "Observations ") + c.TimeText(hours) + QLatin1Char(':');
        out << L("Station       Wind  Bft  Luftdruck Tend  Temp  Sicht  Wetter",
                 "Station       Wind  Bft  Pressure  Tend  Temp  Vis    Weather");
        for (const DemoPoint& st : stations) {
            // The station id is hashed character by character with xor and multiply, so the key
            // handed to Mix depends only on the id and stays the same between reports and runs.
            std::uint64_t key = 0xCBF29CE484222325ull;
            for (QChar ch : st.id) key = (key ^ ch.unicode()) * 0x100000001B3ull;
            const Weather w = Observed(c.s, WeatherAt(c.s, st.site, hours, 3), Mix(key), hours);
            // Tendency codes 5 to 8 make the tendency negative, and the amount is in tenths: 15
            // with code 7 prints as -1,5.
            const double tend = (w.tendencyCode >= 5 && w.tendencyCode <= 8 ? -1 : 1) * w.tendencyAmount / 10.0;
            // In arg, negative field widths left-align and positive ones right-align, which keeps
            // the columns under the header line.
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7  %8")
                       .arg(st.name.left(13), -13)
                       .arg(ShortDirection(w.windDirection, L), -4)
                       .arg(Force(w.windSpeed), 4)
                       .arg(Number(w.pressure, 1, L), 9)
                       .arg((tend >= 0 ? QStringLiteral("+") : QString()) + Number(tend, 1, L), 5)
                       .arg(Number(w.airTemperature, 1, L), 5)
                       .arg(QString::number(w.visibility) + QStringLiteral(" km"), -6)
                       .arg(WeatherWords(w.weatherCode, L));
        }
    }
    return out;
}

QStringList Warnings(const Context& c, const std::vector<Sea>& seas, const QString& region)
{
    const Lang& L = c.L;
    QStringList out = Head(c, L("Warnhinweise", "warnings"), region);
    // Warnings cover the 48 hours from the issue time, scanned every 3 hours.
    const int from = c.Issue(), to = from + 48;
    out << QString() << L("Gültig bis ", "Valid until ") + c.TimeText(to) + QLatin1Char(':') << QString();
    int count = 0;
    for (const Sea& sea : seas) {
        const Site site{sea.lat, sea.lon, Exposure::Open};
        int force = 0, gust = 0;
        double when = 0, dir = 0;
        for (int h = from; h <= to; h += 3) {
            const Weather w = WeatherAt(c.s, site, h, 3);
            // Only a strictly higher force replaces the record, so the time and direction are
            // those of the first hour that reaches the peak. Gusts are tracked separately as the
            // highest over the whole period.
            if (Force(w.windSpeed) > force) force = Force(w.windSpeed), when = h, dir = w.windDirection;
            gust = std::max(gust, Force(w.gusts));
        }
        // Seas whose highest force stays below 7 get no line.
        if (force < 7) continue;
        ++count;
        // Force 10 or more gives a storm warning, 8 and 9 a gale warning, 7 a strong wind warning.
        const QString kind = force >= 10 ? L("Schwere Sturmwarnung", "Storm warning")
                             : force >= 8 ? L("Sturmwarnung", "Gale warning")
                                          : L("Starkwindwarnung", "Strong wind warning");
        const QDateTime t = c.base.addSecs(static_cast<qint64>(when * 3600));
        // The stated gust is at least one above the mean force, even when the sampled gusts were
        // lower.
        out << Paragraph(kind + QStringLiteral(": ") + Direction(dir, L) + QLatin1Char(' ') + QString::number(force) +
                             L(", Böen ", ", gusts ") + QString::number(std::max(gust, force + 1)) +
                             L(", am stärksten ", ", strongest ") + DayDate(t, L) + QLatin1Char(' ') +
                             t.toString(QStringLiteral("hh")) + QStringLiteral(" UTC."),
                         QString::fromUtf8(L.en ? sea.en : sea.de) + QStringLiteral(": "));
    }
    if (count == 0) out << L("Zur Zeit keine Warnungen.", "No warnings at present.");
    out << QString()
        << Paragraph(L("Warnungen werden ausgegeben, wenn in einem Seegebiet Wind von 7 Beaufort oder mehr erwartet wird. "
                       "Böen können lokal deutlich stärker sein, besonders in Schauern und Gewittern.",
                       "Warnings are issued when wind of force 7 or more is expected in a sea area. "
                       "Gusts may be considerably stronger locally, especially in showers and thunderstorms."));
    return out;
}

QStringList MediumRange(const Context& c, const std::vector<Sea>& seas, const QString& what, const QString& region)
{
    const Lang& L = c.L;
    QStringList out = Head(c, what, region);
    for (int day = 1; day <= 5; ++day) {
        // Each day is described at 12 UTC: day 1 is hour 36, day 5 is hour 132.
        const double h = day * 24 + 12;
        const QDateTime t = c.base.addSecs(static_cast<qint64>(h * 3600));
        out << QString() << DayDate(t, L) + QLatin1Char(':');
        for (const Sea& sea : seas) {
            const Site site{sea.lat, sea.lon, Exposure::Open};
            const Weather w = WeatherAt(c.s, site, h, 12);
            const int f = Force(w.windSpeed);
            // Force f is printed as the range f-1 to f, never starting below 1, so force 1 reads
            // "1-1". Wave height is rounded to half metres as in SeaForecast: 23 gives 4.6,
            // rounded to 5, halved to 2.5.
            out << QStringLiteral("  %1 %2 %3-%4, %5 %6 m")
                       .arg(QString::fromUtf8(L.en ? sea.en : sea.de) + QLatin1Char(':'), -24)
                       .arg(ShortDirection(w.windDirection, L))
                       .arg(std::max(1, f - 1))
                       .arg(f)
                       .arg(L("See", "sea"))
                       .arg(Number(std::max(0.5, std::round(w.waveHeight / 5.0) / 2), 1, L));
        }
    }
    out << QString() << Paragraph(L("Die Unsicherheit der Vorhersage nimmt ab dem dritten Tag deutlich zu.",
                                    "The forecast becomes markedly less certain from the third day on."));
    return out;
}

// Five daily paragraphs, each naming at most three centres at 12 UTC of that day and their change
// over the next 24 hours.
QStringList Development(const Context& c, const double box[4], const QString& region)
{
    const Lang& L = c.L;
    QStringList out = Head(c, L("Wetterentwicklung", "medium range forecast"), region);
    for (int day = 1; day <= 5; ++day) {
        const double h = day * 24 + 12;
        const QDateTime t = c.base.addSecs(static_cast<qint64>(h * 3600));
        out << QString() << DayDate(t, L) + QLatin1Char(':');
        for (const QString& s : SynopsisSentences(c.s, h, h + 24, box, L, 3)) out << Paragraph(s, QStringLiteral("  "));
    }
    return out;
}

// Lists only the named stations whose exposure is Coastal, with one direction-and-force cell such
// as "SW5" per forecast hour.
QStringList CoastalStations(const Context& c, const Area& area, const QString& region)
{
    const Lang& L = c.L;
    QStringList out = Head(c, L("Ausgewählte Küstenstationen", "selected coastal stations"), region);
    Product p;
    p.area = area;
    out << QString() << L("Wind (Richtung und Beaufort) ab ", "Wind (direction and force) from ") + c.TimeText(6);
    out << QStringLiteral("Station        +6h   +12h  +18h  +24h  +36h  +48h");
    for (const DemoPoint& st : ProductPoints(p)) {
        if (st.site.exposure != Exposure::Coastal) continue;
        QString line = QStringLiteral("%1").arg(st.name.left(14), -14);
        for (int h : {6, 12, 18, 24, 36, 48}) {
            const Weather w = WeatherAt(c.s, st.site, h, 3);
            line += QStringLiteral(" %1").arg(ShortDirection(w.windDirection, L) + QString::number(Force(w.windSpeed)), -5);
        }
        out << line;
    }
    return out;
}

QStringList SeaMeteorologist(const Context& c, const std::vector<Sea>& seas, const QString& region)
{
    const Lang& L = c.L;
    QStringList out = Head(c, L("Hinweise des Seemeteorologen", "notes of the marine meteorologist"), region);
    int maxForce = 0;
    // Every sea is sampled every 6 hours from 6 to 48. The strict comparisons make the first sea
    // in list order win ties, and the 99 and -99 starts are replaced by the first sample because
    // every caller passes a non-empty list.
    double maxWave = 0, minT = 99, maxT = -99;
    QString windiest, roughest;
    for (const Sea& sea : seas) {
        for (int h = 6; h <= 48; h += 6) {
            const Weather w = WeatherAt(c.s, {sea.lat, sea.lon, Exposure::Open}, h, 3);
            if (Force(w.windSpeed) > maxForce) maxForce = Force(w.windSpeed), windiest = QString::fromUtf8(L.en ? sea.en : sea.de);
            if (w.waveHeight / 10.0 > maxWave) maxWave = w.waveHeight / 10.0, roughest = QString::fromUtf8(L.en ? sea.en : sea.de);
            minT = std::min(minT, w.waterTemperature);
            maxT = std::max(maxT, w.waterTemperature);
        }
    }
    out << QString();
    out << Paragraph(L("Der stärkste Wind der nächsten 48 Stunden wird im Seegebiet ", "The strongest wind of the next 48 hours is expected in ") +
                     windiest + L(" mit Beaufort ", " with force ") + QString::number(maxForce) + L(" erwartet.", "."));
    // Rounded to half metres like the forecasts, but without the 0.5 floor.
    out << Paragraph(L("Die höchste See wird mit etwa ", "The highest sea, about ") + Number(std::round(maxWave * 2) / 2, 1, L) +
                     L(" Metern im Seegebiet ", " metres, is expected in ") + roughest + L(" erwartet.", "."));
    out << Paragraph(L("Die Wassertemperaturen liegen zwischen ", "Water temperatures range from ") + Number(minT, 0, L) +
                     L(" und ", " to ") + Number(maxT, 0, L) + L(" Grad.", " degrees."));
    out << QString() << Paragraph(L("Bitte beachten Sie auch die aktuellen Warnungen und die Hinweise der Revierzentralen.",
                                    "Please also note the current warnings and the advice of the vessel traffic services."));
    return out;
}

// ---- water levels ----

struct Reach {
    const char* name;
    double factor;    // surge relative to the German Bight
    int minutes;      // high water after Helgoland
};

// Offset 0 and factor 1 repeat the German Bight reference unchanged; the other reaches shift its
// time and scale its surge.
constexpr Reach NorthSeaReaches[] = {
    {"Nordseeküste", 1.0, 0},    {"Emsrevier", 0.9, 75},      {"Jaderevier", 1.05, 60},
    {"Weserrevier", 1.1, 95},    {"Elberevier", 1.2, 150},    {"Nordfriesland", 1.0, 40},
};

QStringList WaterLevelNote(const Context& c)
{
    // German only, with no English counterpart; it is saved as hya_wvd0.xxk ahead of the per-reach
    // files.
    QStringList out = Head(c, QStringLiteral("Wasserstandsvorhersage"), QStringLiteral("Deutsche Nordsee- und Ostseeküste"));
    out << QString();
    out << Paragraph(QStringLiteral("Allgemeiner Hinweis: Die Vorhersagen für die Nordseeküste geben an, um wie viel das "
                                    "Hochwasser vom mittleren Hochwasser (MHW) abweicht. Für die Ostseeküste wird der "
                                    "Wasserstand bezogen auf den mittleren Wasserstand angegeben. Alle Zeiten in MEZ."));
    out << QString() << Paragraph(QStringLiteral("Bei Sturmflutgefahr gibt der Seewetterdienst zusätzliche Warnungen heraus. "
                                                 "Schiffe in Häfen mit Tidebetrieb sollten ihre Festmacher prüfen."));
    return out;
}

QStringList WaterLevels(const Context& c, const Reach& reach)
{
    QStringList out = Head(c, QStringLiteral("Wasserstandsvorhersage"), QString::fromUtf8(reach.name));
    out << QString();
    // Helgoland's high water: a reference time stepped by the semi-diurnal period.
    const double period = 12 * 60 + 25;
    // The first high water in minutes after 00 UTC of the date, moved by the day of year and then
    // by the reach's offset. With the offset it can pass the end of the day. Each later one
    // follows 745 minutes on.
    double minutes = std::fmod(133 + c.s.dayOfYear * 50.47, period) + reach.minutes;
    for (int n = 0; n < 5; ++n, minutes += period) {
        const double hours = minutes / 60;
        // The surge is driven by the German Bight wind three hours before high water, but never
        // earlier than hour 0.
        const Weather w = WeatherAt(c.s, {54.3, 7.3, Exposure::Open}, std::max(0.0, hours - 3), 3);
        // onshore is 1 for wind from 300 degrees, 0 for wind across that and negative offshore. It
        // is limited to -0.5, so offshore wind lowers the level less than onshore wind raises it.
        const double onshore = std::cos((w.windDirection - 300) * Pi / 180);
        // Grows with the square of the wind speed: 30 from 300 degrees with factor 1.2 gives 0.06
        // * 900 * 1 * 1.2 / 100 = 0.648 m.
        const double surge = 0.06 * w.windSpeed * w.windSpeed * std::max(-0.5, onshore) * reach.factor / 100; // metres
        // The extra 3600 seconds turn UTC into the MEZ that the text states.
        const QDateTime t = c.base.addSecs(static_cast<qint64>(minutes * 60 + 3600));
        // low is rounded to quarter metres and high is a quarter above it. For 0.648: times 4 is
        // 2.59, rounded to 3, giving "0,75 bis 1,00 m höher".
        const double low = std::round(surge * 4) / 4, high = low + 0.25;
        QString text;
        // Within 0.15 m either way, the high water is reported as about mean.
        if (std::abs(surge) < 0.15) text = QStringLiteral("etwa wie das mittlere Hochwasser");
        else if (surge > 0)
            text = QStringLiteral("%1 bis %2 m höher als das mittlere Hochwasser")
                       .arg(QString::number(std::max(0.0, low), 'f', 2).replace('.', ','), QString::number(high, 'f', 2).replace('.', ','));
        else
            text = QStringLiteral("%1 bis %2 m niedriger als das mittlere Hochwasser")
                       .arg(QString::number(-high + 0.25, 'f', 2).replace('.', ','), QString::number(-low + 0.25, 'f', 2).replace('.', ','));
        out << Paragraph(QStringLiteral("Das Hochwasser am ") + DayDate(t, Lang{}) + QStringLiteral(" um ") +
                             t.toString(QStringLiteral("hh:mm")) + QStringLiteral(" Uhr MEZ wird ") + text +
                             QStringLiteral(" eintreten. Wind ") + Direction(w.windDirection, Lang{}) + QLatin1Char(' ') +
                             QString::number(Force(w.windSpeed)) + QLatin1Char('.'),
                         QStringLiteral("- "));
    }
    return out;
}

// Every harbour uses the same Western Baltic wind; only its factor differs. Wind from 60 degrees
// raises the level and wind from 240 lowers it. Example: 20 from 60 degrees at Lübeck gives 0.04 *
// 400 * 1.25 = +20 cm.
QStringList BalticLevels(const Context& c)
{
    QStringList out = Head(c, QStringLiteral("Wasserstandsvorhersage"), QStringLiteral("Ostseeküste"));
    struct Harbour {
        const char* name;
        double factor;
    };
    const Harbour harbours[] = {{"Flensburg", 1.1}, {"Kiel", 1.0}, {"Lübeck", 1.25}, {"Wismar", 1.15},
                                {"Warnemünde", 0.9}, {"Sassnitz", 0.6}, {"Greifswald", 0.8}};
    out << QString() << QStringLiteral("Wasserstand bezogen auf den mittleren Wasserstand (cm):");
    out << QStringLiteral("Ort           +12h   +24h   +36h   +48h");
    for (const Harbour& h : harbours) {
        QString line = QStringLiteral("%1").arg(QString::fromUtf8(h.name), -12);
        for (int hours : {12, 24, 36, 48}) {
            const Weather w = WeatherAt(c.s, {54.6, 11.0, Exposure::Open}, hours, 3);
            const double cm = 0.04 * w.windSpeed * w.windSpeed * std::cos((w.windDirection - 60) * Pi / 180) * h.factor;
            line += QStringLiteral(" %1").arg((cm >= 0 ? QStringLiteral("+") : QString()) + QString::number(std::lround(cm)), 6);
        }
        out << line;
    }
    return out;
}

} // namespace

// Maps the German umlauts and ß to the single-byte codes listed. Other characters below 0x100 keep
// their low byte, and all others become '?', so each character gives exactly one byte.
QByteArray DosBytes(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'ü': out += '\x81'; break;
        case u'ä': out += '\x84'; break;
        case u'Ä': out += '\x8E'; break;
        case u'ö': out += '\x94'; break;
        case u'Ö': out += '\x99'; break;
        case u'Ü': out += '\x9A'; break;
        case u'ß': out += '\xE1'; break;
        default: out += ch.unicode() < 0x100 ? static_cast<char>(ch.unicode()) : '?'; break;
        }
    }
    return out;
}

// Builds one Scenario for the date and seed and writes every report through save. The German and
// English passes share that Scenario, so both languages describe the same weather.
bool WriteDemoReports(const DemoOptions& o, QStringList* written, QString* error)
{
    const QString dataDir = QDir(o.outDir).absolutePath() + QStringLiteral("/Daten/");
    if (!QDir().mkpath(dataDir)) {
        if (error) *error = QStringLiteral("cannot create %1").arg(dataDir);
        return false;
    }
    const Scenario scenario = MakeScenario(o.year, o.month, o.day, o.seed);
    const QDateTime base(QDate(o.year, o.month, o.day), QTime(0, 0), Qt::UTC);
    bool ok = true;
    // Once a write fails, ok stays false and later calls return at once, so error names the first
    // failing path and the function returns false. Every file ends with CRLF after its last line.
    auto save = [&](const QString& name, const QStringList& lines, bool english, const QDateTime& stamp = {}) {
        if (!ok) return;
        const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        const QString path = dataDir + name;
        if (!AtomicWriteFile(path, english ? text.toLatin1() : DosBytes(text))) {
            ok = false;
            if (error) *error = QStringLiteral("cannot write %1").arg(path);
            return;
        }
        // A valid stamp replaces the file's modification time after the write; a file that cannot
        // be reopened keeps its own time.
        if (stamp.isValid()) {
            QFile f(path);
            if (f.open(QIODevice::ReadWrite)) f.setFileTime(stamp, QFileDevice::FileModificationTime);
        }
        if (written) *written << path;
    };
    const int obsHour = ObservationHour(o);
    // Boxes are south, north, west, east for FindCentres. The Baltic and German coast regions
    // reuse the north box, so their synopses name the same centres as North Europe.
    const double northBox[4] = {42, 70, -25, 35};
    const double southBox[4] = {28, 50, -15, 40};
    const Area north{47.5, 66, -15, 30.5}, south{30, 47.4, -15, 37}, german{52, 59, 0, 16}, baltic{53.5, 66, 9.5, 30.5};
    // German pass first, then English. The English pass writes only the four per-region reports,
    // with an "e" before the extension.
    for (bool en : {false, true}) {
        const Context c{scenario, base, obsHour, Lang{en}};
        const Lang& L = c.L;
        const QString e = en ? QStringLiteral("e") : QString();
        struct Region {
            QChar letter;
            QString name;
            std::vector<Sea> seas;
            const double* box;
            Area area;
        };
        const Region regions[] = {
            {u'n', L("Nordeuropa", "North Europe"), List(NorthSeas), northBox, north},
            {u's', L("Südeuropa", "South Europe"), List(SouthSeas), southBox, south},
            {u'p', L("Ostsee", "Baltic Sea"), List(BalticSeas), northBox, baltic},
            {u'k', L("Deutsche Küste", "German coast"), List(GermanSeas), northBox, german},
        };
        for (const Region& r : regions) {
            // A name is a prefix, an optional "e", then ".xx" and the region letter: "lage.xxn" in
            // German, "lagee.xxn" in English.
            const QString x = QStringLiteral(".xx") + r.letter;
            save(QStringLiteral("lage") + e + x, Synopsis(c, r.seas, r.box, r.name), en);
            save(QStringLiteral("meld") + e + x, Observations(c, r.area, r.name), en);
            save(QStringLiteral("warn") + e + x, Warnings(c, r.seas, r.name), en);
            save(QStringLiteral("Mifri") + e + x, Development(c, r.box, r.name), en);
            if (en) continue;
            // The first half of the sea list, rounded down, becomes the west part and the rest the
            // east part; the 12 Baltic seas split 6 and 6.
            const auto half = static_cast<std::ptrdiff_t>(r.seas.size() / 2);
            const std::vector<Sea> west(r.seas.begin(), r.seas.begin() + half), east(r.seas.begin() + half, r.seas.end());
            // The German coast region gets no split files here; its west and east outlooks are
            // written below as mifri3 and mifri4.
            if (r.letter != u'k') {
                save(QStringLiteral("mifrin") + x, MediumRange(c, west, QStringLiteral("5 - Tage Vorhersage/Westteil"), r.name), en);
                save(QStringLiteral("Mifrio") + x, MediumRange(c, east, QStringLiteral("5 - Tage Vorhersage/Ostteil"), r.name), en);
            }
            if (r.letter == u'n' || r.letter == u's') save(QStringLiteral("Kueste") + x, CoastalStations(c, r.area, r.name), en);
        }
        if (en) continue;
        // Tolvek: the development, west and east, notes, water levels.
        const Region& k = regions[3];
        // regions[3] is the German coast entry, whose box and name serve these German-only files.
        save(QStringLiteral("mifri1.xxk"), Development(c, k.box, k.name), false);
        save(QStringLiteral("mifri2.xxk"), Development(c, k.box, QStringLiteral("Nord- und Ostsee")), false);
        save(QStringLiteral("mifri3.xxk"), MediumRange(c, List(GermanSeas), QStringLiteral("5 - Tage Vorhersage/Westteil"), k.name), false);
        save(QStringLiteral("mifri4.xxk"), MediumRange(c, List(BalticSeas), QStringLiteral("5 - Tage Vorhersage/Ostteil"), k.name), false);
        // Stamped 06 UTC of the date.
        save(QStringLiteral("seemet.txt"), SeaMeteorologist(c, List(GermanSeas), k.name), false,
             base.addSecs(6 * 3600));
        save(QStringLiteral("hya_wvd0.xxk"), WaterLevelNote(c), false);
        int n = 1;
        // hya_wvd1 to hya_wvd6 come from the six reaches in list order; hya_wvd7 is the Baltic
        // table.
        for (const Reach& reach : NorthSeaReaches)
            save(QStringLiteral("hya_wvd%1.xxk").arg(n++), WaterLevels(c, reach), false);
        save(QStringLiteral("hya_wvd7.xxk"), BalticLevels(c), false);
        // The package editions: the package's own notes (newer than the general ones) and outlook.
        const QString pk = QStringLiteral("%1").arg(DemoPackage, 2, 10, QLatin1Char('0'));
        // The package files take DemoPackage as two digits, giving seemet01.txt and mifri01.xxr.
        // This stamp is ten minutes after the one on seemet.txt.
        save(QStringLiteral("seemet") + pk + QStringLiteral(".txt"),
             SeaMeteorologist(c, List(PackageSeas), QStringLiteral("Kieler und Lübecker Bucht")), false,
             base.addSecs(6 * 3600 + 600));
        save(QStringLiteral("mifri") + pk + QStringLiteral(".xxr"),
             MediumRange(c, List(PackageSeas), QStringLiteral("Mittelfrist"), QStringLiteral("Kieler und Lübecker Bucht")), false);
    }
    // True only when every save succeeded.
    return ok;
}

} // namespace velmar::demo
