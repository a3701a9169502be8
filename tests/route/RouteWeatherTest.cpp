// The vessel's speed, the weather met along the route, the export and the
// departures compared.
#include "data/DateTime.h"
#include "route/BoatSpeed.h"
#include "route/RouteWeather.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

using namespace velmar;

TEST(BoatSpeed, TheWorkedExamples)
{
    const struct {
        double wind, windDir, course, hull;
        bool sailing;
        double knots;
    } cases[] = {
        {8, 0, 0, 7.7, true, 2.789},   // on the bow: below 3 kt
        {10, 0, 0, 7.7, true, 3.096},  // a little more wind: under sail
        {10, 90, 0, 7.7, true, 6.097}, // on the beam
        {10, 270, 0, 7.7, true, 6.097},
        {25, 90, 0, 7.7, true, BoatSpeed(20, 90, 0, 7.7, true)}, // above 19 kt counts as 20
        {0, 90, 0, 7.7, true, BoatSpeed(1, 90, 0, 7.7, true)},   // calm counts as 1 kt
        {40, 175, 0, 7.7, true, 7.7},  // never above the hull speed
        {12, 45, 0, 10, false, 10},    // a motor vessel runs at its speed
    };
    for (const auto& c : cases)
        EXPECT_NEAR(BoatSpeed(c.wind, c.windDir, c.course, c.hull, c.sailing), c.knots, 0.001)
            << c.wind << " kt at " << c.windDir << "°";
    EXPECT_EQ(WindAngle(350, 10), 20);
    EXPECT_EQ(WindAngle(10, 350), 20);
    EXPECT_EQ(WindAngle(720, 0), 0);
}

TEST(BoatSpeed, WindVectorsGoRoundTrip)
{
    for (double dir : {270.0, 0.0, 90.0, 180.0, 45.0, 359.0}) {
        double speed = 0, back = 0;
        VectorToWind(WindToVector(10, dir), speed, back);
        EXPECT_NEAR(speed, 10, 1e-6);
        EXPECT_NEAR(std::remainder(back - dir, 360.0), 0, 1e-4) << dir;
    }
    const WindVector west = WindToVector(10, 270); // from the west: blows to the east
    EXPECT_NEAR(west.east, 10, 1e-6);
    EXPECT_NEAR(west.north, 0, 1e-6);
}

TEST(BoatSpeed, HullSpeedFromTheVesselSettings)
{
    Settings s;
    s.Schiffstyp = true;
    s.Class = 7;
    EXPECT_DOUBLE_EQ(HullSpeed(s, EditionKind::Velmar), 11.8);
    s.Class = 9;
    EXPECT_DOUBLE_EQ(HullSpeed(s, EditionKind::Velmar), 5.7);
    s.Schiffstyp = false;
    s.Class = 0;
    EXPECT_DOUBLE_EQ(HullSpeed(s, EditionKind::Velmar), 3.0);
    s.Class = 14;
    EXPECT_DOUBLE_EQ(HullSpeed(s, EditionKind::Velmar), 14);
    s.Class = 0;
    s.Schiffstyp = true;
    EXPECT_DOUBLE_EQ(HullSpeed(s, EditionKind::Quessel), 10);
    EXPECT_FALSE(IsSailingYacht(s, EditionKind::Ostrevan));
}

namespace {

// Forecast points on a line of latitude 54, every degree from 0 to 10 E,
// hourly steps; wind `speed` from `dir` everywhere unless changed.
struct Line {
    StationList list;
    RouteData route;
    RouteWeatherInput in;
    double base = EncodeDateTime(2026, 12, 15, 0);

    explicit Line(int slotCount = 24, double speed = 12, double dir = 270)
    {
        for (int k = 0; k <= 10; ++k) {
            auto r = std::make_unique<StationRecord>();
            r->StationName = QString("P%1").arg(k);
            r->Latitude = 54;
            r->Longitude = k;
            for (int i = 1; i <= slotCount; ++i) {
                r->Times[i] = base + (i - 1) / 24.0;
                r->WindSpeed[i] = speed;
                r->WindDirection[i] = dir;
                r->AirTemperature[i] = 7;
                r->WaterTemperature[i] = 9;
                r->Gusts[i] = 20;
                r->TotalWaveHeight[i] = 15;
                r->WindSeaHeight[i] = 12;
                r->WindSeaDirection[i] = 270;
            }
            list.Add(std::move(r));
        }
        for (int k = 0; k <= 10; ++k) route.stations.Add(k, list.At(k).StationName);
        in.forecasts = &list;
        in.baseTime = base;
        in.stepHours = 1;
        in.slotCount = slotCount;
        in.departure = base;
        in.hull = 6;
        in.sailing = false;
        in.motor = 3;
        in.withEngine = true;
    }
    void Waypoints(std::initializer_list<double> lons)
    {
        route.count = 0;
        for (double lon : lons) {
            route.lon[std::size_t(route.count)] = lon;
            route.lat[std::size_t(route.count)] = 54;
            ++route.count;
        }
    }
};

double Nm(double lon1, double lon2) { return DistanceAndBearing(lon1, 54, lon2, 54).distanceKm * KmToNm; }

} // namespace

TEST(RouteWeather, ArrivalSlotIsTheOneNearestTheEtaShown)
{
    Line l;
    l.Waypoints({0, 1, 2});
    ComputeRouteWeather(l.route, l.in);
    const WaypointResult& r1 = l.route.results[1];
    const double hours = Nm(0, 1) / 6.0; // about 5.9 h
    EXPECT_NEAR(l.route.timePositions[1], hours, 1e-6);
    EXPECT_EQ(r1.slot, int(Round(hours)) + 1);
    // The slot's time lies within half a step of the ETA.
    const double eta = l.base + hours / 24.0;
    EXPECT_LE(std::fabs(l.list.At(0).Times[r1.slot] - eta), 0.5 / 24.0 + 1e-9);
    EXPECT_TRUE(r1.text.startsWith(FormatDateTime("d/mmm hh:nn", eta))) << r1.text.toStdString();
    EXPECT_EQ(r1.windSpeed, 12);
    EXPECT_EQ(r1.station, 1);
    EXPECT_NEAR(l.route.totalDistance, Nm(0, 2), 1e-3);
    EXPECT_NEAR(l.route.totalTime, Nm(0, 2) / 6.0, 1e-3);
    EXPECT_TRUE(l.route.results[0].text.startsWith("15/12 00:00  "));
}

TEST(RouteWeather, TheEngineRuleAndItsReason)
{
    Line l(24, 8, 90); // 8 kt from the east, course east: on the bow
    l.in.sailing = true;
    l.in.hull = 7.7;
    l.Waypoints({0, 1});
    ComputeRouteWeather(l.route, l.in);
    EXPECT_EQ(l.route.results[1].engine, 1);
    EXPECT_NEAR(l.route.results[1].speed, 5.775, 1e-4);
    EXPECT_EQ(l.route.results[1].reason, LegReason::Engine);
    // Without the engine the boat beats at 2.79 kt.
    l.in.withEngine = false;
    ComputeRouteWeather(l.route, l.in);
    EXPECT_NEAR(l.route.results[1].speed, 2.789, 1e-3);
    EXPECT_EQ(l.route.results[1].reason, LegReason::Beating);
    EXPECT_EQ(l.route.results[1].windAngle, 0);
}

TEST(RouteWeather, CalmIsCalmAndMissingWindIsNotAGale)
{
    Line calm(24, 0, 0);
    calm.in.sailing = true;
    calm.in.hull = 8;
    calm.in.withEngine = false;
    calm.Waypoints({0, 1, 2});
    ComputeRouteWeather(calm.route, calm.in);
    // Calm on both ends: the first leg at half the hull speed, the next at the same.
    EXPECT_NEAR(calm.route.results[1].speed, 4.0, 1e-6);
    EXPECT_NEAR(calm.route.results[2].speed, 4.0, 1e-6);

    Line missing(24, MissingValue, MissingValue);
    missing.in.sailing = true;
    missing.in.hull = 8;
    missing.in.withEngine = false;
    missing.Waypoints({0, 1});
    ComputeRouteWeather(missing.route, missing.in);
    EXPECT_NEAR(missing.route.results[1].speed, 4.0, 1e-6); // not 99 kt from the other side
    EXPECT_EQ(missing.route.results[1].reason, LegReason::MissingWind);
}

TEST(RouteWeather, AWaypointWithoutStationStillAdvancesTheTime)
{
    Line l;
    // Only the stations at 0 and 8 E are the route's; the waypoint at 4 E
    // lies more than 200 km from both.
    l.route.stations.Clear();
    l.route.stations.Add(0, "P0");
    l.route.stations.Add(8, "P8");
    l.Waypoints({0, 4, 8});
    ComputeRouteWeather(l.route, l.in);
    const WaypointResult& middle = l.route.results[1];
    EXPECT_EQ(middle.reason, LegReason::NoStation);
    EXPECT_NEAR(middle.nearestStationKm, DistanceAndBearing(4, 54, 0, 54).distanceKm, 1e-6);
    EXPECT_FALSE(middle.text.isEmpty());
    EXPECT_LT(middle.windSpeed, 0);
    EXPECT_NEAR(l.route.timePositions[2], Nm(0, 8) / 6.0, 1e-5);
    EXPECT_EQ(l.route.results[2].station, 8);
    EXPECT_TRUE(LegReasonText(middle, 3).contains(QString::number(Round(middle.nearestStationKm * KmToNm))));
}

TEST(RouteWeather, BeyondTheForecastEndsItAndSaysWhen)
{
    Line l(12);
    l.Waypoints({0, 1, 2, 3});
    ComputeRouteWeather(l.route, l.in);
    // 6 kt: about 5.9 h a leg; the second arrival is past slot 12.
    EXPECT_FALSE(l.route.results[1].text.isEmpty());
    EXPECT_TRUE(l.route.results[2].text.isEmpty());
    EXPECT_TRUE(l.route.results[3].text.isEmpty());
    EXPECT_EQ(l.route.results[2].reason, LegReason::BeyondForecast);
    EXPECT_EQ(l.route.results[3].reason, LegReason::BeyondForecast);
    EXPECT_DOUBLE_EQ(l.route.results[3].lastSlotTime, l.base + 11 / 24.0);
    EXPECT_TRUE(LegReasonText(l.route.results[2], 3).contains("Vorhersage"));
    // A departure after the last slot: no results at all.
    l.in.departure = l.base + 13 / 24.0;
    ComputeRouteWeather(l.route, l.in);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(l.route.results[std::size_t(i)].text.isEmpty());
    EXPECT_EQ(l.route.results[0].reason, LegReason::BeyondForecast);
}

TEST(RouteWeather, AZeroHullSpeedDividesNothingByZero)
{
    Line l(24, 0, 0);
    l.in.hull = 0;
    l.in.motor = 0;
    l.Waypoints({0, 0.1});
    ComputeRouteWeather(l.route, l.in);
    EXPECT_TRUE(std::isfinite(l.route.timePositions[1]));
    EXPECT_GT(l.route.results[1].speed, 0);
}

TEST(RouteWeather, CsvHeaderQuotingCommasAndLineEnds)
{
    Line l;
    l.Waypoints({0, 1, 2});
    ComputeRouteWeather(l.route, l.in);
    l.route.results[2].text = QString(2000, 'x') + "\"q\"";
    const QString csv = QString::fromUtf8(RouteWeatherCsv(l.route, 3));
    const QStringList lines = csv.split("\r\n");
    ASSERT_EQ(lines.size(), 5); // header, three waypoints, empty after the last CR LF
    EXPECT_EQ(lines[0], "\"lat\",\"lon\",\"ETA waypoint\",\"speed[kt]\",\"distance[nm]\",\"course\",\"wind dir\","
                        "\"wind spd[kt]\",\"waves dir\",\"waves hght[m]\",\"swell dir\",\"swell hght[m]\","
                        "\"current dir\",\"current[kt]\",\"air temp.[°C]\",\"water temp.[°C]\",\"reason\"");
    EXPECT_FALSE(csv.contains(QRegularExpression("[^\r]\n")));
    // The departure line: speed 0, no distance or course.
    EXPECT_TRUE(lines[1].startsWith("\"54\",\"0\",\"15/12 00:00 \",\"0\",\"\",\"\",\"270\",\"12\",")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(","));
    EXPECT_TRUE(lines[2].contains(",\"7\",\"9\",\"\","));
    EXPECT_TRUE(lines[3].startsWith("\"54\",\"2\",\"xxxxxxxxxxxx\","));
    EXPECT_EQ(RouteFileStem("../../etc/passwd"), "______etc_passwd");
    EXPECT_EQ(RouteFileStem("Kiel/Göteborg"), QString::fromUtf8("Kiel_Göteborg"));
    EXPECT_EQ(RouteFileStem("."), "_");
    EXPECT_EQ(RouteFileStem(""), "Strecke");
}

TEST(RouteWeather, DeparturesCompared)
{
    Line l(24);
    l.Waypoints({0, 1, 2});
    // Wind grows through the day: the early departures are the calmer ones.
    for (int k = 0; k < l.list.Count(); ++k)
        for (int i = 1; i <= 24; ++i) l.list.At(k).WindSpeed[i] = 5 + i;
    for (const auto& [interval, count] : {std::pair{3, 8}, {6, 4}, {12, 2}}) {
        const auto rows = CompareDepartures(l.route, l.in, interval);
        ASSERT_EQ(int(rows.size()), count) << interval;
        EXPECT_DOUBLE_EQ(rows[1].departure, l.base + interval / 24.0);
    }
    const auto rows = CompareDepartures(l.route, l.in, 3);
    EXPECT_TRUE(rows[0].complete);
    EXPECT_TRUE(rows[0].bestWind);
    EXPECT_FALSE(rows.back().complete); // 21 UTC: no time for 12 hours
    EXPECT_GT(rows.back().beyondLegs, 0);
    int bestDuration = 0;
    for (const auto& r : rows) bestDuration += r.bestDuration;
    EXPECT_EQ(bestDuration, 1);
    EXPECT_EQ(rows[0].maxGust, 20);
    EXPECT_DOUBLE_EQ(rows[0].maxWave, 1.5);
    const QString csv = QString::fromUtf8(DepartureCsv(rows));
    EXPECT_EQ(csv.count("\r\n"), 9);
}
