/*
 * Provides a deterministic synthetic weather model for the demo data. MakeScenario derives a set
 * of pressure systems from a date and seed; each system has a moving centre, a strength that grows
 * and decays in time, and optionally fronts. WeatherAt evaluates that scenario at one point and
 * hour. It gives pressure and tendency, a friction-turned geostrophic wind, clouds, temperatures,
 * precipitation, present weather and visibility, and away from land also wind sea, swell and
 * current. All randomness comes from hashing the seed with Mix and Unit, so a given date, seed,
 * place and hour always give the same weather. The sea mask is parsed once from embedded text and
 * supplies the land/sea tests for fetch and swell shelter. Observed adds per-station reporting
 * noise to a WeatherAt result.
 */
#include "DemoWeather.h"

#include "data/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace velmar::demo {

// The text of seamask.txt, compiled in by the build.
extern const char* const SeaMaskText;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180;
// Kilometres per degree of latitude. It is used for every degree-to-kilometre conversion in this
// model.
constexpr double KmPerDegree = 111.195;
constexpr double MsPerKnot = 0.514444;
// The next three constants are gravity in m/s², air density in kg/m³ and Earth's rotation rate in
// rad/s. They feed the wave formulas and the geostrophic wind.
constexpr double Gravity = 9.81;
constexpr double AirDensity = 1.25;
constexpr double Omega = 7.292e-5;

double Clamp(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }
double Sq(double v) { return v * v; }
// Returns 0 below e0 and 1 above e1, with the cubic 3t² - 2t³ in between. A point halfway between
// the edges gives 0.5.
double SmoothStep(double e0, double e1, double x)
{
    const double t = Clamp((x - e0) / (e1 - e0), 0, 1);
    return t * t * (3 - 2 * t);
}
double Round1(double v) { return std::round(v * 10) / 10; }
int RoundInt(double v) { return static_cast<int>(std::lround(v)); }
// fmod keeps the sign of its input, so negative results are shifted up: -30 becomes 330.
double Wrap360(double d)
{
    d = std::fmod(d, 360);
    return d < 0 ? d + 360 : d;
}

// Smooth noise in 0..1 over a lattice of unit cells.
double ValueNoise(std::uint64_t seed, double x, double y, double z)
{
    // Interpolates trilinearly between hashed corner values of the enclosing unit cell, using
    // smoothstep weights so there are no kinks at cell edges. Unit returns values in [0, 1) and
    // the weights are convex, so the result stays in that range. The same seed always gives the
    // same field.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy),
               iz = static_cast<std::int64_t>(fz);
    const double tx = SmoothStep(0, 1, x - fx), ty = SmoothStep(0, 1, y - fy), tz = SmoothStep(0, 1, z - fz);
    double c[2][2][2];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d < 2; ++d) c[a][b][d] = Unit(seed, ix + a, iy + b, iz + d);
    auto lerp = [](double p, double q, double t) { return p + (q - p) * t; };
    const double x00 = lerp(c[0][0][0], c[1][0][0], tx), x10 = lerp(c[0][1][0], c[1][1][0], tx);
    const double x01 = lerp(c[0][0][1], c[1][0][1], tx), x11 = lerp(c[0][1][1], c[1][1][1], tx);
    return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
}

// A plane map in km for the noise fields.
double NoiseX(double lon) { return lon * KmPerDegree * 0.64; }
double NoiseY(double lat) { return lat * KmPerDegree; }

// Offsets in km from (lat0, lon0) to (lat, lon): east, north.
void OffsetKm(double lat0, double lon0, double lat, double lon, double& east, double& north)
{
    // Uses a flat approximation in which the longitude difference shrinks with the cosine of the
    // mean latitude. For example, one degree of longitude at 60 degrees north gives 111.195 × 0.5
    // ≈ 55.6 km east.
    east = (lon - lon0) * KmPerDegree * std::cos((lat + lat0) * 0.5 * Rad);
    north = (lat - lat0) * KmPerDegree;
}

double DistanceKm(double lat0, double lon0, double lat, double lon)
{
    double e, n;
    OffsetKm(lat0, lon0, lat, lon, e, n);
    return std::hypot(e, n);
}

// The point `km` away from (lat, lon) towards `bearing`.
void Move(double& lat, double& lon, double bearing, double km)
{
    // Latitude is updated first, so the longitude step uses the cosine of the new latitude. The
    // callers walk in steps of 15 or 30 km.
    lat += km * std::cos(bearing * Rad) / KmPerDegree;
    lon += km * std::sin(bearing * Rad) / (KmPerDegree * std::cos(lat * Rad));
}

// Each Next call advances the state through Mix and returns its top 53 bits as a double in [0, 1).
// In MakeScenario, the order of the draws decides which value each parameter gets.
struct Rng {
    std::uint64_t state;
    double Next()
    {
        state = Mix(state);
        return static_cast<double>(state >> 11) * 0x1.0p-53;
    }
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
};

double Life(const PressureSystem& p, double t)
{
    // Strength is 1 at tPeak and approaches `before` earlier and `after` later along Gaussian
    // curves. For example, with before 0.5 and growHours 30, thirty hours before the peak gives
    // 0.5 + 0.5 × e⁻¹ ≈ 0.68.
    if (t <= p.tPeak) return p.before + (1 - p.before) * std::exp(-Sq((p.tPeak - t) / p.growHours));
    return p.after + (1 - p.after) * std::exp(-Sq((t - p.tPeak) / p.decayHours));
}

void Centre(const PressureSystem& p, double t, double& lat, double& lon)
{
    const double north = p.vNorth * t;
    // Speeds are in km/h and t is in hours. Eastward motion has a constant acceleration, which
    // slows the lows when negative. For low a with vEast 32 and accelEast -0.12, after 24 h it has
    // moved 768 - 34.6 ≈ 733 km east.
    const double east = p.vEast * t + 0.5 * p.accelEast * t * t;
    lat = p.lat0 + north / KmPerDegree;
    // The longitude conversion uses the cosine of the starting latitude, not the current one.
    lon = p.lon0 + east / (KmPerDegree * std::cos(p.lat0 * Rad));
}

// ---- Sea areas ----

enum class Basin { Atlantic, Channel, NorthSea, Skagerrak, Kattegat, Baltic, Bothnia, Mediterranean, BlackSea };

// The first matching box wins, so order matters. The Skagerrak box overlaps the Kattegat box
// between 57.3 and 57.8 degrees north and wins there. The Biscay test keeps the Bay of Biscay out
// of the Mediterranean box. Any point no box claims, land included, counts as Atlantic.
Basin BasinOf(double lat, double lon)
{
    if (lon > 27.3 && lat > 40.9 && lat < 47.5) return Basin::BlackSea;
    const bool biscay = lon < 0 && lat > 43.0;
    if (lat < 46.5 && lon > -5.6 && !biscay) return Basin::Mediterranean;
    if (lat > 48.3 && lat < 51.2 && lon > -5.5 && lon < 2.0) return Basin::Channel;
    if (lat >= 60.8 && lon > 17) return Basin::Bothnia;
    if (lat > 57.3 && lat < 59.9 && lon > 7.0 && lon < 11.2) return Basin::Skagerrak;
    if (lat > 55.6 && lat <= 57.8 && lon > 10.2 && lon < 12.9) return Basin::Kattegat;
    if (lon > 9.5 && lat > 53.5 && lat < 60.8) return Basin::Baltic;
    if (lat > 51.0 && lat < 61.5 && lon > -3.0 && lon < 9.0) return Basin::NorthSea;
    return Basin::Atlantic;
}

// Water temperature climate: annual mean and half the annual range.
void SeaClimate(Basin b, double lat, double lon, double& mean, double& amplitude)
{
    switch (b) {
    case Basin::Atlantic: mean = 12.5 + 0.45 * (50 - lat); amplitude = 3.2; break;
    case Basin::Channel: mean = 12.5; amplitude = 4.0; break;
    // Some climates vary linearly with position. In the North Sea at 58 degrees north, the mean is
    // 10.8 - 0.6 = 10.2 and the amplitude is 5.0 - 1.0 = 4.0.
    case Basin::NorthSea: mean = 10.8 - 0.15 * (lat - 54); amplitude = 5.0 - 0.25 * (lat - 54); break;
    case Basin::Skagerrak: mean = 9.5; amplitude = 6.5; break;
    case Basin::Kattegat: mean = 9.5; amplitude = 7.5; break;
    case Basin::Baltic: mean = 9.3 - 0.55 * (lat - 55); amplitude = 8.0 + 0.2 * (lat - 55); break;
    case Basin::Bothnia: mean = 6.0 - 0.5 * (lat - 61); amplitude = 8.5; break;
    case Basin::Mediterranean:
        mean = 19.0 + 0.08 * (lon - 3) - 0.35 * (lat - 39);
        amplitude = 5.5 + 0.35 * std::max(0.0, lat - 41);
        break;
    case Basin::BlackSea: mean = 15.5; amplitude = 9.0; break;
    }
}

double WaterTemperature(const Scenario& s, double lat, double lon)
{
    // The switch assigns both values for every basin, so these initial values are never used in
    // the result.
    double mean = 12, amplitude = 4;
    SeaClimate(BasinOf(lat, lon), lat, lon, mean, amplitude);
    // Warmest in mid-August, coldest in February.
    const double season = std::cos(2 * Pi * (s.dayOfYear - 225) / 365.0);
    // The season term is 1 on day 225 and -1 half a year later. For example, the Baltic at 55
    // degrees north reaches 9.3 + 8 = 17.3 at its peak. The floor at -0.5 keeps cold basins from
    // going lower.
    return std::max(-0.5, mean + amplitude * season);
}

// Daily mean air temperature over land for the day of the year.
double LandClimate(const Scenario& s, double lat, double lon)
{
    // The mean falls 0.45 degrees per degree of latitude, giving 10.5 at 50 degrees north. The
    // annual swing grows eastward and north of 50 degrees, and the warmest day is 200. At 50
    // degrees north, 10 degrees east, the amplitude is 8, giving 18.5 at the peak and 2.5 at the
    // trough.
    const double mean = 33 - 0.45 * lat;
    const double amplitude = 6 + 0.1 * (lon + 10) + 0.1 * std::max(0.0, lat - 50);
    return mean + amplitude * std::cos(2 * Pi * (s.dayOfYear - 200) / 365.0);
}

// ---- Fronts and showers around the lows ----

struct Features {
    double frontal = 0;    // rain shield and fronts
    double warmSector = 0; // low stratus, drizzle
    double showers = 0;    // shower potential in the cold air
    double highAhead = 0;  // cirrus ahead of the warm front
    // Closeness to a low's centre. It is 1 at the centre and falls off over about 450 km in the
    // scaled frame.
    double nearCentre = 0;
};

// Only systems with fronts contribute. Each point is placed in a model low scaled to 800 km, and
// every feature takes the maximum over all systems.
Features FeaturesAt(const Scenario& s, double lat, double lon, double t)
{
    Features f;
    for (const PressureSystem& p : s.systems) {
        if (!p.fronts) continue;
        const double life = Life(p, t);
        // Lows have negative amplitudes, so activity is positive for them: an amplitude of -26 at
        // full life gives 1.0. Highs clamp to 0 and, like lows weaker than 0.12, are skipped.
        const double activity = Clamp(-p.amplitude * life / 26.0, 0, 1.3);
        if (activity < 0.12) continue;
        double clat, clon;
        Centre(p, t, clat, clon);
        double east, north;
        OffsetKm(clat, clon, lat, lon, east, north);
        // Scaling by the radius lets lows of any size share the same feature shapes. A 400 km low
        // has k = 0.5, so its offsets are doubled.
        const double k = p.radiusKm / 800.0;
        const double x = east / k, y = north / k; // in the frame of an 800 km low
        const double r = std::hypot(x, y);
        if (r > 2200) continue;

        // The rain shield north-east of the centre and the fronts from the triple point.
        const double rainShield = std::exp(-Sq((x - 250) / 380) - Sq((y - 150) / 260));
        // The fronts start from a point 150 units east and 50 units south of the centre.
        const double tx = x - 150, ty = y + 50;
        // Returns the strength at the point for a front running from that start along the given
        // bearing. It is zero behind the start or beyond the front's length, Gaussian across the
        // front with the given width, and fades along it to about 0.23 at the end.
        auto along = [&](double bearing, double length, double width) {
            const double ux = std::sin(bearing * Rad), uy = std::cos(bearing * Rad);
            const double sAlong = tx * ux + ty * uy;
            const double across = std::fabs(tx * uy - ty * ux);
            if (sAlong < 0 || sAlong > length) return 0.0;
            return std::exp(-Sq(across / width)) * (1 - sAlong / (length * 1.3));
        };
        // The cold front trails south-south-west (200 degrees) and the warm front east-south-east
        // (115 degrees).
        const double coldFront = along(200, 1100, 70);
        const double warmFront = along(115, 900, 100);
        const double frontal = std::max({rainShield, 0.8 * coldFront, 0.7 * warmFront});

        double bearing = Wrap360(std::atan2(tx, ty) / Rad);
        // The warm sector is the wedge between bearings of about 120–135 and 185–198 from the
        // start point. It fades out between 700 and 1100 units away.
        const double warm = SmoothStep(120, 135, bearing) * (1 - SmoothStep(185, 198, bearing)) *
                            (1 - SmoothStep(700, 1100, std::hypot(tx, ty)));
        bearing = Wrap360(std::atan2(x, y) / Rad);
        // Cold air is taken as bearings from the centre above about 200 degrees, round through
        // west to just below north. It fades between 1000 and 1300 units away and excludes the
        // warm sector.
        const double cold = SmoothStep(175, 215, bearing) * (1 - SmoothStep(1000, 1300, r)) * (1 - warm);
        const double ahead = std::exp(-Sq((x - 650) / 380) - Sq((y - 250) / 480));

        f.frontal = std::max(f.frontal, activity * frontal);
        f.warmSector = std::max(f.warmSector, std::min(1.0, activity) * warm);
        // Showers are suppressed where frontal rain dominates.
        f.showers = std::max(f.showers, activity * cold * (1 - frontal));
        f.highAhead = std::max(f.highAhead, std::min(1.0, activity) * ahead);
        f.nearCentre = std::max(f.nearCentre, std::min(1.0, activity) * std::exp(-Sq(r / 450)));
    }
    return f;
}

// Showers live in cells of some 70 km that drift east and last a few hours.
double ShowerCell(const Scenario& s, double lat, double lon, double t)
{
    // The field moves east at 35 km/h. Dividing by 70 km sets the cell size, and time divided by
    // 2.5 makes the lattice change every 2.5 hours.
    return ValueNoise(s.seed ^ 0x5A0E5ull, (NoiseX(lon) - 35 * t) / 70, NoiseY(lat) / 70, t / 2.5);
}

// Precipitation rate in mm/h.
double PrecipitationRate(const Scenario& s, double lat, double lon, double t, bool land, double* showerPart = nullptr)
{
    const Features f = FeaturesAt(s, lat, lon, t);
    // Frontal rain starts at 0.4: a value of 0.4 gives 0.175 mm/h, and a full 1.0 gives 2.275
    // mm/h.
    double rate = f.frontal > 0.4 ? 3.5 * (f.frontal - 0.35) : 0.0;
    // Where there is no frontal rain, a strong warm sector at sea gives drizzle. For example, 0.8
    // gives 0.12 mm/h.
    if (!land && f.frontal < 0.3 && f.warmSector > 0.6) rate = std::max(rate, 0.15 * f.warmSector);
    // Showers: over the sea mostly in winter, over land mostly in summer.
    const double boost = land ? 0.5 + 0.8 * (1 - s.winter) : 0.6 + 0.6 * s.winter;
    const double potential = Clamp(f.showers * boost, 0, 1);
    double shower = 0;
    if (potential > 0.05) {
        // Stronger potential lowers the noise threshold, so more cells rain. Potential 1 gives a
        // threshold of 0.7, and noise of 0.85 then gives 1 + 5 × 0.15 / 0.3 = 3.5 mm/h.
        const double threshold = 1 - 0.3 * potential;
        const double n = ShowerCell(s, lat, lon, t);
        if (n > threshold) shower = 1.0 + 5.0 * (n - threshold) / (1 - threshold);
    }
    if (showerPart) *showerPart = shower;
    return std::max(rate, shower);
}

// Returns a multiplier for the swell height and sets the swell direction and period for the basin.
// The caller multiplies the factor by the scenario's swell, except in the Mediterranean.
double SwellHeightFactor(double lat, double lon, Basin b, double& direction, double& period, const Scenario& s)
{
    switch (b) {
    case Basin::Atlantic: {
        direction = 250 + (lat - 45);
        period = 11 + 2 * s.winter;
        // Coasts to the west shelter the water behind them.
        const SeaMask& mask = SeaMask::Get();
        double la = lat, lo = lon, open = 1;
        // Walks 30 km at a time towards 250 degrees, for up to 600 km. Leaving the mask area
        // counts as open sea with a factor of 1. Hitting land at distance d gives 0.3 + 0.7 × d /
        // 600, so land 120 km away gives 0.44.
        for (double d = 30; d <= 600; d += 30) {
            Move(la, lo, 250, 30);
            if (!SeaMask::Inside(la, lo)) break;
            if (!mask.IsSea(la, lo)) {
                open = 0.3 + 0.7 * d / 600;
                break;
            }
        }
        return open;
    }
    case Basin::Channel:
        direction = 245;
        period = 10;
        // At 5 degrees west the factor is 1, and it decays eastward: at 1 degree east it is e⁻² ≈
        // 0.14.
        return std::exp(-(lon + 5) / 3.0);
    case Basin::NorthSea:
        direction = 330 + (lat - 55) * 2;
        period = 9;
        // The factor grows towards 61 degrees north and towards the western edge. At 55 degrees
        // north, 4 degrees east, it is about 0.11.
        return 0.6 * std::exp(-(61 - lat) / 3.5) + 0.15 * std::exp(-(lon + 1) / 1.5);
    case Basin::Skagerrak:
        direction = 285;
        period = 8;
        // The northern term is fixed at 57.5 degrees, and the factor falls eastward from 7 degrees
        // east.
        return 0.6 * std::exp(-(61 - 57.5) / 3.5) * std::exp(-(lon - 7) / 1.5);
    case Basin::Kattegat:
    case Basin::Baltic:
    case Basin::Bothnia:
        direction = 240;
        period = 5;
        return 0.06;
    case Basin::Mediterranean:
        direction = lon < 10 ? 300 : 310;
        period = 7;
        return 0.25 * std::exp(-(lon + 5.6) / 2.0) + 0.2;
    case Basin::BlackSea:
        direction = 30;
        period = 6;
        return 0.12;
    }
    // This is reached only for a value outside the listed basins.
    return 0;
}

// A small current in the straits, zero elsewhere (tenths of a knot, towards).
void Current(const Scenario& s, double lat, double lon, double t, double windU, double windV,
             double& speed, double& direction)
{
    // Outside the straits listed below, speed and direction stay 0. The tide has a 12.42-hour
    // period and a phase taken from the seed.
    speed = 0;
    direction = 0;
    const double tide = std::cos(2 * Pi * (t - 12.42 * Unit(s.seed, 91)) / 12.42);
    // u and v are the surface wind's eastward and northward components in m/s. A positive
    // northKnots value means the air is moving north.
    const double eastKnots = windU / MsPerKnot, northKnots = windV / MsPerKnot;
    // Values below 0.5 tenths leave the current at zero. A negative value flips the direction by
    // 180 degrees, and the speed is rounded to whole tenths.
    auto set = [&](double value, double towards) {
        if (std::fabs(value) < 0.5) return;
        speed = std::round(std::fabs(value));
        direction = value >= 0 ? towards : Wrap360(towards + 180);
    };
    // Dover Strait: the tide runs north-east and south-west.
    if (lat > 50.5 && lat < 51.4 && lon > 0.8 && lon < 2.2) {
        // The current peaks at 20 tenths (2 knots) at the strait's centre and falls off as a
        // Gaussian over 45 km.
        const double w = std::exp(-Sq(DistanceKm(51.0, 1.45, lat, lon) / 45));
        set(20 * w * tide, 40);
        return;
    }
    // Gibraltar: Atlantic water flows in at the surface, the tide on top.
    if (lat > 35.7 && lat < 36.25 && lon > -6.2 && lon < -4.9) {
        const double w = std::exp(-Sq(DistanceKm(35.97, -5.55, lat, lon) / 50));
        set(w * (12 + 9 * tide), 90);
        return;
    }
    // Great Belt and the Sound: mostly the wind's doing.
    if ((lat > 54.95 && lat < 55.95 && lon > 10.75 && lon < 11.25) ||
        (lat > 55.3 && lat < 56.15 && lon > 12.45 && lon < 12.95)) {
        set(Clamp(3 + 0.4 * northKnots, -12, 12), 0);
        return;
    }
    // Kattegat: the outflow of the Baltic runs north, more so with southerly winds.
    if (lat > 56.0 && lat < 57.7 && lon > 10.5 && lon < 12.4) {
        set(Clamp(4 + 0.3 * northKnots, -8, 10), 355);
        return;
    }
    // Skagerrak: east along Jutland, back west along Norway.
    if (lat > 57.2 && lat < 59.2 && lon > 7.5 && lon < 10.8) {
        // Between 58.0 and 58.4 degrees north neither branch applies, and the current stays zero.
        if (lat < 58.0) set(Clamp(5 + 0.1 * eastKnots, 1, 10), 60);
        else if (lat > 58.4) set(Clamp(6 - 0.1 * eastKnots, 1, 10), 250);
    }
}

} // namespace

// ---- Helpers ----

std::uint64_t Mix(std::uint64_t x)
{
    // Adds a constant, then applies two rounds of xor-shift and multiplication by an odd constant.
    // Each step is invertible modulo 2⁶⁴, so distinct inputs give distinct outputs.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

double Unit(std::uint64_t seed, std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Folds the seed and then a, b and c into the hash one at a time. b and c are first multiplied
    // by their own constants, so they enter differently from a. The top 53 bits give a value in
    // [0, 1).
    std::uint64_t h = Mix(seed);
    h = Mix(h ^ static_cast<std::uint64_t>(a));
    h = Mix(h ^ static_cast<std::uint64_t>(b) * 0x9E3779B1ull);
    h = Mix(h ^ static_cast<std::uint64_t>(c) * 0x85EBCA77ull);
    return static_cast<double>(h >> 11) * 0x1.0p-53;
}

// ---- Sea mask ----

SeaMask::SeaMask()
{
    // Rows and columns include both edge lines of the grid, which is why one is added.
    rows_ = static_cast<int>(std::lround((North - South) / Step)) + 1;
    cols_ = static_cast<int>(std::lround((East - West) / Step)) + 1;
    sea_.reserve(static_cast<std::size_t>(rows_ * cols_));
    // Each non-empty line that does not start with '#' is one row, listed from north to south. '~'
    // marks sea and any other character marks land. A row of the wrong length, or the wrong number
    // of rows, throws runtime_error, and the error reaches the first caller of Get.
    const char* p = SeaMaskText;
    while (*p) {
        const char* end = std::strchr(p, '\n');
        const std::size_t len = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
        if (len > 0 && p[0] != '#') {
            if (len != static_cast<std::size_t>(cols_)) throw std::runtime_error("sea mask: bad row length");
            for (std::size_t i = 0; i < len; ++i) sea_.push_back(p[i] == '~' ? 1 : 0);
        }
        p += len;
        if (*p == '\n') ++p;
    }
    if (sea_.size() != static_cast<std::size_t>(rows_ * cols_)) throw std::runtime_error("sea mask: bad row count");
}

const SeaMask& SeaMask::Get()
{
    // The function-local static is built on the first call, and C++ guarantees its construction
    // happens only once even across threads.
    static const SeaMask mask;
    return mask;
}

bool SeaMask::Inside(double lat, double lon)
{
    // The bounds reach half a step beyond the outermost cell centres, so points at the edge still
    // round to an edge cell.
    return lat >= South - Step / 2 && lat <= North + Step / 2 && lon >= West - Step / 2 && lon <= East + Step / 2;
}

bool SeaMask::IsSea(double lat, double lon) const
{
    if (!Inside(lat, lon)) return false;
    // Each point maps to the nearest cell centre, with rows counted down from North and columns
    // east from West.
    const int r = static_cast<int>(std::lround((North - lat) / Step));
    const int c = static_cast<int>(std::lround((lon - West) / Step));
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) return false;
    return sea_[static_cast<std::size_t>(r * cols_ + c)] != 0;
}

// ---- Scenario ----

Scenario MakeScenario(int year, int month, int day, std::uint64_t seed)
{
    Scenario s;
    const double date = EncodeDateTime(year, month, day);
    // The day of the year counts from 1 on 1 January.
    s.dayOfYear = static_cast<int>(date - EncodeDateTime(year, 1, 1)) + 1;
    // winter is 1 on day 15 and falls to 0 about half a year later.
    s.winter = 0.5 + 0.5 * std::cos(2 * Pi * (s.dayOfYear - 15) / 365.0);
    // Mixing the date into the seed gives each day its own scenario under the same seed.
    s.seed = Mix(seed * 0x100000001B3ull + static_cast<std::uint64_t>(date));
    Rng rng{s.seed};
    const double w = s.winter;

    // Every rng draw below happens in a fixed order. Adding, removing or reordering a draw changes
    // every later system.
    s.swellBase = 1.6 + 1.6 * w + rng.Range(-0.3, 0.5);
    s.swellPhase = rng.Range(0, 2 * Pi);

    // The low over the North Sea at the start, moving east and filling.
    PressureSystem a;
    a.lat0 = 57 + rng.Range(-1.5, 1.5);
    a.lon0 = 2 + rng.Range(-3, 3);
    a.vEast = 32 + rng.Range(-6, 6);
    a.vNorth = 4 + rng.Range(-4, 6);
    a.accelEast = -0.12;
    // Lows have negative amplitudes and are deeper in winter: with w = 1, this low is -(31 ± 4)
    // hPa at full life.
    a.amplitude = -(19 + 12 * w + rng.Range(-3, 4));
    a.radiusKm = 650 + rng.Range(0, 150);
    // Peak times are in hours from the scenario's hour zero. Negative values mean the low is
    // already past its peak at the start.
    a.tPeak = rng.Range(-6, 9);
    a.growHours = 30;
    a.decayHours = 50;
    a.before = 0.5;
    a.after = 0.55;
    a.fronts = true;

    // The next one, deepening on its way in from the Atlantic.
    PressureSystem b;
    b.lat0 = 56 + rng.Range(-2, 4);
    b.lon0 = -24 + rng.Range(-3, 3);
    b.vEast = 42 + rng.Range(-6, 8);
    b.vNorth = rng.Range(-3, 5);
    b.accelEast = -0.1;
    b.amplitude = -(21 + 13 * w + rng.Range(-3, 3));
    b.radiusKm = 700 + rng.Range(0, 150);
    b.tPeak = 42 + rng.Range(-6, 8);
    b.growHours = 30;
    b.decayHours = 60;
    b.before = 0.3;
    b.after = 0.55;
    b.fronts = true;

    // A third for the last days of the outlook.
    PressureSystem c;
    c.lat0 = 61 + rng.Range(-2, 2);
    c.lon0 = -55 + rng.Range(-4, 4);
    c.vEast = 40 + rng.Range(-5, 5);
    c.vNorth = rng.Range(-4, 2);
    c.accelEast = -0.05;
    c.amplitude = -(18 + 12 * w + rng.Range(-3, 3));
    c.radiusKm = 750;
    c.tPeak = 105 + rng.Range(-10, 10);
    c.growHours = 36;
    c.decayHours = 60;
    c.before = 0.3;
    c.after = 0.4;
    c.fronts = true;

    // The ridge between the first two lows, travelling with them.
    PressureSystem ridge;
    ridge.lat0 = 52 + rng.Range(-1, 2);
    // The ridge starts 16 degrees west of low a and moves with it. Its other fields keep the
    // PressureSystem defaults.
    ridge.lon0 = a.lon0 - 16;
    ridge.vEast = a.vEast;
    ridge.accelEast = a.accelEast;
    ridge.amplitude = 7 + rng.Range(0, 4);
    ridge.radiusKm = 850;

    PressureSystem azores;
    azores.lat0 = 38 + rng.Range(-2, 2);
    azores.lon0 = -28 + rng.Range(-3, 3);
    azores.amplitude = 16 + 4 * (1 - w);
    azores.radiusKm = 1800;

    // Cold air over Russia in winter.
    PressureSystem continental;
    continental.lat0 = 60;
    continental.lon0 = 55;
    continental.amplitude = 3 + 9 * w;
    continental.radiusKm = 1500;

    // The Mediterranean: a Genoa low forming in the lee of the Alps with high
    // pressure over Biscay behind it: a mistral in the Gulf of Lion.
    PressureSystem genoa;
    genoa.lat0 = 43.8 + rng.Range(-0.5, 0.5);
    genoa.lon0 = 8.8 + rng.Range(-0.8, 0.8);
    genoa.vEast = 14;
    genoa.vNorth = -8;
    genoa.amplitude = -(8 + 5 * w + rng.Range(-1.5, 1.5));
    genoa.radiusKm = 420;
    genoa.tPeak = 30 + rng.Range(-8, 8);
    genoa.growHours = 18;
    genoa.decayHours = 40;
    genoa.before = 0;
    genoa.after = 0.25;
    genoa.fronts = true;

    // The high behind it builds over Biscay and drifts east.
    PressureSystem biscay;
    biscay.lat0 = 46 + rng.Range(-1, 1);
    biscay.lon0 = -5 + rng.Range(-2, 2);
    biscay.vEast = 6;
    biscay.amplitude = 9 + rng.Range(0, 3);
    biscay.radiusKm = 900;
    biscay.tPeak = genoa.tPeak;
    biscay.growHours = 30;
    biscay.decayHours = 60;
    biscay.before = 0.3;
    biscay.after = 0.4;

    // Later a cut-off low comes in from the Atlantic towards Gibraltar.
    PressureSystem iberia;
    iberia.lat0 = 37 + rng.Range(-1.5, 1.5);
    iberia.lon0 = -20 + rng.Range(-2, 2);
    iberia.vEast = 12;
    iberia.amplitude = -(9 + 5 * w + rng.Range(-1, 2));
    iberia.radiusKm = 500;
    iberia.tPeak = 90 + rng.Range(-12, 12);
    iberia.growHours = 30;
    iberia.decayHours = 40;
    iberia.before = 0.15;
    iberia.after = 0.3;
    iberia.fronts = true;

    // The three eastern systems are appended after these nine. FeaturesAt, LowCentres and
    // SeaLevelPressure all iterate the whole list.
    s.systems = {a, b, c, ridge, azores, continental, genoa, biscay, iberia};

    // The east: a Cyprus low in winter, the summer heat low over Anatolia with
    // the Balkan high behind it (the etesians).
    PressureSystem cyprus;
    cyprus.lat0 = 34.5 + rng.Range(-1, 1);
    cyprus.lon0 = 29 + rng.Range(-2, 2);
    cyprus.vEast = 10;
    cyprus.amplitude = -(2 + 8 * w);
    cyprus.radiusKm = 500;
    cyprus.tPeak = 48 + rng.Range(-12, 12);
    cyprus.growHours = 30;
    cyprus.decayHours = 40;
    cyprus.before = 0.3;
    cyprus.after = 0.3;
    // The Cyprus low has fronts only when winter exceeds 0.4, so at other times it adds no rain
    // and is not listed by LowCentres.
    cyprus.fronts = w > 0.4;
    PressureSystem heat;
    heat.lat0 = 37.5;
    heat.lon0 = 36;
    heat.amplitude = -(2 + 7 * (1 - w));
    heat.radiusKm = 700;
    PressureSystem balkan;
    balkan.lat0 = 44;
    balkan.lon0 = 23;
    balkan.amplitude = 1 + 7 * (1 - w);
    balkan.radiusKm = 700;
    s.systems.push_back(cyprus);
    s.systems.push_back(heat);
    s.systems.push_back(balkan);
    return s;
}

// Lists systems that have fronts and a negative amplitude, with depth = -amplitude × life. They
// are sorted deepest first.
std::vector<LowCentre> LowCentres(const Scenario& s, double hours)
{
    std::vector<LowCentre> out;
    for (const PressureSystem& p : s.systems) {
        if (!p.fronts || p.amplitude >= 0) continue;
        LowCentre c{};
        Centre(p, hours, c.lat, c.lon);
        c.depth = -p.amplitude * Life(p, hours);
        out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const LowCentre& a, const LowCentre& b) { return a.depth > b.depth; });
    return out;
}

double SeaLevelPressure(const Scenario& s, double lat, double lon, double hours)
{
    // The background pressure is 1013 hPa, shifted by up to ±3 hPa, higher south of 52 degrees.
    // Each system then adds a Gaussian bump: an amplitude of -30 at full life, one radius away,
    // adds -30 × e⁻¹ ≈ -11 hPa.
    double p = 1013 + 3 * std::tanh((52 - lat) / 8);
    for (const PressureSystem& sys : s.systems) {
        double clat, clon;
        Centre(sys, hours, clat, clon);
        const double d = DistanceKm(clat, clon, lat, lon);
        // Beyond four radii the bump is below e⁻¹⁶ of the amplitude, so the system is skipped.
        if (d > 4 * sys.radiusKm) continue;
        p += sys.amplitude * Life(sys, hours) * std::exp(-Sq(d / sys.radiusKm));
    }
    return Clamp(p, 950, 1050);
}

// ---- The weather at a point ----

Weather WeatherAt(const Scenario& s, const Site& site, double t, double stepHours)
{
    Weather w;
    const double lat = site.lat, lon = site.lon;
    const bool land = site.exposure == Exposure::Land;
    const bool coastal = site.exposure == Exposure::Coastal;
    const Basin basin = BasinOf(lat, lon);

    // Pressure and its tendency over the last three hours.
    const double p = SeaLevelPressure(s, lat, lon, t);
    const double p15 = SeaLevelPressure(s, lat, lon, t - 1.5);
    const double p3 = SeaLevelPressure(s, lat, lon, t - 3);
    w.pressure = Round1(p);
    const double net = p - p3, first = p15 - p3, second = p - p15;
    // The tendency amount is in tenths of a hPa. A change below 0.15 hPa counts as steady (code
    // 4).
    w.tendencyAmount = RoundInt(std::fabs(net) * 10);
    if (w.tendencyAmount <= 1) w.tendencyCode = 4;
    else if (net > 0) {
        // For rising pressure: code 0 if the last 1.5 h fell, 3 if the first half did not rise or
        // the second half was much steeper, 1 if it slowed, and 2 otherwise. For example, a first
        // half of 0.6 and a second half of 0.3 give 0.3 < 0.42, so code 1.
        if (second < 0) w.tendencyCode = 0;
        else if (first <= 0) w.tendencyCode = 3;
        else if (second < 0.7 * first) w.tendencyCode = 1;
        else if (second > 1.3 * first) w.tendencyCode = 3;
        else w.tendencyCode = 2;
    } else {
        // Falling pressure mirrors the rising case with codes 5 to 8.
        if (second > 0) w.tendencyCode = 5;
        else if (first >= 0) w.tendencyCode = 8;
        else if (second > 0.7 * first) w.tendencyCode = 6;
        else if (second < 1.3 * first) w.tendencyCode = 8;
        else w.tendencyCode = 7;
    }

    // Geostrophic wind from the pressure gradient, then the surface wind:
    // weaker and turned a little towards low pressure by friction.
    const double dLat = 0.05;
    // Centred differences over ±0.05 degrees (about 5.6 km). Multiplying by 100 converts hPa to
    // Pa, and the distance is in metres.
    const double dpdy = (SeaLevelPressure(s, lat + dLat, lon, t) - SeaLevelPressure(s, lat - dLat, lon, t)) * 100 /
                        (2 * dLat * KmPerDegree * 1000);
    const double dpdx = (SeaLevelPressure(s, lat, lon + dLat, t) - SeaLevelPressure(s, lat, lon - dLat, t)) * 100 /
                        (2 * dLat * KmPerDegree * 1000 * std::cos(lat * Rad));
    const double f = 2 * Omega * std::sin(lat * Rad);
    // Applies the geostrophic balance u = -(1/ρf) ∂p/∂y and v = (1/ρf) ∂p/∂x. A small Coriolis
    // parameter f near the equator inflates the result, which the following check caps at 35 m/s.
    double ug = -dpdy / (AirDensity * f), vg = dpdx / (AirDensity * f);
    const double vgSpeed = std::hypot(ug, vg);
    if (vgSpeed > 35) {
        ug *= 35 / vgSpeed;
        vg *= 35 / vgSpeed;
    }
    // The wind is turned about 16 degrees at sea, 24 at the coast and 32 over land, with ±5
    // degrees of noise. The rotation is anticlockwise.
    const double turn = (land ? 32.0 : coastal ? 24.0 : 16.0) +
                        10 * (ValueNoise(s.seed ^ 0xD1ull, NoiseX(lon) / 300, NoiseY(lat) / 300, t / 6) - 0.5);
    // The wind is reduced to 68% of geostrophic at sea, 60% at the coast and 45% over land, with
    // ±8% noise.
    const double factor = (land ? 0.45 : coastal ? 0.6 : 0.68) *
                          (0.92 + 0.16 * ValueNoise(s.seed ^ 0xF5ull, NoiseX(lon) / 250, NoiseY(lat) / 250, t / 5));
    double u = (ug * std::cos(turn * Rad) - vg * std::sin(turn * Rad)) * factor;
    double v = (ug * std::sin(turn * Rad) + vg * std::cos(turn * Rad)) * factor;
    double speed = std::hypot(u, v) / MsPerKnot;
    // The direction is where the wind comes from: u = 0, v = -5 (air moving south) gives atan2(0,
    // 5) = 0, a north wind.
    double direction = Wrap360(std::atan2(-u, -v) / Rad);
    // The mistral and tramontane funnel into the Gulf of Lion.
    if (lat > 41.3 && lat < 43.7 && lon > 2.6 && lon < 6.8 && (direction > 285 || direction < 30))
        speed *= 1.2;
    // The Strait of Gibraltar turns every wind into a levante or a poniente.
    if (lat > 35.75 && lat < 36.25 && lon > -6.3 && lon < -4.9) {
        // Air moving west counts as coming from 90 degrees. The speed is at least 1.2 times the
        // east–west component.
        direction = u < 0 ? 90 : 270;
        speed = std::max(speed * 1.3, std::fabs(u) / MsPerKnot * 1.2);
    }
    speed = std::min(speed, 70.0);
    w.windSpeed = Round1(speed);
    w.windDirection = std::round(direction);
    // Rounding 359.6 gives 360, which is stored as 0.
    if (w.windDirection >= 360) w.windDirection -= 360;

    // Temperatures.
    const double sst = WaterTemperature(s, lat, lon);
    const double landClimate = LandClimate(s, lat, lon);
    const double summer = 1 - s.winter;
    const Features feat = FeaturesAt(s, lat, lon, t);
    // Southward geostrophic flow (v > 0) warms by up to 4 degrees. The warm sector adds up to 1.5
    // and the shower air takes off up to 1.
    const double advection = Clamp(0.22 * vg, -4, 4) + 1.5 * feat.warmSector - 1.0 * feat.showers;
    // Local solar hour is the UTC hour plus longitude / 15. The inner fmod plus 24 keeps the
    // result positive for negative t.
    const double solarHour = std::fmod(std::fmod(t, 24) + 24 + lon / 15, 24);
    double precipNow = 0, showerNow = 0;
    // precipNow averages the rate now and half an hour earlier. showerNow is taken from the
    // current rate only.
    precipNow = 0.5 * (PrecipitationRate(s, lat, lon, t, land, &showerNow) +
                       PrecipitationRate(s, lat, lon, t - 0.5, land));
    // Clouds before temperature: a grey sky damps the daily cycle.
    const double highPressure = SmoothStep(1016, 1028, p);
    const double baseNoise = ValueNoise(s.seed ^ 0xC10Dull, NoiseX(lon) / 200, NoiseY(lat) / 200, t / 8);
    double low = 8 * std::max({feat.frontal, 0.9 * feat.warmSector, 0.8 * feat.nearCentre});
    double medium = 8 * std::max({feat.frontal, 0.5 * feat.highAhead, 0.6 * feat.nearCentre});
    double high = 8 * std::max(feat.highAhead, 0.8 * feat.frontal);
    if (feat.showers > 0.1) {
        low = std::max(low, 2 + 3 * std::min(1.0, feat.showers) + (showerNow > 0 ? 2 : 0));
        medium = std::max(medium, 1.0 + 2 * feat.showers);
        high = std::max(high, 1.0);
    }
    // Fair-weather low cloud comes from noise, is capped at 6 oktas and thins as pressure rises.
    // It fills in only where the fronts leave less.
    const double fairCloud = 8 * Clamp(0.1 + 0.6 * baseNoise - 0.45 * highPressure, 0, 0.75);
    low = std::max(low, fairCloud);
    // High pressure thins every layer, except low cloud under frontal rain.
    low *= 1 - 0.6 * highPressure * (1 - feat.frontal);
    medium *= 1 - 0.7 * highPressure;
    high *= 1 - 0.5 * highPressure;
    w.lowCloud = static_cast<int>(Clamp(std::round(low), 0, 8));
    w.mediumCloud = static_cast<int>(Clamp(std::round(medium), 0, 8));
    w.highCloud = static_cast<int>(Clamp(std::round(high), 0, 8));
    {
        int layers[3] = {w.lowCloud, w.mediumCloud, w.highCloud};
        std::sort(layers, layers + 3);
        // Total cloud is the thickest layer, plus one okta when the second layer reaches 3 and the
        // thickest is not yet 8. Layers of 5, 3 and 1 give 6.
        w.totalCloud = std::min(8, layers[2] + (layers[1] >= 3 && layers[2] < 8 ? 1 : 0));
    }
    if (precipNow > 0.1) w.totalCloud = std::max(w.totalCloud, showerNow > 0 ? 6 : 7);
    const double cloudShare = w.totalCloud / 8.0;

    // A grey sky and a fresh wind both damp the daily cycle.
    const double dailyRange =
        land ? (2 + 3.5 * summer) * (1 - 0.6 * cloudShare) * (1 - 0.6 * std::min(1.0, speed / 25)) : 0.3;
    const double daily = dailyRange * std::cos(2 * Pi * (solarHour - 14) / 24);
    double temperature;
    if (land) temperature = landClimate + advection + daily;
    else {
        // Sea air is drawn towards the land climate: half-way at the coast, 15% over the Atlantic
        // and 35% in other basins. Only 60% of the advection applies over water.
        const double pull = coastal ? 0.5 : (basin == Basin::Atlantic ? 0.15 : 0.35);
        temperature = sst + pull * (landClimate - sst) + 0.6 * advection + daily;
    }
    temperature += 0.6 * (ValueNoise(s.seed ^ 0x7E3ull, NoiseX(lon) / 150, NoiseY(lat) / 150, t / 6) - 0.5);

    // Moisture: moist in the rain and the warm sector, dry under high pressure.
    const double humid = std::max({std::min(1.0, feat.frontal), feat.warmSector, showerNow > 0 ? 0.6 : 0.0});
    // dry is 0 at 1012 hPa and 1 at 1030, reduced by humidity. It widens the spread between
    // temperature and dew point.
    const double dry = Clamp((p - 1012) / 18, 0, 1) * (1 - humid);
    const double dayFactor = land ? 0.5 + 0.5 * std::cos(2 * Pi * (solarHour - 14) / 24) : 0.5;
    double spread = 0.4 + 2.2 * (1 - humid) + dry * (land ? 3 + 4 * summer * dayFactor : 2.5) +
                    1.2 * ValueNoise(s.seed ^ 0xDE3ull, NoiseX(lon) / 180, NoiseY(lat) / 180, t / 7);
    // Rain limits the spread to 1.2 degrees. The dew point is then set this far below the air
    // temperature, and always at least 0.1 below.
    if (precipNow > 0.1) spread = std::min(spread, 1.2);

    // Fog, rarely: light wind under high pressure, warm moist air over cold
    // water or a clear night over land in the cold season.
    const bool fogWeather = p > 1016 && speed < 7 && precipNow < 0.05 &&
                            ((!land && temperature > sst + 0.5) ||
                             (land && s.winter > 0.4 && (solarHour < 8 || solarHour > 20)));
    // Fog forms only where its noise field exceeds 0.78, so it stays patchy even in fog weather.
    const bool fog = fogWeather &&
                     ValueNoise(s.seed ^ 0xF06ull, NoiseX(lon) / 120, NoiseY(lat) / 120, t / 4) > 0.78;
    if (fog) spread = 0.2;
    w.airTemperature = Round1(temperature);
    w.dewPoint = Round1(w.airTemperature - std::max(0.1, Round1(spread)));
    w.waterTemperature = Round1(sst);

    // Gusts: above the mean wind, more over land and in showers.
    const double gustFactor = (land ? 1.5 : 1.25) + (showerNow > 0 ? 0.25 : 0.08 * feat.showers);
    // Gusts are at least the rounded-up mean wind. For example, 20 knots at sea without showers
    // gives 20 × 1.33 + 2 ≈ 29 knots.
    w.gusts = std::max(RoundInt(std::ceil(w.windSpeed)), RoundInt(w.windSpeed * gustFactor + 2));

    // Precipitation over the step ending now.
    {
        // Uses roughly hourly sub-steps sampled at their midpoints. A 3-hour step samples t - 2.5,
        // t - 1.5 and t - 0.5, and the total is stored in tenths of a millimetre.
        const int n = std::max(1, RoundInt(stepHours));
        const double dt = stepHours / n;
        double amount = 0;
        for (int i = 0; i < n; ++i) amount += PrecipitationRate(s, lat, lon, t - stepHours + (i + 0.5) * dt, land) * dt;
        w.precipitation = RoundInt(amount * 10);
    }

    // Present weather and visibility.
    const bool showery = showerNow > 0 && showerNow >= precipNow * 0.9;
    const double snowLimit = 0.8, sleetLimit = 2.2;
    if (fog) {
        w.weatherCode = 45;
        w.visibility = 0;
        // A total cloud of 9 is outside 0–8. Observed only perturbs totals up to 8, so it passes
        // this value through unchanged.
        w.totalCloud = 9;
    } else if (precipNow > 0.1) {
        const bool snow = temperature <= snowLimit, sleet = !snow && temperature <= sleetLimit;
        if (showery) {
            // Thunder needs heavy showers, either in summer or at sea with water more than 7
            // degrees warmer than the air.
            const bool thunder = precipNow > 3.5 && (summer > 0.6 || (!land && sst - temperature > 7));
            if (thunder) w.weatherCode = 95;
            else if (snow) w.weatherCode = 85;
            else w.weatherCode = precipNow > 2 ? 81 : 80;
            w.visibility = snow ? 2 : precipNow > 2 ? 5 : 10;
        } else if (precipNow < 0.3 && feat.warmSector > 0.4 && !snow) {
            w.weatherCode = precipNow < 0.2 ? 51 : 53;
            w.visibility = 4;
        } else if (snow) {
            w.weatherCode = precipNow < 1 ? 71 : precipNow < 3 ? 73 : 75;
            w.visibility = precipNow < 1 ? 3 : 1;
        } else if (sleet) {
            w.weatherCode = precipNow < 1.5 ? 68 : 69;
            w.visibility = 4;
        } else {
            w.weatherCode = precipNow < 1 ? 61 : precipNow < 4 ? 63 : 65;
            w.visibility = precipNow < 1 ? 10 : precipNow < 4 ? 6 : 3;
        }
    } else {
        const double before = PrecipitationRate(s, lat, lon, t - 1, land);
        // Precipitation within the last hour gives codes 25 or 26 if showery and 21 otherwise.
        // Otherwise, a small spread gives 10, a sky of at most one okta gives 0, and the pressure
        // change over 3 hours picks 1, 3 or 2.
        if (before > 0.3) w.weatherCode = showerNow > 0 || feat.showers > 0.2 ? (temperature <= snowLimit ? 26 : 25) : 21;
        else if (spread < 1.0) w.weatherCode = 10;
        else if (w.totalCloud <= 1) w.weatherCode = 0;
        else if (net > 0.5) w.weatherCode = 1;
        else if (net < -0.5) w.weatherCode = 3;
        else w.weatherCode = 2;
        // Clean polar air behind the lows, haze under the highs.
        const double clear = 20 + 25 * std::min(1.0, feat.showers) - 10 * highPressure * (land ? 1.0 : 0.6);
        // Visibility starts from 20 plus up to 25 in shower air, loses up to 10 under high
        // pressure and gets ±3 of noise. It is then clamped to 6–50, except code 10, which gets 3.
        w.visibility = w.weatherCode == 10 ? 3 : RoundInt(Clamp(clear + 6 * (baseNoise - 0.5), 6, 50));
    }

    // Land sites return here, so their sea-state and current fields keep the Weather defaults.
    if (land) return w;

    // Sea state: wind sea from wind and fetch, swell from the Atlantic.
    const double windMs = w.windSpeed * MsPerKnot;
    // Fetch is found by walking upwind in 15 km steps for up to 350 km. Coastal sites start 10 km
    // out. Leaving the mask within half a degree of its west or north edge counts as open ocean
    // and keeps 350 km. Leaving it elsewhere, or reaching land, sets the fetch to the distance
    // walked.
    double fetchKm = 350;
    {
        const SeaMask& mask = SeaMask::Get();
        double la = lat, lo = lon;
        const double start = coastal ? 10 : 0;
        if (start > 0) Move(la, lo, w.windDirection, start);
        for (double d = start + 15; d <= 350; d += 15) {
            Move(la, lo, w.windDirection, 15);
            if (!SeaMask::Inside(la, lo)) {
                if (!(lo < SeaMask::West + 0.5 || la > SeaMask::North - 0.5)) fetchKm = d;
                break;
            }
            if (!mask.IsSea(la, lo)) {
                fetchKm = d;
                break;
            }
        }
    }
    double windSea = 0, windSeaPeriod = 0;
    if (windMs > 1) {
        const double fetch = fetchKm * 1000;
        // The fetch-limited height is capped by the fully developed sea. For 10 m/s over 350 km:
        // 0.0016 × 10 × √(350000 / 9.81) ≈ 3.0 m, capped at 0.0214 × 100 = 2.14 m.
        windSea = std::min(0.0016 * windMs * std::sqrt(fetch / Gravity), 0.0214 * windMs * windMs);
        // The period is capped by the same limit. For 10 m/s, the fetch term gives about 9.5 s
        // against a cap of 7.3 s, so the period is 0.85 × 7.3 ≈ 6.2 s, and never below 2 s.
        const double peak = std::min(0.286 * (windMs / Gravity) * std::cbrt(Gravity * fetch / (windMs * windMs)),
                                     7.16 * windMs / Gravity);
        windSeaPeriod = std::max(2.0, 0.85 * peak);
        windSea = std::max(windSea, 0.1);
    }
    double swellDirection = 0, swellPeriod = 0;
    const double swellFactor = SwellHeightFactor(lat, lon, basin, swellDirection, swellPeriod, s);
    // The Atlantic swell varies ±25% over a 72-hour cycle with a phase from the scenario.
    const double swellNow = s.swellBase * (1 + 0.25 * std::sin(2 * Pi * t / 72 + s.swellPhase));
    // The Mediterranean keeps a smaller swell of its own; elsewhere it comes from the Atlantic.
    const double swell = swellFactor * (basin == Basin::Mediterranean ? 0.8 + 0.6 * s.winter : swellNow);
    w.windSeaHeight = RoundInt(windSea * 10);
    w.windSeaDirection = RoundInt(w.windDirection) % 360;
    w.windSeaPeriod = RoundInt(windSeaPeriod);
    // The deep-water wavelength is 1.56 T² metres, so a 6 s period gives 56 m.
    w.windSeaLength = RoundInt(1.56 * windSeaPeriod * windSeaPeriod);
    w.swellHeight = RoundInt(swell * 10);
    w.swellDirection = RoundInt(Wrap360(swellDirection)) % 360;
    w.swellPeriod = RoundInt(swellPeriod);
    w.swellLength = RoundInt(1.56 * swellPeriod * swellPeriod);
    // The combined height is the root sum of squares of wind sea and swell, stored in tenths of a
    // metre.
    w.waveHeight = RoundInt(std::hypot(windSea, swell) * 10);

    // Passes the surface wind components in m/s, with u eastward and v northward.
    Current(s, lat, lon, t, u, v, w.currentSpeed, w.currentDirection);
    return w;
}

Weather Observed(const Scenario& s, const Weather& in, std::uint64_t key, double hours)
{
    Weather w = in;
    // Noise is keyed by station and quarter-hour slot, so the same station at the same time always
    // gets the same deviations.
    const auto slot = static_cast<std::int64_t>(std::llround(hours * 4));
    auto noise = [&](int what) { return Unit(s.seed ^ key, slot, what) - 0.5; };
    // Wind in whole knots and tens of degrees, as reported.
    w.windSpeed = std::max(0.0, std::round(in.windSpeed * (1 + 0.2 * noise(1))));
    // Calm winds (below 1 knot) get direction 0. Other directions are rounded to tens of degrees,
    // and 360 becomes 0.
    w.windDirection = w.windSpeed < 1 ? 0 : Wrap360(std::round((in.windDirection + 20 * noise(2)) / 10) * 10);
    if (w.windDirection >= 360) w.windDirection -= 360;
    w.gusts = std::max(RoundInt(w.windSpeed), RoundInt(in.gusts * (1 + 0.1 * noise(3))));
    // A station's barometer reads a little high or low, always by the same.
    w.pressure = Round1(in.pressure + 0.6 * (Unit(s.seed ^ key, 0, 4) - 0.5));
    w.airTemperature = Round1(in.airTemperature + 0.8 * noise(5));
    const double spread = std::max(0.1, in.airTemperature - in.dewPoint + 0.4 * noise(6));
    w.dewPoint = Round1(w.airTemperature - Round1(spread));
    w.waterTemperature = Round1(in.waterTemperature + 0.4 * noise(7));
    // Totals above 8, such as the 9 set for fog, are left unchanged.
    if (in.totalCloud <= 8) w.totalCloud = static_cast<int>(Clamp(in.totalCloud + std::round(1.6 * noise(8)), 0, 8));
    return w;
}

} // namespace velmar::demo
