/*
 * Shows a RegionChoice as a modal dialog: RegionMapView draws the map picture with the area
 * outlines, the highlight and the names, and turns mouse clicks into map points. Every user
 * action, whether from the map or the list, goes to RegionChoice first; Sync then writes the
 * resulting state back into the list boxes, the current row, the title and the map. The syncing_
 * flag stops the list signals that Sync itself fires from feeding back into the choice. On first
 * show the choice is loaded from the stored package number; done writes the chosen number and name
 * back into the program state.
 */
#include "app/RegionWindow.h"

#include "data/ProgramState.h"
#include "data/Translation.h"

#include <QAction>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

namespace velmar {
namespace {

const QColor outlineColour(31, 59, 92, 150), nameColour(31, 59, 92), hatchColour(200, 0, 0);

// A name with a white halo, so it reads on land and sea alike.
void DrawName(QPainter& p, QPointF centre, const QString& text, const QColor& colour, const QRectF& bounds)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(text);
    // Centres the text horizontally on the label point; half the ascent puts the baseline so the
    // text sits roughly centred vertically.
    QPointF at(centre.x() - width / 2, centre.y() + fm.ascent() / 2 - 1);
    // Names of areas near the edge stay on the map.
    at.setX(std::clamp(at.x(), bounds.left() + 2, std::max(bounds.left() + 2, bounds.right() - width - 2)));
    QPainterPath path;
    path.addText(at, font, text);
    // First the outline of the glyphs is stroked in translucent white to form the halo, then
    // filled with the colour on top of it.
    p.setPen(QPen(QColor(255, 255, 255, 210), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

} // namespace

RegionMapView::RegionMapView(RegionChoice& choice, QWidget* parent)
    : QWidget(parent), choice_(choice), picture_(choice.map().picture)
{
    setObjectName(QStringLiteral("HotImage1"));
    setMouseTracking(true);
    // Focus starts here: a list taking it would put its cursor on the first
    // item and so highlight an area the user never chose.
    setFocusPolicy(Qt::StrongFocus);
    // When the picture fails to load, sizeHint falls back to the map's recorded size, so the
    // layout stays the same.
    setFixedSize(sizeHint());
}

QSize RegionMapView::sizeHint() const
{
    return picture_.isNull() ? choice_.map().size : picture_.deviceIndependentSize().toSize();
}

void RegionMapView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Plain fill colour used only when the picture is missing.
    if (picture_.isNull()) p.fillRect(rect(), QColor(178, 205, 226));
    else p.drawPixmap(0, 0, picture_);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < RegionItemCount; ++i) {
        if (!choice_.HasArea(i)) continue;
        p.setPen(QPen(outlineColour, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(choice_.AreaPath(i));
    }
    // Drawn after the dotted outlines so the hatch lies over them; when nothing is highlighted,
    // lit is -1 and HasArea(-1) is false.
    const int lit = choice_.highlighted();
    if (choice_.HasArea(lit)) {
        // The highlight is drawn anew on every repaint: a red hatch and outline.
        p.setPen(QPen(hatchColour, 1.5));
        p.setBrush(QBrush(hatchColour, Qt::BDiagPattern));
        p.drawPath(choice_.AreaPath(lit));
    }
    const RegionMap& map = choice_.map();
    for (int i = 0; i < map.areaCount; ++i) {
        const RegionArea& a = map.areas[i];
        // names_ is empty until SetNames has run, and in that case no names are drawn; a position
        // with several areas gets a name at each area's label point.
        if (a.position < 0 || a.position >= names_.size()) continue;
        DrawName(p, QPointF(a.labelX, a.labelY), names_[a.position].trimmed(),
                 a.position == lit ? hatchColour.darker(130) : nameColour, rect());
    }
}

void RegionMapView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit clicked(e->position());
}

void RegionMapView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit doubleClicked(e->position());
}

void RegionMapView::mouseMoveEvent(QMouseEvent* e)
{
    // Receives moves without a pressed button only because mouse tracking is on.
    setCursor(choice_.AreaAt(e->position()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool RegionMapView::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int area = choice_.AreaAt(help->pos());
        if (area >= 0 && area < names_.size()) QToolTip::showText(help->globalPos(), names_[area].trimmed(), this);
        else QToolTip::hideText();
        // The event is consumed in both cases, so the base class shows no other tooltip.
        return true;
    }
    return QWidget::event(e);
}

RegionWindow::RegionWindow(ProgramState& state, RegionFamily family, QWidget* parent)
    : QDialog(parent), state_(state), choice_(family)
{
    setObjectName(QStringLiteral("RegionWindow"));
    setModal(true);
    tools_ = new QToolBar(this);
    tools_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    close_ = tools_->addAction(QString());
    close_->setObjectName(QStringLiteral("TBSchliessen"));
    // accept ends in done, which stores the choice.
    connect(close_, &QAction::triggered, this, &QDialog::accept);

    map_ = new RegionMapView(choice_, this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("LBGebiete"));
    for (int i = 0; i < RegionItemCount; ++i) {
        auto* item = new QListWidgetItem(list_);
        // The text comes later from Retranslate.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    list_->setMinimumWidth(200);
    list_->setMaximumHeight(map_->height());
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Label1"));
    note_->setAlignment(Qt::AlignHCenter);
    note_->setWordWrap(true);

    auto* body = new QHBoxLayout;
    body->addWidget(map_, 0, Qt::AlignTop);
    body->addWidget(list_, 1);
    auto* column = new QVBoxLayout(this);
    column->setMenuBar(tools_);
    column->addLayout(body);
    column->addWidget(note_);
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(map_, &RegionMapView::clicked, this, &RegionWindow::mapClicked);
    connect(map_, &RegionMapView::doubleClicked, this, &RegionWindow::mapDoubleClicked);
    connect(list_, &QListWidget::currentRowChanged, this, &RegionWindow::rowChanged);
    connect(list_, &QListWidget::itemChanged, this, &RegionWindow::itemChanged);
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { rowDoubleClicked(list_->row(item)); });
    // Until the first show, the title is the table caption; the running caption replaces it once
    // the window is activated.
    Retranslate();
    setWindowTitle(RegionTableCaption(family));
}

void RegionWindow::Retranslate()
{
    items_ = RegionItems(choice_.family());
    // setText fires itemChanged; syncing_ makes the handler ignore it.
    syncing_ = true;
    for (int i = 0; i < RegionItemCount; ++i) list_->item(i)->setText(items_[i]);
    syncing_ = false;
    map_->SetNames(items_);
    note_->setText(RegionPositionNote(choice_.family()));
    close_->setText(Caption("Regions", "TBSchliessen"));
    close_->setToolTip(Caption("Regions", "TBSchliessen", "Hint"));
    if (activated_) setWindowTitle(choice_.Caption(items_));
}

void RegionWindow::Sync()
{
    syncing_ = true;
    for (int i = 0; i < RegionItemCount; ++i)
        list_->item(i)->setCheckState(choice_.IsChecked(i) ? Qt::Checked : Qt::Unchecked);
    // A cursor of -1 clears the current row.
    list_->setCurrentRow(choice_.cursor());
    // Without the flag, setCurrentRow would call rowChanged and ListClicked, moving the highlight,
    // and setCheckState would call itemChanged.
    syncing_ = false;
    setWindowTitle(choice_.Caption(items_));
    map_->update();
}

void RegionWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Later show events, for example after the window is restored, must not reset the user's
    // choice.
    if (activated_) return;
    activated_ = true;
    choice_.Activate(state_.PackageNumber);
    Sync();
    // Focus goes to the map rather than the list; see the constructor.
    map_->setFocus(Qt::OtherFocusReason);
}

void RegionWindow::done(int result)
{
    if (activated_) {
        // done also runs on reject, so closing with Escape stores a checked item too.
        // ChosenPackage is set only while selected() is 0..8, which keeps the items_ index in
        // range.
        if (const std::optional<int> package = choice_.ChosenPackage()) {
            state_.PackageNumber = *package;
            state_.PackageName = items_[choice_.selected()];
        }
    }
    // Shown again, the window starts from the stored package anew.
    activated_ = false;
    QDialog::done(result);
}

void RegionWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}

void RegionWindow::mapClicked(QPointF point)
{
    choice_.MapClicked(point);
    Sync();
}

void RegionWindow::mapDoubleClicked(QPointF point)
{
    choice_.MapDoubleClicked(point);
    Sync();
}

void RegionWindow::rowChanged(int row)
{
    // row is -1 when Sync clears the current row.
    if (syncing_ || row < 0) return;
    choice_.ListClicked(row);
    Sync();
}

void RegionWindow::itemChanged()
{
    if (syncing_) return;
    // The row whose box the user toggled differs from the choice.
    for (int i = 0; i < RegionItemCount; ++i) {
        const bool shown = list_->item(i)->checkState() == Qt::Checked;
        if (shown != choice_.IsChecked(i)) {
            choice_.CheckChanged(i, shown);
            break;
        }
    }
    Sync();
}

void RegionWindow::rowDoubleClicked(int row)
{
    if (row < 0) return;
    choice_.CheckChanged(row, true);
    Sync();
}

bool ShowRegionWindow(ProgramState& state, QWidget* parent)
{
    // Returns false without showing anything when the state names no family; otherwise it returns
    // true after the dialog closes, whatever the result.
    const std::optional<RegionFamily> family = RegionFamilyFor(state.Edition, state.RegionEastWest, state.RegionLetter);
    if (!family) return false;
    RegionWindow window(state, *family, parent);
    window.exec();
    return true;
}

} // namespace velmar
