/*
 * Shows the text reports in a dialog: a tool bar with help, print, close and region buttons, a
 * title panel, a side bar of icon lists, and a read-only fixed-pitch view with the file name in
 * the status bar. The ReportBar model decides which folders and items exist. Every change of
 * region or folder asks the model for a ReportView, and Apply rebuilds the side bar from the model
 * and shows that view's report. ShowReport turns the view into a path through the naming
 * functions, and ShowTextFile reads it into lines_, which both print commands print. The open
 * folder is mirrored into the shared state's TextMode, and each showing of the window starts again
 * from the state's region.
 */
#include "products/TextReportsWindow.h"

#include "chart/ToolButtons.h"
#include "data/Messages.h"
#include "data/ProgramState.h"
#include "data/Translation.h"
#include "products/Printing.h"
#include "products/TextPreviewWindow.h"
#include "products/TextReportPages.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmar {
namespace {

constexpr const char* Window = "Texte";

// The report view: fixed pitch, read-only, 20 pixels clear of both sides;
// Escape closes the window.
class ReportMemo : public QPlainTextEdit {
public:
    // The 20-pixel viewport margins keep the text clear of both edges.
    explicit ReportMemo(QWidget* parent) : QPlainTextEdit(parent) { setViewportMargins(20, 0, 20, 0); }
    std::function<void()> onEscape;

protected:
    // Escape is consumed only when onEscape is set; otherwise, and for every other key, the base
    // handling runs.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && onEscape) {
            onEscape();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }
};

} // namespace

// Drawn on a 32-by-32 grid scaled to size, so size 16 scales by 0.5. The image starts transparent,
// so only the shapes show. Index 2 and every index without a case get the sheet of lines.
QImage ReportIcon(int index, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    const QColor navy(0, 0, 128), blue(40, 100, 200), sea(70, 140, 220), red(200, 30, 30), yellow(250, 210, 40);
    auto sheet = [&] {
        p.setPen(QPen(Qt::darkGray, 1));
        p.setBrush(Qt::white);
        // Half-unit coordinates put the 1-unit outline on pixel centres at size 32, so it draws
        // sharp.
        p.drawRect(QRectF(6.5, 3.5, 19, 25));
        p.setPen(QPen(navy, 1.5));
        // Four rule lines, at y 9, 13, 17 and 21.
        for (int y = 9; y <= 24; y += 4) p.drawLine(QPointF(10, y), QPointF(22, y));
    };
    switch (index) {
    case 0: { // the weather situation: a low with its isobars
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(navy, 1.6));
        // Three rings of vertical radius 4, 8 and 12, each 1.5 wider across.
        for (int r = 4; r <= 13; r += 4) p.drawEllipse(QPointF(16, 16), r + 1.5, r);
        p.setPen(QPen(red, 2));
        p.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("T"));
        break;
    }
    case 1: sheet(); break; // the reports
    case 3: { // the development: a rising and falling line over days
        p.setPen(QPen(Qt::darkGray, 1));
        p.drawLine(4, 27, 28, 27);
        p.drawLine(4, 27, 4, 4);
        p.setPen(QPen(blue, 2.2));
        p.drawPolyline(QPolygonF({{5, 22}, {11, 12}, {17, 17}, {23, 7}, {28, 10}}));
        break;
    }
    case 4: case 5: { // medium range east and west: a map with an arrow
        p.setPen(QPen(navy, 1));
        p.setBrush(QColor(225, 235, 250));
        p.drawRect(QRectF(3.5, 6.5, 25, 19));
        p.setPen(QPen(red, 2.5));
        const bool east = index == 4;
        // The arrow points right for east (index 4) and left for west; each head stroke runs 6
        // units back from the tip and 5 up or down.
        const double tip = east ? 26 : 6, tail = east ? 8 : 24;
        p.drawLine(QPointF(tail, 16), QPointF(tip, 16));
        p.drawLine(QPointF(tip, 16), QPointF(tip + (east ? -6 : 6), 11));
        p.drawLine(QPointF(tip, 16), QPointF(tip + (east ? -6 : 6), 21));
        break;
    }
    case 6: { // the coastal stations: a lighthouse
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{12, 28}, {20, 28}, {18, 9}, {14, 9}}));
        p.setBrush(red);
        p.drawRect(QRectF(13.2, 16, 5.6, 4));
        p.setBrush(yellow);
        p.drawRect(QRectF(13, 5, 6, 4));
        p.setPen(QPen(sea, 2));
        p.drawLine(2, 29, 30, 29);
        break;
    }
    case 7: { // the water level: a gauge in waves
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(13.5, 3.5, 5, 24));
        p.setPen(QPen(red, 1));
        for (int y = 6; y <= 24; y += 3) p.drawLine(14, y, 17, y);
        p.setPen(QPen(sea, 2.2));
        for (int y = 18; y <= 28; y += 5) {
            QPainterPath wave;
            wave.moveTo(2, y);
            // Waves lie at y 18, 23 and 28. Each step draws a crest and a trough of two quadratic
            // curves 8 units long; steps start at x 2, 10, 18 and 26, so the last ends at 34 and
            // is cut at the image edge.
            for (int x = 2; x < 30; x += 8) wave.quadTo(x + 2, y - 3, x + 4, y), wave.quadTo(x + 6, y + 3, x + 8, y);
            p.setBrush(Qt::NoBrush);
            p.drawPath(wave);
        }
        break;
    }
    case 8: { // additional information
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Times New Roman"), 16, QFont::Bold));
        p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    case 9: { // warnings
        p.setPen(QPen(red, 2.5));
        p.setBrush(yellow);
        p.drawPolygon(QPolygonF({{16, 3}, {30, 28}, {2, 28}}));
        p.setPen(Qt::black);
        p.setFont(QFont(QStringLiteral("Arial"), 13, QFont::Bold));
        p.drawText(QRectF(2, 8, 28, 20), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    default: sheet(); break;
    }
    return image;
}

// Builds the widgets only. Their texts come from Retranslate at the end, and the side bar stays
// empty until the first showing calls activated. Object names matter: Button finds the tool
// buttons by them, and Retranslate uses them as caption keys.
TextReportsWindow::TextReportsWindow(ProgramState& state, QSize size, QWidget* parent)
    : QDialog(parent), s_(state), bar_(state.Edition)
{
    setObjectName(QStringLiteral("Ftexte"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The tool bar and the title panel share the top row.
    auto* top = new QHBoxLayout;
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar1"));
    auto add = [this](const char* name, const char* icon) { return AddToolButton(toolBar_, name, icon); };
    connect(add("ToolButton1", "HilfeButton"), &QToolButton::clicked, this, [this] {
        if (ShowHelp) ShowHelp(QStringLiteral("100"));
    });
    QToolButton* print = add("ToolButton2", "DruckButton");
    printMenu_ = new QMenu(print);
    printMenu_->setObjectName(QStringLiteral("PopDruck"));
    printMenu_->setToolTipsVisible(true);
    // Actions are created without text; Retranslate sets text and tooltip from their object names.
    QAction* all = printMenu_->addAction(QString());
    all->setObjectName(QStringLiteral("AlleSeiten1"));
    connect(all, &QAction::triggered, this, &TextReportsWindow::printAllClicked);
    QAction* selected = printMenu_->addAction(QString());
    selected->setObjectName(QStringLiteral("EinzelneSeiten1"));
    connect(selected, &QAction::triggered, this, &TextReportsWindow::printSelectedClicked);
    print->setMenu(printMenu_);
    // With InstantPopup a click opens the menu at once; the button has no clicked handler of its
    // own.
    print->setPopupMode(QToolButton::InstantPopup);
    connect(add("ToolButton3", "Returnbutton"), &QToolButton::clicked, this, &QDialog::accept);
    QToolButton* region = add("ToolButton4", "TBKarte");
    regionMenu_ = new QMenu(region);
    regionMenu_->setObjectName(QStringLiteral("PopRegion"));
    QAction* north = regionMenu_->addAction(QString());
    north->setObjectName(QStringLiteral("Nordeuropa1"));
    connect(north, &QAction::triggered, this, &TextReportsWindow::northClicked);
    QAction* south = regionMenu_->addAction(QString());
    south->setObjectName(QStringLiteral("Sdeuropa1"));
    connect(south, &QAction::triggered, this, &TextReportsWindow::southClicked);
    region->setMenu(regionMenu_);
    region->setPopupMode(QToolButton::InstantPopup);
    top->addWidget(toolBar_);

    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setMouseTracking(true);
    // The filter lets eventFilter see mouse moves over the panel, and mouse tracking makes them
    // arrive without a pressed button.
    panel_->installEventFilter(this);
    auto* panelLayout = new QHBoxLayout(panel_);
    panelLayout->setContentsMargins(6, 2, 6, 2);
    infoLabel_ = new QLabel(panel_);
    infoLabel_->setObjectName(QStringLiteral("Label1"));
    infoLabel_->setStyleSheet(QStringLiteral(
        "QLabel { background: #ffffe1; border: 1px solid #808080; border-radius: 6px; padding: 2px 5px; }"));
    // The description box stays hidden until an item is hovered.
    infoLabel_->hide();
    iconLabel_ = new QLabel(panel_);
    iconLabel_->setObjectName(QStringLiteral("ImgTitle"));
    iconLabel_->setFixedSize(34, 34);
    titleLabel_ = new QLabel(panel_);
    titleLabel_->setObjectName(QStringLiteral("Title"));
    QFont titleFont = titleLabel_->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    titleLabel_->setFont(titleFont);
    panelLayout->addWidget(infoLabel_);
    panelLayout->addStretch(1);
    panelLayout->addWidget(iconLabel_);
    panelLayout->addWidget(titleLabel_);
    top->addWidget(panel_, 1);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    sideBar_ = new QToolBox(this);
    sideBar_->setObjectName(QStringLiteral("LOB1"));
    sideBar_->setFixedWidth(190);
    // RebuildBar blocks this signal while it replaces the pages, so only a folder change made by
    // the user reaches folderChanged.
    connect(sideBar_, &QToolBox::currentChanged, this, [this](int folder) { folderChanged(folder); });
    middle->addWidget(sideBar_);
    auto* memo = new ReportMemo(this);
    // Escape in the view closes the dialog.
    memo->onEscape = [this] { close(); };
    memo_ = memo;
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPixelSize(12);
    memo_->setFont(fixed);
    middle->addWidget(memo_, 1);
    layout->addLayout(middle, 1);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(statusBar_);

    resize(size);
    Retranslate();
}

// Null when no tool button has that object name.
QToolButton* TextReportsWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

// Null when the index has no page or the page is not a list.
QListWidget* TextReportsWindow::Folder(int folder) const
{
    return qobject_cast<QListWidget*>(sideBar_->widget(folder));
}

QString TextReportsWindow::Title() const { return titleLabel_->text(); }

// Called from the constructor, when the side bar has no pages yet, and on every language change.
// Menu actions take their text from the caption named after their object name; only the print
// actions also get a hint tooltip.
void TextReportsWindow::Retranslate()
{
    setWindowTitle(Caption(Window, "Texte"));
    for (const char* b : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4"})
        if (QToolButton* button = Button(QString::fromLatin1(b))) button->setToolTip(Caption(Window, b, "Hint"));
    for (QMenu* menu : {printMenu_, regionMenu_}) {
        for (QAction* a : menu->actions()) {
            const QByteArray name = a->objectName().toLatin1();
            a->setText(Caption(Window, name.constData()));
            if (menu == printMenu_) a->setToolTip(Caption(Window, name.constData(), "Hint"));
        }
    }
    // Rebuilding re-reads the folder and item captions in the new language and keeps the open
    // folder; the title is renewed only once a report has been shown.
    if (sideBar_->count() > 0) {
        RebuildBar(ActiveFolder());
        if (shown_.folder >= 0 && !shownPath_.isEmpty())
            titleLabel_->setText(ReportTitle(s_.Edition, bar_.RegionLetter(), ReportText(shown_.title)));
    }
}

void TextReportsWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

bool TextReportsWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Moving over the title panel hides the item description.
    if (watched == panel_ && e->type() == QEvent::MouseMove) infoLabel_->hide();
    return QDialog::eventFilter(watched, e);
}

// Each showing reconfigures the bar from the shared state, so the state's region and text mode
// take effect whenever the window reappears.
void TextReportsWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    activated();
}

// English file variants are looked up only when the language setting is "44"; the region comes
// from the bar, not from the shared state.
ReportNaming TextReportsWindow::Naming() const
{
    ReportNaming n;
    n.edition = s_.Edition;
    n.regionLetter = bar_.RegionLetter();
    n.english = s_.settings.Language == QLatin1String("44");
    n.packageNumber = s_.PackageNumber;
    n.dataDir = s_.DataDir;
    return n;
}

int TextReportsWindow::ActiveFolder() const { return sideBar_->currentIndex(); }

// QToolBox::removeItem leaves the page widget alive, so each old list is deleted later. The signal
// blocker keeps the removals and setCurrentIndex from emitting currentChanged, which would
// re-enter folderChanged.
void TextReportsWindow::RebuildBar(int activeFolder)
{
    const QSignalBlocker block(sideBar_);
    while (sideBar_->count() > 0) {
        QWidget* page = sideBar_->widget(0);
        sideBar_->removeItem(0);
        page->deleteLater();
    }
    const auto& folders = bar_.Folders();
    for (int f = 0; f < static_cast<int>(folders.size()); ++f) {
        auto* list = new QListWidget;
        list->setObjectName(QStringLiteral("Folder%1").arg(f));
        list->setViewMode(QListView::IconMode);
        list->setIconSize(QSize(32, 32));
        list->setFlow(QListView::TopToBottom);
        list->setWrapping(false);
        list->setMovement(QListView::Static);
        list->setResizeMode(QListView::Adjust);
        list->setWordWrap(true);
        // Each item gets a 170-by-64 cell inside the 190-pixel-wide side bar.
        list->setGridSize(QSize(170, 64));
        list->setMouseTracking(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        for (const ReportItem& item : folders[static_cast<std::size_t>(f)].items)
            new QListWidgetItem(QIcon(QPixmap::fromImage(ReportIcon(item.icon))), ReportText(item.caption), list);
        // The folder index is captured per list and the row is looked up at click time, so
        // positions match the model's item order as built here.
        connect(list, &QListWidget::itemClicked, this,
                [this, f, list](QListWidgetItem* item) { itemClicked(f, list->row(item)); });
        // itemEntered fires on plain hovering only because the list has mouse tracking on.
        connect(list, &QListWidget::itemEntered, this,
                [this, f, list](QListWidgetItem* item) { itemHovered(f, list->row(item)); });
        sideBar_->addItem(list, ReportText(folders[static_cast<std::size_t>(f)].caption));
    }
    // For an index outside the new bar, the page QToolBox made current stays open.
    if (activeFolder >= 0 && activeFolder < sideBar_->count()) sideBar_->setCurrentIndex(activeFolder);
}

void TextReportsWindow::activated()
{
    // Any region other than "s" in the shared state counts as north; only the Velmar edition may
    // switch regions.
    const QChar letter = s_.RegionLetter == QLatin1Char('s') ? QLatin1Char('s') : QLatin1Char('n');
    if (QToolButton* region = Button(QStringLiteral("ToolButton4")))
        region->setEnabled(s_.Edition == EditionKind::Velmar);
    Apply(bar_.Activate(letter, s_.TextMode));
}

// Shows the bar as the model now has it, opened on the view's folder, and the view's report.
void TextReportsWindow::Apply(const ReportView& view)
{
    // A view with folder -1, such as Tolvek's answer to a south choice, keeps the current folder;
    // TextMode follows the folder actually open after the rebuild.
    RebuildBar(view.folder >= 0 ? view.folder : ActiveFolder());
    s_.TextMode = ActiveFolder() == 0;
    ShowReport(view);
}

void TextReportsWindow::ShowReport(const ReportView& view)
{
    // Folder -1 means no report: title, view and icon stay as they were.
    if (view.folder < 0) return;
    // Kept so Retranslate can renew the title in a new language.
    shown_ = view;
    const ReportNaming naming = Naming();
    titleLabel_->setText(ReportTitle(s_.Edition, bar_.RegionLetter(), ReportText(view.title)));
    ShowTextFile(ReportPath(naming, ReportBaseName(naming, view.folder, view.position)));
    iconLabel_->setPixmap(QPixmap::fromImage(ReportIcon(view.icon)));
}

void TextReportsWindow::ShowTextFile(const QString& path)
{
    shownPath_ = path;
    memo_->clear();
    // A missing, unreadable or empty file leaves lines_ holding the single STR20 message, so the
    // view and both print commands show that text; the status bar shows the file name either way.
    if (!ReadReport(path, lines_)) lines_ = QStringList{Text(Window, QStringLiteral("STR20"))};
    memo_->setPlainText(lines_.join(QLatin1Char('\n')));
    memo_->moveCursor(QTextCursor::Start);
    statusBar_->showMessage(QFileInfo(path).fileName());
}

void TextReportsWindow::itemClicked(int folder, int position)
{
    infoLabel_->hide();
    // Item returns folder -1 for a row the model no longer has, and ShowReport ignores it.
    ShowReport(bar_.Item(folder, position));
}

void TextReportsWindow::itemHovered(int folder, int position)
{
    const auto& folders = bar_.Folders();
    // Rows outside the model are ignored; the box is made 10 pixels wider than its size hint.
    if (folder < 0 || position < 0 || position >= bar_.ItemCount(folder)) return;
    infoLabel_->setText(ReportText(folders[static_cast<std::size_t>(folder)].items[static_cast<std::size_t>(position)].description));
    infoLabel_->setFixedWidth(infoLabel_->sizeHint().width() + 10);
    infoLabel_->show();
}

void TextReportsWindow::folderChanged(int folder)
{
    infoLabel_->hide();
    // Runs only for folder changes made by the user, since RebuildBar blocks the signal. Folder 2
    // only shows its note; other folders go through Apply, which rebuilds the bar for the region
    // and opens the view's folder.
    if (folder < 0) return;
    s_.TextMode = folder == 0;
    const ReportView view = bar_.OpenFolder(folder);
    if (folder == 2) ShowReport(view);
    else Apply(view);
}

void TextReportsWindow::northClicked() { Apply(bar_.ChooseRegion(QLatin1Char('n'), ActiveFolder())); }

void TextReportsWindow::southClicked() { Apply(bar_.ChooseRegion(QLatin1Char('s'), ActiveFolder())); }

void TextReportsWindow::printAllClicked()
{
    // Prints lines_ as shown, including the not-found text. A cancelled printer choice returns at
    // once.
    auto printer = ChoosePrinter(this);
    if (!printer) return;
    BusyWindow busy(this);
    const QString heading = ReportPrintTitle(Title());
    MetricDocument doc = StartMetricDocument(*printer, heading, QPageLayout::Portrait);
    if (!doc) {
        Messages().Information(QStringLiteral("Printer corrupt or not installed!"));
        return;
    }
    // The printable area comes in millimetres and is passed in 0.01 mm: 190 by 277 mm becomes
    // 19000 by 27700.
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Millimeter);
    const QuickPrintLayout layout = LayOutQuickPrint(lines_, heading, QSize(qRound(area.width() * 100),
                                                                            qRound(area.height() * 100)),
                                                     s_.settings.FontName);
    for (int page = 0; page < static_cast<int>(layout.pages.size()); ++page) {
        // A failed newPage stops the loop, and End still finishes the document.
        if (page > 0 && !printer->newPage()) break;
        DrawQuickPrintPage(doc.Painter(), layout, page);
    }
    doc.End();
}

void TextReportsWindow::printSelectedClicked()
{
    // The preview is modal over this window, which stays as it is meanwhile.
    TextPreviewWindow preview(lines_, ReportPrintTitle(Title()), this);
    preview.exec();
}

} // namespace velmar
