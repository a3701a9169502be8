#pragma once
// The vessel's speed: the hull speed from the vessel settings, the sailing
// yacht's speed by wind angle and strength, and the wind vector helpers.
#include "data/Edition.h"
#include "data/Settings.h"

namespace velmar {

// Hull speed in knots: for a sailing yacht from the length class "Class"
// (0..7: 5.7 ... 11.8 kt; other values as class 0); for a motor yacht and in
// Ostrevan and Quessel "Class" is the cruising speed itself (below 1: 3.0,
// in Ostrevan and Quessel 10).
double HullSpeed(const Settings& settings, EditionKind edition);

// Whether the vessel sails (in Ostrevan and Quessel it is always a motor vessel).
bool IsSailingYacht(const Settings& settings, EditionKind edition);

// The folded angle between wind and course, 0..180 degrees (rounded).
int WindAngle(double windDirection, double course);

// Knots of a sailing yacht with the wind w (knots) from windDirection on
// the course `course`, or the hull speed of a motor vessel. Above 19 kt the
// wind counts as 20, 0 as 1. At most the hull speed, at least 0.1.
double BoatSpeed(double w, double windDirection, double course, double hull, bool sailing);

struct WindVector {
    double east = 0, north = 0;
};
// Wind of `speed` from `direction` as east and north components.
WindVector WindToVector(double speed, double direction);
// Back to speed and direction; a zero vector is taken as 0.1 east.
void VectorToWind(WindVector v, double& speed, double& direction);

} // namespace velmar
