/*
 * A dialog that lists stations from the state's forecast or observation list and shows the chosen
 * one's text table. stations_ holds positions in List(); FillStationBar trims it on each showing,
 * and ShowStation builds the table, fills the memo and sets s_.CurrentRecord. Alt-clicking one of
 * the first PointTextMarks entries toggles its print mark. Printing sends either the shown text
 * or, in route mode after alt-clicks, every marked station to one print job. Each station is split
 * by PointTextPages and drawn by DrawPointTextPage.
 */
#include "point/PointTextWindow.h"

#include "chart/ToolButtons.h"
#include "data/Messages.h"
#include "data/Translation.h"
#include "products/Printing.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmar {

namespace {
QString Str(const char* key) { return Text("Pkttxt", QString::fromLatin1(key)); }
} // namespace

// The positions refer to List(), which follows the state's mode at the time of each call.
PointTextWindow::PointTextWindow(ProgramState& state, std::vector<int> stations, QWidget* parent)
    : QDialog(parent), s_(state), stations_(std::move(stations))
{
    setObjectName(QStringLiteral("frmpkttxt"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar_ = new QToolBar(this);
    auto add = [this](const char* name, const char* icon) { return AddToolButton(toolBar_, name, icon); };
    connect(add("ToolButton1", "HilfeButton"), &QToolButton::clicked, this, [this] { if (ShowHelp) ShowHelp(QStringLiteral("400")); });
    connect(add("ToolButton2", "DruckButton"), &QToolButton::clicked, this, &PointTextWindow::printClicked);
    connect(add("ToolButton3", "Returnbutton"), &QToolButton::clicked, this, &QDialog::close);
    // The window closes first and only then calls ShowGraphics.
    connect(add("ToolButton4", "Bildbutton"), &QToolButton::clicked, this, [this] {
        close();
        if (ShowGraphics) ShowGraphics();
    });
    layout->addWidget(toolBar_);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    stationBar_ = new QListWidget(this);
    stationBar_->setObjectName(QStringLiteral("LOB"));
    stationBar_->setFixedWidth(150);
    connect(stationBar_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The Alt key's state at the moment of the click decides whether the click also marks.
        stationClicked(stationBar_->row(item), QApplication::keyboardModifiers() & Qt::AltModifier);
    });
    body->addWidget(stationBar_);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    auto* title = new QWidget(this);
    auto* titleLayout = new QHBoxLayout(title);
    panel_ = new QLabel(title);
    panel_->setObjectName(QStringLiteral("Panel1"));
    QFont bold = panel_->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    panel_->setFont(bold);
    titleLayout->addWidget(panel_, 1);
    // One hidden tick label per markable entry, shown while that entry is marked.
    for (int i = 0; i < PointTextMarks; ++i) {
        markImages_[std::size_t(i)] = new QLabel(QStringLiteral("✓%1").arg(i + 1), title);
        markImages_[std::size_t(i)]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        markImages_[std::size_t(i)]->setStyleSheet(QStringLiteral("color:#008000; font-weight:bold;"));
        markImages_[std::size_t(i)]->hide();
        titleLayout->addWidget(markImages_[std::size_t(i)]);
    }
    right->addWidget(title);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    mono.setPointSize(10);
    memo_->setFont(mono);
    // The text keeps 20 pixels from either side.
    memo_->setStyleSheet(QStringLiteral("QPlainTextEdit { padding-left: 20px; padding-right: 20px; }"));
    right->addWidget(memo_, 1);
    body->addLayout(right, 1);
    layout->addLayout(body, 1);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    layout->addWidget(statusBar_);
    // Takes the size of the parent's top-level window.
    if (parent) resize(parent->window()->size());
    Retranslate();
}

// Route or forecast mode selects the forecast list. RecordAt and FillStationBar both go through
// this, so changing the mode changes what every stored position means.
StationList& PointTextWindow::List() const { return s_.RouteMode || s_.ForecastMode ? s_.ForecastList : s_.ObservationList; }

QToolButton* PointTextWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

bool PointTextWindow::Marked(int index) const
{
    return index >= 0 && index < PointTextMarks && marks_[std::size_t(index)];
}

void PointTextWindow::Retranslate()
{
    QString caption = Caption("Pkttxt", "frmpkttxt");
    switch (s_.Edition) {
    case EditionKind::Tolvek:
        // Tolvek in observation mode shows STR9 in place of the translated caption.
        caption = QStringLiteral("HVN TOLVEK ") + (s_.ForecastMode ? caption : Str("STR9"));
        break;
    case EditionKind::Dravona: caption = QStringLiteral("HVN DRAVONA ") + caption; break;
    case EditionKind::Marvindo: caption = QStringLiteral("HVN VELMAR MARVINDO ") + caption; break;
    default: caption = QStringLiteral("HVN VELMAR ") + caption; break;
    }
    setWindowTitle(caption);
    statusBar_->showMessage(Str("Str8"));
    for (const char* b : {"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton4"})
        if (QToolButton* t = Button(QString::fromLatin1(b))) t->setToolTip(Caption("Pkttxt", b, "Hint"));
}

void PointTextWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) {
        Retranslate();
        // Rebuilds the shown table so its words follow the new language.
        if (shown_ >= 0) ShowStation(shown_);
    }
    QDialog::changeEvent(e);
}

void PointTextWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    activated();
}

void PointTextWindow::closeEvent(QCloseEvent* e)
{
    stationBar_->clear();
    QDialog::closeEvent(e);
}

void PointTextWindow::activated()
{
    Retranslate();
    // Every showing clears the marks and returns to printing the shown station.
    marks_.fill(false);
    singlePrint_ = true;
    for (QLabel* l : markImages_) l->hide();
    FillStationBar();
}

const StationRecord* PointTextWindow::RecordAt(int index) const
{
    if (index < 0 || index >= int(stations_.size())) return nullptr;
    const int pos = stations_[std::size_t(index)];
    StationList& list = List();
    // Null when the position lies outside the current list.
    return pos >= 0 && pos < list.Count() ? &list.At(pos) : nullptr;
}

void PointTextWindow::FillStationBar()
{
    stationBar_->clear();
    // The entries that exist, at most 20 (one outside route planning).
    std::vector<int> kept;
    const int most = s_.RouteMode ? PointTextStations : 1;
    for (int pos : stations_) {
        // Copying ends at the first negative position or at the limit, while positions past the
        // list's end are skipped. In route mode with 10 entries, {3, 999, 5, -1, 7} becomes {3,
        // 5}.
        if (pos < 0 || int(kept.size()) >= most) break;
        if (pos < List().Count()) kept.push_back(pos);
    }
    stations_ = kept;
    // RecordAt cannot return null here, since every kept position is below Count().
    for (int i = 0; i < int(stations_.size()); ++i) stationBar_->addItem(RecordAt(i)->StationName);
    if (!stations_.empty()) ShowStation(0);
}

void PointTextWindow::ShowStation(int index)
{
    const StationRecord* r = RecordAt(index);
    if (!r) return;
    shown_ = index;
    // Other code reading CurrentRecord now sees this station.
    s_.CurrentRecord = r;
    stationBar_->setCurrentRow(index);
    panel_->setText(r->StationName);
    memo_->setPlainText(BuildPointText(*r, PointTextInput::From(s_)).join(QLatin1Char('\n')));
}

void PointTextWindow::stationClicked(int index, bool alt)
{
    ShowStation(index);
    // A plain click only shows the station.
    if (!alt) return;
    // Six stations can be marked for printing; the later entries of a
    // longer list cannot, and say so.
    if (index >= PointTextMarks) {
        statusBar_->showMessage(Str("STR13"));
        return;
    }
    // Any Alt-click, even one that removes a mark, switches printing to the marked stations.
    singlePrint_ = false;
    bool& mark = marks_[std::size_t(index)];
    mark = !mark;
    markImages_[std::size_t(index)]->setVisible(mark);
}

void PointTextWindow::printClicked()
{
    auto printer = ChoosePrinter(this);
    if (!printer) return;
    // What goes on paper: the shown station, or every marked one in order.
    std::vector<QStringList> tables;
    // Outside route mode, or before any Alt-click, the memo's text is printed as shown; otherwise
    // the marked stations' tables are rebuilt from their records.
    if (!s_.RouteMode || singlePrint_) {
        tables.push_back(memo_->toPlainText().split(QLatin1Char('\n')));
    } else {
        for (int i = 0; i < PointTextMarks; ++i)
            if (marks_[std::size_t(i)])
                if (const StationRecord* r = RecordAt(i)) tables.push_back(BuildPointText(*r, PointTextInput::From(s_)));
    }
    // Printing of marks with none set produces no job.
    if (tables.empty()) return;
    BusyWindow busy(this);
    MetricDocument doc = StartMetricDocument(*printer, QStringLiteral("Punktvorhersagen"), QPageLayout::Portrait);
    // If the document cannot be started, the user is warned and nothing is printed.
    if (!doc) {
        Messages().Warning(Str("STR14"));
        return;
    }
    const QString fontName = s_.settings.FontName.trimmed().isEmpty() ? QStringLiteral("Courier New") : s_.settings.FontName;
    const int fontSize = s_.settings.FontSize > 0 ? s_.settings.FontSize : 10;
    // Font height in 0.01 mm: 10 points give 352.8, rounded to 353, the same value
    // DrawPointTextPage derives for the body font.
    const int fontHeight = int(std::lround(fontSize * 2540.0 / 72.0));
    // One job: every page of every station, one after the other.
    bool firstPage = true;
    for (const QStringList& lines : tables)
        for (const auto& [first, last] : PointTextPages(int(lines.size()), fontHeight)) {
            // Every page after the first starts a new sheet, also between stations.
            if (!firstPage) doc.Printer()->newPage();
            firstPage = false;
            DrawPointTextPage(doc.Painter(), lines, first, last, s_.ApplicationTitle, fontName, fontSize);
        }
    doc.End();
    // After marked stations are printed their marks are cleared, but singlePrint_ stays false
    // until the next showing.
    if (!singlePrint_) {
        marks_.fill(false);
        for (QLabel* l : markImages_) l->hide();
    }
}

} // namespace velmar
