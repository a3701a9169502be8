/*
 * Chooses the download package for the program's edition and the buttons and region picked in the
 * update window, derives its file name, caption and status texts, and runs backup, transfer and
 * unpacking through UpdateProcedure. The free functions compute names and texts from EditionKind,
 * the button number and ProgramState's region fields. UpdateProcedure keeps button_, areaNumber_,
 * mapSouth_ and savedPackageName_, and each choice method ends in Rebuild, which turns them into
 * packageFile_, downloadList_, ProgramState's package name and the stored settings. Start sets the
 * current package aside, backs up, asks the view to transfer, and passes a completed download to
 * RunUnpacking. RunUnpacking unpacks each listed file and, for a program update that passed its
 * signature check, installs it and ends the program.
 */
#include "access/UpdateProcedure.h"

#include "access/BackupArchive.h"
#include "access/Cabinet.h"
#include "access/FtpReplies.h"
#include "access/PackageArchive.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Messages.h"
#include "data/ProgramState.h"
#include "data/TextFiles.h"
#include "data/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <limits>
#include <unistd.h>

namespace velmar {

namespace {

// Section name given to Text for every caption of this unit; T looks up a key in that section.
constexpr const char* kWindow = "DataAccess";
QString T(const char* key) { return Text(kWindow, QString::fromLatin1(key)); }

// Marvindo and Lindsor choose packages by area number rather than by region letter, and many
// functions below branch on this.
bool Regional(EditionKind e) { return e == EditionKind::Marvindo || e == EditionKind::Lindsor; }

// Any name containing "updat" in any letter case counts as a program update, e.g. "XRFupdat.zip"
// or "xrrupdat.zip". UnpackOne sends such names to the signature check and the update folder
// instead of the data folder.
bool IsUpdateName(const QString& name) { return name.contains(QLatin1String("updat"), Qt::CaseInsensitive); }

// Removes the other letter-case spellings of path's name in its folder.
void DropOtherSpellings(const QString& path)
{
    // Only names equal to path's name when case is ignored, but not exactly, are removed; path
    // itself stays. For "Data/XRMap.zip", a "xrmap.zip" beside it is deleted.
    const QFileInfo fi(path);
    const QDir dir = fi.dir();
    for (const QString& e : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (e != fi.fileName() && e.compare(fi.fileName(), Qt::CaseInsensitive) == 0) QFile::remove(dir.filePath(e));
}

} // namespace

// ---- packages ----

bool PackageButtonShown(EditionKind e, int button)
{
    using E = EditionKind;
    // Velmar and Quessel show every button numbered from RBMain to RBUpdate inclusive. The other
    // editions show fixed sets, and a value outside the enum shows nothing.
    switch (e) {
    case E::Velmar:
    case E::Quessel: return button >= RBMain && button <= RBUpdate;
    case E::Tolvek: return button == RBMain || button == RBSmall || button == RBUpdate;
    case E::Dravona:
    case E::Ostrevan: return button == RBMain || button == RBVhs || button == RBMap || button == RBUpdate;
    case E::Marvindo:
    case E::Lindsor: return button == RBMain || button == RBMap || button == RBUpdate;
    }
    return false;
}

// Only RBMain and RBMap depend on the edition; a button number outside the known ones falls back
// to the default main key.
QString PackageContentKey(EditionKind e, int button)
{
    using E = EditionKind;
    switch (button) {
    case RBMain:
        if (e == E::Dravona || e == E::Ostrevan) return QStringLiteral("STR45");
        if (e == E::Lindsor) return QStringLiteral("STR49");
        if (e == E::Marvindo) return QStringLiteral("STR30");
        return QStringLiteral("STR17");
    case RBHaupt: return QStringLiteral("STR18");
    case RBSmall: return QStringLiteral("STR19");
    case RBVhs: return QStringLiteral("STR20");
    case RBMap: return e == E::Marvindo ? QStringLiteral("STR27") : QStringLiteral("STR21");
    case RBSatFi: return QStringLiteral("STR22");
    case RBUpdate: return QStringLiteral("STR23");
    }
    return QStringLiteral("STR17");
}

QString PackageFileName(const PackageChoice& c)
{
    using E = EditionKind;
    // Tolvek always uses "K"; the other editions use the region letter upper-cased, so 'n' gives
    // "N".
    const QString L = c.edition == E::Tolvek ? QStringLiteral("K") : QString(c.regionLetter.toUpper());
    const QString& EW = c.eastWest;
    const QString& login = c.loginName;
    QString name;
    // Names are a fixed prefix plus region letter and east/west part, e.g. Velmar, RBMain, letter
    // 's', eastWest "w" gives "XRMainSw.zip". Some packages are built from the login name instead.
    switch (c.edition) {
    case E::Velmar:
    case E::Quessel:
    case E::Tolvek:
        switch (c.button) {
        case RBMain:
            name = c.edition == E::Quessel ? QStringLiteral("xrf") + login + EW : QStringLiteral("XRMain") + L + EW;
            break;
        case RBHaupt: name = QStringLiteral("XRHaupt") + L + EW; break;
        case RBSmall: name = QStringLiteral("XRsmall") + L + EW; break;
        case RBVhs:
            // mid(1) drops the login's first character, so login "qabc" with no east/west part
            // gives "vabc.zip".
            name = c.edition == E::Quessel ? QStringLiteral("v") + login.mid(1) + EW : QStringLiteral("XRVhs") + L + EW;
            break;
        case RBMap: name = QStringLiteral("XRMap") + EW; break;
        case RBSatFi: name = QStringLiteral("XRSatFi") + EW; break;
        case RBUpdate:
            name = (c.edition == E::Velmar    ? QStringLiteral("XRupdat")
                    : c.edition == E::Quessel ? QStringLiteral("XRMupdat")
                                              : QStringLiteral("XRKupdat")) +
                   EW;
            break;
        }
        break;
    case E::Dravona:
    case E::Ostrevan:
        switch (c.button) {
        // Both editions name their main package after the login itself.
        case RBMain: name = login + EW; break;
        case RBVhs: name = QStringLiteral("v") + login.mid(1) + EW; break;
        case RBMap: name = QStringLiteral("XRMap") + EW; break;
        case RBUpdate: name = (c.edition == E::Dravona ? QStringLiteral("XRFupdat") : QStringLiteral("XRPupdat")) + EW; break;
        default: name = login + EW; break; // buttons this edition does not show
        }
        break;
    case E::Marvindo:
    case E::Lindsor:
        switch (c.button) {
        case RBMap:
            // Lindsor has one map; Marvindo picks between two by mapSouth_, which ChooseMapHalf
            // sets.
            name = c.edition == E::Lindsor ? QStringLiteral("xrbmap")
                   : c.mapSouth            ? QStringLiteral("XRAMap")
                                           : QStringLiteral("xrrmap");
            break;
        case RBUpdate: name = c.edition == E::Marvindo ? QStringLiteral("XRRupdat") : QStringLiteral("XRLupdat"); break;
        // Every other button is the area package, named from areaNumber_ as TwoDigitText writes
        // it; the east/west part is not used here.
        default: name = QStringLiteral("xrreg") + TwoDigitText(c.areaNumber); break;
        }
        break;
    }
    // Every name ends in ".zip" in this spelling; the spelling on disk is matched later by
    // FindPackageFile, which ignores case.
    return name + QStringLiteral(".zip");
}

QString PackageNameFor(const PackageChoice& c, const QString& current, const QString& savedName)
{
    using E = EditionKind;
    // The update button gets the same caption in every edition.
    if (c.button == RBUpdate) return T("STR15");
    switch (c.edition) {
    case E::Velmar:
    case E::Tolvek: {
        const QString L = c.edition == E::Tolvek ? QStringLiteral("K") : QString(c.regionLetter.toUpper());
        // The caption key is numbered from the button, "STR" followed by button + 8, then "/" and
        // the letter used in the file name.
        return Text(kWindow, QStringLiteral("STR%1").arg(c.button + 8)) + QLatin1Char('/') + L;
    }
    case E::Dravona:
    case E::Quessel:
    case E::Ostrevan:
        // Login-named packages take the login as caption; any other button keeps the current name
        // unchanged.
        if (c.button == RBMain || c.button == RBVhs) return c.loginName;
        return current;
    case E::Marvindo:
    case E::Lindsor:
        // The area package shows the name kept by Activate or ChooseRegion, not the current one.
        if (c.button == RBMain) return savedName;
        if (c.button == RBMap) return T("STR13");
        return current;
    }
    return current;
}

// ---- status bar and caption ----

QString RegionPanelText(const ProgramState& s)
{
    // Regional editions show the package name; the others show two parts: one key for letter 'n'
    // and another for any other letter, then one of three keys for "w", "e" or neither.
    if (Regional(s.Edition)) return s.PackageName;
    QString text = s.RegionLetter != QLatin1Char('n') ? T("STR25") : T("STR24");
    text += QLatin1Char('/');
    if (s.RegionEastWest == QLatin1String("w")) text += T("str46");
    else if (s.RegionEastWest == QLatin1String("e")) text += T("str48");
    else text += T("str47");
    return text;
}

QString DevicePanelText(const Settings& st)
{
    // An empty device name shows as " ? " so the panel still has visible text.
    const QString device = st.Device.isEmpty() ? QStringLiteral(" ? ") : st.Device;
    return device + QLatin1Char(' ') + (st.FTPAutomatisch ? Caption("Einstel", "RBvoll") : Caption("Einstel", "RBManu"));
}

QString ConnectionPanelText(const Settings& st)
{
    // A value outside the enum gives empty text.
    switch (st.Connection) {
    case ConnectionKind::DialUpProvider: return QStringLiteral("WWW");
    case ConnectionKind::DirectDialUp: return T("Str40");
    case ConnectionKind::Lan: return QStringLiteral("LAN/DSL");
    }
    return {};
}

QString WindowCaptionText(const QString& base, const ProgramState& s)
{
    // A package number of zero or below means nothing is chosen yet, so a fixed caption replaces
    // the region text.
    if (s.PackageNumber <= 0) return base + QLatin1Char(' ') + T("STR39");
    return base + QLatin1Char(' ') + RegionPanelText(s);
}

// ---- files ----

QString FindPackageFile(const QString& dir, const QString& name)
{
    // Returns the absolute path of the match, or an empty string when either argument is empty or
    // nothing matches.
    if (name.isEmpty() || dir.isEmpty()) return {};
    const QDir d(dir);
    QString best;
    QDateTime bestTime;
    // Hidden and system files are listed too, and names are compared ignoring case, so
    // "XRMAIN.ZIP" and "XRMain.zip" both match "XRMain.zip".
    for (const QFileInfo& fi : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (fi.fileName().compare(name, Qt::CaseInsensitive) != 0 || !fi.isFile()) continue;
        const QDateTime t = fi.lastModified();
        // The one written last; an exact spelling wins a tie.
        if (best.isEmpty() || t > bestTime || (t == bestTime && fi.fileName() == name)) {
            best = fi.absoluteFilePath();
            bestTime = t;
        }
    }
    return best;
}

// The copy goes to a hidden temporary file in the target's folder and is then renamed over target,
// so target holds either the old file or the complete new one.
bool CopyReplacing(const QString& source, const QString& target)
{
    const QFileInfo from(source), to(target);
    if (!from.isFile()) return false;
    // Copying a file onto itself counts as done.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QDir().mkpath(to.absolutePath());
    QTemporaryFile out(to.absolutePath() + QStringLiteral("/.") + to.fileName() + QStringLiteral(".XXXXXX"));
    if (!out.open()) return false;
    while (!in.atEnd()) {
        // Reads in blocks of at most 1 MiB; an empty block with an error aborts, and the temporary
        // file is removed with the object.
        const QByteArray block = in.read(1 << 20);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) return false;
        if (out.write(block) != block.size()) return false;
    }
    // fsync before rename makes the data reach the disk before the new name points at it.
    if (in.error() != QFileDevice::NoError || !out.flush() || ::fsync(out.handle()) != 0) return false;
    // The copy keeps the source's modification time, which FindPackageFile compares when several
    // spellings exist.
    out.setFileTime(from.lastModified(), QFileDevice::FileModificationTime);
    out.setPermissions(in.permissions());
    if (::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(to.absoluteFilePath()).constData()) != 0)
        return false;
    out.setAutoRemove(false);
    // Older spellings of the target's name are removed so later case-insensitive lookups find only
    // this copy.
    DropOtherSpellings(to.absoluteFilePath());
    return true;
}

// Per extension only the newest matching file is considered; it goes if written more than days
// days before now. With days 3 and now on day 10 at noon, a file from day 7 at 11:00 is removed.
void DeleteOldPictures(const QString& dataDir, const QString& name, int days, const QDateTime& now)
{
    for (const char* ext : {".bmp", ".jpg", ".pdf", ".png"}) {
        const QString path = FindPackageFile(dataDir, name + QLatin1String(ext));
        if (path.isEmpty()) continue;
        const QDateTime written = QFileInfo(path).lastModified();
        if (written.isValid() && written < now.addDays(-days)) QFile::remove(path);
    }
}

// ---- information file ----

QString InfoFileName(const QString& applicationTitle)
{
    // Title "Velmar Pro" gives "velma.asc": lower-cased, then the first five characters.
    return applicationTitle.toLower().left(5) + QStringLiteral(".asc");
}

QString InfoText(const QByteArray& bytes)
{
    // At most 256 KiB is decoded. "\r\n" is replaced before lone "\r", so a Windows line end
    // becomes one newline, not two.
    QString text = DecodeText(bytes.left(256 * 1024));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString out;
    out.reserve(text.size());
    // Newlines and tabs stay; other control and format characters, lone surrogates and replacement
    // characters are dropped.
    for (QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\t')) out += c;
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                 c.category() == QChar::Other_Surrogate || c == QChar::ReplacementCharacter)
            continue;
        else out += c;
    }
    return out;
}

// text is set only on success; a missing file or a read error returns false and leaves text as it
// was.
bool ReadInfoFile(const ProgramState& s, QString& text)
{
    const QString path = FindPackageFile(s.DataDir, InfoFileName(s.ApplicationTitle));
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return false;
    // Reads only the first 256 KiB, the same cap InfoText applies.
    const QByteArray bytes = f.read(256 * 1024);
    if (f.error() != QFileDevice::NoError) return false;
    text = InfoText(bytes);
    return true;
}

// "New" means the file size differs from the size in settings.Info. The new size is stored at
// once, so the next call returns false until the size changes again, and a change that keeps the
// size is not noticed.
bool InfoFileIsNew(ProgramState& s)
{
    const QString path = FindPackageFile(s.DataDir, InfoFileName(s.ApplicationTitle));
    if (path.isEmpty()) return false;
    const qint64 size = QFileInfo(path).size();
    if (size == s.settings.Info) return false;
    s.settings.Info = int(std::min<qint64>(size, std::numeric_limits<int>::max()));
    return true;
}

// ---- data export ----

QByteArray ExportLine(const QStringList& values)
{
    // Each value is cut to 1022 characters, quoted, encoded in the local 8-bit codec and followed
    // by a comma, the last one too: {"a","b"} gives "a","b", and CR LF.
    QByteArray line;
    for (const QString& v : values) line += '"' + v.left(1022).toLocal8Bit() + "\",";
    return line + "\r\n";
}

QString ExportFileStem(const QString& packageName)
{
    QString stem;
    for (QChar c : packageName) {
        const bool bad = c.category() == QChar::Other_Control || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
                         c == QLatin1Char(':') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
                         c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
                         c == QLatin1Char('|');
        stem += bad ? QLatin1Char('_') : c;
    }
    if (stem.trimmed().isEmpty() || stem == QLatin1String(".") || stem == QLatin1String("..")) return QStringLiteral("export");
    return stem.left(200);
}

bool WriteExportFiles(const ProgramState& s, QStringList* written)
{
    // The slot count is clamped to 0..MaxSlots, and slots are read from index 1 to slotCount.
    const int slotCount = std::clamp<int>(s.Slots.TimeSlotCount, 0, MaxSlots);
    QByteArray csv, csw;
    const auto whole = [](double v) { return QString::number(Round(v)); };
    for (int i = 0; i < s.ForecastList.Count(); ++i) {
        const StationRecord& r = s.ForecastList.At(i);
        // Each station gives a header line (position, time of slot 1, step in hours, slot count)
        // followed by one data line in each file: five values per slot in csv, two current values
        // per slot in csw.
        const QByteArray header = ExportLine({RealToText(r.Latitude, 5, 2), RealToText(r.Longitude, 5, 2),
                                              FormatDateTime(QStringLiteral("mm/dd hh"), r.Times[1]),
                                              QString::number(s.Slots.TimeStepHours), QString::number(slotCount)});
        QStringList values, currents;
        for (int t = 1; t <= slotCount; ++t) {
            values << QString::number(r.TotalCloud[t]) << whole(r.WindDirection[t]) << whole(r.WindSpeed[t])
                   << whole(r.AirTemperature[t]) << whole(r.Pressure[t]);
            currents << whole(r.CurrentDirection[t]) << whole(r.CurrentSpeed[t]);
        }
        csv += header + ExportLine(values);
        csw += header + ExportLine(currents);
    }
    QStringList files;
    // Tolvek writes only the csv file, named by the forecast base time; the other editions write
    // both files under the package-name stem.
    if (s.Edition == EditionKind::Tolvek) {
        files << s.DataDir + FormatDateTime(QStringLiteral("ddmmyyhh"), s.ForecastBaseTime) + QStringLiteral(".csv");
        if (!AtomicWriteFile(files[0], csv)) return false;
    } else {
        const QString stem = s.DataDir + ExportFileStem(s.PackageName);
        files << stem + QStringLiteral(".csv") << stem + QStringLiteral(".csw");
        if (!AtomicWriteFile(files[0], csv) || !AtomicWriteFile(files[1], csw)) return false;
    }
    // The file names are appended only after every write has succeeded.
    if (written) *written << files;
    return true;
}

void StoreSelection(ProgramState& s)
{
    // Copies the current choice into settings, which are written out later by the view.
    s.settings.EastWest = s.RegionEastWest;
    s.settings.Paketname = s.PackageName;
}

// ---- the procedure ----

UpdateProcedure::UpdateProcedure(ProgramState& state, UpdateView& view)
    : updateKey(ProgramUpdateKey()), s_(state), view_(view)
{
}

// The description of the package the current button stands for.
QString UpdateProcedure::ContentText() const { return Text(kWindow, PackageContentKey(s_.Edition, button_)); }

void UpdateProcedure::Rebuild()
{
    // Rebuild derives everything from button_, areaNumber_, mapSouth_ and the region fields, and
    // every choice method calls it last. A null region letter is read as 'n' without changing the
    // state.
    PackageChoice c;
    c.edition = s_.Edition;
    c.button = button_;
    c.regionLetter = s_.RegionLetter.isNull() ? QLatin1Char('n') : s_.RegionLetter;
    c.eastWest = s_.RegionEastWest;
    c.loginName = s_.settings.LoginName;
    c.areaNumber = areaNumber_;
    c.mapSouth = mapSouth_;
    packageFile_ = PackageFileName(c);
    downloadList_ = QStringList{packageFile_};
    // The current name is passed in so buttons that keep it leave it unchanged.
    s_.PackageName = PackageNameFor(c, s_.PackageName, savedPackageName_);
    StoreSelection(s_);
}

// Returns true only for a regional edition that still has no package name after Rebuild.
bool UpdateProcedure::Activate()
{
    downloadList_.clear();
    if (s_.RegionLetter.isNull() || s_.RegionLetter.isSpace()) s_.RegionLetter = QLatin1Char('n');
    const bool regional = Regional(s_.Edition);
    if (regional) {
        // On entry a regional edition's PackageNumber holds the area, as Close stores it; it and
        // the name are kept before ChoosePackage overwrites PackageNumber with the button.
        areaNumber_ = s_.PackageNumber;
        if (!s_.PackageName.isEmpty()) savedPackageName_ = s_.PackageName;
        ChoosePackage(RBMain);
    } else {
        const int n = s_.PackageNumber;
        // A stored number of a button this edition does not show gives the whole package.
        ChoosePackage(n >= RBHaupt && n <= RBSatFi && PackageButtonShown(s_.Edition, n) ? n : RBMain);
    }
    // Velmar with an east or west part needs RBVhs, because ChoosePackage clears that part for any
    // other Velmar button.
    if (s_.Edition == EditionKind::Velmar && !s_.RegionEastWest.isEmpty()) ChoosePackage(RBVhs);
    Rebuild();
    return regional && s_.PackageName.isEmpty();
}

void UpdateProcedure::ChoosePackage(int button)
{
    // A button outside RBMain..RBUpdate is ignored.
    if (button < RBMain || button > RBUpdate) return;
    button_ = button;
    s_.PackageNumber = button;
    // An east or west part exists only for Velmar's forecasts package.
    if (button != RBVhs && s_.Edition == EditionKind::Velmar) s_.RegionEastWest.clear();
    Rebuild();
}

void UpdateProcedure::ClearStoredRegion()
{
    s_.settings.Last.clear();
    s_.RememberedRegionLetter = QChar();
}

void UpdateProcedure::ChooseRegion(StarPart part)
{
    const QString before = s_.RegionEastWest;
    const bool regional = Regional(s_.Edition);
    switch (part) {
    case StarPart::Up:
        s_.RegionLetter = QLatin1Char('n');
        // The data box's north is set to 0 when it does not fit the chosen half: south below 46
        // for 'n', north above 46 for 's'.
        if (s_.DataBox.south < 46) s_.DataBox.north = 0;
        break;
    case StarPart::Down:
        s_.RegionLetter = QLatin1Char('s');
        if (s_.DataBox.north > 46) s_.DataBox.north = 0;
        break;
    case StarPart::Left:
    case StarPart::Right: {
        const bool left = part == StarPart::Left;
        // Dravona asks first; cancelling returns before anything changes.
        if (s_.Edition == EditionKind::Dravona && !view_.AskOkCancel(T(left ? "STR28" : "STR29"))) return;
        s_.RegionEastWest = left ? QStringLiteral("w") : QStringLiteral("e");
        if (regional) {
            // The area window of this part of Europe.
            if (areaNumber_ == 0) areaNumber_ = -1;
            // The view gets the area through PackageNumber and the result is read back from there;
            // comparing with previous detects a new choice.
            const int previous = areaNumber_;
            s_.PackageNumber = areaNumber_;
            view_.ChooseArea();
            areaNumber_ = s_.PackageNumber;
            // A new area keeps the current name and forgets the stored region.
            if (areaNumber_ != previous) {
                savedPackageName_ = s_.PackageName;
                ClearStoredRegion();
            }
            // Marvindo goes back to the main button after an area choice.
            if (s_.Edition == EditionKind::Marvindo) {
                button_ = RBMain;
                s_.PackageNumber = RBMain;
            }
        }
        break;
    }
    case StarPart::Centre:
        // Regional editions keep their east or west part on the centre choice.
        if (!regional) s_.RegionEastWest.clear();
        break;
    }
    if (s_.Edition == EditionKind::Velmar && !s_.RegionEastWest.isEmpty()) ChoosePackage(RBVhs);
    Rebuild();
    // Compared with the value on entry, so any change of the east or west part, including through
    // ChoosePackage, forgets the stored region.
    if (s_.RegionEastWest != before) ClearStoredRegion();
}

void UpdateProcedure::ChooseMapHalf(bool south)
{
    mapSouth_ = south;
    // Only the regional map name depends on this choice.
    Rebuild();
}

void UpdateProcedure::SetPackageAside()
{
    for (const QString& name : downloadList_) {
        // Names IsSafePackageName rejects are skipped, and a failed copy is ignored.
        if (!IsSafePackageName(name)) continue;
        const QString current = FindPackageFile(s_.DataDir, name);
        if (current.isEmpty()) continue;
        // A copy: the data folder keeps the package until a new one is complete.
        CopyReplacing(current, s_.BackupDir + QFileInfo(current).fileName());
    }
}

void UpdateProcedure::MakeBackup()
{
    const QStringList masks = BackupMasks(s_.settings, s_.DataDir);
    // Without masks no backup is made and no progress is shown.
    if (masks.isEmpty()) return;
    const QString label = QStringLiteral("Backup");
    view_.ShowProgress(label, 0);
    QDir().mkpath(s_.BackupDir);
    WriteBackupArchive(masks, s_.BackupDir + BackupArchiveName, [&](const QString&, int percent) {
        view_.ShowProgress(label, percent);
        return true;
    });
    view_.HideProgress();
}

void UpdateProcedure::RestoreBackup()
{
    const QString archive = FindPackageFile(s_.BackupDir, BackupArchiveName);
    // Without an archive the user is told and nothing in the data folder changes.
    if (archive.isEmpty()) {
        Messages().Information(T("Str1"));
        return;
    }
    const QString label = QStringLiteral("Restore Backup");
    view_.ShowProgress(label, 0);
    RestoreBackupArchive(archive, s_.DataDir, [&](const QString&, int percent) {
        view_.ShowProgress(label, percent);
        return true;
    });
    view_.HideProgress();
}

bool UpdateProcedure::UnpackOne(const QString& name, bool downloaded)
{
    // An unsafe name is refused before any file is touched.
    if (!IsSafePackageName(name)) {
        Messages().Warning(T("STR2") + QStringLiteral(": ") + s_.DataDir + name);
        return false;
    }
    const bool update = IsUpdateName(name);
    QString archive, target;
    if (!update) {
        archive = FindPackageFile(s_.DataDir, name);
        if (archive.isEmpty()) {
            // A package laid beside the program.
            for (const QString& dir : {s_.UserDir, s_.ProgramDir}) {
                const QString there = FindPackageFile(dir, name);
                if (there.isEmpty()) continue;
                if (MoveFile(there, s_.DataDir + QFileInfo(there).fileName()))
                    archive = FindPackageFile(s_.DataDir, name);
                break;
            }
        }
        if (archive.isEmpty()) {
            // The package set aside before the download: a copy goes back, the backup keeps its own.
            const QString kept = FindPackageFile(s_.BackupDir, name);
            if (!kept.isEmpty() && CopyReplacing(kept, s_.DataDir + QFileInfo(kept).fileName()))
                archive = FindPackageFile(s_.DataDir, name);
        }
        if (archive.isEmpty()) {
            Messages().Warning(T("STR2") + QStringLiteral(": ") + s_.DataDir + name);
            return false;
        }
        target = s_.DataDir;
    } else {
        // A program update never stays in the data folder.
        const QString arrived = FindPackageFile(s_.DataDir, name);
        QDir().mkpath(s_.UpdateDir);
        if (!arrived.isEmpty()) {
            const QString moved = s_.UpdateDir + QFileInfo(arrived).fileName();
            // Older spellings in the update folder go only once the move has succeeded.
            if (MoveFile(arrived, moved)) DropOtherSpellings(moved);
        }
        archive = FindPackageFile(s_.UpdateDir, name);
        // Without a found file, the expected path under UpdateDir is used.
        if (archive.isEmpty()) archive = s_.UpdateDir + name;
        target = s_.UpdateDir;
    }

    // Old pictures and film frames go only once the new package has proved sound.
    ExtractOptions options;
    // Compared case-sensitively against this one spelling.
    const bool satelliteFilm = name == QLatin1String("XRSatFi.zip");
    const bool regional = Regional(s_.Edition);
    const bool ostrevan = s_.Edition == EditionKind::Ostrevan;
    if (!update) {
        // With auto-delete on, regional editions drop old "nk08"/"nk12" pictures and Ostrevan old
        // "icechart"/"hurrikan" pictures older than LoeschTag days.
        options.beforeReplace = [this, satelliteFilm, regional, ostrevan] {
            if (satelliteFilm) RemoveOldFilmFrames(s_.DataDir);
            if (s_.settings.LoeschAutom && (regional || ostrevan)) {
                const QDateTime now = QDateTime::currentDateTime();
                const QStringList names = regional ? QStringList{QStringLiteral("nk08"), QStringLiteral("nk12")}
                                                   : QStringList{QStringLiteral("icechart"), QStringLiteral("hurrikan")};
                for (const QString& n : names) DeleteOldPictures(s_.DataDir, n, s_.settings.LoeschTag, now);
            }
        };
    }

    if (update) {
        // Nothing of an update is unpacked before its signature and every file are checked.
        const UpdateCheckResult check = CheckUpdatePackage(archive, updateKey, runningVersion);
        if (!check.ok()) {
            Messages().Warning(check.status == UpdateCheck::Unreadable
                                   ? QStringLiteral("zip-archiv ") + name + QStringLiteral(" corrupt")
                                   : UpdateCheckText(check));
            return false;
        }
        pendingUpdate_ = check.manifest;
    }

    const QString label = QStringLiteral("unzipp archiv");
    view_.ShowProgress(label, 0);
    const ExtractResult r = ExtractPackage(archive, target,
                                           [&](const QString&, int percent) {
                                               view_.ShowProgress(label, percent);
                                               return true;
                                           },
                                           options);
    view_.HideProgress();
    if (!r.ok()) {
        Messages().Warning(ExtractFailureText(r, name));
        if (!update && downloaded) {
            // The download does not unpack: the package the user had takes its place again.
            const QString kept = FindPackageFile(s_.BackupDir, name);
            if (!kept.isEmpty() && CopyReplacing(kept, s_.DataDir + QFileInfo(kept).fileName())) {
                // The download is removed only when its spelling differs from the restored copy;
                // with the same spelling the copy has already overwritten it.
                if (QFileInfo(archive).fileName() != QFileInfo(kept).fileName()) QFile::remove(archive);
            }
        }
        // Cleared so no part of a failed update reaches InstallUpdate.
        pendingUpdate_ = UpdateManifest();
        return false;
    }
    // The download replaces older spellings of its name (a copy of the previous package is in bak/).
    if (!update && downloaded) DropOtherSpellings(archive);
    // Skipped entries are reported, but the unpacking still counts as successful.
    if (!r.skipped.isEmpty()) Messages().Warning(T("SkippedEntries").arg(name, r.skipped.join(QStringLiteral(", "))));
    return true;
}

bool UpdateProcedure::RunUnpacking(bool downloaded)
{
    // Reset so only a manifest checked in this run can be installed.
    pendingUpdate_ = UpdateManifest();
    for (qsizetype i = 0; i < downloadList_.size(); ++i)
        if (!UnpackOne(downloadList_[i], downloaded)) return false;
    if (downloadList_.isEmpty()) return false;
    // Installation is tried only when the last entry is an update whose manifest lists files; if
    // it returns false, the normal steps below still run.
    if (IsUpdateName(downloadList_.last()) && !pendingUpdate_.files.isEmpty()) {
        if (InstallUpdate()) return true; // the program ends
    }
    const EditionKind e = s_.Edition;
    // The export runs only when DatenExport is 2, and only for regional editions and Tolvek.
    if ((Regional(e) || e == EditionKind::Tolvek) && s_.settings.DatenExport == 2) WriteDataExport();
    // In presentation mode InfoFileIsNew is not called, so the stored size stays unchanged.
    if (!s_.PresentationMode && InfoFileIsNew(s_)) view_.ShowInformation();
    return true;
}

bool UpdateProcedure::InstallUpdate()
{
    // Taken and cleared first, so a manifest is installed at most once, even when a step below
    // returns early.
    const UpdateManifest manifest = pendingUpdate_;
    pendingUpdate_ = UpdateManifest();
    if (s_.Installed) {
        // The package manager owns an installed program.
        Messages().Information(T("UpdateInstalledMode").arg(manifest.version));
        return false;
    }
    if (!view_.AskOkCancel(T("STR41"))) return false;
    // The settings changed in this window must not be lost with the program.
    if (!view_.WriteSettings()) return false;
    UpdateInstallPlan plan;
    plan.updateDir = s_.UpdateDir;
    // The executable field overrides the running program's path; both are resolved to canonical
    // paths.
    plan.executable = executable.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath()
                                           : QFileInfo(executable).canonicalFilePath();
    plan.userDir = s_.UserDir;
    plan.manifest = manifest;
    const InstallResult r = InstallProgramUpdate(plan);
    if (!r.ok) {
        // A detail of "-" gets its own message instead of the failure text.
        Messages().Warning(r.detail == QLatin1String("-") ? T("UpdateNothing") : T("UpdateFailed").arg(r.detail));
        return false;
    }
    // ended_ tells Start to skip its closing message.
    ended_ = true;
    view_.EndProgram();
    return true;
}

void UpdateProcedure::WriteDataExport()
{
    const bool regional = Regional(s_.Edition);
    // While loading, a regional PackageNumber holds the area number; finish sets it back to
    // RBMain.
    if (regional) s_.PackageNumber = areaNumber_;
    const auto finish = [&] {
        if (regional) s_.PackageNumber = RBMain;
    };
    // Not after the chart or program packages (their captions in either language).
    if (s_.PackageName.contains(QLatin1String("pdat")) || s_.PackageName.contains(QLatin1String("Karte")) ||
        button_ == RBMap || button_ == RBUpdate)
        return;
    // The load always runs in forecast mode without outlook; both modes are restored afterwards.
    const bool forecastMode = s_.ForecastMode, outlookMode = s_.OutlookMode;
    s_.ForecastMode = true;
    s_.OutlookMode = false;
    const bool loaded = LoadNewestData(s_);
    s_.ForecastMode = forecastMode;
    s_.OutlookMode = outlookMode;
    // A failed write is reported only when data was loaded.
    if (loaded && !WriteExportFiles(s_)) Messages().Warning(T("ExportFailed").arg(s_.DataDir));
    finish();
}

void UpdateProcedure::Start()
{
    // A second Start during a run does nothing.
    if (running_) return;
    running_ = true;
    view_.SetRunning(true);
    // Whatever way the run ends, the window is usable again.
    struct Finish {
        UpdateProcedure& p;
        ~Finish()
        {
            // unpackOnly and restoreOnly apply to one run only.
            p.unpackOnly = p.restoreOnly = false;
            p.running_ = false;
            p.view_.HideProgress();
            p.view_.SetRunning(false);
        }
    } finish{*this};

    // An empty list, such as after Close, is rebuilt from the current choice.
    if (downloadList_.isEmpty()) Rebuild();
    if (Regional(s_.Edition) && areaNumber_ <= 0) {
        Messages().Warning(T("str39"));
        return;
    }
    const Settings& st = s_.settings;
    // A missing device is reported, but the run goes on.
    if (st.Device.isEmpty()) Messages().Error(T("Str5") + QLatin1Char(' ') + T("Str6"));
    // The current package is set aside in every mode, before the restore or unpack branch.
    SetPackageAside();
    if (restoreOnly) {
        RestoreBackup();
        return;
    }
    if (unpackOnly) {
        RunUnpacking(false);
        return;
    }
    // The backup is made before the credentials check, so it also happens when the transfer is
    // then refused.
    MakeBackup();
    if (st.GruppenName.isEmpty() || st.GruppenPw.isEmpty() || st.FTPName.isEmpty() || st.FTPPw.isEmpty()) {
        Messages().Error(T("str3") + QLatin1Char(' ') + T("str44"));
        return;
    }
    const int outcome = view_.Transfer(downloadList_, packageFile_);
    // Only an outcome of 1 leads to unpacking.
    if (outcome == 1) {
        RunUnpacking(true);
        // After an installed update the program is ending, so no message follows.
        if (ended_) return;
    }
    if (st.Connection == ConnectionKind::DirectDialUp && !st.CloseConnection) Messages().Information(T("STR50"));
}

void UpdateProcedure::Close()
{
    // Regional editions store the area number and the kept name instead of the button and caption.
    if (Regional(s_.Edition)) {
        s_.PackageNumber = areaNumber_;
        if (!savedPackageName_.isEmpty()) s_.PackageName = savedPackageName_;
    }
    StoreSelection(s_);
    view_.WriteSettings();
    // Cleared so the next Start rebuilds the list from the current choice.
    downloadList_.clear();
    PackProxyLog(s_.UserDir);
}

} // namespace velmar
