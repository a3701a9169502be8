// The weather along a 12-waypoint route over a forecast of 4,500 points and
// 72 steps, as a route change computes it (the points near every leg, then
// the arrivals and the weather met), and the same route compared for 24
// departures. Goals, as shares of one 16.7 ms screen frame: at most 0.1 for
// one route, at most 1 for the 24 departures.
#include "BenchSupport.h"
#include "chart/Projection.h"
#include "data/DateTime.h"
#include "route/Route.h"
#include "route/RouteWeather.h"

#include <QCoreApplication>
#include <cmath>
#include <memory>

using namespace velmar;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr double Frame = 1.0 / 60.0;
    const double base = EncodeDateTime(2026, 12, 15, 0);
    // 4,500 points: 75 x 60 over the North Sea and the Baltic, 72 steps of 3 hours.
    StationList list;
    for (int row = 0; row < 60; ++row)
        for (int col = 0; col < 75; ++col) {
            auto r = std::make_unique<StationRecord>();
            r->StationName = QStringLiteral("P%1").arg(row * 75 + col);
            r->Latitude = 50 + row * 0.2;
            r->Longitude = -4 + col * 0.4;
            for (int i = 1; i <= 72; ++i) {
                r->Times[i] = base + (i - 1) * 3 / 24.0;
                r->WindSpeed[i] = 8 + std::fmod(i * 1.7 + row, 20);
                r->WindDirection[i] = std::fmod(200 + i * 5 + col, 360);
                r->AirTemperature[i] = 6;
                r->Gusts[i] = 25;
                r->TotalWaveHeight[i] = 14;
            }
            list.Add(std::move(r));
        }
    GeoBox window{62, 49, 27, -5};
    const MapProjection p = FitDrawingPass(window, ChartArea{1024, 700, 0});
    RouteData route;
    const double lons[12] = {8.0, 7.0, 5.5, 4.0, 3.0, 4.5, 6.5, 8.5, 10.5, 11.5, 12.5, 14.0};
    const double lats[12] = {54.0, 54.8, 55.5, 56.5, 57.5, 58.2, 58.0, 57.6, 57.0, 56.2, 55.5, 55.0};
    for (int i = 0; i < 12; ++i) {
        route.lon[std::size_t(i)] = lons[i];
        route.lat[std::size_t(i)] = lats[i];
    }
    route.count = 12;
    RouteWeatherInput in;
    in.forecasts = &list;
    in.baseTime = base;
    in.stepHours = 3;
    in.slotCount = 72;
    in.departure = base;
    in.hull = 7.7;
    in.sailing = true;

    const double one = bench::BestOf(50, [&] {
        route.stations.Clear();
        const std::vector<QPoint> pts = ScreenPoints(route, p);
        const std::vector<QPoint> screen = ProjectStations(list, p);
        for (std::size_t i = 1; i < pts.size(); ++i)
            FindRouteStations(route.stations, list, screen, pts[i - 1], pts[i], EditionKind::Velmar, 1);
        ComputeRouteWeather(route, in);
    });
    std::size_t rows = 0;
    const double compared = bench::BestOf(20, [&] { rows = CompareDepartures(route, in, 9).size(); });
    std::printf("route stations:        %d of %d points, %d waypoints reached\n", route.stations.count, list.Count(),
                int(std::count_if(route.results.begin(), route.results.end(),
                                  [](const WaypointResult& r) { return !r.text.isEmpty(); })));
    std::printf("one route:             %.3f ms = %.4f frame (goal <= 0.1)\n", one * 1000, one / Frame);
    std::printf("%zu departures:         %.3f ms = %.4f frame (goal <= 1)\n", rows, compared * 1000, compared / Frame);
    return one / Frame <= 0.1 && compared / Frame <= 1.0 ? 0 : 1;
}
