// A year of daily sun and moon events at 100 places: sunrise and sunset,
// civil twilight, moonrise and moonset and the Moon's illumination at 0 h,
// as the window and velmar-astro compute them. Prints the best of three runs
// in seconds; bench/astro-vs-ephem runs python3-ephem on the same work and
// gives the ratio.
//   bench_astro [PLACES] [DAYS]
#include "BenchSupport.h"
#include "point/Astronomy.h"

#include <cstdio>
#include <cstdlib>

using namespace velmar;

int main(int argc, char** argv)
{
    const int places = argc > 1 ? std::atoi(argv[1]) : 100;
    const int days = argc > 2 ? std::atoi(argv[2]) : 365;
    const int first = DayNumberOfDate(2025, 1, 1);
    long long checksum = 0;
    const double seconds = bench::BestOf(3, [&] {
        checksum = 0;
        for (int p = 0; p < places; ++p) {
            // The same places as the script: latitudes 65 S to 65 N, longitudes round the globe.
            const double latitude = -65.0 + 130.0 * p / (places > 1 ? places - 1 : 1);
            const double longitude = -180.0 + 360.0 * ((p * 37) % places) / places;
            for (int d = 0; d < days; ++d) {
                const int day = first + d;
                const EventTimes s = SunEvents(day, longitude, latitude);
                const EventTimes c = TwilightEvents(day, 0, longitude, latitude);
                const EventTimes m = MoonEvents(day, longitude, latitude);
                checksum += s.rise + s.set + c.rise + c.set + m.rise + m.set +
                            static_cast<long long>(MoonIllumination(day, 0) * 1000);
            }
        }
    });
    std::printf("%.6f %lld\n", seconds, checksum);
    return 0;
}
