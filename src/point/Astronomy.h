#pragma once
// Sun and moon for a place and a day: rising and setting, twilight, length
// of daylight, the Moon's illuminated fraction and the dates of its phases.
// Pure computation after Meeus, "Astronomical Algorithms"; every time is UT.
//
// Days are counted from 1 January 1600 (day 0) to 31 December 3999; times of
// day are whole seconds after midnight. Longitudes are east positive.
#include <array>

namespace velmar {

inline constexpr int LastDayNumber = 876581; // 31 December 3999

// Codes that take the place of a time of day.
inline constexpr int EventNone = -1;       // no such event on this day
inline constexpr int EventNeverUp = -2;    // below the altitude all day
inline constexpr int EventNeverDown = -3;  // above the altitude all day
inline constexpr int EventOutOfRange = -4; // the day or a neighbour outside the valid range

bool IsValidDayNumber(int day);
bool IsValidDateTimePair(int day, int seconds);
// Julian Day of a day number and seconds.
double JulianDay(int day, int seconds);

// Day numbers and calendar dates; an invalid date gives -1.
int DayNumberOfDate(int year, int month, int day);
struct CalendarDate {
    int year = 0, month = 0, day = 0;
};
CalendarDate DateOfDayNumber(int day);

// The program's date-times (days since 1899-12-30, time as the fraction)
// split into a day number and seconds, rounded to the nearest second.
struct DayAndSeconds {
    int day = -1, seconds = 0;
};
DayAndSeconds SplitDateTime(double dateTime);
double DateTimeOf(int day, int seconds);

// Mean sidereal time at Greenwich, degrees 0..360.
double GreenwichSiderealTime(int day, int seconds);

// The Sun, geocentric, equatorial, equinox J2000.0 (astronomical units,
// degrees); all six -99 for an invalid pair.
struct SunRectangularPosition {
    double X = -99, Y = -99, Z = -99, R = -99, Theta = -99, Beta = -99;
};
SunRectangularPosition SunRectangular(int day, int seconds);

struct EquatorialPosition {
    double rightAscension = -1; // degrees 0..360
    double declination = -99;   // degrees
};
// The Sun's right ascension and declination, referred to the mean equinox of
// the date (sidereal time is of the date too); -1 and -99 for an invalid pair.
EquatorialPosition SunEquatorial(int day, int seconds);

struct MoonPosition {
    double rightAscension = -1, declination = -1; // degrees, mean equinox of the date
    double illumination = 0; // illuminated fraction, negative while waning
    double diameter = 0;     // apparent diameter, degrees
    double parallax = 0;     // equatorial horizontal parallax, degrees
    double elongation = 0;   // from the Sun, degrees, negative while waning
};
MoonPosition MoonEquatorial(int day, int seconds);
// The Moon's signed illuminated fraction, -1..1.
double MoonIllumination(int day, int seconds);

// Rising (or start) and setting (or end): seconds of the day or a code above.
struct EventTimes {
    int rise = EventNone, set = EventNone;
};
// The common core: positions at 0 h UT of day - 1, day and day + 1, the
// standard altitude h0 in degrees, the observer's latitude and longitude.
EventTimes RiseTransitSet(int day, const std::array<EquatorialPosition, 3>& positions, double h0,
                          double latitude, double longitude);

EventTimes SunEvents(int day, double longitude, double latitude);
// Kind 0 civil, 1 nautical, anything else astronomical twilight.
EventTimes TwilightEvents(int day, int kind, double longitude, double latitude);
EventTimes MoonEvents(int day, double longitude, double latitude);
// Length of daylight, 0..86400 seconds (86400 only for the midnight sun).
int DaylightSeconds(int day, double longitude, double latitude);

// Phases: 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
struct PhaseEvent {
    int day = -1, seconds = -1;
};
// The four phase times (JDE, used as UT) of lunation k.
std::array<double, 4> LunationPhases(double k);
PhaseEvent PhaseEventOf(double jde);
// Up to two phases of the kind in the calendar month of the day, in time order.
std::array<PhaseEvent, 2> PhasesInMonth(int day, int kind);
// The first phase of the kind after 0 h UT of the day (next), or the last one
// before it (previous).
PhaseEvent NextPhase(int day, int kind, bool next = true);

} // namespace velmar
