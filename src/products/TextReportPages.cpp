/*
 * Lays out plain text lines into pages and draws them in two forms. The quick print has a bold
 * heading, a page number and a rule above lines set at fixed 5 mm steps. The preview report turns
 * each line into a band placed between the page header and the bottom margin. All positions are in
 * 0.01 mm units, and fonts carry pixel sizes in those units without hinting, so one layout draws
 * correctly on any scaled painter. Lines have their tabs expanded and, when too wide, are split
 * into pieces with QTextLayout; the drawing functions only place the stored pieces.
 */
#include "products/TextReportPages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace velmar {
namespace {

constexpr int Mm = 100; // 0.01 mm units per millimetre

// A font whose pixel size is given in the page's 0.01 mm units; no hinting,
// so widths measured here hold at every scale the page is drawn at.
QFont PageFont(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    // One point is 2540/72 units, so 10 pt gives a pixel size of 353.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 2540.0 / 72.0))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// Text drawn with its top (not its baseline) at y.
void TextTopAt(QPainter& painter, double x, double y, const QString& text)
{
    // Adding the ascent turns a top position into the baseline that drawText expects.
    painter.drawText(QPointF(x, y + QFontMetricsF(painter.font()).ascent()), text);
}

void TextTopRightAt(QPainter& painter, double right, double y, const QString& text)
{
    const QFontMetricsF fm(painter.font());
    painter.drawText(QPointF(right - fm.horizontalAdvance(text), y + fm.ascent()), text);
}

} // namespace

QString ReportPrintTitle(const QString& shownTitle) { return QStringLiteral("HVN KB XR VELMAR / ") + shownTitle; }

QString ExpandTabs(const QString& line)
{
    if (!line.contains(QLatin1Char('\t'))) return line;
    QString out;
    for (QChar c : line) {
        // Tab stops fall every 8 columns: "ab\tc" becomes "ab", six spaces, then "c".
        if (c == QLatin1Char('\t')) out.append(QString(8 - out.size() % 8, QLatin1Char(' ')));
        else out.append(c);
    }
    return out;
}

QStringList WrapLine(const QString& line, const QFont& font, double width)
{
    const QString text = ExpandTabs(line);
    // Empty lines and lines that fit are returned whole. Longer ones break at word boundaries, or
    // inside a word that is wider than the line.
    if (text.isEmpty() || QFontMetricsF(font).horizontalAdvance(text) <= width) return {text};
    QStringList pieces;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(std::max(1.0, width));
        pieces << text.mid(l.textStart(), l.textLength());
    }
    layout.endLayout();
    // Keeps at least one piece so an empty layout still takes one line.
    if (pieces.isEmpty()) pieces << QString();
    return pieces;
}

// ---- all pages at once ----

QuickPrintLayout LayOutQuickPrint(const QStringList& lines, const QString& heading, QSize area,
                                  const QString& fontName)
{
    QuickPrintLayout q;
    q.heading = heading;
    q.area = area;
    const QString family = fontName.trimmed().isEmpty() ? QStringLiteral("Courier New") : fontName;
    // 4 mm is the height of the character cell; the em is some 7/8 of it.
    q.font = QFont(family);
    q.font.setPixelSize(350);
    q.font.setHintingPreference(QFont::PreferNoHinting);
    q.headFont = q.font;
    q.headFont.setBold(true);
    // Lines at x = 20 mm; text runs to 10 mm before the right edge and no
    // further, long lines go on in the next line.
    const double width = std::max(10 * Mm, area.width() - 30 * Mm);
    const int first = 33 * Mm, step = 5 * Mm;
    // With an area 29700 high, the last allowed top is 28700, so tops 3300, 3800 … 28300 give 51
    // lines per page.
    const int last = area.height() - 10 * Mm; // the lowest top of a line
    // One page exists even when there are no lines.
    q.pages.emplace_back();
    int y = first;
    for (const QString& line : lines) {
        for (const QString& piece : WrapLine(line, q.font, width)) {
            if (y > last) {
                q.pages.emplace_back();
                y = first;
            }
            q.pages.back() << piece;
            y += step;
        }
    }
    return q;
}

void DrawQuickPrintPage(QPainter& painter, const QuickPrintLayout& q, int page)
{
    // A page outside the layout draws nothing.
    if (page < 0 || page >= static_cast<int>(q.pages.size())) return;
    painter.save();
    painter.setPen(Qt::black);
    const int left = 20 * Mm, right = q.area.width() - 20 * Mm;
    painter.setFont(q.headFont);
    TextTopAt(painter, left, 20 * Mm, q.heading);
    // Page numbers shown start at 1.
    TextTopRightAt(painter, right, 20 * Mm, QStringLiteral("Seite %1").arg(page + 1));
    // Pen width 3 in the 0.1 mm units of the page head.
    QPen rule(Qt::black, 30);
    rule.setCapStyle(Qt::FlatCap);
    painter.setPen(rule);
    painter.drawLine(QPointF(left, 28 * Mm), QPointF(right, 28 * Mm));
    painter.setPen(Qt::black);
    painter.setFont(q.font);
    // The 33 mm start and 5 mm step must match LayOutQuickPrint, or lines would overrun the page.
    int y = 33 * Mm;
    for (const QString& line : q.pages[static_cast<std::size_t>(page)]) {
        TextTopAt(painter, left, y, line);
        y += 5 * Mm;
    }
    painter.restore();
}

// ---- the preview's report ----

ReportPages LayOutReportPages(const QStringList& lines, const QString& title,
                              const std::function<void(int)>& progress)
{
    ReportPages r;
    r.title = title;
    r.titleFont = PageFont(QStringLiteral("Arial"), 10, true);
    r.titleFont.setUnderline(true);
    r.numberFont = PageFont(QStringLiteral("Arial"), 10);
    r.lineFont = PageFont(QStringLiteral("Courier New"), 10);
    const QFontMetricsF titleMetrics(r.titleFont);
    // The header reserves the title line's height plus 4 mm below it.
    r.headerHeight = static_cast<int>(std::ceil(titleMetrics.height())) + 4 * Mm;
    // A detail band is 18 screen pixels high (4.76 mm) and grows with its wrapped line.
    const int bandHeight = static_cast<int>(std::lround(18 * 2540.0 / 96.0));
    const double lineSpacing = QFontMetricsF(r.lineFont).lineSpacing();
    const double width = r.paper.width() - 2 * r.margin;
    const int top = r.margin + r.headerHeight, bottom = r.paper.height() - r.margin;
    r.pages.emplace_back();
    int y = top;
    const qsizetype count = lines.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (progress && i % 64 == 0) progress(static_cast<int>(i * 100 / count));
        ReportBand band;
        band.pieces = WrapLine(lines[i], r.lineFont, width);
        // A line wrapped into 3 pieces takes max(476, ceil(3 × line spacing)).
        band.height = std::max(bandHeight, static_cast<int>(std::ceil(band.pieces.size() * lineSpacing)));
        // A band taller than a page is cut where the page ends.
        while (y + band.height > bottom) {
            // A band that does not fit below earlier bands moves whole to a new page; it is cut
            // only when it already starts at the top.
            if (y > top) {
                r.pages.emplace_back();
                y = top;
                continue;
            }
            // As many pieces as the page body holds, and at least 1, go on this page; the rest
            // loop on to the next one.
            const int fit = std::max(1, static_cast<int>((bottom - top) / lineSpacing));
            ReportBand head{y, static_cast<int>(std::ceil(fit * lineSpacing)), band.pieces.mid(0, fit)};
            r.pages.back().push_back(head);
            r.pages.emplace_back();
            band.pieces = band.pieces.mid(fit);
            band.height = std::max(bandHeight, static_cast<int>(std::ceil(band.pieces.size() * lineSpacing)));
        }
        band.top = y;
        y += band.height;
        r.pages.back().push_back(band);
    }
    if (progress) progress(100);
    return r;
}

void DrawReportPage(QPainter& painter, const ReportPages& r, int page)
{
    if (page < 0 || page >= r.PageCount()) return;
    painter.save();
    // White paper is filled first, so a printed or previewed page has no leftovers under the text.
    painter.fillRect(QRect(QPoint(0, 0), r.paper), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(r.titleFont);
    TextTopAt(painter, r.margin, r.margin, r.title);
    painter.setFont(r.numberFont);
    TextTopRightAt(painter, r.paper.width() - r.margin, r.margin, QString::number(page + 1));
    painter.setFont(r.lineFont);
    const double lineSpacing = QFontMetricsF(r.lineFont).lineSpacing();
    // Pieces are drawn one line spacing apart from each band's top; a band's height only decided
    // where the next band starts.
    for (const ReportBand& band : r.pages[static_cast<std::size_t>(page)]) {
        double y = band.top;
        for (const QString& piece : band.pieces) {
            TextTopAt(painter, r.margin, y, piece);
            y += lineSpacing;
        }
    }
    painter.restore();
}

} // namespace velmar
