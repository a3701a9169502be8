// A ferry's voyage: timetable proposals, dates without a year, legs,
// warnings and trend, and the voyage forecast page.
#include "data/DateTime.h"
#include "ferries/VoyagePage.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

using namespace velmar;

namespace {
double At(int y, int m, int d, int h, int n = 0) { return EncodeDateTime(y, m, d, h, n); }
} // namespace

TEST(Timetable, TheNextDepartureToday)
{
    const double wednesday = At(2026, 12, 16, 10, 30);
    // With Sunday as 1 this makes Wednesday 4, the same numbering ClickedDeparture uses for its
    // day argument.
    ASSERT_EQ(Weekday(wednesday), 4);
    const std::array<QString, 6> times = {"08:00", "11:00", "15:00", "", "23:00", ""};
    // 10:30 falls between the 08:00 and 11:00 slots, so 11:00 is proposed.
    EXPECT_EQ(ProposeDeparture(times, wednesday), "16/12 11:00");
    EXPECT_EQ(ProposeDeparture(times, At(2026, 12, 16, 15, 20)), "16/12 15:20"); // none left (the empty slot ends the search)
    // An unreadable first slot gives the current time, and the 11:00 behind it is never reached.
    EXPECT_EQ(ProposeDeparture({"xx", "11:00", "", "", "", ""}, wednesday), "16/12 10:30");
    // A Monday field clicked on a Wednesday: the Monday two days before.
    EXPECT_EQ(ClickedDeparture(2, "07:15", wednesday), "14/12 07:15");
    // An empty clicked field gives the current time on the current day.
    EXPECT_EQ(ClickedDeparture(2, "", wednesday), "16/12 10:30");
}

TEST(Timetable, DatesWithoutAYearTakeTheNearestOne)
{
    // Seen from 1 January 2027, 31 December is nearer in 2026 than in 2027.
    const auto a = ParseDeparture("31/12 23:00", At(2027, 1, 1, 6));
    ASSERT_TRUE(a);
    EXPECT_EQ(DecodeDateTime(*a).year, 2026);
    const auto b = ParseDeparture("01/01 01:00", At(2026, 12, 31, 18));
    ASSERT_TRUE(b);
    EXPECT_EQ(DecodeDateTime(*b).year, 2027);
    // 31 February is rejected rather than rolled into March, and so is hour 25 below.
    EXPECT_FALSE(ParseDeparture("31/02 10:00", At(2026, 2, 1, 0)));
    EXPECT_FALSE(ParseDeparture("  /   :  ", At(2026, 2, 1, 0)));
    EXPECT_FALSE(ParseDeparture("12/05 25:00", At(2026, 2, 1, 0)));
}

TEST(Voyage, LegsOfTwoPointsAndMore)
{
    RouteData r;
    r.count = 2;
    r.lon = {11.225, 11.345};
    r.lat = {54.503, 54.655};
    const double total = ComputeLegs(r, 18);
    EXPECT_GT(total, 9);
    // results[1] holds the leg ending at the second point, so with two points it equals the total.
    EXPECT_NEAR(r.results[1].distance, total, 1e-4);
    EXPECT_EQ(r.results[1].speed, 18);
    r.count = 3;
    r.lon[2] = 11.5;
    r.lat[2] = 54.8;
    const double three = ComputeLegs(r, 15);
    // With three points the total is the sum of the legs into the second and third points.
    EXPECT_NEAR(three, r.results[1].distance + r.results[2].distance, 1e-4);
}

namespace {

// Three stations P0 to P2 at latitudes 54.5, 55.0 and 55.5, with hourly slots from base. All slots
// are calm, except gusts of 40 at P1 in slot 5, waves of 45 at every station in slot 6, and a
// past-weather code of 45 in slot 3.
struct Waters {
    StationList list;
    RouteStationList stations;
    double base = At(2026, 12, 15, 0);

    explicit Waters(int slotCount = 24)
    {
        for (int k = 0; k < 3; ++k) {
            auto r = std::make_unique<StationRecord>();
            r->StationName = QString("P%1").arg(k);
            r->Latitude = 54.5 + k * 0.5;
            r->Longitude = 11;
            for (int i = 1; i <= slotCount; ++i) {
                r->Times[i] = base + (i - 1) / 24.0;
                r->WindSpeed[i] = 20;
                r->WindDirection[i] = 250;
                r->Gusts[i] = i == 5 && k == 1 ? 40 : 20;
                r->WindSeaHeight[i] = 10;
                r->TotalWaveHeight[i] = i == 6 ? 45 : 12;
                r->PastWeather[i] = i == 3 ? 45 : 0;
            }
            list.Add(std::move(r));
            stations.Add(k, list.At(k).StationName);
        }
    }
};

// Points lie 0.1° of latitude apart, about 6 nm each, on meridian 11. At 12 kt with a one-hour
// offset, a departure at 02:00 local leaves at 01:00 UTC, one slot after base.
FerryVoyageInput Input(const Waters& w, int points)
{
    FerryVoyageInput in;
    in.forecasts = &w.list;
    in.stations = &w.stations;
    in.route.count = points;
    for (int k = 0; k < points; ++k) {
        in.route.lon[std::size_t(k)] = 11;
        in.route.lat[std::size_t(k)] = 54.5 + k * 0.1;
    }
    in.speedKnots = 12;
    in.baseTime = w.base;
    in.stepHours = 1;
    in.slotCount = 24;
    in.offsetAt = [](double) { return 1 / 24.0; }; // an hour ahead of UTC
    in.departureText = "15/12 02:00";
    in.ship = "Deutschland";
    in.firstPort = "A";
    in.secondPort = "B";
    return in;
}

} // namespace

TEST(Voyage, WarningsAndTrendOverTheStations)
{
    Waters w;
    WeatherLimits limits{4.0, 34};
    const QStringList warnings = ComputeWarnings(w.list, w.stations, 1, 10, 24, limits);
    // The window 1, 10 takes in slots 3, 5 and 6. Waves of 45 show as 4.5 m against the 4.0 limit,
    // and gusts of 40 pass the limit of 34 and show as 21 m/s.
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_EQ(warnings[0], "Risk of waves up to 4.5 m ");
    EXPECT_EQ(warnings[1], "Risk of gusts up to 8-9 Bft (21 m/s)");
    EXPECT_EQ(warnings[2], "Risk of fog or haze");
    EXPECT_TRUE(ComputeWarnings(w.list, w.stations, 7, 10, 24, limits).isEmpty());
    EXPECT_TRUE(ComputeWarnings(w.list, w.stations, 0, 0, 24, limits).isEmpty());
    EXPECT_TRUE(ComputeWarnings(w.list, w.stations, 3, 24, 24, limits).isEmpty());
    // With no stations the result is a single empty string, not an empty list.
    EXPECT_EQ(ComputeWarnings(w.list, RouteStationList{}, 1, 10, 24, limits), QStringList{QString()});
    const QStringList trend = ComputeTrend(w.list, w.stations, w.base, 1, 24);
    ASSERT_EQ(trend.size(), 1);
    EXPECT_EQ(trend[0], "15.12/01   5 m      8-9 Bft (21 m/s)");
}

TEST(Voyage, TheFerryPage)
{
    Waters w;
    FerryVoyageInput in = Input(w, 5);
    FerryVoyage v = PrepareFerryVoyage(in);
    ASSERT_EQ(v.problem, VoyageProblem::None);
    // Five points: three rows, numbered 1 to 3, for the points between the ports.
    ASSERT_EQ(v.page.rows.size(), 3u);
    EXPECT_EQ(v.page.rows[0].label, "1");
    EXPECT_EQ(v.page.rows[2].label, "3");
    EXPECT_TRUE(v.page.rows[0].weather);
    EXPECT_NEAR(v.positions[0], 1.0, 1e-9); // 02:00 local is 01:00 UTC
    // Four legs of about 6 nm each make about 24 nm.
    EXPECT_GT(v.page.distanceNm, 20);
    EXPECT_NEAR(v.page.meanSpeed, 12, 1e-9);
    // Row height is 2000 − (points − 7) × 145: 2290 for 5 points and 2000 − 5 × 145 = 1275 for 12.
    EXPECT_EQ(v.page.rowHeight, 2000 - (5 - 7) * 145);
    EXPECT_FALSE(v.page.trend.isEmpty());
    // A departure a minute before the forecast starts is moved to one step after.
    in.departureText = "15/12 00:59";
    v = PrepareFerryVoyage(in);
    EXPECT_EQ(v.problem, VoyageProblem::MovedToForecast);
    EXPECT_NEAR(v.departure, w.base + 2 / 24.0, 1e-9);
    // After the forecast, a wrong text, no speed.
    in.departureText = "16/12 02:00";
    // 02:00 on 16/12 local is 01:00 UTC, base + 25 h, past the last of the 24 hourly slots.
    EXPECT_EQ(PrepareFerryVoyage(in).problem, VoyageProblem::AfterForecast);
    in.departureText = "99/99 99:99";
    EXPECT_EQ(PrepareFerryVoyage(in).problem, VoyageProblem::BadDeparture);
    in.departureText = "15/12 02:00";
    in.speedKnots = 0;
    EXPECT_EQ(PrepareFerryVoyage(in).problem, VoyageProblem::NoSpeed);
    // Twelve points: row height 1275.
    in = Input(w, 12);
    EXPECT_EQ(PrepareFerryVoyage(in).page.rowHeight, 1275);
}

TEST(Voyage, ArrivalTimesAndTheEndOfTheForecast)
{
    Waters w;
    FerryVoyageInput in = Input(w, 3);
    in.arrivalMode = true;
    in.arrivalText = "15/12 01:00"; // before the departure
    EXPECT_EQ(PrepareFerryVoyage(in).problem, VoyageProblem::ArrivalBeforeDeparture);
    // Read as 16/12 01:00 after a 15/12 02:00 departure, the arrival makes a voyage of 23 hours.
    in.printing = true; // printing counts it on the next day
    FerryVoyage v = PrepareFerryVoyage(in);
    ASSERT_EQ(v.problem, VoyageProblem::None);
    EXPECT_NEAR(v.page.hours, 23, 1e-9);
    // A voyage whose middle point is reached in the last slot still has its row.
    in = Input(w, 3);
    in.departureText = "15/12 23:40"; // 22:40 UTC; the point 6 nm on at 12 kt: 23:10 UTC, slot 24
    v = PrepareFerryVoyage(in);
    ASSERT_EQ(v.problem, VoyageProblem::None);
    ASSERT_EQ(v.page.rows.size(), 1u);
    EXPECT_TRUE(v.page.stopNote.isEmpty());
    EXPECT_TRUE(v.page.rows[0].weather);
}

TEST(Voyage, NoForecastPointNearAPointLeavesANoteAndTheRest)
{
    Waters w;
    FerryVoyageInput in = Input(w, 3);
    in.route.lon[1] = 14.5; // east, more than 200 km from every point
    const FerryVoyage v = PrepareFerryVoyage(in);
    // Three points leave one row, for the middle point.
    ASSERT_EQ(v.page.rows.size(), 1u);
    EXPECT_FALSE(v.page.rows[0].weather);
    EXPECT_FALSE(v.page.rows[0].note.isEmpty());
    EXPECT_FALSE(v.page.warnings.isEmpty());
    // Drawn on a landscape page: heading, table, warnings.
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/voyage.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setPageOrientation(QPageLayout::Landscape);
        // 2540 dots per inch is 100 dots per millimetre.
        writer.setResolution(2540);
        QPainter p(&writer);
        DrawVoyageForecast(p, v.page);
    }
    QProcess text;
    // pdftotext writes the page text to standard output ("-"), with "-layout" keeping the words of
    // one line together.
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished(20000);
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* s : {"Voyage Forecast", "Deutschland", "Departure from: A", "Arrival at: B", "Warnings", "Position"})
        EXPECT_TRUE(out.contains(s)) << s;
}

TEST(Voyage, SheetsOfTwelvePointsKeepClearOfTheLowerSections)
{
    RouteData route;
    route.count = 12;
    for (int k = 0; k < 12; ++k) {
        route.lon[std::size_t(k)] = 5 + k * 0.3;
        route.lat[std::size_t(k)] = 54;
        route.results[std::size_t(k)].text = "x";
        // A station of −1 gives each point no forecast station.
        route.results[std::size_t(k)].station = -1;
    }
    const VoyagePage page = PrepareRouteSheet(route, EditionKind::Velmar, 3, At(2026, 12, 15, 0));
    ASSERT_EQ(page.rows.size(), 12u);
    EXPECT_EQ(page.rows.front().label, "Start");
    EXPECT_EQ(page.rows.back().label, "End");
    // The framed rows, starting at 3950, must end no lower than 16800 in page units.
    EXPECT_LE(3950 + page.frameRows * page.rowHeight, 16800);
}
