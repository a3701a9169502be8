#pragma once
// Small meteorological and general helpers: compass and Beaufort texts,
// wave heights, numbers in text, time zone, files, waiting, sorting.
#include <QLocale>
#include <QString>
#include <stdexcept>

namespace velmar {

// A text that is not a number where one is expected.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& text)
        : std::runtime_error(("'" + text + "' is not a valid floating point value").toStdString())
    {
    }
};

QString WindDirectionName(double degrees);
double KnotsToBeaufort(double knots);
QString KnotsToBeaufortText(double knots);
int BeaufortToKnots(int force);
QString HalfMetreText(int decimetres);
QString TenthsText(double tenths);
QString TwoDigitText(int value);
QString RealToText(double value, int width, int decimals);
// Locale first, then with every "." replaced by ","; throws ConvertError.
double TextToReal(const QString& text, const QLocale& locale = QLocale());
double DegMinToDegrees(double degMin);
// UTC minus local time as a signed fraction of a day (at the current moment).
double UtcMinusLocal();
// Copy over the target, delete the source only when the copy succeeded.
void MoveFile(const QString& source, const QString& target);
// Waits while the event loop keeps running.
void Delay(int milliseconds);
// Diminishing-gap insertion sorts, ascending, in place.
void SortIntegers(int* values, int count);
void SortIntegersWithCompanion(int* keys, int* companion, int count);
int ScreenPixelsPerInch();

// Wind speed in the configured unit ("FF Unit" 0 knots, 1 m/s, 2 Beaufort)
// as a rounded integer; false for other units.
bool WindSpeedInUnit(double knots, int unit, int& value);

} // namespace velmar
