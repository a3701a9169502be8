/*
 * Runs the sea-area overlay of the chart. The constructor loads the built-in area table and puts
 * the five items of the TBRegion4 button's menu into one action group, each item calling Choose
 * with its tag. Choose sets the map window for the chosen sea, refits and redraws the chart, and
 * reads the forecast text on the first switch-on. Paint draws the boundary lines while the areas
 * are on, and the routes when they are enabled. mapMoved shows the FlexInf label with the forecast
 * of the area under the mouse.
 */
#include "chart/SeaAreaView.h"

#include "chart/ChartWindow.h"
#include "data/Round.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace velmar {

namespace {
// Object names of the menu items, indexed by tag; index 0 is the item that switches the areas off.
const char* const Items[] = {"nichtanzeigen", "Reg4N1", "Reg4N2", "Reg4B1", "Reg4B2"};
} // namespace

SeaAreaView::SeaAreaView(ProgramState& state, ChartWindow& chart) : QObject(&chart), s_(state), chart_(chart)
{
    LoadSeaAreaTable(table_);
    group_ = new QActionGroup(this);
    if (QToolButton* button = chart_.Button(QStringLiteral("TBRegion4"))) {
        button->setPopupMode(QToolButton::InstantPopup);
        QMenu* menu = button->menu();
        for (int tag = 0; tag < 5; ++tag) {
            const QString name = QString::fromLatin1(Items[tag]);
            QAction* a = chart_.MenuItem(name);
            // An item the chart does not know yet is created in the button's menu and entered in
            // the chart's item map, so later MenuItem lookups by name find it.
            if (!a && menu) {
                a = menu->addAction(QString());
                a->setObjectName(name);
                chart_.items_[name] = a;
            }
            if (!a) continue;
            a->setCheckable(true);
            group_->addAction(a);
            // The tag is captured by value, so each item calls Choose with its own index.
            connect(a, &QAction::triggered, this, [this, tag] { Choose(tag); });
        }
    }
    flexInf_ = new QLabel(chart_.canvas());
    flexInf_->setObjectName(QStringLiteral("FlexInf"));
    flexInf_->setStyleSheet(QStringLiteral("background:#FFFFE1; color:black; border:1px solid #808080; padding:2px;"));
    flexInf_->hide();
    chart_.Retranslate();
    if (QAction* clear = chart_.MenuItem(QStringLiteral("nichtanzeigen"))) clear->setChecked(true);
}

void SeaAreaView::Choose(int tag)
{
    // Out-of-range tags are ignored, which also keeps Items[tag] below in bounds.
    if (tag < 0 || tag > 4) return;
    tag_ = tag;
    if (QAction* a = chart_.MenuItem(QString::fromLatin1(Items[tag]))) a->setChecked(true);
    flexInf_->hide();
    if (tag == 0) {
        on_ = false;
        chart_.cache_.MarkDirty();
        s_.settings.Dichte = 1;
        chart_.SelectPoints();
        chart_.Redraw();
        return;
    }
    // Tags 1 and 2 share the North Sea window and tags 3 and 4 the Baltic one; the window is set
    // before ZoomFactor reads it.
    if (tag <= 2) s_.MapWindow = GeoBox{62, 48, 11, -6};
    else s_.MapWindow = GeoBox{62, 53, 23.56, 7};
    s_.ZoomFactor = ZoomFactor(s_.RegionBounds, s_.MapWindow);
    chart_.cache_.MarkDirty();
    chart_.FitProjection();
    chart_.SelectPoints();
    chart_.Redraw();
    // The text is read only on the step from off to on, so moving between items keeps the texts
    // already in the table.
    if (!on_) {
        on_ = true;
        ReadSeaAreaText(s_.DataDir, table_); // a missing text keeps what was held
    }
}

void SeaAreaView::SwitchOff()
{
    on_ = false;
    tag_ = 0;
    flexInf_->hide();
    if (QAction* a = chart_.MenuItem(QStringLiteral("nichtanzeigen"))) a->setChecked(true);
}

void SeaAreaView::Paint(QPainter& painter, const MapProjection& p)
{
    if (s_.Edition != EditionKind::Quessel) return;
    try {
        if (on_ && !s_.SeaAreasUnavailable) DrawSeaAreaLines(painter, p, s_.MapWindow, s_.Overlays, tag_);
        if (s_.settings.Seewege && s_.SeaRoutesAvailable) DrawSeaRoutes(painter, p, s_.MapWindow, s_.Overlays);
    } catch (const RangeError&) {
        // A window too far off to project: the overlays are left out.
    }
}

bool SeaAreaView::mapMoved(QPoint pos)
{
    if (!on_) return false;
    QRect box;
    std::optional<int> area;
    try {
        area = SeaAreaAt(table_, s_.Projection, pos, &box);
    } catch (const RangeError&) {
        // A projection failure still counts as taken, so the point hint stays hidden.
        return true;
    }
    if (!area) return true; // nothing changes
    const QStringList lines = SeaAreaHintLines(table_, *area, UntilNoon());
    if (lines.isEmpty()) return true;
    flexInf_->setText(lines.join(QLatin1Char('\n')));
    flexInf_->adjustSize();
    // At the area's box, kept on the map.
    const QSize canvas = chart_.canvas()->size();
    // Clamping keeps the label inside the canvas; on a canvas narrower than the label the upper
    // bound becomes 0 and the label sits at the left edge.
    const int x = std::clamp(box.left(), 0, std::max(0, canvas.width() - flexInf_->width()));
    const int y = std::clamp(box.top(), 0, std::max(0, canvas.height() - flexInf_->height()));
    flexInf_->move(x, y);
    flexInf_->show();
    flexInf_->raise();
    return true;
}

} // namespace velmar
