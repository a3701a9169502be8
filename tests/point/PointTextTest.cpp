// The point forecast as a text table, and its printed pages.
#include "data/DateTime.h"
#include "point/PointText.h"
#include "support/TestSupport.h"

using namespace velmar;

namespace {

// Fills steps 1 to count, leaving index 0 unused, with the same values every time. The sea flag
// only switches StationId between "S1" and "L1", and the sea table appears in the sea case.
StationRecord Station(int count, bool sea)
{
    StationRecord r;
    r.StationName = "Kiel LT";
    r.StationId = sea ? "S1" : "L1";
    r.Latitude = 54.5;
    r.Longitude = 10.27;
    const double base = EncodeDateTime(2026, 12, 15, 0);
    for (int i = 1; i <= count; ++i) {
        // The product 3 * (i - 1) is taken in integers and then divided as a double, which gives
        // days after the base. For i = 3 that is 6 / 24.0 = 0.25 day, the 06 UTC row.
        r.Times[i] = base + (i - 1) * 3 / 24.0;
        r.WindDirection[i] = 270;
        r.WindSpeed[i] = 20;
        r.AirTemperature[i] = 6;
        r.WaterTemperature[i] = 8;
        r.Pressure[i] = 1013;
        r.TotalCloud[i] = 8;
        r.PastWeather[i] = 61;
        r.Gusts[i] = 24;
        r.WindSeaHeight[i] = 12;
        r.WindSeaDirection[i] = 250;
        r.WindSeaPeriod[i] = 5;
        r.SwellHeight[i] = 8;
        r.SwellDirection[i] = 300;
        r.SwellPeriod[i] = 9;
        r.TotalWaveHeight[i] = 15;
    }
    return r;
}

// Only the slot count and base time are set. The other defaults are what the tests rely on: the
// forecast heading and knots, since other tests set ffUnit = 1 for m/s and forecastMode = false
// for observations.
PointTextInput Input(int count)
{
    PointTextInput in;
    in.slotCount = count;
    in.baseTime = EncodeDateTime(2026, 12, 15, 0);
    return in;
}

// The first table row is lines[Head], and each further step adds one line.
constexpr int Head = 7; // the lines before the first step

} // namespace

TEST(PointText, RightAlignmentAndTheMissingMark)
{
    // Short text is padded on the left to the width. A "-99" becomes all blanks. Text longer than
    // the width comes back whole, not cut.
    EXPECT_EQ(RightAligned("12", 5), "   12");
    EXPECT_EQ(RightAligned("-99", 5), "     ");
    EXPECT_EQ(RightAligned("Overlong", 3), "Overlong");
}

TEST(PointText, HeadAndUnits)
{
    StationRecord r = Station(4, false);
    PointTextInput in = Input(4);
    in.ffUnit = 1;
    const QStringList lines = BuildPointText(r, in);
    // A land station gives only the head plus one row per step, with nothing after.
    ASSERT_EQ(lines.size(), Head + 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("V o r h e r s a g e  vom  Di 15 Dez 2026 00 UTC"));
    EXPECT_EQ(lines[1], QString(60, ' '));
    EXPECT_EQ(lines[2], "   Kiel LT    54.50N    10.27E");
    // The unit caption follows ffUnit: unit 1 prints "m/s" under the direction heading.
    EXPECT_TRUE(lines[6].startsWith(QString(14, ' ') + "Richt. m/s"));
    // 20 kt are 10 m/s; gusts of 24 kt are not shown.
    EXPECT_EQ(lines[Head], QString::fromUtf8("Di/15 00 UTC    W   10    6          1013     bedeckt       Regen"));
}

TEST(PointText, MissingValuesStayBlankInEveryUnit)
{
    StationRecord r = Station(3, false);
    // Step 1 loses wind speed and air temperature, step 2 loses pressure, and step 3 gets a gust
    // above the other steps' 24.
    r.WindSpeed[1] = MissingValue;
    r.AirTemperature[1] = MissingValue;
    r.Pressure[2] = MissingValue;
    r.Gusts[3] = 30;
    // Each unit converts the speed differently, so a missing value must stay blank after every
    // conversion.
    for (int unit : {0, 1, 2}) {
        PointTextInput in = Input(3);
        in.ffUnit = unit;
        const QStringList lines = BuildPointText(r, in);
        EXPECT_FALSE(lines[Head].contains("-51")) << unit;
        EXPECT_FALSE(lines[Head].contains("-99")) << unit;
        // Characters 12 to 26 hold the direction W, then ten blanks where speed and temperature
        // would stand.
        EXPECT_EQ(lines[Head].mid(12, 15), QString("    W") + QString(10, ' ')) << unit;
        // Missing pressure: cloud and weather ten characters further left.
        EXPECT_EQ(lines[Head + 1].size(), lines[Head].size() - 10) << unit;
    }
    PointTextInput knots = Input(3);
    const QStringList lines = BuildPointText(r, knots);
    EXPECT_TRUE(lines[Head + 2].endsWith("      30")); // gusts from 25 kt
}

TEST(PointText, ObservationStepsNotLoadedAreDashes)
{
    StationRecord r = Station(3, false);
    PointTextInput in = Input(3);
    // Observation mode changes the heading. obsSlotLoaded counts from 0 while the record counts
    // from 1: slot 0 is the first row, slot 1 is not loaded, and slot 2 is the 06 UTC row.
    in.forecastMode = false;
    in.obsSlotLoaded[0] = true;
    in.obsSlotLoaded[2] = true;
    const QStringList lines = BuildPointText(r, in);
    EXPECT_TRUE(lines[0].startsWith("M e l d u n g  vom"));
    // A step that is not loaded has no time, only fixed dash groups in the column widths.
    EXPECT_EQ(lines[Head + 1], " ---- ---- ---- --- -------- ----------- -----------");
    EXPECT_TRUE(lines[Head + 2].startsWith("Di/15 06 UTC"));
}

TEST(PointText, TheSeaTable)
{
    StationRecord r = Station(2, true);
    // A wind sea height of exactly 0 and an unknown swell height are shown in different ways in
    // the sea rows.
    r.WindSeaHeight[2] = 0;
    r.SwellHeight[2] = MissingInt;
    const QStringList lines = BuildPointText(r, Input(2));
    // 7 head lines, 2 weather rows, 5 lines heading the sea table, then 2 sea rows: 16 in all.
    ASSERT_EQ(lines.size(), Head + 2 + 5 + 2);
    // Sea stations print the water temperature 8 after the air temperature 6.
    EXPECT_TRUE(lines[Head].contains("    6   8")); // water temperature at sea
    EXPECT_EQ(lines[Head + 3], QString::fromUtf8("                     S E E G A N G"));
    // Directions 250 and 300 appear as the sectors W-SW and W-NW. Period 5 follows the wind sea
    // and period 9 the swell.
    EXPECT_EQ(lines[Head + 7], "Di/15 00 UTC W-SW  1.0     5   W-NW  1.0     9       1.5");
    // No wind sea: no direction, but height and period; no swell known: dashes.
    EXPECT_EQ(lines[Head + 8], "Di/15 03 UTC ----  0.0     5 ------ ---- -----       1.5");
}

TEST(PointText, SeventyLinesMakeTwoPagesThatOverlapByOne)
{
    const int tenPoints = 353; // 10 points in 0.01 mm
    // Each page is a (first, last) pair of line indices. Page two starts on the line where page
    // one ends, so that line prints twice, and the last page ends at 69, the last index. Five
    // lines fit one page and no lines give no pages.
    const auto pages = PointTextPages(70, tenPoints);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].first, 0);
    EXPECT_EQ(pages[1].first, pages[0].second);
    EXPECT_EQ(pages[1].second, 69);
    EXPECT_EQ(PointTextPages(5, tenPoints).size(), 1u);
    EXPECT_TRUE(PointTextPages(0, tenPoints).empty());
}
