/*
 * Converts between calendar dates and a day count where the whole part counts days since
 * 1899-12-30 and the fraction is the time of day, and formats those counts as text. Encoding
 * checks the date, turns it into days since 1970-01-01 with a proleptic Gregorian calculation,
 * then shifts it by EpochOffset. Decoding reverses these steps and also works out the weekday. Day
 * and month names come from the German or English tables, chosen by one process-wide setting that
 * SetDateNameLanguage changes and FormatDateTime reads.
 */
#include "data/DateTime.h"

#include <QDateTime>
#include <cmath>
#include <stdexcept>

namespace velmar {
namespace {

// Days from 1970-01-01 for a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // The year is treated as starting in March, so a leap day falls at its end; a 400-year era
    // always holds 146097 days.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1. For January (m=1) this gives (153*10+2)/5 = 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 moves the count from 0000-03-01 to 1970-01-01. Worked example for 1970-01-01: y=1969,
    // era=4, yoe=369, doy=306, doe=135080, and 4*146097+135080-719468 = 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of DaysFromCivil: a day count from 1970-01-01 gives back year, month and day, so z=0
// yields 1970, 1, 1.
void CivilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// With this offset, 1970-01-01 encodes as 25569.
constexpr long long EpochOffset = 25569; // 1970-01-01 minus 1899-12-30 in days

// Shared by every caller. German until SetDateNameLanguage changes it.
NameLanguage nameLanguage = NameLanguage::German;

const char* const shortDaysDe[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char* const longDaysDe[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                  "Donnerstag", "Freitag", "Samstag"};
const char* const shortDaysEn[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const longDaysEn[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
const char* const shortMonthsDe[] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                     "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const longMonthsDe[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const char* const shortMonthsEn[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const longMonthsEn[] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

// Pads to at least two digits and never cuts: 7 gives "07" and 123 stays "123".
QString Two(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

} // namespace

bool IsValidDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static const int len[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int max = len[month - 1];
    // 2000 is a leap year and 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && leap) max = 29;
    return day <= max;
}

std::optional<double> TryEncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day)) return std::nullopt;
    // Example: 1970-01-01 gives 0 + 25569 = 25569.0.
    return static_cast<double>(DaysFromCivil(year, month, day) + EpochOffset);
}

double EncodeDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto date = TryEncodeDate(year, month, day);
    if (!date || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::invalid_argument("Invalid argument to date encode");
    // The time becomes a fraction of 86400 seconds, so 12:00:00 adds 0.5.
    return *date + (hour * 3600 + minute * 60 + second) / 86400.0;
}

DateParts DecodeDateTime(double dateTime)
{
    DateParts p;
    // NaN, infinities and values beyond about 8200 years from the epoch leave every part at zero,
    // including dayOfWeek.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > 3.0e6) return p;
    // Round to the nearest millisecond first so 12:00 does not read as 11:59:59.999.
    long long ms = std::llround(dateTime * 86400000.0);
    long long days = ms / 86400000;
    long long rest = ms % 86400000;
    // Division truncates toward zero, so -1.25 gives days -1 and rest -0.25 day. The rest is then
    // made positive, which reads as 06:00 on 1899-12-29.
    if (rest < 0) { // times before 1899-12-30: the fraction counts forwards as well
        rest = -rest;
    }
    CivilFromDays(days - EpochOffset, p.year, p.month, p.day);
    const long long secs = rest / 1000;
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>(secs / 60 % 60);
    p.second = static_cast<int>(secs % 60);
    // Example: 25569 gives (0+4)%7 = 4, which becomes 5, Thursday in the 1 = Sunday scheme.
    long long dow = (days - EpochOffset + 4) % 7; // 1970-01-01 was a Thursday
    if (dow < 0) dow += 7;
    p.dayOfWeek = static_cast<int>(dow) + 1;
    return p;
}

void SetDateNameLanguage(NameLanguage language) { nameLanguage = language; }
NameLanguage DateNameLanguage() { return nameLanguage; }

QString FormatDateTime(const QString& format, double dateTime)
{
    const DateParts p = DecodeDateTime(dateTime);
    const bool de = nameLanguage == NameLanguage::German;
    // A value that is no date (not finite, far out of range) decodes to zero
    // parts: its names are empty rather than read from before the tables.
    const auto name = [](const char* const* table, int index, int count) {
        return index >= 1 && index <= count ? QString::fromUtf8(table[index - 1]) : QString();
    };
    QString out;
    const int n = format.size();
    // Counts how many times the letter c repeats from i, ignoring case, so "DD" and "dd" format
    // alike.
    auto run = [&](int i, QChar c) {
        int k = i;
        while (k < n && format[k].toLower() == c) ++k;
        return k - i;
    };
    for (int i = 0; i < n;) {
        const QChar ch = format[i];
        const QChar lc = ch.toLower();
        // An unclosed quote copies the rest of the format literally.
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            int j = format.indexOf(ch, i + 1);
            if (j < 0) j = n;
            out += format.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        // One "d" gives the day without padding, two pad it, three give the short weekday name,
        // and four or more give the long one.
        if (lc == QLatin1Char('d')) {
            const int len = run(i, lc);
            if (len == 1) out += QString::number(p.day);
            else if (len == 2) out += Two(p.day);
            else if (len == 3) out += name(de ? shortDaysDe : shortDaysEn, p.dayOfWeek, 7);
            else out += name(de ? longDaysDe : longDaysEn, p.dayOfWeek, 7);
            i += len;
        } else if (lc == QLatin1Char('m')) {
            const int len = run(i, lc);
            if (len == 1) out += QString::number(p.month);
            else if (len == 2) out += Two(p.month);
            else if (len == 3) out += name(de ? shortMonthsDe : shortMonthsEn, p.month, 12);
            else out += name(de ? longMonthsDe : longMonthsEn, p.month, 12);
            i += len;
        } else if (lc == QLatin1Char('y')) {
            const int len = run(i, lc);
            // One or two "y" give the last two digits. Three or more give the full year padded to
            // four digits.
            out += len <= 2 ? Two(p.year % 100) : QString::number(p.year).rightJustified(4, QLatin1Char('0'));
            i += len;
        } else if (lc == QLatin1Char('h') || lc == QLatin1Char('n') || lc == QLatin1Char('s')) {
            const int len = run(i, lc);
            const int v = lc == QLatin1Char('h') ? p.hour : lc == QLatin1Char('n') ? p.minute : p.second;
            out += len >= 2 ? Two(v) : QString::number(v);
            i += len;
        } else {
            out += ch;
            ++i;
        }
    }
    return out;
}

double Today()
{
    const QDate d = QDate::currentDate();
    // The current date is always valid, so the optional is never empty.
    return *TryEncodeDate(d.year(), d.month(), d.day());
}

double Now()
{
    const QDateTime t = QDateTime::currentDateTime();
    const QTime tm = t.time();
    // Local wall-clock time as a fraction of the day, added to local midnight.
    return Today() + (tm.msecsSinceStartOfDay() / 86400000.0);
}

} // namespace velmar
