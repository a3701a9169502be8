/*
 * Builds the route dialog: a toolbar with help, print, close and point-text buttons above a label
 * that shows a bitmap of route diagrams. Each time the dialog is shown, activated() redraws that
 * bitmap. It takes the diagram rows from the station list and the forecast count, paints them at
 * the size given at construction, and sets the tooltips and title. Closing drops the bitmap.
 * Printing and the point-text window both work from the state and station list the dialog holds by
 * reference, so both must outlive it.
 */
#include "route/RouteWindow.h"

#include "chart/ToolButtons.h"
#include "data/Translation.h"
#include "point/PointTextWindow.h"
#include "products/Printing.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmar {

namespace {
// Looks the key up in the "Routen" section of the translated texts.
QString Str(const char* key) { return Text("Routen", QString::fromLatin1(key)); }

// The help button: another topic for the right or middle button.
class HelpButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    std::function<void(const QString&)> help;

protected:
    // Any button other than the left one asks for topic "540" before the normal press handling
    // runs. A left click reaches clicked and so topic "200".
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton && help) help(QStringLiteral("540"));
        QToolButton::mousePressEvent(e);
    }
};
} // namespace

// The dialog is made taller than size_ by the toolbar's hint height, so the picture of exactly
// size_ fits below the toolbar.
RouteWindow::RouteWindow(ProgramState& state, const RouteStationList& stations, QSize size, QWidget* parent)
    : QDialog(parent), s_(state), stations_(stations), size_(size)
{
    setObjectName(QStringLiteral("Routenform"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolBar_ = new QToolBar(this);
    // Every button is added under its object name with a fixed 36-pixel width. Button() finds
    // buttons by these names, so the names in the hint table of activated() must match them.
    auto add = [this](QToolButton* b, const char* name, const char* icon) {
        AddToolButton(toolBar_, name, icon, b)->setFixedWidth(36);
        return b;
    };
    auto* help = new HelpButton(toolBar_);
    // ShowHelp is tested at each call, so it may be set after construction.
    help->help = [this](const QString& topic) { if (ShowHelp) ShowHelp(topic); };
    connect(add(help, "TButton3", "HilfeButton"), &QToolButton::clicked, this, [this] { if (ShowHelp) ShowHelp(QStringLiteral("200")); });
    connect(add(new QToolButton(toolBar_), "TButton2", "DruckButton"), &QToolButton::clicked, this, &RouteWindow::printClicked);
    connect(add(new QToolButton(toolBar_), "TButton1", "Returnbutton"), &QToolButton::clicked, this, &QDialog::accept);
    toolBar_->addSeparator();
    connect(add(new QToolButton(toolBar_), "TButton4", "TBAktVhs"), &QToolButton::clicked, this, &RouteWindow::textClicked);
    layout->addWidget(toolBar_);
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image_->setStyleSheet(QStringLiteral("background:white;"));
    layout->addWidget(image_, 1);
    resize(size_.width(), size_.height() + toolBar_->sizeHint().height());
}

// Returns null when no child has that name. activated() dereferences the result, so every name in
// its table must exist.
QToolButton* RouteWindow::Button(const QString& name) const { return findChild<QToolButton*>(name); }

void RouteWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    activated();
}

// Drops the bitmap when the dialog closes. The label keeps its own pixmap made from it.
void RouteWindow::closeEvent(QCloseEvent* e)
{
    picture_ = QImage();
    QDialog::closeEvent(e);
}

// The title is STR1 while the diagrams are painted and STR8 once the picture is set.
void RouteWindow::activated()
{
    setWindowTitle(Str("STR1"));
    const char* hints[][2] = {{"TButton3", "STR2"}, {"TButton2", "STR3"}, {"TButton1", "STR4"}, {"TButton4", "STR5"}};
    for (const auto& h : hints) Button(QString::fromLatin1(h[0]))->setToolTip(Str(h[1]));
    // A fresh white bitmap on every showing, so diagrams are never drawn over an earlier picture.
    picture_ = QImage(size_, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    // rows_ is kept so Rows() reports the rows that were drawn.
    rows_ = RouteDiagramRows(stations_, s_.ForecastList.Count());
    {
        // The painter's scope ends before the image is turned into a pixmap, so all painting is
        // finished first.
        QPainter painter(&picture_);
        QFont font = painter.font();
        font.setPointSize(8); // the default font of a new bitmap
        painter.setFont(font);
        RouteDiagramInput in;
        in.list = &s_.ForecastList;
        in.rows = rows_;
        in.slotCount = s_.Slots.TimeSlotCount;
        in.symbolScale = s_.SymbolScale;
        in.gradMin = s_.settings.GradMin;
        in.colours = s_.PlotColours;
        DrawRouteDiagrams(painter, size_, in);
    }
    image_->setPixmap(QPixmap::fromImage(picture_));
    setWindowTitle(Str("STR8"));
}

QString RouteWindow::PrintTitle() const
{
    // Any edition not listed here gets the VELMAR word.
    const char* word = s_.Edition == EditionKind::Tolvek     ? " TOLVEK: "
                       : s_.Edition == EditionKind::Dravona  ? " DRAVONA: "
                       : s_.Edition == EditionKind::Marvindo ? " MARVINDO: "
                                                              : " VELMAR: ";
    // Only the first 11 characters of the forecast time text are used, followed by "UTC: ".
    return Str("Str7") + QString::fromLatin1(word) + Str("Str6") + QLatin1Char(' ') + s_.ForecastTimeText.left(11) +
           QStringLiteral("UTC: ");
}

void RouteWindow::printClicked()
{
    // Prints only when a printer was chosen. The cursor and the plot colours are reset either way.
    if (auto printer = ChoosePrinter(this)) PrintBitmapPage(*printer, picture_, PrintTitle(), this);
    unsetCursor();
    s_.PlotColours = DefaultPlotColours;
}

void RouteWindow::textClicked()
{
    std::vector<int> stations;
    // Passes at most PointTextStations of the route's stations, in list order.
    for (int k = 0; k < stations_.count && k < PointTextStations; ++k) stations.push_back(stations_.index[std::size_t(k)]);
    // The text window is modal and lives on the stack until exec returns. It gets the same help
    // callback.
    PointTextWindow text(s_, stations, this);
    text.ShowHelp = ShowHelp;
    text.exec();
}

} // namespace velmar
