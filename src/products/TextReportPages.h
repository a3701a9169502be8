#pragma once
// Text reports on paper: the quick print of all pages (a head with the title
// and "Seite N", the lines 5 mm apart) and the A4 report of the print preview
// (a page header with title and page number, one word-wrapped detail band per
// report line). Both are laid out once and drawn page by page in 0.01 mm.
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

namespace velmar {

// The title printed above every page of a report.
QString ReportPrintTitle(const QString& shownTitle);

// Tabs to the next multiple of eight columns, as the fixed-pitch view shows them.
QString ExpandTabs(const QString& line);
// A line cut at word boundaries (inside a word when a word alone is too
// long) into pieces no wider than `width` in the font's units; an empty
// line gives one empty piece.
QStringList WrapLine(const QString& line, const QFont& font, double width);

// ---- all pages at once ----

struct QuickPrintLayout {
    QString heading;          // ReportPrintTitle
    QSize area;               // printable area in 0.01 mm
    QFont font, headFont;     // pixel sizes in 0.01 mm
    std::vector<QStringList> pages; // the printed lines of each page (at least one page)
};

// Lays out `lines` on pages of the printable `area` (0.01 mm) in the
// printer font `fontName`, 4 mm high.
QuickPrintLayout LayOutQuickPrint(const QStringList& lines, const QString& heading, QSize area,
                                  const QString& fontName);
// Draws page `page` (from 0); the painter works in 0.01 mm from the top left
// corner of the printable area.
void DrawQuickPrintPage(QPainter& painter, const QuickPrintLayout& layout, int page);

// ---- the preview's report ----

struct ReportBand {
    int top = 0;          // 0.01 mm from the paper's top
    int height = 0;
    QStringList pieces;   // the wrapped report line
};

struct ReportPages {
    QString title;        // ReportPrintTitle
    QSize paper{21000, 29700};
    int margin = 1270;
    QFont titleFont, numberFont, lineFont; // pixel sizes in 0.01 mm
    int headerHeight = 0;
    std::vector<std::vector<ReportBand>> pages; // at least one page
    int PageCount() const { return static_cast<int>(pages.size()); }
};

// Lays out the report; `progress` (may be empty) gets 0..100 while it runs.
ReportPages LayOutReportPages(const QStringList& lines, const QString& title,
                              const std::function<void(int percent)>& progress = {});
// Draws page `page` (from 0) on white; the painter works in 0.01 mm from the
// paper's top left corner.
void DrawReportPage(QPainter& painter, const ReportPages& pages, int page);

} // namespace velmar
