#pragma once
// The update procedure behind the data access window ("HVN Datenzugang"):
// the package names per edition, area and option, the choice of package,
// half of Europe, east or west part and area, and the Start sequence that
// sets the previous package aside, saves a backup archive, fetches the
// package, unpacks it and installs a program update, writes the data export
// and checks the operator's information file.
//
// The window is a thin shell around UpdateProcedure: it shows the state
// kept here and implements UpdateView for what needs a window (progress,
// questions, the transfer window, the area windows, the configuration file).
// Messages go through Messages().
//
// Packages come from Windows servers in any letter case and the transfer
// stores them under their lower-cased names: every package file is looked
// up without regard to letter case and used under its real name.
//
// What the user had stays safe: the previous package is copied (not moved)
// into the backup folder before a download, a download lands only when it
// is complete, a package is unpacked only when every entry is sound, and a
// downloaded package that does not unpack is replaced by the previous one.
#include "access/ProgramUpdate.h"
#include "data/Edition.h"
#include "data/Settings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velmar {

struct ProgramState;

// ---- packages ----

// The package buttons by their numbers ("PackageNumber" of most editions).
enum PackageButton : int { RBMain = 1, RBHaupt, RBSmall, RBVhs, RBMap, RBSatFi, RBUpdate };
inline constexpr int PackageButtonCount = 7;

// Whether the edition shows the button.
bool PackageButtonShown(EditionKind edition, int button);
// The key of the content text shown for a package ("STR17", ...).
QString PackageContentKey(EditionKind edition, int button);

struct PackageChoice {
    EditionKind edition = EditionKind::Velmar;
    int button = RBMain;
    QChar regionLetter = QLatin1Char('n'); // "n" or "s"
    QString eastWest;                      // "", "w" or "e"
    QString loginName;                     // "LoginName" as stored
    int areaNumber = 0;                    // Marvindo, Lindsor
    bool mapSouth = false;                 // Marvindo: the chart button says "Süd"
};

// The package's file name with ".zip" ("XRMainN.zip", "xrreg07.zip").
QString PackageFileName(const PackageChoice& choice);
// The package name shown in the status bar and the transfer window for the
// choice; `current` where the choice leaves it as it is.
QString PackageNameFor(const PackageChoice& choice, const QString& current, const QString& savedName);

// ---- status bar and caption ----

QString RegionPanelText(const ProgramState& s);
QString DevicePanelText(const Settings& settings);
QString ConnectionPanelText(const Settings& settings);
QString WindowCaptionText(const QString& baseCaption, const ProgramState& s);

// ---- files in any letter case ----

// The file of dir whose name equals name without regard to letter case; of
// several, the one written last. Full path, empty when there is none.
QString FindPackageFile(const QString& dir, const QString& name);
// Copies a file over target (written beside it first, renamed over it when
// complete, with the source's time), then removes other letter-case
// spellings of the target's name in its folder. False when the copy failed;
// the target is then as it was.
bool CopyReplacing(const QString& source, const QString& target);

// Deletes dataDir + name + ".bmp", ".jpg", ".pdf", ".png" (any letter case)
// last written more than `days` days before `now`. Errors are ignored.
void DeleteOldPictures(const QString& dataDir, const QString& name, int days, const QDateTime& now);

// ---- the operator's information file ----

// dataDir + the first five letters of the lower-cased title + ".asc".
QString InfoFileName(const QString& applicationTitle);
// The text of the file as shown: UTF-8 or Windows-1252, line ends made
// plain, control characters other than tabs dropped, at most 256 KiB read.
QString InfoText(const QByteArray& bytes);
// Reads the information file (any letter case); false when it cannot be read.
bool ReadInfoFile(const ProgramState& s, QString& text);
// Whether the file's size differs from the stored "Info"; a new size is
// stored. A missing file is not new.
bool InfoFileIsNew(ProgramState& s);

// ---- the data export for a digital sea chart ----

// One comma-separated line: each value in double quotes followed by a
// comma, values cut to 1022 characters.
QByteArray ExportLine(const QStringList& values);
// A name usable as a file name in the data folder: separators and control
// characters become "_"; "export" when nothing usable is left.
QString ExportFileStem(const QString& packageName);
// Writes the ".csv" (and ".csw") files from the loaded ForecastList.
bool WriteExportFiles(const ProgramState& s, QStringList* written = nullptr);

// ---- the procedure ----

class UpdateView {
public:
    virtual ~UpdateView() = default;
    // Progress of backup, restore and unpacking under a label ("Backup",
    // "Restore Backup", "unzipp archiv"); the view lets pending events run.
    virtual void ShowProgress(const QString& label, int percent) = 0;
    virtual void HideProgress() = 0;
    // A warning with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const QString& text) = 0;
    // The file-transfer window for the packages; returns TransferOutcome (1 success).
    virtual int Transfer(const QStringList& downloadList, const QString& packageFile) = 0;
    // The area window for the state's letters (Marvindo, Lindsor); false when none applies.
    virtual bool ChooseArea() = 0;
    // The operator's information, as the "Info" button shows it.
    virtual void ShowInformation() = 0;
    // Writes the configuration file; false when that failed (it says so itself).
    virtual bool WriteSettings() = 0;
    // Ends the program at once (after a program update was installed).
    virtual void EndProgram() = 0;
    // Start, Close and Cancel are disabled while a run goes on.
    virtual void SetRunning(bool running) = 0;
};

class UpdateProcedure {
public:
    UpdateProcedure(ProgramState& state, UpdateView& view);

    enum class StarPart { Up, Down, Left, Right, Centre };

    // Activation (each time the window is shown). True when Marvindo or
    // Lindsor have no area name yet: the window then shows "STR42".
    bool Activate();
    // A click on a package button (or the program checking one).
    void ChoosePackage(int button);
    // A click on a part of the star.
    void ChooseRegion(StarPart part);
    // After the settings dialog: package file and name anew.
    void SettingsChanged() { Rebuild(); }
    // Marvindo's chart popup: "Nord" (false) or "Süd" (true).
    void ChooseMapHalf(bool south);
    // The Start button: the whole sequence. Ignored while a run goes on.
    void Start();
    // Closing the window: area and name back, configuration written, proxy log packed.
    void Close();

    bool Running() const { return running_; }
    bool Ended() const { return ended_; }
    // The window's state.
    int Button() const { return button_; }
    int AreaNumber() const { return areaNumber_; }
    QString SavedPackageName() const { return savedPackageName_; }
    bool MapSouth() const { return mapSouth_; }
    QStringList DownloadList() const { return downloadList_; }
    QString PackageFile() const { return packageFile_; }
    // The content text of the checked package.
    QString ContentText() const;

    // "Archiv entpacken" and "Backup laden"; both are cleared after a run.
    bool unpackOnly = false;
    bool restoreOnly = false;

    // What a program update is checked against and where it goes; the
    // program's own by default.
    QByteArray updateKey;
    QString runningVersion;
    QString executable;

    // The single steps, also for tests.
    void SetPackageAside();
    void MakeBackup();
    void RestoreBackup();
    // The unpacking run; `downloaded` tells that the package just arrived.
    bool RunUnpacking(bool downloaded);
    void WriteDataExport();

private:
    void Rebuild();
    bool UnpackOne(const QString& name, bool downloaded);
    bool InstallUpdate();
    void ClearStoredRegion();

    ProgramState& s_;
    UpdateView& view_;
    int button_ = RBMain;
    int areaNumber_ = 0;
    QString savedPackageName_;
    bool mapSouth_ = false;
    QStringList downloadList_;
    QString packageFile_;
    bool running_ = false;
    bool ended_ = false; // a program update was installed and the program ends
    UpdateManifest pendingUpdate_; // the checked manifest of the update just unpacked
};

// The selection of the data access window into the settings written to the
// configuration file ("EastWest", "Paketname").
void StoreSelection(ProgramState& s);

} // namespace velmar
