/*
 * Finds and loads the newest data file of the current mode. ForecastMask and ObservationMask build
 * a wildcard file name from the edition, region and login name. MatchingFiles lists the
 * directory's files whose whole name matches that mask in any letter case, and FindNewestFile
 * picks the one with the largest name stamp. LoadNewestData reads that file into ProgramState's
 * forecast or observation list, fills in captions and times, and then calls the callback set
 * through SetCoastlineChoice. DeleteOldDataFiles uses FileDateOf to remove data files older than a
 * given number of days.
 */
#include "data/DataFiles.h"

#include "data/ProgramState.h"
#include "data/Messages.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/TextFiles.h"
#include "data/Translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace velmar {
namespace {

// Empty until SetCoastlineChoice is called; LoadNewestData tests it before calling, so loading
// also works without one.
std::function<void(ProgramState&, MessageSink&)> coastlineChoice;

// Fetches the text with the given key from the "Mainform" section through Text.
QString Mainform(const char* key) { return Text("Mainform", QString::fromLatin1(key)); }

// "yymmddhh" of a file name.
bool StampParts(const QString& name, int& yy, int& mm, int& dd, int& hh)
{
    // A name shorter than eight characters fails; otherwise each two-character field must parse,
    // so "12345678" gives 12, 34, 56 and 78, and range checks are left to the caller.
    if (name.size() < 8) return false;
    bool a, b, c, d;
    yy = name.mid(0, 2).toInt(&a);
    mm = name.mid(2, 2).toInt(&b);
    dd = name.mid(4, 2).toInt(&c);
    hh = name.mid(6, 2).toInt(&d);
    return a && b && c && d;
}

bool IsWholeNumber(const QString& s)
{
    if (s.isEmpty()) return false;
    // An optional leading sign is allowed, but a sign alone fails. More than 18 characters also
    // fails, which keeps any accepted value within qint64 for toLongLong.
    int i = (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) ? 1 : 0;
    if (i == s.size() || s.size() > 18) return false;
    for (; i < s.size(); ++i)
        if (!s[i].isDigit() || s[i].unicode() > 127) return false;
    return true;
}

} // namespace

QString ForecastMask(EditionKind edition, bool outlook, QChar regionLetter, const QString& eastWest,
                     int packageNumber, const QString& loginName)
{
    // The eight wildcard characters stand for the yymmddhh stamp, and the extension is built after
    // the dot.
    const QString base = QStringLiteral("????????.");
    const QString e = eastWest.left(1);
    const QString l = regionLetter.isNull() ? QString() : QString(regionLetter);
    // The last two characters of the login name, or the whole name when it is shorter.
    const QString cc = loginName.right(2);
    switch (edition) {
    case EditionKind::Velmar:
        // Without an east/west text the extension is "vh" plus the region letter; with "east" and
        // region letter 'n' it is "ven".
        return e.isEmpty() ? base + QStringLiteral("vh") + l : base + QLatin1Char('v') + e + l;
    case EditionKind::Tolvek:
        if (outlook) return base + QStringLiteral("vha");
        return e.isEmpty() ? base + QStringLiteral("vhk") : base + QLatin1Char('v') + e + QLatin1Char('k');
    case EditionKind::Marvindo:
    case EditionKind::Lindsor:
        // The two-digit package number follows 'z' for an outlook or 'r' for a forecast.
        return base + (outlook ? QLatin1Char('z') : QLatin1Char('r')) + TwoDigitText(packageNumber);
    case EditionKind::Dravona:
    case EditionKind::Quessel:
    case EditionKind::Ostrevan:
        if (outlook) {
            // An outlook takes 'b' for an east/west text starting with "e", 'c' for one starting
            // with "w" and 'a' otherwise, each followed by cc.
            if (e == QLatin1String("e")) return base + QLatin1Char('b') + cc;
            if (e == QLatin1String("w")) return base + QLatin1Char('c') + cc;
            return base + QLatin1Char('a') + cc;
        }
        // A forecast takes the east/west letter itself, or 'f' when there is none, before cc.
        return e.isEmpty() ? base + QLatin1Char('f') + cc : base + e + cc;
    }
    return {};
}

QString ObservationMask(EditionKind edition, QChar regionLetter, const QString& loginName)
{
    const QString base = QStringLiteral("????????.");
    if (edition == EditionKind::Tolvek) return base + QStringLiteral("aok");
    if (edition == EditionKind::Ostrevan) {
        // The second-to-last character of the login name picks the extension; a name shorter than
        // two characters gets "aop".
        const QChar c = loginName.size() >= 2 ? loginName[loginName.size() - 2] : QChar();
        if (c == QLatin1Char('s')) return base + QStringLiteral("aos");
        if (c == QLatin1Char('m')) return base + QStringLiteral("aon");
        return base + QStringLiteral("aop");
    }
    return base + QStringLiteral("ao") + (regionLetter.isNull() ? QString() : QString(regionLetter));
}

QStringList MatchingFiles(const QString& dir, const QString& mask)
{
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(
                                    mask, QRegularExpression::UnanchoredWildcardConversion),
                                QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(re.pattern()), re.patternOptions());
    QStringList out;
    // Hidden files are included, and names come back sorted by name.
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : entries)
        if (anchored.match(name).hasMatch()) out << name;
    return out;
}

bool FindNewestFile(const QString& dir, const QString& mask, QString& newest, MessageSink& sink)
{
    const QStringList names = MatchingFiles(dir, mask);
    if (names.isEmpty()) return false;
    qint64 best = std::numeric_limits<qint64>::min();
    QString found;
    for (const QString& name : names) {
        // The stamp is the name without its last four characters. A stamp starting with 0 gets a 1
        // in front, so "09..." becomes "109...", which ranks above every eight-digit stamp that
        // does not start with 0.
        QString stamp = name.left(std::max<qsizetype>(0, name.size() - 4));
        if (stamp.startsWith(QLatin1Char('0'))) stamp.prepend(QLatin1Char('1'));
        // One unparsable stamp ends the whole search with an error, even when the other names are
        // fine.
        if (!IsWholeNumber(stamp)) {
            sink.Error(QStringLiteral("'%1' is not a valid integer value").arg(stamp));
            return false;
        }
        const qint64 value = stamp.toLongLong();
        // Only a strictly larger value replaces the current pick, so among equal stamps the first
        // name in sorted order is kept.
        if (found.isEmpty() || value > best) {
            best = value;
            found = name;
        }
    }
    newest = found;
    return true;
}

QString ForecastCaptionText(EditionKind edition, bool outlook)
{
    switch (edition) {
    case EditionKind::Velmar: return Mainform("STR3");
    case EditionKind::Tolvek: return Mainform(outlook ? "STR8" : "STR2");
    case EditionKind::Marvindo: return Mainform(outlook ? "STR24" : "STR10");
    case EditionKind::Lindsor: return Mainform(outlook ? "STR25" : "STR12");
    case EditionKind::Ostrevan: return Mainform(outlook ? "STR26" : "STR1");
    // The forecast caption of these two says "Vorhersage", the outlook one "Ausblick".
    case EditionKind::Dravona:
    case EditionKind::Quessel: return Mainform(outlook ? "STR28" : "STR27");
    }
    return {};
}

QString ObservationCaptionText(EditionKind edition)
{
    switch (edition) {
    case EditionKind::Ostrevan: return Mainform("STR5");
    case EditionKind::Tolvek: return Mainform("STR6");
    case EditionKind::Quessel: return Mainform("STR20");
    // Every edition not listed above shares STR4.
    default: return Mainform("STR4");
    }
}

void SetCoastlineChoice(std::function<void(ProgramState&, MessageSink&)> choice)
{
    coastlineChoice = std::move(choice);
}

// Overload that reports to the program's default message sink.
bool LoadNewestData(ProgramState& s) { return LoadNewestData(s, Messages()); }

bool LoadNewestData(ProgramState& s, MessageSink& sink)
{
    const Settings& c = s.settings;
    if (s.ForecastMode) {
        const QString mask = ForecastMask(s.Edition, s.OutlookMode, s.RegionLetter, s.RegionEastWest,
                                          s.PackageNumber, c.LoginName);
        const QString caption = ForecastCaptionText(s.Edition, s.OutlookMode);
        QString newest;
        if (!FindNewestFile(s.DataDir, mask, newest, sink)) {
            // With matching files present, FindNewestFile fails only on a bad stamp, which it has
            // already reported; repeating the lookup separates that case from having no file at
            // all.
            if (!MatchingFiles(s.DataDir, mask).isEmpty()) return false; // bad stamp: already reported
            QString text;
            // Package editions name the missing package; the others pick the message by the first
            // letter of the east/west text, falling back to STR15.
            if (s.Edition == EditionKind::Marvindo || s.Edition == EditionKind::Lindsor)
                text = QLatin1Char('<') + s.PackageName + QLatin1Char('>') + Mainform("STR17");
            else if (s.RegionEastWest.startsWith(QLatin1Char('w')))
                text = Mainform("STR13");
            else if (s.RegionEastWest.startsWith(QLatin1Char('e')))
                text = Mainform("STR14");
            else
                text = Mainform("STR15");
            sink.Warning(text);
            return false;
        }
        s.NewestFileName = newest;
        ReadRecordFile(s.ForecastList, s.DataDir + newest, s.ForecastStationCount, 1, true, s.Slots, sink);
        if (!s.OutlookMode) {
            if (s.ForecastList.Count() > 0) {
                // Bounding box of the forecast stations, widened on each side by 15% of its span;
                // latitudes 50 to 56 give a box from 49.1 to 56.9.
                double south = 1e9, north = -1e9, west = 1e9, east = -1e9;
                for (int i = 0; i < s.ForecastList.Count(); ++i) {
                    const StationRecord& r = s.ForecastList.At(i);
                    south = std::min(south, r.Latitude);
                    north = std::max(north, r.Latitude);
                    west = std::min(west, r.Longitude);
                    east = std::max(east, r.Longitude);
                }
                const double dLat = north - south, dLon = east - west;
                s.DataBox = {north + 0.15 * dLat, south - 0.15 * dLat, east + 0.15 * dLon, west - 0.15 * dLon};
            }
            // A forecast load makes the list's last record current, or no record when the list is
            // empty.
            s.CurrentRecord = s.ForecastList.Empty() ? nullptr : &s.ForecastList.At(s.ForecastList.Count() - 1);
        } else if (!s.CurrentRecord || s.ForecastList.IndexOf(s.CurrentRecord) < 0) {
            // The record current before the load went with the old list: take
            // the outlook's own last record for its base time.
            s.CurrentRecord = s.ForecastList.Empty() ? nullptr : &s.ForecastList.At(s.ForecastList.Count() - 1);
        }
        // The yymmddhh stamp is rearranged to dd/mm/yy hh, so a name starting "12345678" gives
        // "56/34/12 78".
        s.ForecastTimeText = newest.mid(4, 2) + QLatin1Char('/') + newest.mid(2, 2) + QLatin1Char('/') +
                             newest.mid(0, 2) + QLatin1Char(' ') + newest.mid(6, 2);
        s.ActiveStationCount = s.ForecastStationCount;
        s.ForecastCaption = caption + QLatin1Char(' ') + s.ForecastTimeText + QStringLiteral(" UTC");
        // The seconds are appended after the caption is built, so the caption shows only the hour.
        s.ForecastTimeText += QStringLiteral(":00:00");
        // The current record's Times[1] becomes the base time; with no record it is 0.
        s.ForecastBaseTime = s.CurrentRecord ? s.CurrentRecord->Times[1] : 0.0;
        if (coastlineChoice) coastlineChoice(s, sink);
        return true;
    }

    const QString mask = ObservationMask(s.Edition, s.RegionLetter, c.LoginName);
    // Every observation slot is marked unloaded before the read, so slots from an earlier load do
    // not count.
    s.ObsSlotLoaded.fill(false);
    QString newest;
    if (!FindNewestFile(s.DataDir, mask, newest, sink)) {
        // Missing files warn with STR9; a bad stamp was already reported by FindNewestFile.
        if (MatchingFiles(s.DataDir, mask).isEmpty()) sink.Warning(Mainform("STR9"));
        return false;
    }
    s.NewestFileName = newest;
    int yy, mm, dd, hh;
    // A two-digit year is taken as 2000 plus yy; an invalid day, month or hour stops the load with
    // an error.
    const auto date = StampParts(newest, yy, mm, dd, hh) ? TryEncodeDate(2000 + yy, mm, dd) : std::nullopt;
    if (!date || hh < 0 || hh > 23) {
        sink.Error(QStringLiteral("Invalid argument to date encode"));
        return false;
    }
    s.ObservationTimeText = newest.mid(4, 2) + QLatin1Char('/') + newest.mid(2, 2) + QLatin1Char('/') +
                            newest.mid(0, 2) + QLatin1Char(' ') + newest.mid(6, 2);
    // A day number plus the hour as a fraction of a day, so hour 18 adds 0.75.
    s.ObservationTime = *date + hh / 24.0;
    ReadRecordFile(s.ObservationList, s.DataDir + newest, s.ActiveStationCount, 72, false, s.Slots, sink);
    // The newest file fills the last of the 72 slots, index 71; older files fill the earlier ones.
    s.ObsSlotLoaded[71] = true;
    if (s.Edition == EditionKind::Tolvek) MergePastObservations(s, sink);
    s.Slots.TimeSlotCount = 72;
    s.ObservationCaption = ObservationCaptionText(s.Edition) + QLatin1Char(' ') + s.ObservationTimeText +
                           QStringLiteral(" UTC");
    if (coastlineChoice) coastlineChoice(s, sink);
    return true;
}

void MergePastObservations(ProgramState& s, MessageSink& sink)
{
    // The region letter is forced to 'k' for the file names built below, and it stays set in the
    // state after the call.
    s.RegionLetter = QLatin1Char('k');
    for (int i = 1; i <= 71; ++i) {
        // Step i looks i time steps before the newest observation; with 3-hour steps, i = 2 looks
        // 6 hours earlier.
        const double t = s.ObservationTime - i * static_cast<double>(s.Slots.TimeStepHours) / 24.0;
        const QString name = FormatDateTime(QStringLiteral("yymmddhh"), t) + QStringLiteral(".ao") + s.RegionLetter;
        const QString path = s.DataDir + name;
        // A missing past file is skipped, and its slot stays unloaded.
        if (!QFileInfo(path).isFile()) continue;
        int count = 0;
        // The file for step i is read with 72 - i and flag index 71 - i is set, just as the newest
        // file was read with 72 and flagged at 71.
        ReadRecordFile(s.ObservationList, path, count, 72 - i, false, s.Slots, sink);
        s.ObsSlotLoaded[static_cast<std::size_t>(72 - i - 1)] = true;
    }
}

void DeleteOldDataFiles(const QString& dir, int days)
{
    // Only ever in the data directory: an empty or relative path would mean
    // wherever the program was started, and the home or root folder holds the
    // user's own pictures and documents.
    const QFileInfo d(dir);
    if (dir.trimmed().isEmpty() || d.isRelative() || !d.isDir()) return;
    const QString canonical = d.canonicalFilePath();
    // Comparing canonical paths also catches links and ".." that lead to the root or the home
    // folder.
    if (canonical == QLatin1String("/") || canonical == QFileInfo(QDir::homePath()).canonicalFilePath()) return;
    // A file is removed when FileDateOf's day number is below Today() minus days; a file
    // FileDateOf cannot date gets 0, which falls below any positive limit.
    const double limit = Today() - days;
    // MatchingFiles applies each mask to the whole file name in any letter case.
    for (const char* mask : {"*.a??", "*.vh?", "*.ve?", "*.vw?", "*.jpg", "*.f??", "*.r??", "*.pdf"}) {
        for (const QString& name : MatchingFiles(dir, QString::fromLatin1(mask))) {
            const QString path = WithSlash(dir) + name;
            if (FileDateOf(path) < limit) QFile::remove(path);
        }
    }
}

double FileDateOf(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists()) return 0;
    const QDateTime t = fi.lastModified();
    const QDate d = t.date();
    const auto day = TryEncodeDate(d.year(), d.month(), d.day());
    // Day number plus the time of day as a fraction, so 06:00 adds 0.25; a missing file, or a date
    // TryEncodeDate rejects, gives 0.
    return day ? *day + t.time().msecsSinceStartOfDay() / 86400000.0 : 0;
}

} // namespace velmar
