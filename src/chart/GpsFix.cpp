/*
 * Turns GPS input into a GpsFix, either from NMEA RMC sentences or from gpsd JSON TPV reports, and
 * finds the serial device to read from. Raw bytes go through NmeaLineBuffer::Append to become
 * whole lines, and ParseRmc then checks each line with NmeaChecksumOk before reading its fields.
 * Both parsers fill a copy of the fix and write it back only on success, so a rejected line leaves
 * the caller's fix untouched. A void report changes only Status.
 */
#include "chart/GpsFix.h"

#include "data/DateTime.h"
#include "data/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <cmath>

namespace velmar {
namespace {

// Takes a comma as the decimal point, and gives nothing for text that is empty, unparsable,
// infinite or NaN.
std::optional<double> Number(const QString& field)
{
    QString t = field.trimmed();
    if (t.isEmpty()) return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Two decimal digits at pos.
std::optional<int> TwoDigits(const QString& s, int pos)
{
    if (s.size() < pos + 2 || !s[pos].isDigit() || !s[pos + 1].isDigit()) return std::nullopt;
    return s[pos].digitValue() * 10 + s[pos + 1].digitValue();
}

// "ddmm.mmmm" (latitude, degreeDigits 2) or "dddmm.mmmm" (longitude, 3) into degrees.
std::optional<double> DegreesMinutes(const QString& field, int degreeDigits, double limit)
{
    // The degree digits and two whole-minute digits must all be digits. For example, "4807.038"
    // gives 48 degrees and 7.038 minutes, which is 48.1173 degrees.
    const QString t = field.trimmed();
    if (t.size() < degreeDigits + 2) return std::nullopt;
    for (int i = 0; i < degreeDigits + 2; ++i)
        if (!t[i].isDigit()) return std::nullopt;
    const auto v = Number(t);
    if (!v || *v < 0) return std::nullopt;
    const double degrees = std::trunc(*v / 100);
    const double minutes = *v - degrees * 100;
    // Rejects a minutes part of 60 or more, and a result above the limit (90 or 180).
    if (minutes >= 60) return std::nullopt;
    const double result = degrees + minutes / 60;
    if (result > limit) return std::nullopt;
    return result;
}

} // namespace

// A line with no '*' has no checksum and passes. Otherwise exactly two hex digits must equal the
// XOR of every character after a leading '$' or '!' and before the '*'.
bool NmeaChecksumOk(const QString& line)
{
    const int star = line.lastIndexOf(QLatin1Char('*'));
    if (star < 0) return true;
    const QString hex = line.mid(star + 1).trimmed();
    bool ok = false;
    const int expected = hex.toInt(&ok, 16);
    if (!ok || hex.size() != 2) return false;
    const int start = line.startsWith(QLatin1Char('$')) || line.startsWith(QLatin1Char('!')) ? 1 : 0;
    int sum = 0;
    for (int i = start; i < star; ++i) {
        const ushort c = line[i].unicode();
        // A non-ASCII character fails the check.
        if (c > 0x7F) return false;
        sum ^= c;
    }
    return sum == expected;
}

RmcResult ParseRmc(const QString& line, GpsFix& fix)
{
    // "RMC" anywhere in the line marks a candidate, but field 1 must also end in "RMC", or the
    // line is Bad.
    if (!line.contains(QLatin1String("RMC"))) return RmcResult::NotRmc;
    if (!NmeaChecksumOk(line)) return RmcResult::Bad;
    QString body = line;
    const int star = body.lastIndexOf(QLatin1Char('*'));
    if (star >= 0) body.truncate(star);
    // Fields from 1 at the sentence identifier; empty fields keep their place.
    const QStringList f = body.split(QLatin1Char(','));
    // Fields past the end read as empty, so short sentences reach the checks below instead of
    // failing on an index.
    auto field = [&f](int n) { return n - 1 < f.size() ? f[n - 1].trimmed() : QString(); };
    if (f.size() < 3 || !f[0].endsWith(QLatin1String("RMC"))) return RmcResult::Bad;
    const QString status = field(3);
    // A void status keeps the last position and time and changes only Status.
    if (status == QLatin1String("V")) {
        fix.Status = QLatin1Char('V');
        return RmcResult::Void;
    }
    if (status != QLatin1String("A") || f.size() < 10) return RmcResult::Bad;

    // Works on a copy so that every Bad return below leaves the caller's fix unchanged.
    GpsFix next = fix;
    next.Status = QLatin1Char('A');
    const QString date = field(10), time = field(2);
    const auto day = TwoDigits(date, 0), month = TwoDigits(date, 2), year = TwoDigits(date, 4);
    const auto hour = TwoDigits(time, 0), minute = TwoDigits(time, 2), second = TwoDigits(time, 4);
    // Second 60 is allowed for a leap second and is counted as 59 below. The two-digit year is
    // read as 2000 plus yy.
    if (!day || !month || !year || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 60)
        return RmcResult::Bad;
    const auto dayNumber = TryEncodeDate(2000 + *year, *month, *day);
    if (!dayNumber) return RmcResult::Bad;
    // For example, 12:35:19 adds 45319 / 86400, which is about 0.5245 of a day, to the day number.
    next.Time = *dayNumber + (*hour * 3600 + *minute * 60 + std::min(*second, 59)) / 86400.0;

    const auto lat = DegreesMinutes(field(4), 2, 90);
    const auto lon = DegreesMinutes(field(6), 3, 180);
    if (!lat || !lon) return RmcResult::Bad;
    const QString ns = field(5), ew = field(7);
    if ((ns != QLatin1String("N") && ns != QLatin1String("S")) || (ew != QLatin1String("E") && ew != QLatin1String("W")))
        return RmcResult::Bad;
    next.Latitude = ns == QLatin1String("S") ? -*lat : *lat;
    next.Longitude = ew == QLatin1String("W") ? -*lon : *lon;

    // Receivers leave speed and course empty while standing still.
    const QString speedText = field(8), courseText = field(9);
    // An empty speed means 0. An empty course keeps the previous course.
    if (speedText.isEmpty()) next.Speed = 0;
    else if (const auto v = Number(speedText); v && *v >= 0 && *v < 10000) next.Speed = *v;
    else return RmcResult::Bad;
    if (!courseText.isEmpty()) {
        const auto v = Number(courseText);
        if (!v || *v < 0 || *v > 360) return RmcResult::Bad;
        next.Course = *v;
    }
    fix = next;
    return RmcResult::Valid;
}

bool ParseGpsdReport(const QByteArray& line, GpsFix& fix)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject o = doc.object();
    if (o.value(QLatin1String("class")).toString() != QLatin1String("TPV")) return false;
    // A missing mode reads as 0. A mode below 2, or a latitude or longitude that is not a number,
    // marks the fix void but still counts as a report handled.
    const int mode = o.value(QLatin1String("mode")).toInt(0);
    const QJsonValue lat = o.value(QLatin1String("lat")), lon = o.value(QLatin1String("lon"));
    if (mode < 2 || !lat.isDouble() || !lon.isDouble()) {
        fix.Status = QLatin1Char('V');
        return true;
    }
    GpsFix next = fix;
    next.Status = QLatin1Char('A');
    next.Latitude = lat.toDouble();
    next.Longitude = lon.toDouble();
    // Out-of-range coordinates return false, and the fix is left unchanged.
    if (std::abs(next.Latitude) > 90 || std::abs(next.Longitude) > 180) return false;
    const QJsonValue speed = o.value(QLatin1String("speed"));
    // Converts gpsd's metres per second to knots, so 5 m/s gives 9.72 kt. A missing or negative
    // speed gives 0.
    next.Speed = speed.isDouble() && speed.toDouble() >= 0 ? speed.toDouble() / 0.514444 : 0;
    const QJsonValue track = o.value(QLatin1String("track"));
    if (track.isDouble() && track.toDouble() >= 0 && track.toDouble() <= 360) next.Course = track.toDouble();
    // Tries ISO time with milliseconds, then plain ISO. If the time is invalid, the previous Time
    // stays.
    QDateTime t = QDateTime::fromString(o.value(QLatin1String("time")).toString(), Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(o.value(QLatin1String("time")).toString(), Qt::ISODate);
    if (t.isValid()) {
        t = t.toUTC();
        const auto day = TryEncodeDate(t.date().year(), t.date().month(), t.date().day());
        if (day) next.Time = *day + t.time().msecsSinceStartOfDay() / 86400000.0;
    }
    fix = next;
    return true;
}

// Partial input stays in pending_ between calls. Both CR and LF end a line, so CRLF leaves an
// empty line, which is skipped. Control characters are dropped.
std::vector<QString> NmeaLineBuffer::Append(const QByteArray& bytes)
{
    std::vector<QString> lines;
    for (char c : bytes) {
        if (c == '\r' || c == '\n') {
            const QString line = QString::fromLatin1(pending_).trimmed();
            pending_.clear();
            QString clean;
            for (QChar ch : line)
                if (ch.unicode() >= 0x20) clean += ch;
            if (!clean.isEmpty()) lines.push_back(clean);
            continue;
        }
        // A run longer than MaxLine with no line end is thrown away.
        if (pending_.size() >= MaxLine) pending_.clear();
        pending_.append(c);
    }
    return lines;
}

QStringList SerialDeviceCandidates(const QString& devDir)
{
    // Natural order: ttyS2 before ttyS10.
    const auto number = [](const QString& name) {
        // Splits off the trailing digits, so "ttyS10" becomes ("ttyS", 10) and sorts after
        // ("ttyS", 2).
        int i = name.size();
        while (i > 0 && name[i - 1].isDigit()) --i;
        return std::make_pair(name.left(i), name.mid(i).toLongLong());
    };
    QStringList all;
    // USB adapters come first, then ACM devices, then built-in ports. Each group is sorted on its
    // own.
    for (const char* pattern : {"ttyUSB*", "ttyACM*", "ttyS*"}) {
        QStringList names = QDir(devDir).entryList({QString::fromLatin1(pattern)}, QDir::System | QDir::Files | QDir::Hidden);
        std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) { return number(a) < number(b); });
        for (const QString& n : names) all << QDir(devDir).filePath(n);
    }
    return all;
}

QString GpsDevicePath(const Settings& s, const QString& devDir)
{
    // An explicit device setting wins. Otherwise GPSPort counts candidates from 1, and a value out
    // of range gives an empty path.
    if (!s.GPSDevice.trimmed().isEmpty()) return s.GPSDevice.trimmed();
    const QStringList candidates = SerialDeviceCandidates(devDir);
    const int n = s.GPSPort;
    if (n < 1 || n > candidates.size()) return {};
    return candidates[n - 1];
}

} // namespace velmar
