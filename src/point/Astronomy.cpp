/*
 * Computes Sun and Moon positions, rising, setting and twilight times, the length of daylight and
 * the times of lunar phases on a day count that begins at 1 January 1600. Positions come from
 * periodic series (Sun) and mean elements with periodic terms (Moon); positions at 0 h UT are
 * cached per thread because each day's events use those of the days around it. For events, a Track
 * interpolates right ascension, declination and standard altitude through the neighbouring days'
 * midnights, a RiseSetSolver samples the altitude over the day, refines a first estimate and
 * confirms it against the sampled crossings, and RiseSetCore turns the result into seconds of the
 * day or an event code. Phases are found by lunation number and converted back to day and seconds.
 */
#include "point/Astronomy.h"

#include "data/Round.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

namespace velmar {

namespace {

// Rad converts degrees to radians; every *D helper below takes or returns degrees.
constexpr double Pi = 3.14159265358979323846;
constexpr double Rad = Pi / 180.0;
// Julian day at 0 h of day number 0; half a day below the whole count QDate uses for the same day,
// since Julian days start at noon.
constexpr double DayNumberJulianDay = 2305447.5; // JD of day 0, 0 h UT
constexpr double J2000 = 2451545.0;
constexpr int QtJulianDayOfDayZero = 2305448;     // QDate's day count at 1 January 1600
// Date-times (fractional days) are counted from this day number, so date-time 0 is day 109571.
constexpr int DayNumberOfDelphiZero = 109571;     // 1899-12-30

double SinD(double x) { return std::sin(x * Rad); }
double CosD(double x) { return std::cos(x * Rad); }
double TanD(double x) { return std::tan(x * Rad); }
// The argument is clamped because rounding can push it just past ±1, where asin and acos return
// NaN.
double AsinD(double x) { return std::asin(std::clamp(x, -1.0, 1.0)) / Rad; }
double AcosD(double x) { return std::acos(std::clamp(x, -1.0, 1.0)) / Rad; }
// Two-argument arc tangent in degrees, 0..360.
double Atan2D(double y, double x)
{
    double a = std::atan2(y, x) / Rad;
    // atan2 gives -180..180; negative angles are lifted so that right ascensions lie in 0..360.
    if (a < 0) a += 360.0;
    return a;
}


double Reduce360(double x)
{
    // A negative remainder is lifted by 360, so -30 gives 330 and 725 gives 5.
    double r = 360.0 * Frac(x / 360.0);
    if (r < 0) r += 360.0;
    return r;
}

// A day fraction reduced into 0..1.
double ReduceUnit(double m)
{
    // Values already inside -1..1 skip Frac; then -0.25 becomes 0.75 and 1.25 becomes 0.25.
    if (std::fabs(m) >= 1.0) m = Frac(m);
    if (m < 0) m += 1.0;
    return m;
}

// ---------------------------------------------------------------------------
// Sun: the Earth's heliocentric position from the VSOP87 series as Meeus
// prints them, with the J2000.0 sets. Each term is A cos(B + C tau).

struct Term {
    double A, B, C;
};

// Amplitudes are in 1e-8 radians (longitude and latitude) or 1e-8 AU (distance); the sums are
// divided by 1e8 below.
constexpr Term L0[] = {
    {175347046, 0, 0},          {3341656, 4.6692568, 6283.0758500}, {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849},  {3418, 2.8289, 3.5231},             {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},  {2343, 6.1352, 3930.2097},          {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910},   {1199, 1.1096, 1577.3435},          {990, 5.233, 5884.927},
    {902, 2.045, 26.298},       {857, 3.508, 398.149},              {780, 1.179, 5223.694},
    {753, 2.533, 5507.553},     {505, 4.583, 18849.228},            {492, 4.205, 775.523},
    {357, 2.920, 0.067},        {317, 5.849, 11790.629},            {284, 1.899, 796.298},
    {271, 0.315, 10977.079},    {243, 0.345, 5486.778},             {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},     {202, 2.458, 6069.777},             {156, 0.833, 213.299},
    {132, 3.411, 2942.463},     {126, 1.083, 20.775},               {115, 0.645, 0.980},
    {103, 0.636, 4694.003},     {102, 0.976, 15720.839},            {102, 4.267, 7.114},
    {99, 6.21, 2146.17},        {98, 0.68, 155.42},                 {86, 5.98, 161000.69},
    {85, 1.30, 6275.96},        {85, 3.67, 71430.70},               {80, 1.81, 17260.15},
};
constexpr Term L1[] = {
    {628307584999.0, 0, 0}, {206059, 2.678235, 6283.075850}, {4303, 2.6351, 12566.1517},
    {425, 1.590, 3.523},    {119, 5.796, 26.298},            {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},   {72, 1.14, 529.69},              {68, 1.87, 398.15},
    {67, 4.41, 5507.55},    {59, 2.89, 5223.69},             {56, 2.17, 155.42},
    {45, 0.40, 796.30},     {36, 0.47, 775.52},              {29, 2.65, 7.11},
    {21, 5.34, 0.98},       {19, 1.85, 5486.78},             {19, 4.97, 213.30},
    {17, 2.99, 6275.96},    {16, 0.03, 2544.31},
};
constexpr Term L2[] = {
    {8722, 1.0725, 6283.0758}, {991, 3.1416, 0}, {295, 0.437, 12566.152}, {27, 0.05, 3.52},
    {16, 5.19, 26.30},         {16, 3.69, 155.42}, {9, 0.30, 18849.23},  {9, 2.06, 77713.77},
};
constexpr Term L3[] = {{289, 5.842, 6283.076}, {21, 6.05, 12566.15}, {3, 5.20, 155.42}, {3, 3.14, 0}};
constexpr Term B0[] = {
    {280, 3.199, 84334.662}, {102, 5.422, 5507.553}, {80, 3.88, 5223.69}, {44, 3.70, 2352.87}, {32, 4.00, 1577.34},
};
constexpr Term B1[] = {
    {227778, 3.413766, 6283.075850}, {3806, 3.3706, 12566.1517}, {3620, 0, 0}, {72, 3.33, 18849.23},
    {8, 3.89, 5507.55},              {8, 1.79, 5223.69},          {6, 5.20, 2352.87},
};
constexpr Term B2[] = {{9721, 5.1519, 6283.07585}, {233, 3.1416, 0}, {134, 0.644, 12566.152}, {7, 1.07, 18849.23}};
constexpr Term B3[] = {{276, 0.595, 6283.076}, {17, 3.14, 0}, {4, 0.12, 12566.15}};
constexpr Term R0[] = {
    {100013989, 0, 0},       {1670700, 3.0984635, 6283.0758500}, {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715}, {1628, 1.1739, 5753.3849},        {1576, 2.8469, 7860.4194},
    {925, 5.453, 11506.770}, {542, 4.564, 3930.210},             {472, 3.661, 5884.927},
    {346, 0.964, 5507.553},  {329, 5.900, 5223.694},             {307, 0.299, 5573.143},
    {243, 4.273, 11790.629}, {212, 5.847, 1577.344},             {186, 5.022, 10977.079},
    {175, 3.012, 18849.228}, {110, 5.055, 5486.778},             {98, 0.89, 6069.78},
    {86, 5.69, 15720.84},    {86, 1.27, 161000.69},              {65, 0.27, 17260.15},
    {63, 0.92, 529.69},      {57, 2.01, 83996.85},               {56, 5.24, 71430.70},
    {49, 3.25, 2544.31},     {47, 2.58, 775.52},                 {45, 5.54, 9437.76},
    {43, 6.01, 6275.96},     {39, 5.36, 4694.00},                {38, 2.39, 8827.39},
    {37, 0.83, 19651.05},    {37, 4.90, 12139.55},               {36, 1.67, 12036.46},
    {35, 1.84, 2942.46},     {33, 0.24, 7084.90},                {32, 0.18, 5088.63},
    {32, 1.78, 398.15},      {28, 1.21, 6286.60},                {28, 1.90, 6279.55},
    {26, 4.59, 10447.39},
};
constexpr Term R1[] = {
    {103019, 1.107490, 6283.075850}, {1721, 1.0644, 12566.1517}, {702, 3.142, 0}, {32, 1.02, 18849.23},
    {31, 2.84, 5507.55},             {25, 1.32, 5223.69},        {18, 1.42, 1577.34}, {10, 5.91, 10977.08},
    {9, 1.42, 6275.96},              {9, 0.27, 5486.78},
};
constexpr Term R2[] = {
    {4359, 5.7846, 6283.0758}, {124, 5.579, 12566.152}, {12, 3.14, 0},
    {9, 3.63, 77713.77},       {6, 1.87, 5573.14},      {3, 5.47, 18849.23},
};

template <std::size_t N>
double Series(const Term (&terms)[N], double tau)
{
    double sum = 0;
    // tau is Julian millennia from J2000, so C is in radians per millennium.
    for (const Term& t : terms) sum += t.A * std::cos(t.B + t.C * tau);
    return sum;
}

// ---------------------------------------------------------------------------
// Moon: the periodic terms of Meeus' tables 47.A (longitude, distance) and
// 47.B (latitude) as far as they are used: multiples of D, M, M', F and the
// coefficients in 1e-6 degree and 1e-3 km.

struct LongitudeTerm {
    // Multiples of the mean elongation D, the Sun's anomaly M, the Moon's anomaly Mp and the
    // argument F; l in 1e-6 degree, r in 1e-3 km.
    signed char D, M, Mp, F;
    int l, r;
};
constexpr LongitudeTerm MoonLR[] = {
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},       {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},      {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},       {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},           {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},      {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},        {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},        {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},           {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},
    // Below 520 in longitude: only their distance terms are used.
    {1, 0, -2, 0, 0, -1739},          {0, 0, 2, -2, 0, -4421},          {0, 2, 1, 0, 0, 1165},
    {2, 0, -1, -2, 0, 8752},
};

struct LatitudeTerm {
    signed char D, M, Mp, F;
    int b;
};
constexpr LatitudeTerm MoonB[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602}, {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},  {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},  {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359}, {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828}, {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565}, {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344}, {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},   {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},   {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},    {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},    {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},  {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
};

// The ecliptic's tilt to the equator, held constant rather than varying with the date.
constexpr double Obliquity = 0.409092804; // radians, fixed

// The Moon's geocentric ecliptic longitude and latitude (degrees) and distance (km).
struct MoonEcliptic {
    double longitude, latitude, distance;
};

MoonEcliptic MoonEclipticAt(double jd)
{
    // T is Julian centuries from J2000; each mean angle is a polynomial in it, reduced to 0..360.
    const double T = (jd - J2000) / 36525.0;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double Lp = Reduce360(218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841.0 - T4 / 65194000.0);
    const double D = Reduce360(297.8502042 + 445267.1115168 * T - 0.0016300 * T2 + T3 / 545868.0 - T4 / 113065000.0);
    const double M = Reduce360(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0);
    const double Mp = Reduce360(134.9634114 + 477198.8676313 * T + 0.0089970 * T2 + T3 / 69699.0 - T4 / 14712000.0);
    const double F = Reduce360(93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000.0 + T4 / 863310000.0);
    const double A1 = Reduce360(119.75 + 131.849 * T);
    const double A2 = Reduce360(53.09 + 479264.290 * T);
    const double A3 = Reduce360(313.45 + 481266.484 * T);
    // E scales terms that contain M: once for ±1 M, squared for ±2 M (factor below).
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;
    const double E2 = E * E;
    auto factor = [&](int m) { return m == 0 ? 1.0 : (std::abs(m) == 1 ? E : E2); };

    double sl = 0, sr = 0, sb = 0;
    for (const LongitudeTerm& t : MoonLR) {
        const double arg = (t.D * D + t.M * M + t.Mp * Mp + t.F * F) * Rad;
        const double e = factor(t.M);
        // Terms with l = 0 add nothing here and count only for the distance.
        sl += t.l * e * std::sin(arg);
        sr += t.r * e * std::cos(arg);
    }
    for (const LatitudeTerm& t : MoonB) {
        const double arg = (t.D * D + t.M * M + t.Mp * Mp + t.F * F) * Rad;
        sb += t.b * factor(t.M) * std::sin(arg);
    }
    // Additive longitude and latitude terms that fall outside the D, M, Mp, F tables.
    sl += 3958 * SinD(A1) + 1962 * SinD(Lp - F) + 318 * SinD(A2);
    sb += -2235 * SinD(Lp) + 382 * SinD(A3) + 175 * SinD(A1 - F) + 175 * SinD(A1 + F) + 127 * SinD(Lp - Mp) -
          115 * SinD(Lp + Mp);
    // The longitude is left unreduced; it only enters sines and cosines. The distance is the mean
    // value plus the summed metres.
    return {Lp + sl / 1e6, sb / 1e6, 385000.56 + sr / 1000.0};
}

// ---------------------------------------------------------------------------
// Rising and setting.

// The body's track around the day: right ascension, declination and the
// standard altitude at 0 h UT of three days (day - 1 .. day + 1) or five
// (day - 2 .. day + 2), interpolated by the polynomial through them. Through
// three points that is Meeus' formula 3.3; the Moon's declination turns too
// fast for it (up to 0.02 degrees off within the day) and takes five.
struct Track {
    // 3 or 5 nodes at day offsets -count/2..count/2, so m = 0 is 0 h of the event day and m = 1 is
    // 0 h of the next.
    int count = 3;
    std::array<double, 5> alpha{}, delta{}, h0{};

    Track(const EquatorialPosition* p, const double* altitudes, int n) : count(n)
    {
        for (int k = 0; k < n; ++k) {
            alpha[k] = p[k].rightAscension;
            delta[k] = p[k].declination;
            h0[k] = altitudes[k];
        }
        // Right ascension grows through 360: each value against the one
        // before it as already adjusted.
        for (int k = 1; k < n; ++k)
            if (alpha[k] < alpha[k - 1]) alpha[k] += 360.0 * std::ceil((alpha[k - 1] - alpha[k]) / 360.0);
        // Prepare must run after alpha is unwrapped; changing the arrays later leaves the Newton
        // forms stale.
        Prepare();
    }
    // The value at the node of the event day itself.
    double Middle(const std::array<double, 5>& y) const { return y[count / 2]; }
    double Alpha(double m) const { return At(alphaNewton_, m); }
    double Delta(double m) const { return At(deltaNewton_, m); }
    double H0(double m) const { return At(h0Newton_, m); }

    // Prepared once: the Newton form of each polynomial.
    void Prepare()
    {
        Differences(alpha, alphaNewton_);
        Differences(delta, deltaNewton_);
        Differences(h0, h0Newton_);
    }

private:
    double Node(int k) const { return k - count / 2; }
    void Differences(const std::array<double, 5>& y, std::array<double, 5>& c) const
    {
        // Divided differences in place: afterwards c[k] is the coefficient of the k-th Newton term
        // over nodes Node(0)..Node(k).
        c = y;
        for (int j = 1; j < count; ++j)
            for (int k = count - 1; k >= j; --k) c[k] = (c[k] - c[k - 1]) / (Node(k) - Node(k - j));
    }
    double At(const std::array<double, 5>& c, double m) const
    {
        // Horner's scheme on the Newton form, from the highest coefficient down.
        double v = c[count - 1];
        for (int k = count - 2; k >= 0; --k) v = v * (m - Node(k)) + c[k];
        return v;
    }
    std::array<double, 5> alphaNewton_{}, deltaNewton_{}, h0Newton_{};
};

struct RiseSetResult {
    EventTimes events;
    // The refined day fractions of the events (NaN when there is none): the
    // length of daylight needs them when an event falls just off the day.
    double mRise = std::numeric_limits<double>::quiet_NaN();
    double mSet = std::numeric_limits<double>::quiet_NaN();
    // The refined first estimates, not bound to the day.
    double rawRise = std::numeric_limits<double>::quiet_NaN();
    double rawSet = std::numeric_limits<double>::quiet_NaN();
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class RiseSetSolver {
public:
    RiseSetSolver(const Track& track, double theta0, double latitude, double longitude)
        : track_(track), theta0_(theta0), sinPhi_(SinD(latitude)), cosPhi_(CosD(latitude)),
          longitude_(longitude)
    {
    }

    // Altitude minus h0 (degrees) at day fraction m, and the local hour angle.
    double Excess(double m, double* hourAngle = nullptr) const
    {
        // Sidereal time at fraction m of the day, advancing 360.985647° per day from the value at
        // 0 h.
        const double theta = 360.0 * Frac((theta0_ + 360.985647 * m) / 360.0);
        const double alpha = track_.Alpha(m);
        const double delta = track_.Delta(m);
        // Longitude is added, so east counts positive.
        const double H = theta + longitude_ - alpha;
        if (hourAngle) *hourAngle = H;
        const double h = AsinD(sinPhi_ * SinD(delta) + cosPhi_ * CosD(delta) * CosD(H));
        return h - track_.H0(m);
    }

    // Refines a first estimate (Meeus 15, at most five passes); NaN when a
    // step stops being finite (a body that only grazes the altitude).
    double Refine(double m) const
    {
        // e4 and m4 hold the fourth pass for use in the fifth.
        double e4 = 0, m4 = m;
        for (int pass = 1; pass <= 5; ++pass) {
            double H = 0;
            const double e = Excess(m, &H);
            // The derivative of the altitude with respect to m; near zero (the body barely
            // touching h0) a Newton step is meaningless.
            const double denominator = 360.0 * CosD(track_.Delta(m)) * cosPhi_ * SinD(H);
            if (!(std::fabs(denominator) > 1e-9)) return NaN;
            const double dm = e / denominator;
            if (!std::isfinite(dm)) return NaN;
            m += dm;
            // 0.0005 day is about 43 seconds.
            if (std::fabs(dm) < 0.0005) return m;
            if (pass == 4) {
                e4 = e;
                m4 = m;
            } else if (pass == 5) {
                // After five passes without settling, the result is built from the fourth pass's
                // excess and estimate together with the fifth's.
                if (e == 0) return m4;
                const double last = m4 + e4 / e * (m4 - m);
                return std::isfinite(last) ? last : NaN;
            }
        }
        return m;
    }

    // The altitude curve over the day in steps: where it crosses h0 upwards
    // (rising) and downwards (setting). The refinement alone misses what the
    // test at 0 h cannot see: a Moon that is circumpolar for part of the day,
    // the first and last days of polar day, an event that falls on the
    // neighbouring day. A curve that turns close to h0 between two steps is
    // followed to its turning point, so that a short dip below (or rise
    // above) the altitude is not lost.
    static constexpr int Steps = 24;
    void Scan()
    {
        count_ = 0;
        // Hourly samples, 25 points from 0 h to 24 h inclusive.
        for (int i = 0; i <= Steps; ++i) Add(static_cast<double>(i) / Steps);
        const int n = count_;
        for (int i = 0; i < n; ++i) {
            const double v = f_[i];
            // At the two ends the missing neighbour is NaN, whose comparisons are false, so an end
            // point can count as a turning point.
            const double left = i > 0 ? f_[i - 1] : NaN;
            const double right = i + 1 < n ? f_[i + 1] : NaN;
            // Turning towards h0: a low point above it or a high point below.
            const bool low = v >= 0 && !(left < v) && !(right < v);
            const bool high = v < 0 && !(left > v) && !(right > v);
            // Turning points farther than 1° from h0 are skipped: the hourly samples cannot miss a
            // crossing there.
            if (!(low || high) || std::fabs(v) > 1.0) continue;
            // The search is kept within one step either side and inside the day.
            const double a = std::max(0.0, m_[i] - 1.0 / Steps), b = std::min(1.0, m_[i] + 1.0 / Steps);
            const double turn = Turn(a, b, low);
            const double ft = Excess(turn);
            // Only a turning point on the other side of h0 is added; it creates the two crossings
            // the hourly samples passed over.
            if ((ft >= 0) != (v >= 0)) Add(turn, ft);
        }
        // Keep the points in time order.
        for (int i = n; i < count_; ++i)
            for (int j = i; j > 0 && m_[j - 1] > m_[j]; --j) {
                // Added turning points are sorted into place (insertion sort); the first n were
                // already in order.
                std::swap(m_[j - 1], m_[j]);
                std::swap(f_[j - 1], f_[j]);
            }
    }
    // true also when there are no samples; Scan always adds 25.
    bool AllAbove() const
    {
        for (int i = 0; i < count_; ++i)
            if (f_[i] < 0) return false;
        return true;
    }
    bool AllBelow() const
    {
        for (int i = 0; i < count_; ++i)
            if (f_[i] >= 0) return false;
        return true;
    }

    // The event on the day: the refined estimate when it lies on a crossing
    // of the right direction, else the first such crossing; NaN for none.
    double Event(double estimate, bool rising) const
    {
        int first = -1;
        // Adjacent samples that change sign in the wanted direction form a crossing.
        for (int i = 0; i + 1 < count_; ++i) {
            const bool up = f_[i] < 0 && f_[i + 1] >= 0;
            const bool down = f_[i] >= 0 && f_[i + 1] < 0;
            if (rising ? !up : !down) continue;
            if (first < 0) first = i;
            // The estimate belongs to this crossing when it lies within it
            // (with a step's margin for the interpolation at its ends).
            if (std::isfinite(estimate) && estimate >= 0 && estimate < 1 && estimate >= m_[i] - 1.0 / Steps &&
                estimate <= m_[i + 1] + 1.0 / Steps && std::fabs(Excess(estimate)) < 0.01 &&
                (Excess(estimate + 1e-4) > Excess(estimate - 1e-4)) == rising)
                return estimate;
        }
        // No confirmed estimate: the first crossing of the right direction is solved directly.
        return first < 0 ? NaN : Root(first);
    }

private:
    void Add(double m, double f)
    {
        // Past the capacity of 50 points further points are dropped silently; 25 samples plus at
        // most 25 turning points fit.
        if (count_ < static_cast<int>(m_.size())) {
            m_[count_] = m;
            f_[count_] = f;
            ++count_;
        }
    }
    void Add(double m) { Add(m, Excess(m)); }

    // The lowest (or highest) point of the curve in a..b, golden section.
    double Turn(double a, double b, bool lowest) const
    {
        // The golden-section ratio: each pass keeps 61.8 % of the interval and reuses one of the
        // two inner values.
        constexpr double g = 0.6180339887498949;
        double c = b - g * (b - a), d = a + g * (b - a);
        double fc = Excess(c), fd = Excess(d);
        for (int n = 0; n < 40 && b - a > 1e-6; ++n) {
            if (lowest ? fc < fd : fc > fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - g * (b - a);
                fc = Excess(c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + g * (b - a);
                fd = Excess(d);
            }
        }
        // The midpoint of the final interval, at most 1e-6 day wide unless 40 passes ran out
        // first.
        return (a + b) / 2;
    }

    // The crossing between points i and i + 1, to a fraction of a second
    // (regula falsi, Illinois variant).
    double Root(int i) const
    {
        double a = m_[i], b = m_[i + 1];
        double fa = f_[i], fb = f_[i + 1];
        int side = 0;
        // 2e-6 day is about 0.17 seconds.
        for (int n = 0; n < 60 && b - a > 2e-6; ++n) {
            const double denominator = fb - fa;
            double c = denominator != 0 ? b - fb * (b - a) / denominator : (a + b) / 2;
            if (!(c > a && c < b)) c = (a + b) / 2;
            const double fc = Excess(c);
            if ((fc >= 0) == (fb >= 0)) {
                b = c;
                fb = fc;
                // When the same end is moved twice running, the other end's value is halved so
                // that it moves too (Illinois).
                if (side == -1) fa /= 2;
                side = -1;
            } else {
                a = c;
                fa = fc;
                if (side == 1) fb /= 2;
                side = 1;
            }
        }
        // The end with the smaller excess, i.e. the one closer to the crossing.
        return std::fabs(fa) < std::fabs(fb) ? a : b;
    }

    const Track& track_;
    double theta0_, sinPhi_, cosPhi_, longitude_;
    std::array<double, 2 * Steps + 2> m_{}, f_{};
    int count_ = 0;
};

int DaySecondsOf(double m)
{
    // Seconds are truncated: m = 0.5 gives 43200, and m just under 1 gives 86399.
    int seconds = static_cast<int>(std::trunc(ReduceUnit(m) * 86400.0));
    if (seconds < 0) seconds += 86400;
    if (seconds >= 86400) seconds -= 86400;
    return seconds;
}

RiseSetResult RiseSetCore(int day, const Track& track, double latitude, double longitude)
{
    RiseSetResult result;
    // The first estimate uses only the values at the event day's 0 h.
    const double alpha2 = track.Middle(track.alpha), delta2 = track.Middle(track.delta), h0 = track.Middle(track.h0);
    const double theta0 = GreenwichSiderealTime(day, 0);
    RiseSetSolver solver(track, theta0, latitude, longitude);
    solver.Scan();

    // The cosine of the hour angle at which the body stands at h0 at its day-0 declination; beyond
    // ±1 it never reaches h0 at that declination.
    const double numerator = SinD(h0) - SinD(latitude) * SinD(delta2);
    const double denominator = CosD(latitude) * CosD(delta2);
    // At a pole the denominator vanishes: the body is then simply above or below.
    const double cosH0 = std::fabs(denominator) > 1e-12 ? numerator / denominator : (numerator > 0 ? 2.0 : -2.0);
    double m1 = NaN, m2 = NaN;
    if (cosH0 > -1.0 && cosH0 < 1.0) {
        const double H0 = AcosD(cosH0);
        // Transit estimate as a day fraction; rising and setting lie H0/360 before and after it.
        const double m0 = ReduceUnit((alpha2 - longitude - theta0) / 360.0);
        m1 = solver.Refine(ReduceUnit(m0 - H0 / 360.0));
        m2 = solver.Refine(ReduceUnit(m0 + H0 / 360.0));
    }
    // Above or below all day, as the curve shows (the test at 0 h alone is
    // wrong for a Moon whose declination moves it across the limit).
    if (solver.AllBelow() || solver.AllAbove()) {
        // The sampled curve decides, even when a first estimate was found; with no estimate but
        // with crossings, Event falls back to solving the crossing.
        const int code = solver.AllBelow() ? EventNeverUp : EventNeverDown;
        result.events = {code, code};
        return result;
    }
    // Unrefined by the scan and not bound to the day: DaylightSeconds uses them when one event
    // lies on a neighbouring day.
    result.rawRise = m1;
    result.rawSet = m2;
    result.mRise = solver.Event(m1, true);
    result.mSet = solver.Event(m2, false);
    // EventNone for a missing rise or set; the other may still be present.
    result.events = {std::isfinite(result.mRise) ? DaySecondsOf(result.mRise) : EventNone,
                     std::isfinite(result.mSet) ? DaySecondsOf(result.mSet) : EventNone};
    return result;
}

// Events need the midnight positions of the day before and after.
bool NeighboursValid(int day) { return IsValidDayNumber(day - 1) && IsValidDayNumber(day + 1); }

EquatorialPosition SunAtMidnight(int day);

RiseSetResult SunRiseSet(int day, double h0, double longitude, double latitude)
{
    if (!NeighboursValid(day)) return {{EventOutOfRange, EventOutOfRange}};
    // Cached midnight positions, so consecutive days reuse the Sun's places.
    const EquatorialPosition p[3] = {SunAtMidnight(day - 1), SunAtMidnight(day), SunAtMidnight(day + 1)};
    // The Sun's standard altitude is the same on all three days.
    const double h[3] = {h0, h0, h0};
    return RiseSetCore(day, Track(p, h, 3), latitude, longitude);
}

// Mean phase and corrections of one phase (Meeus chapter 49, first edition).
double PhaseTime(double k, int phase)
{
    // k is a lunation count whose fractional part selects the phase; T is centuries from it.
    const double T = k / 1236.85;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    double jde = 2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.000000150 * T3 + 0.00000000073 * T4;
    const double M = Reduce360(2.5534 + 29.1053569 * k - 0.0000218 * T2 - 0.00000011 * T3);
    const double Mp = Reduce360(201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4);
    const double F = Reduce360(160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
    const double Om = Reduce360(124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3);
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;

    // Phases 0 and 2 (new, as isNew names it, and the other) share the same terms with slightly
    // different coefficients.
    if (phase == 0 || phase == 2) {
        const bool isNew = phase == 0;
        jde += (isNew ? -0.40720 : -0.40614) * SinD(Mp) + (isNew ? 0.17241 : 0.17302) * E * SinD(M) +
               (isNew ? 0.01608 : 0.01614) * SinD(2 * Mp) + (isNew ? 0.01039 : 0.01043) * SinD(2 * F) +
               (isNew ? 0.00739 : 0.00734) * E * SinD(Mp - M) + (isNew ? -0.00514 : -0.00515) * E * SinD(Mp + M) +
               (isNew ? 0.00208 : 0.00209) * E * E * SinD(2 * M) - 0.00111 * SinD(Mp - 2 * F) -
               0.00057 * SinD(Mp + 2 * F) + 0.00056 * E * SinD(2 * Mp + M) - 0.00042 * SinD(3 * Mp) +
               0.00042 * E * SinD(M + 2 * F) + 0.00038 * E * SinD(M - 2 * F) - 0.00024 * E * SinD(2 * Mp - M) -
               0.00017 * SinD(Om) - 0.00007 * SinD(Mp + 2 * M);
    } else {
        jde += -0.62801 * SinD(Mp) + 0.17172 * E * SinD(M) + 0.00862 * SinD(2 * Mp) + 0.00804 * SinD(2 * F) +
               0.00454 * E * SinD(Mp - M) - 0.01183 * E * SinD(Mp + M) + 0.00204 * E * E * SinD(2 * M) -
               0.00180 * SinD(Mp - 2 * F) - 0.00070 * SinD(Mp + 2 * F) + 0.00027 * E * SinD(2 * Mp + M) -
               0.00040 * SinD(3 * Mp) + 0.00032 * E * SinD(M + 2 * F) + 0.00032 * E * SinD(M - 2 * F) -
               0.00034 * E * SinD(2 * Mp - M) - 0.00017 * SinD(Om) - 0.00028 * E * E * SinD(Mp + 2 * M) -
               0.00005 * SinD(Mp - M - 2 * F);
        // The quarter correction W is added for phase 1 and subtracted for phase 3.
        const double W = 0.00306 - 0.00038 * E * CosD(M) + 0.00026 * CosD(Mp) - 0.00002 * CosD(Mp - M) +
                         0.00002 * CosD(Mp + M) + 0.00002 * CosD(2 * F);
        jde += phase == 1 ? W : -W;
    }

    // Fourteen small additional corrections, each amplitude times the sine of its own argument
    // below.
    static constexpr double c[14] = {0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
                                     0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023};
    const double A[14] = {299.77 + 0.107408 * k - 0.009173 * T2,
                          251.88 + 0.016321 * k,
                          251.83 + 26.651886 * k,
                          349.42 + 36.412478 * k,
                          84.66 + 18.206239 * k,
                          141.74 + 53.303771 * k,
                          207.14 + 2.453732 * k,
                          154.84 + 7.306860 * k,
                          34.52 + 27.261239 * k,
                          207.19 + 0.121824 * k,
                          291.34 + 1.844379 * k,
                          161.72 + 24.198154 * k,
                          239.56 + 25.513099 * k,
                          331.55 + 3.592518 * k};
    for (int i = 0; i < 14; ++i) jde += c[i] * SinD(Reduce360(A[i]));
    return jde;
}

} // namespace

// ---------------------------------------------------------------------------
// Days and times

bool IsValidDayNumber(int day) { return day >= 0 && day <= LastDayNumber; }

// Seconds must lie within one day, 0..86399.
bool IsValidDateTimePair(int day, int seconds) { return IsValidDayNumber(day) && seconds >= 0 && seconds <= 86399; }

// Example: day 0 at 43200 s is 2305448.0.
double JulianDay(int day, int seconds) { return day + DayNumberJulianDay + seconds / 86400.0; }

int DayNumberOfDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid()) return -1;
    // Outside day numbers 0..LastDayNumber the result is -1, as for an invalid date.
    const qint64 d = date.toJulianDay() - QtJulianDayOfDayZero;
    return d >= 0 && d <= LastDayNumber ? static_cast<int>(d) : -1;
}

CalendarDate DateOfDayNumber(int day)
{
    // No range check; the caller passes a valid day number.
    const QDate date = QDate::fromJulianDay(static_cast<qint64>(day) + QtJulianDayOfDayZero);
    return {date.year(), date.month(), date.day()};
}

DayAndSeconds SplitDateTime(double dateTime)
{
    // Non-finite or absurdly large values give the empty result.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > 1e7) return {};
    double whole = std::floor(dateTime);
    // Rounding to the nearest second can reach 86400; that carries into the next day, so 0.9999999
    // becomes the next day at 0 s.
    double seconds = std::round((dateTime - whole) * 86400.0);
    if (seconds >= 86400) {
        whole += 1;
        seconds -= 86400;
    }
    // Example: date-time 1.5 is day 109572 at 43200 s.
    const double day = whole + DayNumberOfDelphiZero;
    if (day < 0 || day > LastDayNumber) return {};
    return {static_cast<int>(day), static_cast<int>(seconds)};
}

// The inverse of SplitDateTime: day 109571 at 0 s is date-time 0.
double DateTimeOf(int day, int seconds) { return day - DayNumberOfDelphiZero + seconds / 86400.0; }

// ---------------------------------------------------------------------------
// Positions

double GreenwichSiderealTime(int day, int seconds)
{
    // Mean sidereal time at Greenwich in degrees from days and centuries since J2000.
    const double d = JulianDay(day, seconds) - J2000;
    const double T = d / 36525.0;
    return Reduce360(280.46061837 + 360.98564736629 * d + 0.000387933 * T * T - T * T * T / 38710000.0);
}

SunRectangularPosition SunRectangular(int day, int seconds)
{
    if (!IsValidDateTimePair(day, seconds)) return {};
    // tau is in Julian millennia, matching the series' frequencies.
    const double tau = (JulianDay(day, seconds) - J2000) / 365250.0;
    const double tau2 = tau * tau, tau3 = tau2 * tau;
    // Each series is multiplied by the matching power of tau; dividing by 1e8 gives radians (L, B)
    // and AU (R).
    const double L = (Series(L0, tau) + Series(L1, tau) * tau + Series(L2, tau) * tau2 + Series(L3, tau) * tau3) / 1e8;
    const double B = (Series(B0, tau) + Series(B1, tau) * tau + Series(B2, tau) * tau2 + Series(B3, tau) * tau3) / 1e8;
    const double R = (Series(R0, tau) + Series(R1, tau) * tau + Series(R2, tau) * tau2) / 1e8;
    // The heliocentric Earth longitude turned by half a circle and the latitude negated give the
    // Sun as seen from the Earth.
    double theta = std::fmod(L + Pi, 2 * Pi);
    if (theta < 0) theta += 2 * Pi;
    const double beta = -B;
    const double cb = std::cos(beta), sb = std::sin(beta), ct = std::cos(theta), st = std::sin(theta);
    SunRectangularPosition p;
    // Fixed coefficients turn the geocentric ecliptic direction into equatorial rectangular
    // coordinates, scaled by R.
    p.X = R * cb * ct + 0.000000440360 * R * cb * st - 0.000000190919 * R * sb;
    p.Y = -0.000000479966 * R * cb * ct + 0.917482137087 * R * cb * st - 0.397776982902 * R * sb;
    p.Z = 0.397776982902 * R * cb * st + 0.917482137087 * R * sb;
    p.R = R;
    p.Theta = theta / Rad;
    p.Beta = beta / Rad;
    return p;
}

EquatorialPosition SunEquatorial(int day, int seconds)
{
    const SunRectangularPosition s = SunRectangular(day, seconds);
    // An R of -99 is taken as no position, and the empty position is returned.
    if (s.R == -99) return {};
    const double alpha0 = Atan2D(s.Y, s.X);
    const double delta0 = AsinD(s.Z / s.R);
    // Precession from J2000.0 to the date (Meeus 21.3, 21.4): sidereal time is
    // of the date, so the Sun must be too, or every event comes early by
    // some 3 s per year after 2000.
    const double t = (JulianDay(day, seconds) - J2000) / 36525.0;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) / 3600.0;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) / 3600.0;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) / 3600.0;
    const double A = CosD(delta0) * SinD(alpha0 + zeta);
    const double B = CosD(theta) * CosD(delta0) * CosD(alpha0 + zeta) - SinD(theta) * SinD(delta0);
    const double C = SinD(theta) * CosD(delta0) * CosD(alpha0 + zeta) + CosD(theta) * SinD(delta0);
    return {Reduce360(Atan2D(A, B) + z), AsinD(C)};
}

namespace {
// The Moon's place without its illumination (which needs the Sun).
MoonPosition MoonPlace(int day, int seconds)
{
    MoonPosition p;
    const MoonEcliptic m = MoonEclipticAt(JulianDay(day, seconds));
    // Horizontal parallax from the Earth's radius in km over the Moon's distance.
    p.parallax = AsinD(6378.14 / m.distance);
    // The apparent diameter in degrees, inversely proportional to the distance.
    p.diameter = 2.0 * 358473400.0 / m.distance / 3600.0;
    const double se = std::sin(Obliquity), ce = std::cos(Obliquity);
    // Ecliptic to equatorial coordinates with the fixed obliquity.
    p.rightAscension = Atan2D(SinD(m.longitude) * ce - TanD(m.latitude) * se, CosD(m.longitude));
    p.declination = AsinD(SinD(m.latitude) * ce + CosD(m.latitude) * se * SinD(m.longitude));
    return p;
}

// The places at 0 h UT that the events of a run of days share (a day's
// events use those of the days around it): the last few, per thread.
template <class T>
class MidnightCache {
public:
    template <class Compute>
    T Get(int day, Compute compute)
    {
        // A linear search over eight entries; the -1 markers never match a valid day number.
        for (int i = 0; i < Size; ++i)
            if (days_[i] == day) return values_[i];
        // On a miss the oldest entry is overwritten in turn.
        const T value = compute(day);
        days_[next_] = day;
        values_[next_] = value;
        next_ = (next_ + 1) % Size;
        return value;
    }

private:
    static constexpr int Size = 8;
    int days_[Size] = {-1, -1, -1, -1, -1, -1, -1, -1};
    T values_[Size]{};
    int next_ = 0;
};

EquatorialPosition SunAtMidnight(int day)
{
    // thread_local: each thread keeps its own cache, so none is shared between threads.
    thread_local MidnightCache<EquatorialPosition> cache;
    return cache.Get(day, [](int d) { return SunEquatorial(d, 0); });
}

MoonPosition MoonAtMidnight(int day)
{
    thread_local MidnightCache<MoonPosition> cache;
    return cache.Get(day, [](int d) { return MoonPlace(d, 0); });
}
} // namespace

MoonPosition MoonEquatorial(int day, int seconds)
{
    if (!IsValidDateTimePair(day, seconds)) return {};
    // Midnight values come from the caches; other times are computed each call.
    MoonPosition p = seconds == 0 ? MoonAtMidnight(day) : MoonPlace(day, seconds);
    const EquatorialPosition sun = seconds == 0 ? SunAtMidnight(day) : SunEquatorial(day, seconds);
    const double cosPsi = SinD(sun.declination) * SinD(p.declination) +
                          CosD(sun.declination) * CosD(p.declination) * CosD(sun.rightAscension - p.rightAscension);
    // The illuminated fraction from the Sun-Moon angle: 90° gives 0.5, 180° gives 1.
    const double k = (1.0 - std::clamp(cosPsi, -1.0, 1.0)) / 2.0;
    const double psi = AcosD(cosPsi);
    double e = p.rightAscension - sun.rightAscension;
    if (e < 0) e += 360.0;
    // The sign marks the half of the cycle: when the Moon's right ascension is 180..360° past the
    // Sun's, illumination and elongation are negative.
    const bool waning = e >= 180.0;
    p.illumination = waning ? -k : k;
    p.elongation = waning ? -psi : psi;
    return p;
}

double MoonIllumination(int day, int seconds) { return MoonEquatorial(day, seconds).illumination; }

// ---------------------------------------------------------------------------
// Events

EventTimes RiseTransitSet(int day, const std::array<EquatorialPosition, 3>& positions, double h0, double latitude,
                          double longitude)
{
    // Unlike the Sun and Moon functions, the three positions come from the caller.
    const double h[3] = {h0, h0, h0};
    return RiseSetCore(day, Track(positions.data(), h, 3), latitude, longitude).events;
}

EventTimes SunEvents(int day, double longitude, double latitude)
{
    // The standard altitude of the Sun's upper limb at rising and setting.
    return SunRiseSet(day, -0.8333, longitude, latitude).events;
}

EventTimes TwilightEvents(int day, int kind, double longitude, double latitude)
{
    // Kind 0 is -6°, kind 1 -12°, any other kind -18°.
    const double h0 = kind == 0 ? -6.0 : kind == 1 ? -12.0 : -18.0;
    return SunRiseSet(day, h0, longitude, latitude).events;
}

EventTimes MoonEvents(int day, double longitude, double latitude)
{
    if (!NeighboursValid(day)) return {EventOutOfRange, EventOutOfRange};
    // Five days where they exist (see Track), and the standard altitude
    // 0.7275 parallax - 0.5667 with the parallax of each of them: it moves
    // by up to 0.01 degrees in a day.
    const int n = IsValidDayNumber(day - 2) && IsValidDayNumber(day + 2) ? 5 : 3;
    // With five days the positions run from day - 2; with three from day - 1 (n / 2 is 2 or 1).
    EquatorialPosition p[5];
    double h[5];
    for (int k = 0; k < n; ++k) {
        const MoonPosition m = MoonAtMidnight(day - n / 2 + k);
        p[k] = {m.rightAscension, m.declination};
        // Each day gets its own standard altitude from its own parallax.
        h[k] = 0.7275 * m.parallax - 0.5667;
    }
    return RiseSetCore(day, Track(p, h, n), latitude, longitude).events;
}

int DaylightSeconds(int day, double longitude, double latitude)
{
    const RiseSetResult r = SunRiseSet(day, -0.8333, longitude, latitude);
    const int rise = r.events.rise, set = r.events.set;
    // Sun up all day counts as a full 86400 s; never up or out of range as 0.
    if (rise == EventNeverDown) return 86400;
    if (rise == EventNeverUp || rise == EventOutOfRange) return 0;
    long long seconds;
    // Example: rise 21600 and set 64800 give 43200 s.
    if (rise >= 0 && set >= 0) {
        seconds = set - rise;
    } else if (std::isfinite(r.rawRise) && std::isfinite(r.rawSet)) {
        // One of the pair lies on a neighbouring day: the length of the
        // daylight between them still holds.
        seconds = static_cast<long long>(std::trunc((r.rawSet - r.rawRise) * 86400.0));
    } else if (rise < 0) {
        // Only a setting on the day: daylight is counted from midnight to it.
        seconds = set < 0 ? 0 : set;
    } else {
        // Only a rising: daylight is counted from it to midnight.
        seconds = 86400 - rise;
    }
    while (seconds < 0) seconds += 86400;
    while (seconds > 86399) seconds -= 86400;
    // The loops before this kept the value in 0..86399.
    return static_cast<int>(seconds);
}

// ---------------------------------------------------------------------------
// Phases

std::array<double, 4> LunationPhases(double k)
{
    // The phase of each value follows from its offset from k.
    return {PhaseTime(k, 0), PhaseTime(k + 0.25, 1), PhaseTime(k + 0.5, 2), PhaseTime(k + 0.75, 3)};
}

PhaseEvent PhaseEventOf(double jde)
{
    if (!std::isfinite(jde)) return {};
    // Whole days from day 0; a time before it is out of range, not day 0.
    const double d = std::floor(jde - DayNumberJulianDay);
    if (d < 0 || d > LastDayNumber) return {};
    // Adding half a day moves the noon-based fraction to midnight: a jde ending in .0 gives 43200
    // s.
    int seconds = static_cast<int>(std::trunc((Frac(jde) + 0.5) * 86400.0));
    if (seconds > 86399) seconds -= 86400;
    return {static_cast<int>(d), seconds};
}

std::array<PhaseEvent, 2> PhasesInMonth(int day, int kind)
{
    std::array<PhaseEvent, 2> results{};
    if (!IsValidDayNumber(day) || kind < 0 || kind > 3) return results;
    const CalendarDate date = DateOfDayNumber(day);
    // Roughly the lunation number at the start of the year, 12.3685 lunations per year; for 2000
    // this gives trunc(-0.618) = 0.
    int k0 = static_cast<int>(std::trunc((date.year - 0.05 - 2000) * 12.3685));
    // Steps back one when k0 begins after the start of the year.
    if (date.year < k0 / 12.3685 + 2000) --k0;
    int found = 0;
    // Three lunations from the month's estimate, keeping at most two events that fall in the same
    // month and year: for March 2000, k = 2, 3 and 4 are tried.
    for (int j = 0; j < 3 && found < 2; ++j) {
        const PhaseEvent e = PhaseEventOf(LunationPhases(k0 + date.month - 1 + j)[kind]);
        if (e.day < 0) continue;
        const CalendarDate d = DateOfDayNumber(e.day);
        if (d.month == date.month && d.year == date.year) results[found++] = e;
    }
    return results;
}

PhaseEvent NextPhase(int day, int kind, bool next)
{
    if (!IsValidDayNumber(day) || kind < 0 || kind > 3) return {};
    const CalendarDate date = DateOfDayNumber(day);
    // A rough lunation count from the date, only a starting point.
    const double estimate = (date.year + date.month / 12.0 + date.day / 365.25 - 2000) * 12.3685 - 0.5;
    // 0 h of the given day as a Julian day.
    const double jd0 = day + DayNumberJulianDay;
    // The estimate is only near: step back while the phase before is still
    // on the wanted side, then forward to the first one past the day's start
    // (next) or the last one before it (previous).
    auto at = [kind](double k) { return LunationPhases(k)[kind]; };
    // One lunation below the rounded estimate, so the search starts at or before the wanted phase.
    double k = RoundHalfEven(estimate) - 1;
    // Steps back at most 60 lunations until the phase lies at or before the day's start.
    for (int step = 0; step < 60 && at(k) > jd0; ++step) k -= 1;
    for (int step = 0; step < 60; ++step) {
        const double jde = at(k), following = at(k + 1);
        // next: the first phase after the day's start. Previous: the last one before it, whose
        // successor is at or after the start.
        if (next && jde > jd0) return PhaseEventOf(jde);
        if (!next && jde < jd0 && following >= jd0) return PhaseEventOf(jde);
        k += 1;
    }
    // No phase found within 60 steps gives the empty event.
    return {};
}

} // namespace velmar
