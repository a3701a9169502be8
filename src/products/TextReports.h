#pragma once
// The text reports of the data packages: their file names per edition,
// region and language, the decoding of their bytes, and the folders and
// items of the report side bar.
#include "data/Edition.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace velmar {

// Report files come in the DOS code page (a few umlaut bytes), in
// Windows-1252, or in UTF-8 when written by newer tools: valid UTF-8 is read
// as UTF-8, anything else byte by byte with the DOS umlauts taking
// precedence over Windows-1252.
QString DecodeReport(const QByteArray& bytes);
// The lines of a report (CR LF, LF or CR), without a trailing empty line.
QStringList ReportLines(const QByteArray& bytes);

// Reads a report file; false when it cannot be read or has no lines.
bool ReadReport(const QString& path, QStringList& lines);

// What a file name is built from.
struct ReportNaming {
    EditionKind edition = EditionKind::Velmar;
    QChar regionLetter = QLatin1Char('n'); // "n" or "s" as chosen in the window
    bool english = false;                  // user language "44"
    int packageNumber = 0;
    QString dataDir;                       // ends with "/"
};

// The region letter file names are built with: "k" in the Tolvek edition.
QChar RegionLetterOf(const ReportNaming& n);

// The base name of the report at a folder and item position of the side bar
// (seemet: the newer of the numbered and the plain file, for the editions
// that have both).
QString ReportBaseName(const ReportNaming& n, int folder, int position);
// The completed file name: base names without an extension get the English
// "e" (when that file exists) and ".xx" + the suffix letter.
QString CompleteReportName(const ReportNaming& n, const QString& base);
// The path of the report in the data directory, matched without regard to
// letter case; the completed name under the data directory when no file
// matches.
QString ReportPath(const ReportNaming& n, const QString& base);

// ---- the side bar ----

// Item and folder texts are references: "Str7" is a message of the text
// window, a plain word ("Wettermeldungen") a caption of the window, and
// "=Nordseeküste" a literal text.
QString ReportText(const QString& ref);

struct ReportItem {
    QString caption, description; // text references
    int icon = 0;
};

struct ReportFolder {
    QString caption; // text reference
    std::vector<ReportItem> items;
};

// A report to show: folder and position of its file, its title and icon.
struct ReportView {
    int folder = 0, position = 0;
    QString title; // text reference
    int icon = 0;
    bool operator==(const ReportView&) const = default;
};

// The folders and items of the side bar as the edition and the region shape
// them, and the report shown when the bar is set up.
class ReportBar {
public:
    explicit ReportBar(EditionKind edition);

    EditionKind Edition() const { return edition_; }
    QChar RegionLetter() const { return region_; }
    const std::vector<ReportFolder>& Folders() const { return folders_; }
    int ItemCount(int folder) const;

    // The window opens in a region.
    ReportView Activate(QChar regionLetter, bool currentReports);
    // Adapts the bar to edition and region; returns the opening report.
    ReportView Configure(bool currentReports);
    // The region chosen from the region menu; returns the report to show.
    ReportView ChooseRegion(QChar letter, int activeFolder);
    // The report of a folder opened in the bar (folder 2: its general note);
    // otherwise the region's opening report.
    ReportView OpenFolder(int folder);
    // The report of an item; none (folder -1) for a position out of range.
    ReportView Item(int folder, int position) const;

private:
    void SetItem(int folder, int position, const ReportItem& item);
    void InsertItem(int folder, int position, const ReportItem& item);
    void RemoveNorthItems();

    EditionKind edition_;
    QChar region_ = QLatin1Char('n');
    bool northItems_ = false;  // "Wetterentwicklung" (and "Küstenstationen") are in folder 1
    bool currentReports_ = true;
    std::vector<ReportFolder> folders_;
};

// The heading of a shown report: the region name and the item's title,
// or the title alone in the package editions.
QString ReportTitle(EditionKind edition, QChar regionLetter, const QString& itemTitle);

} // namespace velmar
