#pragma once
// Date-times as the data files and displays use them: a real counting days
// since 1899-12-30, the time of day as the fraction.
#include <QString>
#include <optional>

namespace velmar {

struct DateParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0; // 1 = Sunday ... 7 = Saturday
};

bool IsValidDate(int year, int month, int day);
// Days since 1899-12-30 for a valid date; nullopt otherwise.
std::optional<double> TryEncodeDate(int year, int month, int day);
// Throws std::invalid_argument("Invalid argument to date encode") on a bad date or time.
double EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
DateParts DecodeDateTime(double dateTime);

// Short and long day and month names in the active language ("Mo"/"Mon" ...).
enum class NameLanguage { German, English };
void SetDateNameLanguage(NameLanguage language);
NameLanguage DateNameLanguage();

// Formats like the classic format strings: d dd ddd dddd m mm mmm mmmm yy yyyy
// h hh n nn s ss, text in double or single quotes copied literally, every
// other character copied as it stands.
QString FormatDateTime(const QString& format, double dateTime);

// Today's date (local), midnight, and now, as date-times.
double Today();
double Now();

} // namespace velmar
