// The worked examples of Meeus' "Astronomical Algorithms", the edge cases of
// the rise/set core and the phase searches against the ephemeris table.
#include "data/Translation.h"
#include "point/Astronomy.h"
#include "point/SunMoonText.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <vector>

using namespace velmar;

namespace {
// Day is a short form of DayNumberOfDate. Day 0 is the first day of the range, and an impossible
// date gives -1, as the first test shows.
int Day(int y, int m, int d) { return DayNumberOfDate(y, m, d); }
// Hms gives seconds since midnight; for example, Hms(3, 37, 42) = 10800 + 2220 + 42 = 13062.
int Hms(int h, int m, int s) { return h * 3600 + m * 60 + s; }
// An event value must be either a time of day in [0, 86400) or one of the three codes.
// EventOutOfRange is not accepted, so callers keep to days 1 through LastDayNumber - 1.
bool ValidEvent(int v) { return (v >= 0 && v < 86400) || v == EventNone || v == EventNeverUp || v == EventNeverDown; }

// Phases of the reference table: kind and seconds since 2000-01-01 00:00 UT.
struct RefPhase {
    int kind;
    long long seconds;
};
// Reads "kind,seconds" lines. A line is skipped if its first field is not an integer, as in a
// header, or if it does not have exactly two fields. A file that cannot be read gives an empty
// vector, which the callers' size assertions then reject.
std::vector<RefPhase> ReferencePhases()
{
    std::vector<RefPhase> phases;
    QFile f(QStringLiteral(VELMAR_TEST_DATA_DIR "/astro/phases.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return phases;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList p = in.readLine().split(QLatin1Char(','));
        bool ok = false;
        const int kind = p[0].toInt(&ok);
        if (ok && p.size() == 2) phases.push_back({kind, p[1].toLongLong()});
    }
    return phases;
}
// SinceEpoch puts a PhaseEvent on the reference's time scale: one day past the epoch at 3600 s
// gives 86400 + 3600 = 90000. The 86400LL keeps the product in 64 bits.
long long SinceEpoch(const PhaseEvent& e) { return (e.day - Day(2000, 1, 1)) * 86400LL + e.seconds; }
} // namespace

TEST(Astronomy, DayNumbersAndDateTimes)
{
    EXPECT_EQ(Day(1600, 1, 1), 0);
    EXPECT_EQ(Day(3999, 12, 31), LastDayNumber);
    // Day numbers end at LastDayNumber. The first date past it and an impossible date both give
    // -1.
    EXPECT_EQ(Day(4000, 1, 1), -1);
    EXPECT_EQ(Day(2025, 2, 30), -1);
    // Noon of the epoch day is Julian day 2451545.0, which ties the day numbers to the standard
    // Julian day scale.
    EXPECT_DOUBLE_EQ(JulianDay(Day(2000, 1, 1), 43200), 2451545.0);
    const CalendarDate d = DateOfDayNumber(Day(2024, 2, 29));
    EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, 20240229);
    // 1899-12-30 is the program's date-time 0; a time a hair short of a whole
    // second rounds to it, a hair short of midnight to the next day.
    EXPECT_EQ(SplitDateTime(0.0).day, Day(1899, 12, 30));
    // Subtracting 1e-9 day, about 86 microseconds, checks that the seconds are rounded to the
    // nearest second and not truncated. Truncation would give 45295.
    const DayAndSeconds t = SplitDateTime(DateTimeOf(Day(2025, 6, 21), 45296) - 1e-9);
    EXPECT_EQ(t.day, Day(2025, 6, 21));
    EXPECT_EQ(t.seconds, 45296);
    // The same holds near midnight: rounding carries into the next day instead of giving 86400
    // seconds on the day before.
    EXPECT_EQ(SplitDateTime(DateTimeOf(Day(2025, 6, 22), 0) - 1e-9).day, Day(2025, 6, 22));
    // NaN and values far outside the range give day -1 instead of an undefined conversion to int.
    EXPECT_EQ(SplitDateTime(std::nan("")).day, -1);
    EXPECT_EQ(SplitDateTime(1e12).day, -1);
}

TEST(Astronomy, SiderealTimeOfMeeusExample12)
{
    EXPECT_NEAR(GreenwichSiderealTime(Day(1987, 4, 10), 0), 197.693195, 1e-6);
    EXPECT_NEAR(GreenwichSiderealTime(Day(1987, 4, 10), Hms(19, 21, 0)), 128.7378734, 1e-6);
}

TEST(Astronomy, SunOfMeeusExamples25And26)
{
    // 1992 October 13.0: rectangular coordinates for the equinox J2000.0
    // (python3-ephem's astrometric place; Meeus' radius vector).
    const SunRectangularPosition s = SunRectangular(Day(1992, 10, 13), 0);
    EXPECT_NEAR(s.X, -0.9373972, 3e-6);
    EXPECT_NEAR(s.Y, -0.3131675, 3e-6);
    EXPECT_NEAR(s.Z, -0.1357786, 3e-6);
    EXPECT_NEAR(s.R, 0.99760775, 2e-6);
    // Brought to the date: the direction of Meeus' coordinates for the mean
    // equinox of the date (X -0.9379952, Y -0.3116544, Z -0.1351215); the
    // J2000 place is 0.09 degrees of right ascension away.
    const EquatorialPosition e = SunEquatorial(Day(1992, 10, 13), 0);
    EXPECT_NEAR(e.rightAscension, 198.379370, 0.0005);
    EXPECT_NEAR(e.declination, -7.784383, 0.0005);
    // atan2 of the J2000 X and Y gives a negative angle, so 360 is added; the result is about
    // 198.47 degrees. It must differ from SunEquatorial's 198.38 by more than 0.08 degrees, which
    // shows that SunEquatorial does not return the J2000 place.
    EXPECT_GT(std::fabs(std::atan2(s.Y, s.X) * 180 / M_PI + 360 - e.rightAscension), 0.08);
    // Invalid pairs.
    EXPECT_EQ(SunRectangular(-1, 0).R, -99);
    EXPECT_EQ(SunEquatorial(Day(2000, 1, 1), 86400).rightAscension, -1);
    EXPECT_EQ(MoonEquatorial(LastDayNumber + 1, 0).declination, -1);
}

TEST(Astronomy, MoonOfMeeusExample47)
{
    // 1992 April 12, 0h: lambda 133.162655, beta -3.229126, distance
    // 368409.7 km; with the fixed obliquity and no nutation that is
    // 134.683689, 13.768701.
    const MoonPosition m = MoonEquatorial(Day(1992, 4, 12), 0);
    EXPECT_NEAR(m.rightAscension, 134.683689, 0.003);
    EXPECT_NEAR(m.declination, 13.768701, 0.003);
    EXPECT_NEAR(m.parallax, 0.991990, 1e-4);
    // The constant divided by the distance in km gives the diameter in arcseconds, 973.0 here, and
    // dividing by 3600 gives about 0.2703 degrees.
    EXPECT_NEAR(m.diameter, 2 * 358473400.0 / 368409.7 / 3600, 1e-4);
    // Meeus' example 48.a: waxing, 0.6786 lit.
    EXPECT_NEAR(m.illumination, 0.6786, 0.003);
    EXPECT_GT(m.elongation, 0);
    // Waning a week after full moon.
    EXPECT_LT(MoonIllumination(Day(1992, 4, 24), 0), 0);
}

TEST(Astronomy, PhasesOfMeeusExample49)
{
    // New moon of 1977 February (k = -283) and the last quarter of 2044
    // January (k = 544.75).
    EXPECT_NEAR(LunationPhases(-283)[0], 2443192.65118, 1e-4);
    EXPECT_NEAR(LunationPhases(544)[3], 2467636.49186, 2e-4);
    const PhaseEvent e = PhaseEventOf(2443192.65118);
    EXPECT_EQ(e.day, Day(1977, 2, 18));
    EXPECT_NEAR(e.seconds, Hms(3, 37, 42), 1);
    // A Julian day far before day 0 gives day -1 instead of a negative day number.
    EXPECT_EQ(PhaseEventOf(1.0).day, -1);
}

TEST(Astronomy, RisingAndSettingOfMeeusExample15)
{
    // Venus at Boston, 1988 March 20: rising 12:25, setting 2:55 UT.
    const std::array<EquatorialPosition, 3> venus{EquatorialPosition{40.68021, 18.04761},
                                                  EquatorialPosition{41.73129, 18.44092},
                                                  EquatorialPosition{42.78204, 18.82742}};
    // The longitude is negative for west, and -0.5667 is the standard altitude used for this body.
    // The expected times are fractions of a day times 86400: 0.51766 × 86400 ≈ 44726 s, or
    // 12:25:26. The tolerance is 10 s.
    const EventTimes t = RiseTransitSet(Day(1988, 3, 20), venus, -0.5667, 42.3333, -71.0833);
    EXPECT_NEAR(t.rise, 0.51766 * 86400, 10);
    EXPECT_NEAR(t.set, 0.12130 * 86400, 10);
}

TEST(Astronomy, RightAscensionThroughZeroIsFollowed)
{
    // 359, 0, 1 degrees is the track -1, 0, 1: each value is compared with
    // the one before it as already raised by 360.
    const std::array<EquatorialPosition, 3> wrapped{EquatorialPosition{359, 10}, EquatorialPosition{0, 10.4},
                                                    EquatorialPosition{1, 10.8}};
    const std::array<EquatorialPosition, 3> plain{EquatorialPosition{-1, 10}, EquatorialPosition{0, 10.4},
                                                  EquatorialPosition{1, 10.8}};
    const int day = Day(2025, 3, 20);
    // Both tracks must give identical times, which shows that the step from 359 to 0 is not
    // treated as a 359-degree jump.
    const EventTimes a = RiseTransitSet(day, wrapped, -0.8333, 54.3, 10.1);
    const EventTimes b = RiseTransitSet(day, plain, -0.8333, 54.3, 10.1);
    ASSERT_GE(a.rise, 0);
    EXPECT_EQ(a.rise, b.rise);
    EXPECT_EQ(a.set, b.set);
}

TEST(Astronomy, PolarDayNightAndTheEdgesOfTheRange)
{
    struct Case {
        int day;
        double latitude;
        int code, daylight;
    };
    // Each case must give the same code for rise and set, together with a daylight of either 0 or
    // the full 86400 seconds.
    for (const Case c : {Case{Day(2025, 6, 15), 80, EventNeverDown, 86400}, Case{Day(2025, 12, 15), 80, EventNeverUp, 0},
                         Case{Day(2025, 6, 15), -80, EventNeverUp, 0}, Case{Day(2025, 6, 21), 90, EventNeverDown, 86400},
                         Case{Day(2025, 12, 21), 90, EventNeverUp, 0}, Case{Day(2025, 6, 21), -90, EventNeverUp, 0}}) {
        const EventTimes s = SunEvents(c.day, 15, c.latitude);
        EXPECT_EQ(s.rise, c.code) << c.latitude;
        EXPECT_EQ(s.set, c.code) << c.latitude;
        EXPECT_EQ(DaylightSeconds(c.day, 15, c.latitude), c.daylight) << c.latitude;
    }
    // Day 0, LastDayNumber and the days beyond them give EventOutOfRange for every event kind, and
    // 0 seconds of daylight. The test treats the days just inside, 1 and LastDayNumber - 1, as the
    // limits of the computation.
    for (int day : {0, LastDayNumber, -5, LastDayNumber + 1}) {
        EXPECT_EQ(SunEvents(day, 0, 50).rise, EventOutOfRange);
        EXPECT_EQ(TwilightEvents(day, 1, 0, 50).set, EventOutOfRange);
        EXPECT_EQ(MoonEvents(day, 0, 50).rise, EventOutOfRange);
        EXPECT_EQ(DaylightSeconds(day, 0, 50), 0);
    }
    // Days 1 and LastDayNumber - 1 are the first and last days that give real times.
    EXPECT_GE(SunEvents(1, 0, 50).rise, 0);
    EXPECT_GE(SunEvents(LastDayNumber - 1, 0, 50).set, 0);
}

TEST(Astronomy, TwilightKindsAreOrdered)
{
    // Kiel in March: astronomical before nautical before civil dawn before sunrise.
    const int day = Day(2025, 3, 1);
    const int a = TwilightEvents(day, 2, 10.1, 54.3).rise, n = TwilightEvents(day, 1, 10.1, 54.3).rise;
    const int c = TwilightEvents(day, 0, 10.1, 54.3).rise, s = SunEvents(day, 10.1, 54.3).rise;
    // A deeper depression of the sun comes earlier in the morning, so the four rises must be in
    // strictly increasing order.
    EXPECT_LT(a, n);
    EXPECT_LT(n, c);
    EXPECT_LT(c, s);
    EXPECT_EQ(TwilightEvents(day, 7, 10.1, 54.3).rise, a); // any other kind: astronomical
}

TEST(Astronomy, ADayWithoutMoonriseHasNone)
{
    // Kiel: moonrise 2025-06-21 23:59, the next 2025-06-23 00:19.
    const EventTimes m = MoonEvents(Day(2025, 6, 22), 10.1, 54.3);
    // EventNone marks a day that simply lacks the event. It differs from the never-up and
    // never-down codes, and the set on the same day is still an ordinary time.
    EXPECT_EQ(m.rise, EventNone);
    EXPECT_NEAR(m.set, Hms(16, 59, 24), 120);
    EXPECT_NEAR(MoonEvents(Day(2025, 6, 21), 10.1, 54.3).rise, Hms(23, 59, 15), 120);
    EXPECT_NEAR(MoonEvents(Day(2025, 6, 23), 10.1, 54.3).rise, Hms(0, 19, 59), 120);
}

TEST(Astronomy, ASunriseOnTheDayBeforeKeepsTheLengthOfDaylight)
{
    // At 95 E the sunrise passes midnight UT in autumn: the day whose
    // sunrise came just before its start still has its daylight.
    int checked = 0;
    // The test walks a year at 95 E, 60 N. Daylight on consecutive days must differ by less than
    // 600 s, even when a rise or set lands on the neighbouring UT day. checked ensures that such a
    // day occurred at least once.
    for (int day = Day(2025, 1, 1); day < Day(2026, 1, 1); ++day) {
        const EventTimes s = SunEvents(day, 95.0, 60.0);
        const int length = DaylightSeconds(day, 95.0, 60.0);
        const int before = DaylightSeconds(day - 1, 95.0, 60.0);
        EXPECT_LT(std::abs(length - before), 600) << day;
        if (s.rise == EventNone || s.set == EventNone) ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Astronomy, EveryPlaceAndDayGivesATimeOrACode)
{
    // Poles, the equator, the date line; any day: never a value that is
    // neither a time of day nor a code (nothing non-finite is truncated).
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> days(1, LastDayNumber - 1);
    std::uniform_real_distribution<double> lon(-180, 180);
    for (int i = 0; i < 3000; ++i) {
        // Every tenth i is a pole: +90 when i is a multiple of 20, -90 otherwise. The other values
        // sweep upward from -90 in 0.06-degree steps; i = 1501 gives -90 + 90.06 = 0.06. With i
        // below 3000 the floor term is always 0.
        const double latitude = i % 10 == 0 ? (i % 20 == 0 ? 90.0 : -90.0) : -90.0 + (i * 0.06) - std::floor(i * 0.06 / 180) * 180;
        const int day = days(rng);
        const double longitude = lon(rng);
        const EventTimes s = SunEvents(day, longitude, latitude), t = TwilightEvents(day, i % 3, longitude, latitude),
                         m = MoonEvents(day, longitude, latitude);
        for (int v : {s.rise, s.set, t.rise, t.set, m.rise, m.set}) ASSERT_TRUE(ValidEvent(v)) << v << " " << day << " " << latitude;
        const int d = DaylightSeconds(day, longitude, latitude);
        ASSERT_TRUE(d >= 0 && d <= 86400);
        // The seconds i * 28 reach at most 2999 × 28 = 83972, so every pair stays within the day.
        const double k = MoonIllumination(day, i * 28);
        ASSERT_TRUE(k >= -1 && k <= 1);
        // Every phase result is either the pair (-1, -1) or a valid day with seconds in [0,
        // 86400).
        for (const PhaseEvent& e : {PhasesInMonth(day, i % 4)[0], PhasesInMonth(day, i % 4)[1], NextPhase(day, i % 4, i % 2 == 0)})
            ASSERT_TRUE((e.day == -1 && e.seconds == -1) || (IsValidDayNumber(e.day) && e.seconds >= 0 && e.seconds < 86400))
                << day;
    }
    // The first and last days: the phase searches stay in range.
    EXPECT_GE(PhasesInMonth(0, 2)[0].day, 0);
    // From day 0 a backward search has nowhere to go and gives -1. Forty days before the end, a
    // forward search still finds a phase.
    EXPECT_EQ(NextPhase(0, 2, false).day, -1);
    EXPECT_GE(NextPhase(LastDayNumber - 40, 0, true).day, 0);
}

TEST(Astronomy, PhasesInEachMonthMatchTheEphemeris)
{
    const std::vector<RefPhase> ref = ReferencePhases();
    ASSERT_GT(ref.size(), 300u);
    long long worst = 0;
    for (int year = 2024; year <= 2030; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int kind = 0; kind < 4; ++kind) {
                const int day = Day(year, month, 15);
                // from and to bound the month in seconds since the epoch, half-open; December
                // rolls over to January of the next year. Day 15 simply stands for some day inside
                // the month.
                const long long from = (Day(year, month, 1) - Day(2000, 1, 1)) * 86400LL;
                const long long to = (Day(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) - Day(2000, 1, 1)) * 86400LL;
                std::vector<long long> expected;
                for (const RefPhase& p : ref)
                    if (p.kind == kind && p.seconds >= from && p.seconds < to) expected.push_back(p.seconds);
                const std::array<PhaseEvent, 2> ours = PhasesInMonth(day, kind);
                // Each valid slot adds 1, so found is 0, 1 or 2. It must equal the number of
                // reference phases of that kind in the month.
                const int found = (ours[0].day >= 0) + (ours[1].day >= 0);
                ASSERT_EQ(found, static_cast<int>(expected.size())) << year << "-" << month << " kind " << kind;
                // ours[i] is compared with the i-th reference phase of the month, which assumes
                // both are in time order.
                for (int i = 0; i < found; ++i) worst = std::max(worst, std::llabs(SinceEpoch(ours[i]) - expected[i]));
            }
    std::printf("phases in month: worst %lld s\n", worst);
    // The phase times are dynamical time taken as UT, about 70 s late.
    EXPECT_LT(worst, 180);
}

TEST(Astronomy, NextAndPreviousPhaseMatchTheEphemeris)
{
    const std::vector<RefPhase> ref = ReferencePhases();
    ASSERT_GT(ref.size(), 300u);
    for (int day = Day(2024, 1, 1); day <= Day(2030, 11, 30); day += 3)
        for (int kind = 0; kind < 4; ++kind) {
            // next takes the first matching reference phase at or after the start of the day, and
            // previous the last one before it. This relies on phases.csv being in time order.
            const long long start = (day - Day(2000, 1, 1)) * 86400LL;
            long long next = -1, previous = -1;
            for (const RefPhase& p : ref) {
                if (p.kind != kind) continue;
                if (p.seconds >= start && next < 0) next = p.seconds;
                if (p.seconds < start) previous = p.seconds;
            }
            // true searches forward from the day's start and false searches backward. Each result
            // must lie within 180 s of the reference.
            ASSERT_NEAR(SinceEpoch(NextPhase(day, kind, true)), next, 180) << day << " kind " << kind;
            ASSERT_NEAR(SinceEpoch(NextPhase(day, kind, false)), previous, 180) << day << " kind " << kind;
        }
    // An invalid day and a kind outside 0 to 3 both give day -1.
    EXPECT_EQ(NextPhase(-1, 2).day, -1);
    EXPECT_EQ(NextPhase(Day(2025, 1, 1), 4).day, -1);
}

TEST(Astronomy, MonthsWithoutAndWithTwoFullMoons)
{
    // February 2018 had no full moon (January and March had two each); May
    // 2026 has two, on the 1st and the 31st; the full moon of 2025-09-07 at
    // 18:09 is the next one seen from that day's midnight.
    const std::array<PhaseEvent, 2> none = PhasesInMonth(Day(2018, 2, 10), 2);
    // A month without the phase gives the pair (-1, -1) in both slots.
    EXPECT_EQ(none[0].day, -1);
    EXPECT_EQ(none[0].seconds, -1);
    EXPECT_EQ(none[1].day, -1);
    EXPECT_EQ(PhasesInMonth(Day(2018, 1, 10), 2)[1].day, Day(2018, 1, 31));
    const std::array<PhaseEvent, 2> two = PhasesInMonth(Day(2026, 5, 20), 2);
    EXPECT_EQ(two[0].day, Day(2026, 5, 1));
    EXPECT_EQ(two[1].day, Day(2026, 5, 31));
    // A phase later on the same day counts as the next one seen from that day's midnight.
    const PhaseEvent sameDay = NextPhase(Day(2025, 9, 7), 2, true);
    EXPECT_EQ(sameDay.day, Day(2025, 9, 7));
    EXPECT_NEAR(sameDay.seconds, Hms(18, 9, 0), 180);
}

TEST(SunMoonText, TimesAndCodesInBothLanguages)
{
    struct Case {
        int value;
        EventKind kind;
        bool sunUp;
        const char* german;
        const char* english;
    };
    // The first row shows that seconds are dropped, not rounded: 02:45:59 prints as 02:45. For
    // twilight, EventNeverDown reads as polar day when sunUp is set and as "no night" otherwise.
    const Case cases[] = {
        {Hms(2, 45, 59), EventKind::Sun, false, "02:45", "02:45"},
        {EventNeverDown, EventKind::Sun, true, "Polartag", "Polar day"},
        {EventNeverUp, EventKind::Sun, false, "Polarnacht", "Polar night"},
        {EventNeverDown, EventKind::Twilight, true, "Polartag", "Polar day"},
        {EventNeverDown, EventKind::Twilight, false, "keine Nacht", "no night"},
        {EventNeverUp, EventKind::Twilight, false, "Polarnacht", "Polar night"},
        {EventNeverDown, EventKind::Moon, false, "über dem Horizont", "above horizon"},
        {EventNeverUp, EventKind::Moon, false, "unter dem Horizont", "below horizon"},
        {EventNone, EventKind::Moon, false, "--:--", "--:--"},
        {EventOutOfRange, EventKind::Sun, false, "--:--", "--:--"},
    };
    for (Language language : {Language::German, Language::English}) {
        // Each language must be accepted. German is set again afterwards because the checks below
        // expect German text.
        ASSERT_TRUE(SetLanguage(language));
        for (const Case& c : cases)
            EXPECT_EQ(EventText(c.value, c.kind, c.sunUp),
                      QString::fromUtf8(language == Language::German ? c.german : c.english));
        EXPECT_EQ(MoonPhaseText(-0.75), language == Language::German ? QStringLiteral("Mondphase: abnehmend  75 %")
                                                                     : QStringLiteral("moon is waning:  75 %"));
        EXPECT_EQ(DayText(Day(2025, 3, 5)), language == Language::German ? QStringLiteral("05/MÄR") : QStringLiteral("05/MAR"));
    }
    SetLanguage(Language::German);
    // When the second argument is true, the seconds are included in the text.
    EXPECT_EQ(TimeOfDayText(Hms(23, 59, 59), true), QStringLiteral("23:59:59"));
    // A full day prints as 24:00 rather than wrapping to 00:00. Seconds are dropped, so 17:12:47
    // prints as 17:12.
    EXPECT_EQ(DaylightText(86400), QStringLiteral("24:00"));
    EXPECT_EQ(DaylightText(Hms(17, 12, 47)), QStringLiteral("17:12"));
    EXPECT_EQ(PhaseText(-1, -1), QString());
    // Latitude and longitude are printed with one decimal.
    EXPECT_EQ(PlaceText(Day(2025, 6, 21), Hms(12, 0, 0), 54.3, -10.15),
              QStringLiteral("21/JUN 12:00 Lat:  54.3°  Lon: -10.2°"));
    // A small positive illumination reads as waxing and rounds down to 0 %.
    EXPECT_EQ(MoonPhaseText(0.004), QStringLiteral("Mondphase: zunehmend   0 %"));
}

// The command-line tool, as a user runs it.
namespace {
struct ToolRun {
    int code;
    QString out, err;
};
// Runs the built tool and waits up to 30 s. An exit that is not normal, such as a crash, is
// reported as code -1.
ToolRun Astro(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VELMAR_BIN_DIR "/velmar-astro"), args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

TEST(VelmarAstro, PrintsOneLinePerDay)
{
    const ToolRun kiel = Astro({"54.3", "10.1", "2025-06-21", "3"});
    ASSERT_EQ(kiel.code, 0) << kiel.err.toStdString();
    const QStringList lines = kiel.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    const QStringList f = lines[0].split(QLatin1Char(','));
    // The eight fields are the date, six event times and the illumination.
    ASSERT_EQ(f.size(), 8);
    EXPECT_EQ(f[0], QStringLiteral("2025-06-21"));
    // The ephemeris: 02:45:01, 19:57:51, 01:49:23, 20:53:29, 23:59:15, 15:21:25.
    const int expected[6] = {9901, 71871, 6563, 75209, 86355, 55285};
    for (int i = 0; i < 6; ++i) {
        const QStringList hms = f[1 + i].split(QLatin1Char(':'));
        ASSERT_EQ(hms.size(), 3) << f[1 + i].toStdString();
        EXPECT_NEAR(Hms(hms[0].toInt(), hms[1].toInt(), hms[2].toInt()), expected[i], i < 4 ? 60 : 120) << i;
    }
    EXPECT_NEAR(f[7].toDouble(), 25.86, 0.5);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2025-06-22,"))) << lines[1].toStdString();
    // Field 5 is moonrise. A day without one gives an empty field, whereas out-of-range events
    // print "--:--".
    EXPECT_EQ(lines[1].split(QLatin1Char(','))[5], QString()); // no moonrise that day

    const ToolRun north = Astro({"70", "20", "2025-06-21"});
    // Without --english the tool prints its codes in German.
    EXPECT_TRUE(north.out.startsWith(QStringLiteral("2025-06-21,Polartag,Polartag,Polartag,Polartag,"))) << north.out.toStdString();
    const ToolRun english = Astro({"--english", "70", "20", "2025-12-21"});
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("2025-12-21,Polar night,Polar night,"))) << english.out.toStdString();
}

TEST(VelmarAstro, RefusesBadArguments)
{
    // Each list has one fault: too few arguments, latitude above 90, a longitude that is not a
    // number, an impossible date, a day count of 0 or not a whole number, or a date past the
    // range. Each must exit with 2 and write only to stderr.
    for (const QStringList& args : {QStringList{"54.3", "10.1"}, QStringList{"91", "10", "2025-01-01"},
                                    QStringList{"54", "east", "2025-01-01"}, QStringList{"54", "10", "2025-02-30"},
                                    QStringList{"54", "10", "2025-01-01", "0"}, QStringList{"54", "10", "2025-01-01", "1.5"},
                                    QStringList{"54", "10", "4000-01-01"}}) {
        const ToolRun r = Astro(args);
        EXPECT_EQ(r.code, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
    // The last valid day has no neighbour after it: its events are out of range.
    const ToolRun last = Astro({"54", "10", "3999-12-31", "5"});
    EXPECT_EQ(last.code, 0);
    // All six event fields must read "--:--". The illumination field after the seventh comma is
    // taken from the output itself, so only the event fields are checked.
    EXPECT_EQ(last.out, QStringLiteral("3999-12-31,--:--,--:--,--:--,--:--,--:--,--:--,") +
                            last.out.section(QLatin1Char(','), 7).trimmed() + QLatin1Char('\n'));
}
