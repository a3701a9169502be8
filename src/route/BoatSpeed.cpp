/*
 * Works out the vessel's speed in knots. HullSpeed takes the top speed from the settings and the
 * edition. WindAngle folds the wind against the course, and BoatSpeed picks a formula by that
 * angle band and caps the result at the hull speed. The two vector helpers turn wind between
 * speed/direction and east/north components, and each undoes the other.
 */
#include "route/BoatSpeed.h"

#include "data/Round.h"

#include <algorithm>
#include <cmath>

namespace velmar {

namespace {
bool MotorEdition(EditionKind e) { return e == EditionKind::Ostrevan || e == EditionKind::Quessel; }
} // namespace

bool IsSailingYacht(const Settings& settings, EditionKind edition)
{
    return settings.Schiffstyp && !MotorEdition(edition);
}

double HullSpeed(const Settings& settings, EditionKind edition)
{
    // In the motor editions Class is the speed itself: Class 14 gives 14 kt, and Class 0 gives 10
    // kt.
    if (MotorEdition(edition)) return settings.Class < 1 ? 10.0 : double(settings.Class);
    if (!settings.Schiffstyp) return settings.Class < 1 ? 3.0 : double(settings.Class);
    static const double byClass[] = {5.7, 6.9, 7.7, 8.5, 9.2, 9.6, 10.5, 11.8};
    // A class out of range, such as 9 or -1, falls back to index 0 (5.7 kt); class 3 gives 8.5 kt.
    const int c = settings.Class >= 0 && settings.Class <= 7 ? settings.Class : 0;
    return byClass[c];
}

int WindAngle(double windDirection, double course)
{
    // Wind 350 and course 10 give |-340|, which stays 340 after the modulo and folds to 20
    // degrees.
    long long a = Round(std::fabs(windDirection - course));
    a %= 360;
    if (a > 180) a = 360 - a;
    return int(a);
}

double BoatSpeed(double w, double windDirection, double course, double hull, bool sailing)
{
    if (!sailing) return hull;
    const int a = WindAngle(windDirection, course);
    if (w > 19) w = 20;
    if (w <= 0) w = 1; // calm and below count as one knot
    const double L = std::log(w);
    const double h = hull * 0.01;
    const double close = hull * (26.21 * L - 1.23) * 0.01;
    double v;
    if (a < 10) v = close * 0.68;
    else if (a < 20) v = close * 0.76;
    else if (a < 40) v = close * 0.89;
    else if (a < 50) v = close;
    else if (a < 60) v = h * (27.67 * L + 1.92);
    else if (a < 70) v = h * (27.68 * L + 7.01);
    else if (a < 80) v = h * (28.29 * L + 8.16);
    else if (a < 90) v = h * (27.47 * L + 14.3);
    else if (a < 100) v = h * (28.3 * L + 14.02);
    else if (a < 110) v = h * (29.51 * L + 11.78);
    else if (a < 120) v = h * (31.67 * L + 6.8);
    else if (a < 130) v = h * (32.87 * L + 2.79);
    else if (a < 140) v = h * (33.65 * L - 2.27);
    else if (a < 150) v = h * (32.2 * L - 3.7);
    else if (a < 160) v = h * std::pow(w, 1.04) * 5.51;
    else if (a < 170) v = h * std::pow(w, 1.17) * 3.88;
    else v = h * std::pow(w, 1.28) * 2.87;
    if (v > hull) v = hull;
    // With w at 1 the log is 0, so the close-hauled value is negative and becomes 0.1; the negated
    // test also catches NaN.
    if (!(v > 0)) v = 0.1;
    return v;
}

WindVector WindToVector(double speed, double direction)
{
    // Direction 90 gives east = -speed and north = 0, so the vector points where the wind blows
    // to.
    const double a = (180.0 - direction) / 57.295779;
    return {-std::sin(a) * speed, std::cos(a) * speed};
}

void VectorToWind(WindVector v, double& speed, double& direction)
{
    // (-5, 0) gives a = -pi/2, d = 270, direction 90 and speed 5; a zero vector comes back as
    // direction 270, speed 0.1.
    if (v.east == 0 && v.north == 0) v.east = 0.1;
    // The bearing of (east, -north), as the projection's bearing rule.
    const double east = v.east, north = -v.north;
    const double pi = 3.141592654;
    double a;
    if (north != 0) {
        a = std::atan(east / north);
        if (north < 0) a += east >= 0 ? pi : -pi;
    } else {
        a = east > 0 ? pi / 2 : east < 0 ? -pi / 2 : 0;
    }
    double d = a * 180.0 / pi;
    if (d < 0) d += 360.0;
    direction = d > 0 ? 360.0 - d : 0.0;
    speed = std::sqrt(v.east * v.east + v.north * v.north);
}

} // namespace velmar
