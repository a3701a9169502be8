#pragma once
// The weather of the demo data set: a handful of pressure systems moving over
// Europe, and everything a station forecast or observation holds derived from
// them at any point and time. Deterministic for a date and a seed.
#include <cstdint>
#include <vector>

namespace velmar::demo {

// Land and sea every 0.25 degrees over 15W-37E, 30N-66N (seamask.txt).
class SeaMask {
public:
    static const SeaMask& Get();
    static constexpr double South = 30, North = 66, West = -15, East = 37, Step = 0.25;
    static bool Inside(double lat, double lon);
    // The nearest node; false outside the grid.
    bool IsSea(double lat, double lon) const;

private:
    SeaMask();
    int rows_ = 0, cols_ = 0;
    std::vector<char> sea_;
};

struct PressureSystem {
    double lat0 = 0, lon0 = 0;   // centre at the base time
    double vNorth = 0, vEast = 0; // km/h
    double accelEast = 0;        // change of the eastward speed, km/h per hour
    double amplitude = 0;        // hPa at its strongest; negative for lows
    double radiusKm = 800;
    double tPeak = 0, growHours = 1e9, decayHours = 1e9; // life cycle, hours from the base time
    double before = 1, after = 1; // share of the amplitude long before and long after the peak
    bool fronts = false;         // brings fronts, rain and showers (heat lows do not)
};

struct Scenario {
    std::uint64_t seed = 0;
    int dayOfYear = 1;
    double winter = 0;    // 1 in mid-January, 0 in mid-July
    double swellBase = 2; // m, Atlantic swell west of Europe
    double swellPhase = 0;
    std::vector<PressureSystem> systems;
};

Scenario MakeScenario(int year, int month, int day, std::uint64_t seed);

struct LowCentre {
    double lat, lon, depth; // depth in hPa below the surroundings
};
// Centres of the lows that bring weather, `hours` after 00 UTC of the date.
std::vector<LowCentre> LowCentres(const Scenario& s, double hours);

double SeaLevelPressure(const Scenario& s, double lat, double lon, double hours);

enum class Exposure { Open, Coastal, Land };

struct Site {
    double lat = 0, lon = 0;
    Exposure exposure = Exposure::Open;
};

// One time step of one point, in the units of the record files.
struct Weather {
    double windDirection = 0, windSpeed = 0; // degrees (from), knots
    int gusts = 0;                           // knots
    double pressure = 0;                     // hPa
    int tendencyCode = 4, tendencyAmount = 0; // WMO code a, tenths of hPa over 3 hours
    int visibility = 0;                      // km
    int weatherCode = 0;                     // WMO ww
    int totalCloud = 0, lowCloud = 0, mediumCloud = 0, highCloud = 0; // eighths
    double airTemperature = 0, dewPoint = 0, waterTemperature = 0;    // degrees C
    int precipitation = 0;                   // tenths of mm over the step ending now
    int waveHeight = 0, windSeaHeight = 0, swellHeight = 0;           // decimetres
    int windSeaDirection = 0, windSeaPeriod = 0, windSeaLength = 0;   // degrees, s, m
    int swellDirection = 0, swellPeriod = 0, swellLength = 0;
    double currentSpeed = 0, currentDirection = 0; // tenths of a knot, degrees (towards)
};

// The weather at a site `hours` after 00 UTC of the date; precipitation is
// summed over the `stepHours` before.
Weather WeatherAt(const Scenario& s, const Site& site, double hours, double stepHours);

// What a station reports: the weather with a little measuring noise, rounded
// as observations are. `stationKey` keeps each station's noise its own.
Weather Observed(const Scenario& s, const Weather& w, std::uint64_t stationKey, double hours);

// Deterministic helpers, shared with the data writer.
std::uint64_t Mix(std::uint64_t x);
double Unit(std::uint64_t seed, std::int64_t a, std::int64_t b = 0, std::int64_t c = 0);

} // namespace velmar::demo
