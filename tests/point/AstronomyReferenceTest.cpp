// Sun and moon events against an independent ephemeris: the table in
// tests/data/astro was made once with python3-ephem (libastro) by
// tools/astro/make-reference-table, for places from 70 S to 70 N over
// 2024-2030. A skipper checks these times against an almanac: sun events must
// agree within a minute, moon events within two.
#include "point/Astronomy.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace velmar;

namespace {

// One crossing of the reference: time of day and the rate of the altitude
// there (degrees per hour).
struct Crossing {
    int time = 0;
    double rate = 0;
};

struct Column {
    std::vector<Crossing> crossings;
    QString state; // "up", "down", "none" when there is no crossing
};

struct Case {
    double latitude = 0, longitude = 0;
    int day = 0;
    QString line;
    Column columns[6]; // sunrise, sunset, dawn, dusk, moonrise, moonset
    double illumination = 0;
};

QString ReferencePath(const char* name)
{
    // VELMAR_ASTRO_REFERENCE_DIR points at a larger table made the same way.
    const QByteArray dir = qgetenv("VELMAR_ASTRO_REFERENCE_DIR");
    return (dir.isEmpty() ? QStringLiteral(VELMAR_TEST_DATA_DIR "/astro") : QString::fromLocal8Bit(dir)) +
           QLatin1Char('/') + QLatin1String(name);
}

std::vector<Case> ReadCases()
{
    std::vector<Case> cases;
    QFile file(ReferencePath("events.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return cases;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1String("lat"))) continue;
        const QStringList f = line.split(QLatin1Char(','));
        if (f.size() != 10) continue;
        Case c;
        c.line = line;
        c.latitude = f[0].toDouble();
        c.longitude = f[1].toDouble();
        const QStringList ymd = f[2].split(QLatin1Char('-'));
        c.day = DayNumberOfDate(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
        for (int i = 0; i < 6; ++i) {
            if (!f[3 + i].contains(QLatin1Char(':'))) {
                c.columns[i].state = f[3 + i];
                continue;
            }
            for (const QString& t : f[3 + i].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                c.columns[i].crossings.push_back({t.section(QLatin1Char(':'), 0, 0).toInt(),
                                                  t.section(QLatin1Char(':'), 1, 1).toDouble()});
        }
        c.illumination = f[9].toDouble();
        cases.push_back(c);
    }
    return cases;
}

// Our own body's geocentric altitude above its standard altitude, from the
// positions at the instant (no interpolation): for the rate at our events.
double Excess(bool moon, double h0, int day, int seconds, double latitude, double longitude)
{
    if (seconds < 0) seconds += 86400, --day;
    if (seconds >= 86400) seconds -= 86400, ++day;
    double ra, dec;
    if (moon) {
        const MoonPosition m = MoonEquatorial(day, seconds);
        ra = m.rightAscension, dec = m.declination, h0 = 0.7275 * m.parallax - 0.5667;
    } else {
        const EquatorialPosition s = SunEquatorial(day, seconds);
        ra = s.rightAscension, dec = s.declination;
    }
    const double rad = M_PI / 180;
    const double H = (GreenwichSiderealTime(day, seconds) + longitude - ra) * rad;
    const double h = std::asin(std::sin(latitude * rad) * std::sin(dec * rad) +
                               std::cos(latitude * rad) * std::cos(dec * rad) * std::cos(H)) / rad;
    return h - h0;
}

// An event of ours is judged by what an altitude error of epsilon degrees
// does to its time: a minute (two for the Moon) at ordinary rates, more for
// a body that grazes the altitude, and whether it happens at all when it
// grazes within epsilon.
struct Limits {
    int base;       // seconds
    double epsilon; // degrees
    double Tolerance(double rate) const { return std::max<double>(base, 3600.0 * epsilon / std::max(rate, 1e-6)); }
    // A crossing this slow is a turn within epsilon of the altitude (the
    // altitude's curvature stays below 4 degrees per hour squared).
    double GrazingRate() const { return std::sqrt(2 * 4.0 * epsilon); }
    bool WellConditioned(double rate) const { return rate >= 3600.0 * epsilon / base; }
};

const char* const ColumnNames[6] = {"sunrise", "sunset", "civil dawn", "civil dusk", "moonrise", "moonset"};
const double StandardAltitude[4] = {-0.8333, -0.8333, -6.0, -6.0};

} // namespace

TEST(AstronomyReference, EventsAgreeWithTheEphemeris)
{
    const std::vector<Case> cases = ReadCases();
    ASSERT_GT(cases.size(), 1000u) << "reference table missing";
    int worst[6] = {}, grazing[6] = {};
    double worstAltitude[6] = {}, sum[6] = {};
    int count[6] = {};
    int failures = 0;
    for (const Case& c : cases) {
        const EventTimes sun = SunEvents(c.day, c.longitude, c.latitude);
        const EventTimes civil = TwilightEvents(c.day, 0, c.longitude, c.latitude);
        const EventTimes moon = MoonEvents(c.day, c.longitude, c.latitude);
        const int ours[6] = {sun.rise, sun.set, civil.rise, civil.set, moon.rise, moon.set};
        for (int i = 0; i < 6; ++i) {
            const bool isMoon = i >= 4;
            const Limits limits = isMoon ? Limits{120, 0.03} : Limits{60, 0.01};
            const Column& ref = c.columns[i];
            bool agrees = false;
            if (ours[i] >= 0 && !ref.crossings.empty()) {
                const Crossing* best = &ref.crossings[0];
                for (const Crossing& x : ref.crossings)
                    if (std::abs(ours[i] - x.time) < std::abs(ours[i] - best->time)) best = &x;
                const int difference = std::abs(ours[i] - best->time);
                // A crossing that grazes may as well not happen: any time of
                // ours within the hour of it stands.
                agrees = difference <= limits.Tolerance(best->rate) ||
                         (best->rate < limits.GrazingRate() && difference <= 3600);
                if (limits.WellConditioned(best->rate)) {
                    worst[i] = std::max(worst[i], difference);
                    sum[i] += difference;
                    ++count[i];
                } else {
                    ++grazing[i];
                    worstAltitude[i] = std::max(worstAltitude[i], difference * best->rate / 3600.0);
                }
            } else if (!ref.crossings.empty()) {
                // We have none: only for a crossing that grazes, or one at midnight.
                agrees = true;
                for (const Crossing& x : ref.crossings)
                    if (x.rate >= limits.GrazingRate() && x.time >= limits.base && x.time <= 86400 - limits.base)
                        agrees = false;
            } else if (ours[i] >= 0) {
                // The reference has none: only for an event of ours that grazes, or one at midnight.
                const double h0 = isMoon ? 0 : StandardAltitude[i];
                const double rate = std::fabs(Excess(isMoon, h0, c.day, ours[i] + 30, c.latitude, c.longitude) -
                                              Excess(isMoon, h0, c.day, ours[i] - 30, c.latitude, c.longitude)) * 60;
                agrees = rate < limits.GrazingRate() || ours[i] < limits.base || ours[i] > 86400 - limits.base;
            } else if (ref.state == QLatin1String("up")) {
                agrees = ours[i] == EventNeverDown || ours[i] == EventNone;
            } else if (ref.state == QLatin1String("down")) {
                agrees = ours[i] == EventNeverUp || ours[i] == EventNone;
            } else {
                agrees = ours[i] == EventNone;
            }
            if (!agrees && ++failures <= 25)
                ADD_FAILURE() << ColumnNames[i] << ": ours " << ours[i] << " for " << c.line.toStdString();
        }
    }
    for (int i = 0; i < 6; ++i)
        std::printf("%-10s worst %4d s, mean %4.1f s over %5d events; %3d grazing, worst %.4f deg\n", ColumnNames[i],
                    worst[i], count[i] ? sum[i] / count[i] : 0.0, count[i], grazing[i], worstAltitude[i]);
    EXPECT_EQ(failures, 0);
}

TEST(AstronomyReference, IlluminationAgreesWithTheEphemeris)
{
    const std::vector<Case> cases = ReadCases();
    ASSERT_FALSE(cases.empty());
    double worst = 0;
    for (const Case& c : cases) worst = std::max(worst, std::fabs(std::fabs(MoonIllumination(c.day, 0)) * 100 - c.illumination));
    std::printf("illumination worst %.2f percentage points\n", worst);
    EXPECT_LT(worst, 0.5);
}
