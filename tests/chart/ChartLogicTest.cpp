/*
 * Unit tests for the chart helpers that need no window. They cover time stepping and clamping,
 * localised time captions, the age check of data stamps and the slot for the current time. They
 * also cover the time list, export frames, legend corners, print titles, point thinning and
 * selection, nearest-point and name search, and the value lines of a marked point. Each test
 * compares exact results, so changes to rounding, order or wording fail here. The language is
 * global state: the one test that switches to English sets German back, because the other
 * expectations are German texts.
 */
#include "chart/ChartLogic.h"
#include "chart/PointSelection.h"
#include "data/DateTime.h"
#include "support/TestSupport.h"
#include "data/Translation.h"

using namespace velmar;

namespace {
// Builds a heap record with only position and name set, which is the form StationList::Add takes
// in these tests.
std::unique_ptr<StationRecord> Point(double lat, double lon, const QString& name = "Punkt")
{
    auto r = std::make_unique<StationRecord>();
    r->Latitude = lat;
    r->Longitude = lon;
    r->StationName = name;
    return r;
}
} // namespace

TEST(ChartTime, StepsStayWithinTheSeries)
{
    struct Case {
        int index;
        TimeStep step;
        int expected;
    };
    // Slots run from 1 to the count given (72). Next at 72 and Previous at 1 stay put. First and
    // Last jump to 1 and 72 from any index.
    for (const Case c : {Case{72, TimeStep::Next, 72}, Case{71, TimeStep::Next, 72}, Case{1, TimeStep::Previous, 1},
                         Case{2, TimeStep::Previous, 1}, Case{40, TimeStep::First, 1}, Case{3, TimeStep::Last, 72}})
        EXPECT_EQ(StepTime(c.index, c.step, 72), c.expected);
}

TEST(ChartTime, TimeTexts)
{
    const double t = EncodeDateTime(2026, 12, 14, 12);
    EXPECT_EQ(ShowTimeText(t, DataKind::Forecast), "Vhs: Mo 14/Dez 12 UTC");
    EXPECT_EQ(ShowTimeText(t, DataKind::Observation), "Akt: Mo 14/Dez 12 UTC");
    EXPECT_EQ(ShowTimeText(t, DataKind::Outlook), "Ausblick: Mo 14/Dez 12 UTC");
    // A raw time of 500 reads as no data in normal display. With the animating flag, the same
    // value is formatted like any other time.
    EXPECT_EQ(ShowTimeText(500, DataKind::Forecast), "Keine Daten");
    EXPECT_EQ(ShowTimeText(500, DataKind::Forecast, true), "Vhs: Di 14/Mai 00 UTC"); // 1901-05-14, valid while animating
    // Captions depend on the global language, so German is restored before the test ends.
    SetLanguage(Language::English);
    EXPECT_EQ(ShowTimeText(t, DataKind::Outlook), "Outlook: Mon 14/Dec 12 UTC");
    SetLanguage(Language::German);
}

TEST(ChartTime, OldDataAndTheSlotOfNow)
{
    const double today = EncodeDateTime(2026, 12, 15);
    // A stamp of the previous day counts as old. A stamp of the same day, even with only the hour
    // given, does not, and neither does an empty stamp.
    EXPECT_TRUE(DataIsOld("14/12/26 12:00:00", today));
    EXPECT_FALSE(DataIsOld("15/12/26 00", today));
    EXPECT_FALSE(DataIsOld("", today));
    const double base = EncodeDateTime(2026, 12, 15, 0);
    EXPECT_EQ(SlotForNow(base, base + 10.5 / 24, 1, 72), 11); // 10:30 UTC in an hourly series from 00 UTC
    // The series starts at 12 UTC, so 14 UTC is two hourly steps on: slot 1 + 2 = 3. Together with
    // the case above, this picks the slot at or before now.
    EXPECT_EQ(SlotForNow(base + 0.5, base + 14.0 / 24, 1, 72), 3);
    // A time before the series clamps to slot 1. A time five days past it clamps to the last slot,
    // 72.
    EXPECT_EQ(SlotForNow(base, base - 1, 1, 72), 1);
    EXPECT_EQ(SlotForNow(base, base + 5, 1, 72), 72);
}

TEST(ChartTime, TimeListAndFrames)
{
    StationRecord r;
    // Slot i lies (i − 1) × 3 hours after midnight. Slot 10 is 27 hours on, which gives 03:00 the
    // next day.
    for (int i = 1; i <= 48; ++i) r.Times[i] = EncodeDateTime(2026, 12, 31, 0) + (i - 1) * 3 / 24.0;
    std::array<bool, 72> loaded{};
    // Zero-based flags 45 and 47 stand for slots 46 and 48. That is why the observation list below
    // has two entries and ends at slot 48.
    loaded[47] = loaded[45] = true;
    const auto all = TimeListEntries(r, 48, false, loaded);
    ASSERT_EQ(all.size(), 48u);
    EXPECT_EQ(all[9].text, "01/01 03:00"); // across the year's end
    EXPECT_EQ(SlotOfTime(r, 48, r.Times[all[9].slot]), 10);
    // A time that matches no slot yields the last slot, 48.
    EXPECT_EQ(SlotOfTime(r, 48, 1.0), 48);
    const auto obs = TimeListEntries(r, 48, true, loaded);
    ASSERT_EQ(obs.size(), 2u);
    EXPECT_EQ(obs[1].slot, 48);

    // With 48 slots every second slot is exported (2, 4, …, 48, giving 24 frames). With 30 slots
    // every slot is exported.
    EXPECT_EQ(ExportSlots(48).size(), 24u);
    EXPECT_EQ(ExportSlots(48).front(), 2);
    EXPECT_EQ(ExportSlots(48).back(), 48);
    EXPECT_EQ(ExportSlots(30).size(), 30u);
    const QSize img(1000, 700), text(300, 40);
    // Corner 0 is top right: x = 1000 − 300 − 20 = 680, y = 10. Corner 1 is top left at x 20. The
    // bottom corners sit at y = 700 − 40 − 70 = 590.
    EXPECT_EQ(LegendPosition(0, img, text), QPoint(680, 10));
    EXPECT_EQ(LegendPosition(1, img, text), QPoint(20, 10));
    EXPECT_EQ(LegendPosition(2, img, text), QPoint(680, 590));
    EXPECT_EQ(LegendPosition(3, img, text), QPoint(20, 590));
}

TEST(ChartTime, PrintTitles)
{
    const double t = EncodeDateTime(2026, 12, 15, 18);
    // A forecast title joins the edition name, the base stamp cut to the hour, the valid time and
    // the element caption in brackets. An observation title without a caption has no base stamp
    // and no brackets.
    EXPECT_EQ(ChartPrintTitle(EditionKind::Tolvek, DataKind::Forecast, "15/12/26 00:00:00", t, "Wind [kt]"),
              "HVN Velmar Wetterinformationssystem TOLVEK: Vorhersagen vom: 15/12/26 00 für: Di 15/12/2026 18  UTC "
              "(Wind [kt])");
    EXPECT_EQ(ChartPrintTitle(EditionKind::Quessel, DataKind::Observation, "", t, ""),
              "HVN Velmar Wetterinformationssystem VELMAR:  Aktuelle Meldungen vom: Di 15/12/2026 18  UTC ");
}

TEST(PointSelection, ThinningKeepsTheDocumentedCounts)
{
    struct Case {
        int n, density, keep;
    };
    // With density 1, up to 10 points keep 1 and 11 points keep 2. With 20 points, density 10
    // keeps all of them and density 5 keeps half. An empty cell stays empty.
    for (const Case c : {Case{5, 1, 1}, Case{10, 1, 1}, Case{11, 1, 2}, Case{20, 10, 20}, Case{20, 5, 10},
                         Case{1, 1, 1}, Case{3, 1, 1}, Case{0, 1, 0}}) {
        std::vector<int> cell(c.n);
        for (int i = 0; i < c.n; ++i) cell[std::size_t(i)] = i;
        ThinCell(cell, c.density, 42);
        EXPECT_EQ(static_cast<int>(cell.size()), c.keep) << c.n << "/" << c.density;
        EXPECT_TRUE(std::is_sorted(cell.begin(), cell.end())); // survivors keep their order
    }
}

TEST(PointSelection, WindowEdgesAndFullCells)
{
    StationList list;
    // The box holds north, south, east and west in that order: a 10° by 10° window split into 9 ×
    // 9 cells.
    const GeoBox w{60, 50, 20, 10};
    list.Add(Point(55, 10));   // on the western edge: column 9, not selected
    list.Add(Point(50, 15));   // on the southern edge: row 9
    list.Add(Point(55, 20));   // on the eastern edge: fails the window test
    list.Add(Point(60, 15));   // on the northern edge
    list.Add(Point(55.2, 15.2)); // inside
    for (int i = 0; i < 100; ++i) list.Add(Point(59.95, 19.95)); // 100 points in one corner cell
    const auto sel = SelectPoints(list, w, 10, 7);
    // The result is 20 of the 100 corner points (indices 5 to 24) plus the inside point, index 4.
    // None of the edge points is selected.
    EXPECT_EQ(sel.size(), 21u);
    EXPECT_EQ(sel.front(), 5); // the corner cell (column 0, row 0) comes first, the first 20 in list order
    EXPECT_EQ(sel[19], 24);
    EXPECT_EQ(sel.back(), 4);
    // Every cell full: all 81 × 20 points are kept (more than 801).
    StationList dense;
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r)
            for (int k = 0; k < 20; ++k) dense.Add(Point(60 - r * 10.0 / 9 - 0.01, 20 - c * 10.0 / 9 - 0.01));
    EXPECT_GT(SelectPoints(dense, w, 10, 1).size(), 801u);
}

TEST(PointSelection, NearestPointSearchAndBoxLines)
{
    StationList list;
    list.Add(Point(54.5, 10.0, "Kiel Leuchtturm"));
    list.Add(Point(54.5, 10.2, "Fehmarnbelt"));
    list.Add(Point(54.5, 10.1, "Kieler Bucht"));
    GeoBox w{55, 54, 11, 9};
    // Fits the projection to an 800 × 800 area so the test can turn points into pixels.
    const MapProjection p = FitDrawingPass(w, ChartArea{800, 800, 0});
    const int y = p.LatToY(54.5);
    const int x0 = p.LonToX(10.0), x2 = p.LonToX(10.1);
    // A radius of 8 px finds a point one pixel away. Further down, a click 30 px below the point
    // with the same radius finds nothing.
    EXPECT_EQ(NearestPoint(list, p, {x0 + 1, y}, 8), 0);
    EXPECT_EQ(NearestPoint(list, p, {(x0 + x2) / 2, y}, 400), 0); // halfway: the earlier one on ties
    EXPECT_EQ(NearestPoint(list, p, {x2 - 2, y}, 400), 2);
    EXPECT_EQ(NearestPoint(list, p, {x0, y + 30}, 8), -1);
    EXPECT_EQ(FindPointByName(list, "Kie"), -1); // three characters do nothing
    // The search matches parts of names and returns the first hit in list order, so "Kiel" finds
    // index 0 and not "Kieler Bucht".
    EXPECT_EQ(FindPointByName(list, "Kiel"), 0);
    EXPECT_EQ(FindPointByName(list, "Bucht"), 2);
    EXPECT_EQ(FindPointByName(list, "Skagen"), -1);

    StationRecord r;
    r.StationId = "D123";
    r.WindDirection[3] = 225;
    r.WindSpeed[3] = 17.4;
    r.Gusts[3] = 28;
    r.TotalCloud[3] = 7;
    r.PastWeather[3] = 61;
    r.AirTemperature[3] = 4.5;
    r.WaterTemperature[3] = 7.6;
    r.Pressure[3] = 1003.4;
    r.TotalWaveHeight[3] = 13;
    // Values show without decimals: 17.4 kt prints as 17 and 1003.4 hPa as 1003. The gust line
    // gives the Beaufort force (28 kt is force 7), not knots.
    EXPECT_EQ(MemwerteLines(r, 3, 0), (QStringList{"Wind: SW kt: 17", "Böen: 7", "stark bew.  Regen",
                                                  "Temperatur 4 °C", "Wassertemp. 8 °C", "Luftdruck 1003 hpa",
                                                  "Wellenhöhe 1.5 m"}));
    // Unit 1 converts to m/s: 17.4 kt × 0.514 ≈ 9. Unit 2 gives Beaufort 5 for 17 kt.
    EXPECT_EQ(MemwerteLines(r, 3, 1).front(), "Wind: SW m/s: 9");
    EXPECT_EQ(MemwerteLines(r, 3, 2).front(), "Wind: SW Bft: 5");
    r.StationId = "10147"; // a land station: no water temperature or waves
    // 7 lines minus the wind line, water temperature and wave height leaves 4.
    EXPECT_EQ(MemwerteLines(r, 3, 5).size(), 4u); // no wind line for an unknown unit
    EXPECT_EQ(WeatherText(29), "nach Gewitter");
    EXPECT_EQ(WeatherText(11), "Dunst");
    // Weather and cloud codes outside the known set give an empty text.
    EXPECT_EQ(WeatherText(30), "");
    EXPECT_EQ(CloudText(9), "Himmel verdeckt");
    EXPECT_EQ(CloudText(-1), "");
}
