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
// Moves a file over the target: renamed where it can be, else copied beside
// the target and renamed over it, and the source deleted only then. A move
// onto itself does nothing. False when the file did not arrive; the target
// and the source are then as they were.
bool MoveFile(const QString& source, const QString& target);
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
