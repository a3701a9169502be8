/*
 * Shows a text report as a print preview in a dialog. The constructor lays the lines out once into
 * ReportPages, with layout progress on the status bar. After that, page and zoom changes only
 * redraw the current page into an image shown in a scroll area. ShowPage is the single path for
 * navigation and zoom: it clamps the page, renders it at the zoom, and refreshes the buttons and
 * status texts. Printing asks for a printer and a range, then draws the same pages with
 * DrawReportPage, so preview and print share one layout.
 */
#include "products/TextPreviewWindow.h"

#include "chart/ToolButtons.h"
#include "data/Messages.h"
#include "data/Translation.h"
#include "products/Printing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace velmar {
namespace {

constexpr const char* Window = "TxtPrev";

// Screen pixels per 0.01 mm at 100 % (a 96 dpi screen).
constexpr double PixelsPerUnit = 96.0 / 2540.0;

} // namespace

TextPreviewWindow::TextPreviewWindow(const QStringList& lines, const QString& title, QWidget* parent)
    : QDialog(parent), title_(title)
{
    setObjectName(QStringLiteral("FrmTxtPrev"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The names given here are the ones Retranslate and RefreshStatus later look up through
    // Button, so the two lists must stay the same.
    auto add = [this](const char* name, const char* icon, void (TextPreviewWindow::*handler)()) {
        QToolButton* b = AddToolButton(toolBar_, name, icon);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        connect(b, &QToolButton::clicked, this, handler);
    };
    add("TBtnprint", "DruckButton", &TextPreviewWindow::printClicked);
    add("TBtnprevpage", "Bckbtn", &TextPreviewWindow::prevPageClicked);
    add("TBtnnextpage", "FwdBtn", &TextPreviewWindow::nextPageClicked);
    add("TBtnzoomin", "ZoomAnButton", &TextPreviewWindow::zoomInClicked);
    add("TBtnzoomout", "zoomausButton", &TextPreviewWindow::zoomOutClicked);
    add("TBtnclose", "Returnbutton", &TextPreviewWindow::closeClicked);
    layout->addWidget(toolBar_);

    view_ = new QScrollArea(this);
    view_->setObjectName(QStringLiteral("QRPreview1"));
    view_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_->setBackgroundRole(QPalette::Dark);
    // Created without a parent; setWidget hands it to the scroll area.
    pageLabel_ = new QLabel;
    pageLabel_->setObjectName(QStringLiteral("Page"));
    view_->setWidget(pageLabel_);
    layout->addWidget(view_, 1);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    statusText_ = new QLabel(statusBar_);
    statusText_->setFixedWidth(100);
    pageText_ = new QLabel(statusBar_);
    pageText_->setMinimumWidth(100);
    progress_ = new QProgressBar(statusBar_);
    progress_->setObjectName(QStringLiteral("ProgressBar"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setFixedWidth(50);
    progress_->setTextVisible(false);
    statusBar_->addWidget(statusText_);
    statusBar_->addWidget(pageText_);
    statusBar_->addWidget(progress_);
    layout->addWidget(statusBar_);

    // The window's normal place is the desktop's work area.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
    statusText_->setText(QStringLiteral("Busy"));
    // Layout may take a while. The callback moves the bar and resets it to 0 at 100, so a finished
    // layout leaves the bar empty; Busy stays until RefreshStatus shows Finished.
    pages_ = LayOutReportPages(lines, title, [this](int percent) {
        progress_->setValue(percent >= 100 ? 0 : percent);
    });
    progress_->setValue(0);
    Retranslate();
    ShowPage(1);
}

QToolButton* TextPreviewWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

QString TextPreviewWindow::StatusText() const { return statusText_->text(); }
QString TextPreviewWindow::PageText() const { return pageText_->text(); }

void TextPreviewWindow::Retranslate()
{
    const int n = PageCount();
    const QString head = title_.isEmpty() ? QStringLiteral("Untitled report") : title_;
    // For example "Weather - 3 pages", or "Untitled report - 1 page" when no title is given.
    setWindowTitle(head + (n == 1 ? QStringLiteral(" - 1 page") : QStringLiteral(" - %1 pages").arg(n)));
    for (const char* name : {"TBtnprint", "TBtnprevpage", "TBtnnextpage", "TBtnzoomin", "TBtnzoomout", "TBtnclose"}) {
        if (QToolButton* b = Button(QString::fromLatin1(name))) {
            // Text and tooltip are translation entries keyed by the button name, the tooltip with
            // the extra key Hint.
            b->setText(Caption(Window, name));
            b->setToolTip(Caption(Window, name, "Hint"));
        }
    }
}

void TextPreviewWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

void TextPreviewWindow::RefreshStatus()
{
    // Back is disabled on page 1, next on the last page, and zoom-out at 10 %; zoom-in stays
    // enabled because zoomInClicked clamps at 400.
    Button(QStringLiteral("TBtnprevpage"))->setEnabled(page_ > 1);
    Button(QStringLiteral("TBtnnextpage"))->setEnabled(page_ < PageCount());
    Button(QStringLiteral("TBtnzoomout"))->setEnabled(zoom_ > 10);
    statusText_->setText(QStringLiteral("Finished"));
    pageText_->setText(QStringLiteral("Page %1 of %2").arg(page_).arg(PageCount()));
}

void TextPreviewWindow::Render()
{
    // At 150 %, a width of 21000 units gives round(21000 × 96/2540 × 1.5) = 1191 pixels; each side
    // is at least 1.
    const double scale = PixelsPerUnit * zoom_ / 100.0;
    const QSize size(std::max(1, static_cast<int>(std::lround(pages_.paper.width() * scale))),
                     std::max(1, static_cast<int>(std::lround(pages_.paper.height() * scale))));
    image_ = QImage(size, QImage::Format_RGB32);
    image_.fill(Qt::white);
    {
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        DrawReportPage(painter, pages_, page_ - 1);
    }
    pageLabel_->setPixmap(QPixmap::fromImage(image_));
    pageLabel_->resize(size);
}

void TextPreviewWindow::ShowPage(int page)
{
    // Lets pending non-input events run before a possibly long render.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Out-of-range requests are clamped, so back on page 1 or next on the last page just redraws;
    // with no pages, page_ stays 1.
    page_ = std::clamp(page, 1, std::max(1, PageCount()));
    Render();
    RefreshStatus();
}

void TextPreviewWindow::prevPageClicked() { ShowPage(page_ - 1); }
void TextPreviewWindow::nextPageClicked() { ShowPage(page_ + 1); }

void TextPreviewWindow::zoomInClicked()
{
    // Beyond 400 % a page would be a very large picture for no gain.
    zoom_ = std::min(zoom_ + 10, 400);
    ShowPage(page_);
}

void TextPreviewWindow::zoomOutClicked()
{
    // From 100 %, nine presses reach the floor of 10 %.
    if (zoom_ > 10) zoom_ -= 10;
    ShowPage(page_);
}

void TextPreviewWindow::closeClicked() { close(); }

void TextPreviewWindow::printClicked()
{
    // A cancelled printer choice prints nothing; the chosen range is clamped later in PrintPages.
    auto printer = ChoosePrinter(this, PageCount());
    if (!printer) return;
    const auto [from, to] = ChosenPages(*printer, PageCount());
    PrintPages(*printer, from, to);
}

bool TextPreviewWindow::PrintPages(QPrinter& printer, int from, int to)
{
    // For example, a request for 0..99 on a 5-page report prints 1..5, and a range that is still
    // empty after clamping returns false.
    from = std::max(1, from);
    to = std::min(to, PageCount());
    if (from > to) return false;
    BusyWindow busy(this);
    MetricDocument doc = StartMetricDocument(printer, title_, QPageLayout::Portrait);
    if (!doc) {
        Messages().Information(QStringLiteral("Printer corrupt or not installed!"));
        return false;
    }
    QPainter& painter = doc.Painter();
    // The report is laid out on the paper; the job draws from the printable area's corner.
    const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    // The paint rectangle is in millimetres, so it is multiplied by 100 to match the 0.01 mm units
    // DrawReportPage draws in.
    painter.translate(-paint.left() * 100, -paint.top() * 100);
    for (int page = from; page <= to; ++page) {
        // Progress before each page: for pages 3..6 the bar shows 0, 25, 50 and 75.
        progress_->setValue((page - from) * 100 / (to - from + 1));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Each page after the first needs a new sheet; if one cannot be started, the loop stops
        // but the job is still ended below.
        if (page > from && !printer.newPage()) break;
        DrawReportPage(painter, pages_, page - 1);
    }
    progress_->setValue(0);
    return doc.End();
}

void TextPreviewWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Unattended runs must not wait for a click.
    if (NonInteractive()) QTimer::singleShot(0, this, &TextPreviewWindow::closeClicked);
}

void TextPreviewWindow::keyPressEvent(QKeyEvent* e)
{
    // With Alt held, the arrows scroll by a tenth of the scroll range (a range of 0..2000 moves
    // 200); other keys fall through to the page keys.
    if (e->modifiers() & Qt::AltModifier) {
        QScrollBar* bar = nullptr;
        int direction = 0;
        switch (e->key()) {
        case Qt::Key_Left: bar = view_->horizontalScrollBar(); direction = -1; break;
        case Qt::Key_Right: bar = view_->horizontalScrollBar(); direction = 1; break;
        case Qt::Key_Up: bar = view_->verticalScrollBar(); direction = -1; break;
        case Qt::Key_Down: bar = view_->verticalScrollBar(); direction = 1; break;
        default: break;
        }
        if (bar) {
            bar->setValue(bar->value() + direction * (bar->maximum() - bar->minimum()) / 10);
            return;
        }
    }
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_PageUp: prevPageClicked(); return;
    case Qt::Key_PageDown: nextPageClicked(); return;
    case Qt::Key_End: ShowPage(PageCount()); return;
    case Qt::Key_Home: ShowPage(1); return;
    default: break;
    }
    QDialog::keyPressEvent(e);
}

} // namespace velmar
