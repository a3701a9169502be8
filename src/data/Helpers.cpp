/*
 * Conversions for wind, waves and numbers shown as text, plus file, timing, sorting and screen
 * utilities, each one standing alone. The wind helpers round knots with Round before comparing
 * them against inclusive upper bounds in static tables. MoveFile and Delay depend on Qt and POSIX
 * calls and report failure through their return value.
 */
#include "data/Helpers.h"

#include "data/Round.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace velmar {

QString WindDirectionName(double degrees)
{
    // Rejects NaN as well as huge values, since every comparison with NaN is false.
    if (!(degrees > -1e9 && degrees < 1e9)) return {};
    const auto d = Round(degrees);
    struct Sector { int upTo; const char* text; };
    static const Sector sectors[] = {
        {11, "N"},    {34, "N-NE"}, {57, "NE"},   {77, "E-NE"},  {101, "E"},  {124, "E-SE"},
        {147, "SE"},  {169, "S-SE"}, {191, "S"},  {214, "S-SW"}, {236, "SW"}, {258, "W-SW"},
        {281, "W"},   {304, "W-NW"}, {326, "NW"}, {348, "N-NW"}, {360, "N"}};
    // Negative degrees and anything rounding above 360 give an empty string. Example: 350 is not
    // above 348, so it falls through to the last bound and gives "N".
    if (d < 0) return {};
    for (const Sector& s : sectors)
        if (d <= s.upTo) return QString::fromLatin1(s.text);
    return {};
}

double KnotsToBeaufort(double knots)
{
    if (knots < 0) return 0;
    const auto d = Round(knots);
    // Inclusive upper knot bound of each force 0 to 11. Example: 12 kt is at most 16, so force 4.
    // Above 63 kt gives 12.
    static const int limits[] = {0, 3, 6, 10, 16, 21, 27, 33, 40, 47, 55, 63};
    for (int f = 0; f < 12; ++f)
        if (d <= limits[f]) return f;
    return 12;
}

QString KnotsToBeaufortText(double knots)
{
    if (knots < 0) return QStringLiteral(" ");
    const auto d = Round(knots);
    struct Bucket { long long upTo; const char* text; };
    // Upper bounds are inclusive in knots. Past force 12 the text names the knot range itself, and
    // speeds above 999 give an empty string.
    static const Bucket buckets[] = {
        {4, "0-2"},   {6, "2-3"},   {8, "3"},      {10, "3-4"},   {12, "4"},     {15, "4-5"},
        {18, "5"},    {21, "5-6"},  {24, "6"},     {27, "6-7"},   {30, "7"},     {33, "7-8"},
        {36, "8"},    {40, "8-9"},  {43, "9"},     {47, "9-10"},  {51, "10"},    {55, "10-11"},
        {59, "11"},   {64, "11-12"}, {69, "12"},   {74, "70-74 kt"}, {79, "75-79 kt"},
        {84, "80-84 kt"}, {89, "85-89 kt"}, {94, "90-94 kt"}, {98, "95-99 kt"}, {999, ">100 kt"}};
    for (const Bucket& b : buckets)
        if (d <= b.upTo) return QString::fromLatin1(b.text);
    return {};
}

int BeaufortToKnots(int force)
{
    static const int knots[] = {0, 2, 5, 9, 13, 18, 24, 30, 37, 44, 52, 60, 65};
    // Force 0 and anything outside 1..12 give 0. Example: force 4 gives 13 kt.
    return force >= 1 && force <= 12 ? knots[force] : 0;
}

QString HalfMetreText(int decimetres)
{
    // Rounds to half metres. Example: 17 dm gives Round(3.4) = 3, which halves to 1.5 and prints
    // as "1.5".
    double e = static_cast<double>(Round(decimetres * 0.2)) / 2.0;
    // A positive height never shows as zero: 1 dm rounds to 0 but is shown as 0.5.
    if (e == 0 && decimetres > 0) e = 0.5;
    return RealToText(e, 3, 1);
}

QString TenthsText(double tenths)
{
    const QString s = QString::number(Round(tenths));
    // Example: 37 tenths gives "3.7" and 5 gives "0.5".
    if (s.size() == 1) return QStringLiteral("0.") + s;
    return s.left(s.size() - 1) + QLatin1Char('.') + s.right(1);
}

QString TwoDigitText(int value)
{
    const QString s = QString::number(value);
    return s.size() == 1 ? QLatin1Char('0') + s : s;
}

QString RealToText(double value, int width, int decimals)
{
    // Right-aligned in at least `width` characters, using printf rules.
    return QString::asprintf("%*.*f", width, decimals, value);
}

double TextToReal(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const QString t = text.trimmed();
    double v = locale.toDouble(t, &ok);
    if (ok) return v;
    // Second try with "," as the decimal mark, for a locale that expects it.
    QString second = t;
    second.replace(QLatin1Char('.'), QLatin1Char(','));
    v = locale.toDouble(second, &ok);
    if (ok) return v;
    throw ConvertError(text);
}

double DegMinToDegrees(double degMin)
{
    const double whole = std::trunc(degMin);
    // Reads the fractional part as minutes. Example: 52.30 gives 52 + 0.30*100/60 = 52.5.
    return whole + (degMin - whole) * 100.0 / 60.0;
}

double UtcMinusLocal()
{
    const int offsetSeconds = QDateTime::currentDateTime().offsetFromUtc(); // local - UTC
    // Minutes to add to local time to reach UTC. Example: at UTC+2 the offset is 7200 s, giving
    // -120.
    const int biasMinutes = -offsetSeconds / 60;
    const int sign = biasMinutes < 0 ? -1 : 1;
    const int a = std::abs(biasMinutes);
    // Whole hours over 24 plus minutes over 1440. The -120 from above becomes -(2/24), about
    // -0.0833.
    return sign * ((a / 60) / 24.0 + (a % 60) / 1440.0);
}

bool MoveFile(const QString& source, const QString& target)
{
    const QFileInfo from(source), to(target);
    if (!from.isFile()) return false;
    // Onto itself (also through another spelling or a link): nothing to do,
    // and above all nothing to delete.
    if (QDir::cleanPath(from.absoluteFilePath()) == QDir::cleanPath(to.absoluteFilePath()) ||
        (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()))
        return true;
    const QByteArray src = QFile::encodeName(from.absoluteFilePath());
    const QByteArray dst = QFile::encodeName(to.absoluteFilePath());
    // On one file system a rename replaces the target in one step.
    if (::rename(src.constData(), dst.constData()) == 0) return true;
    // Across file systems: a full copy beside the target first, renamed over
    // it; the source goes only when the target is complete. On any failure
    // the target and the source stay as they were.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // A hidden temporary in the target's own directory keeps the final rename on a single file
    // system.
    QTemporaryFile out(to.absolutePath() + QStringLiteral("/.") + to.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open()) return false;
    QByteArray buffer;
    while (!in.atEnd()) {
        buffer = in.read(1 << 20);
        // An empty read without an error just ends the loop at end of file.
        if (buffer.isEmpty() && in.error() != QFileDevice::NoError) return false;
        if (out.write(buffer) != buffer.size()) return false;
    }
    // The copy is forced to disk before it replaces the target.
    if (!out.flush() || ::fsync(out.handle()) != 0) return false;
    out.setFileTime(from.lastModified(), QFileDevice::FileModificationTime); // the newest-file rule reads it
    out.setPermissions(in.permissions());
    if (::rename(QFile::encodeName(out.fileName()).constData(), dst.constData()) != 0) return false;
    // After the rename the temporary name no longer exists. On any earlier return, QTemporaryFile
    // removes the partial copy when it is destroyed.
    out.setAutoRemove(false);
    in.close();
    // Runs only once the target is complete.
    QFile::remove(source);
    return true;
}

void Delay(int milliseconds)
{
    QElapsedTimer t;
    t.start();
    // Without an application object there is no event loop, so the thread sleeps instead. Negative
    // waits become 0.
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
        return;
    }
    // Each pass waits at most the remaining time, never less than 1 ms, and the loop repeats until
    // the full time has passed.
    while (t.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(std::max<qint64>(1, milliseconds - t.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void SortIntegers(int* values, int count)
{
    // The gap halves each round down to 1, the last round being a plain insertion sort. A count of
    // 0 or 1 does nothing.
    for (int gap = count / 2; gap > 0; gap /= 2)
        for (int i = gap; i < count; ++i)
            for (int j = i - gap; j >= 0 && values[j] > values[j + gap]; j -= gap)
                std::swap(values[j], values[j + gap]);
}

void SortIntegersWithCompanion(int* keys, int* companion, int count)
{
    for (int gap = count / 2; gap > 0; gap /= 2)
        for (int i = gap; i < count; ++i)
            for (int j = i - gap; j >= 0 && keys[j] > keys[j + gap]; j -= gap) {
                // The companion entry moves with its key, so pairs stay together after sorting.
                std::swap(keys[j], keys[j + gap]);
                std::swap(companion[j], companion[j + gap]);
            }
}

int ScreenPixelsPerInch()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen()) return static_cast<int>(std::lround(s->logicalDotsPerInchX()));
    // Used when there is no GUI application or no primary screen.
    return 96;
}

bool WindSpeedInUnit(double knots, int unit, int& value)
{
    switch (unit) {
    case 0: value = static_cast<int>(Round(knots)); return true;
    // 0.515 is the factor used for knots to m/s. Example: 20 kt gives Round(10.3) = 10.
    case 1: value = static_cast<int>(Round(knots * 0.515)); return true;
    case 2: value = static_cast<int>(Round(KnotsToBeaufort(knots))); return true;
    default: return false;
    }
}

} // namespace velmar
