#pragma once
// Texts of the sun and moon results: times of day, the codes that stand for
// polar day and night or a missing event, dates, positions and the phase.
#include <QString>

namespace velmar {

enum class EventKind { Sun, Twilight, Moon };

// "hh:mm" (or "hh:mm:ss") of seconds after midnight, cut to the minute.
QString TimeOfDayText(int seconds, bool withSeconds = false);
// A time of day, or the text for a code (Astronomy.h): polar day and night,
// no night, a Moon above or below the horizon all day, "--:--" for no event
// on the day or a day out of range. sunNeverSets tells whether the Sun
// itself stays up all day (for the twilight rows).
QString EventText(int value, EventKind kind, bool sunNeverSets = false, bool withSeconds = false);
// The length of daylight as "hh:mm", 86400 seconds as "24:00".
QString DaylightText(int seconds);
// "dd/NNN": day, slash, the first three letters of the month in capitals.
QString DayText(int dayNumber);
// A phase event as day and time; blank when there is none.
QString PhaseText(int dayNumber, int seconds);
// A position angle with one decimal, right-aligned in five characters.
QString AngleText(double degrees);
// The heading line: date, time and position.
QString PlaceText(int dayNumber, int seconds, double latitude, double longitude);
// The Moon's phase: waxing or waning and the illuminated per cent.
QString MoonPhaseText(double signedFraction);

} // namespace velmar
