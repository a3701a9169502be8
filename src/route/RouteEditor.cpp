/*
 * Plans a route with the mouse on the chart and shows the weather along it. A QObject child of the
 * chart builds the route menu, the list of stored routes, the departure edit with its step
 * buttons, the hover box, the legend and the station check list. route_.state steers the mouse
 * handlers, which return true when they take an event: Armed, then Drawing, then Finished, with
 * Dragging while a waypoint is moved. A finished route gets its stations, end names and weather,
 * and Paint redoes them when computedFor_ no longer matches the projection, time index or
 * departure. Routes go through a RouteStore over the TableStore given to SetStore, and through GPX
 * files, with all questions asked through prompts.
 */
#include "route/RouteEditor.h"

#include "chart/ChartWindow.h"
#include "chart/ElementPlots.h"
#include "data/DateTime.h"
#include "data/Messages.h"
#include "data/Round.h"
#include "data/Translation.h"
#include "ferries/TableStore.h"
#include "point/WeatherSymbols.h"
#include "route/Gpx.h"
#include "route/RouteStore.h"
#include "route/RouteWeather.h"
#include "route/DepartureWindow.h"
#include "route/RouteWindow.h"
#include "route/StationSelection.h"
#include "chart/PointSelection.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmar {

namespace {

// Str takes texts from the "Karte" section and Own from "RouteEdit".
QString Str(const char* key) { return Text("Karte", QString::fromLatin1(key)); }
QString Own(const char* key) { return Text("RouteEdit", QString::fromLatin1(key)); }

using E = EditionKind;
bool OneOf(EditionKind e, std::initializer_list<EditionKind> list)
{
    for (EditionKind x : list)
        if (x == e) return true;
    return false;
}

// These are the actions' object names. They are also the Caption keys in Retranslate and the names
// findChild looks for, and a separator goes before "GpxImport".
const char* const MenuItems[] = {"neu", "Laden", "Sichern", "Loeschen", "Enroute", "Stationen", "Export",
                                 "Abfahrten", "GpxImport", "GpxExport"};

// The test is strict on both axes. At MinLegPixels 16, points 15 pixels apart are near and points
// 16 apart are not.
bool Near(QPoint a, QPoint b, int pixels) { return std::abs(a.x() - b.x()) < pixels && std::abs(a.y() - b.y()) < pixels; }

// A name that is safe as a file name.
QString FileStem(const QString& name)
{
    QString stem;
    // Each character other than a letter, digit, '-' or '_' becomes '_', so "A B/C" becomes
    // "A_B_C". An empty result becomes "route".
    for (QChar c : name) stem += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
    return stem.isEmpty() ? QStringLiteral("route") : stem;
}

} // namespace

bool RouteEditor::Key::operator==(const Key& o) const
{
    // The doubles are compared exactly, so any change in projection, time index or departure
    // counts as a change.
    return p.lon0 == o.p.lon0 && p.lonE == o.p.lonE && p.lat0 == o.p.lat0 && p.latN == o.p.latN &&
           p.unitsPerDegree == o.p.unitsPerDegree && p.x0 == o.p.x0 && p.y0 == o.p.y0 && timeIndex == o.timeIndex &&
           departure == o.departure;
}

// The parent is the chart, and every widget is a child of the chart or its canvas, so the chart
// owns them all. Each starts hidden.
RouteEditor::RouteEditor(ProgramState& state, ChartWindow& chart) : QObject(&chart), s_(state), chart_(chart)
{
    setObjectName(QStringLiteral("RouteEditor"));
    prompts = DefaultPrompts(&chart);
    popStrecke_ = new QMenu(&chart);
    popStrecke_->setObjectName(QStringLiteral("PopStrecke"));
    for (const char* name : MenuItems) {
        if (QLatin1String(name) == QLatin1String("GpxImport")) popStrecke_->addSeparator();
        // Actions start without text, and Retranslate fills it in.
        QAction* a = popStrecke_->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
    }
    connect(popStrecke_, &QMenu::aboutToShow, this, &RouteEditor::UpdateMenu);
    auto item = [this](const char* name) { return popStrecke_->findChild<QAction*>(QString::fromLatin1(name)); };
    connect(item("neu"), &QAction::triggered, this, &RouteEditor::NewRoute);
    connect(item("Laden"), &QAction::triggered, this, [this] { ListRoutes(false); });
    connect(item("Sichern"), &QAction::triggered, this, &RouteEditor::SaveRoute);
    connect(item("Loeschen"), &QAction::triggered, this, [this] { ListRoutes(true); });
    connect(item("Enroute"), &QAction::triggered, this, [this] { if (ShowRouteSheet) ShowRouteSheet(); });
    connect(item("Stationen"), &QAction::triggered, this, &RouteEditor::OpenRouteWindow);
    connect(item("Export"), &QAction::triggered, this, &RouteEditor::ExportRouteCsv);
    connect(item("Abfahrten"), &QAction::triggered, this, &RouteEditor::CompareDepartures);
    connect(item("GpxImport"), &QAction::triggered, this, &RouteEditor::ImportGpx);
    connect(item("GpxExport"), &QAction::triggered, this, &RouteEditor::ExportGpx);

    QWidget* canvas = chart.canvas();
    routeList_ = new QListWidget(canvas);
    routeList_->setObjectName(QStringLiteral("LBStrecke"));
    routeList_->setGeometry(10, 10, 180, 240);
    routeList_->hide();
    // Activating an item loads the route, or asks to delete it when the state is Delete.
    connect(routeList_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* it) { LoadOrDeleteRoute(it->text()); });

    departureEdit_ = new QLineEdit(&chart);
    departureEdit_->setObjectName(QStringLiteral("ATDEdit"));
    departureEdit_->setReadOnly(true);
    departureEdit_->setFixedWidth(110);
    departureEdit_->hide();
    // The filter makes a click on the edit hide it.
    departureEdit_->installEventFilter(this);
    updown_ = new QWidget(&chart);
    updown_->setObjectName(QStringLiteral("Updown"));
    auto* ud = new QVBoxLayout(updown_);
    ud->setContentsMargins(0, 0, 0, 0);
    ud->setSpacing(0);
    upButton_ = new QToolButton(updown_);
    upButton_->setArrowType(Qt::UpArrow);
    downButton_ = new QToolButton(updown_);
    downButton_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {upButton_, downButton_}) {
        // Auto repeat keeps stepping while a button is held. Each click moves the departure by one
        // hour.
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus);
        ud->addWidget(b);
    }
    connect(upButton_, &QToolButton::clicked, this, [this] { SetDepartureTime(1); });
    connect(downButton_, &QToolButton::clicked, this, [this] { SetDepartureTime(-1); });
    updown_->adjustSize();
    updown_->hide();

    infoBox_ = new QPlainTextEdit(canvas);
    infoBox_->setObjectName(QStringLiteral("FlexInf"));
    infoBox_->setReadOnly(true);
    infoBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    infoBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box lets mouse events through, so the hover test on the canvas below still runs.
    infoBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(12);
        infoBox_->setFont(f);
    }
    infoBox_->setStyleSheet(QStringLiteral("background:#FFFFE1; color:black;"));
    infoBox_->hide();
    legend_ = new QLabel(canvas);
    legend_->setObjectName(QStringLiteral("LInfo"));
    legend_->setTextFormat(Qt::RichText);
    legend_->setStyleSheet(QStringLiteral("background:rgba(255,255,255,220); border:1px solid #808080; padding:2px;"));
    legend_->setAttribute(Qt::WA_TransparentForMouseEvents);
    legend_->hide();
    stationList_ = new QListWidget(canvas);
    stationList_->setObjectName(QStringLiteral("LbStation"));
    stationList_->resize(150, 140);
    stationList_->hide();
    // The row is the place, because RefreshStationList fills the items in place order. While it
    // fills, its signal blocker keeps this handler from running.
    connect(stationList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int k = stationList_->row(item);
        if (k < 0 || k >= int(route_.stations.checked.size())) return;
        const bool on = item->checkState() == Qt::Checked;
        if (route_.stations.checked[std::size_t(k)] == on) return;
        route_.stations.checked[std::size_t(k)] = on;
        chart_.canvas()->update(); // the markers of chosen stations follow
    });
    // Fills the menu texts in the active language.
    Retranslate();
}

RouteEditor::~RouteEditor() = default;

void RouteEditor::SetStore(TableStore* store)
{
    store_ = store;
    // Without a store routes_ is empty, so saving and listing warn and loading returns false.
    routes_ = store ? std::make_unique<RouteStore>(*store, Messages()) : nullptr;
    // The base route is read again from the new store on the next paint.
    baseRouteName_.clear();
}

void RouteEditor::Retranslate()
{
    for (QAction* a : popStrecke_->actions())
        if (!a->objectName().isEmpty()) a->setText(Caption("Karte", a->objectName().toUtf8().constData()));
}

QString RouteEditor::RouteName() const { return s_.settings.Strecke; }
void RouteEditor::SetRouteName(const QString& name) { s_.settings.Strecke = name; }
void RouteEditor::SetPanel(int index, const QString& text) { chart_.SetPanel(index, text); }
MapProjection RouteEditor::Projection() const { return s_.Projection; }

bool RouteEditor::eventFilter(QObject* watched, QEvent* e)
{
    // A click on the departure frees the view of the map below it.
    if (watched == departureEdit_ && e->type() == QEvent::MouseButtonPress) {
        HideDepartureEdit();
        // The press is consumed, so it never reaches the edit.
        return true;
    }
    return QObject::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------
// The menu

void RouteEditor::UpdateMenu()
{
    auto item = [this](const char* name) { return popStrecke_->findChild<QAction*>(QString::fromLatin1(name)); };
    const RouteState st = route_.state;
    // Runs before each showing. In None and Armed only new, load and GPX import are enabled.
    // Finished enables all items. Other states keep the previous flags.
    if (st == RouteState::None || st == RouteState::Armed) {
        for (const char* n : MenuItems) item(n)->setEnabled(false);
        for (const char* n : {"neu", "Laden", "GpxImport"}) item(n)->setEnabled(true);
    } else if (st == RouteState::Finished) {
        for (const char* n : MenuItems) item(n)->setEnabled(true);
    }
    // Dravona disables these three whatever the state.
    if (s_.Edition == E::Dravona)
        for (const char* n : {"Stationen", "Export", "Enroute"}) item(n)->setEnabled(false);
}

void RouteEditor::ToggleRoutePlanning()
{
    // In the presentation mode the button chooses the stations instead.
    if (s_.PresentationMode) {
        ToggleStationSelection();
        return;
    }
    // Outlook mode switches the chart to forecasts first.
    if (s_.OutlookMode) chart_.dataKindChosen(DataKind::Forecast);
    s_.RouteMode = !s_.RouteMode;
    // The chart cache is marked dirty and the chart mode prepared again, so the chart redraws for
    // the new mode.
    chart_.cache_.MarkDirty();
    chart_.PrepareChartMode();
    if (s_.RouteMode) {
        // Entering with no route clears the name. A route name kept in the settings is then
        // loaded.
        if (route_.state == RouteState::None) SetRouteName(QString());
        if (!RouteName().isEmpty()) LoadRoute(RouteName());
    } else {
        // Leaving restores panel 1 to the wind caption and unit.
        SetPanel(1, QStringLiteral("Wind") + WindUnitSuffix(s_.settings.FFUnit));
    }
}

void RouteEditor::NewRoute()
{
    s_.RouteMode = true;
    routeList_->hide();
    ClearRoute();
    // Armed waits for the first left click in mapPressed.
    route_.state = RouteState::Armed;
    HideDepartureEdit();
    chart_.canvas()->update();
}

void RouteEditor::ClearRoute()
{
    // route_.Clear keeps the state, so callers set it afterwards.
    route_.Clear();
    SetRouteName(QString());
    rubber_ = false;
    hovered_ = -1;
    infoBox_->hide();
    legend_->hide();
    // The check list stays visible during station selection.
    if (!stationSelection_) stationList_->hide();
    HideDepartureEdit();
}

// ---------------------------------------------------------------------------
// Mouse

int RouteEditor::HitWaypoint(QPoint at) const
{
    // Returns the first waypoint within 4 pixels on both axes, the 9 × 9 square that
    // DrawWaypointMarker fills. It returns -1 when none is hit or the route cannot be drawn.
    const std::vector<QPoint> points = ScreenPoints(route_, Projection());
    for (int i = 0; i < int(points.size()); ++i)
        if (std::abs(points[std::size_t(i)].x() - at.x()) <= WaypointHitRadius &&
            std::abs(points[std::size_t(i)].y() - at.y()) <= WaypointHitRadius)
            return i;
    return -1;
}

bool RouteEditor::mapPressed(QMouseEvent* e)
{
    // Returning false leaves the press to the chart.
    if (!(s_.RouteMode || stationSelection_) || chart_.ZoomMode()) return false;
    // In presentation mode a right click adds or removes the nearest forecast point within
    // ZoomFactor + 8 pixels. The press is taken even when no point is found.
    if (s_.PresentationMode && e->button() == Qt::RightButton) {
        const RouteState st = route_.state;
        if (st == RouteState::None || st == RouteState::Finished || st == RouteState::Delete) {
            const int found = NearestPoint(s_.ForecastList, Projection(), e->position().toPoint(), s_.ZoomFactor + 8);
            if (found >= 0) {
                ToggleRouteStation(found, true);
                if (QToolButton* b = chart_.Button(QStringLiteral("Bildbutton"))) b->setEnabled(route_.stations.count > 0);
            }
        }
        return true;
    }
    // Station selection alone leaves the remaining presses to the chart.
    if (!s_.RouteMode) return false;
    const QPoint pos = e->position().toPoint();
    const MapProjection p = Projection();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->button() == Qt::LeftButton && !ctrl) {
        if (route_.state == RouteState::Armed) {
            // The departure is set before ClearRoute, and route_.Clear does not reset it, so it
            // survives.
            route_.departure = s_.ShownTime;
            ClearRoute();
            route_.lon[0] = p.XToLon(pos.x());
            route_.lat[0] = p.YToLat(pos.y());
            route_.count = 1;
            route_.state = RouteState::Drawing;
            // The region is remembered so that ChartPrepared can drop the route in another region.
            regionOfRoute_ = s_.RegionLetter;
            mouse_ = pos;
            rubber_ = true;
            chart_.canvas()->setCursor(Qt::CrossCursor);
            chart_.canvas()->update();
        } else if (route_.state == RouteState::Finished) {
            const int hit = HitWaypoint(pos);
            // A press on a waypoint starts dragging it. A press elsewhere recomputes the weather
            // when results exist.
            if (hit >= 0) {
                route_.selected = hit;
                route_.state = RouteState::Dragging;
                infoBox_->hide();
                chart_.canvas()->setCursor(Qt::SizeAllCursor);
                chart_.canvas()->update();
            } else if (route_.hasResults) {
                ShowRouteWeather();
            }
        }
    } else if (e->button() == Qt::RightButton) {
        const RouteState st = route_.state;
        // The menu opens only in these states. While drawing, the right button finishes the route
        // on release instead.
        if (st == RouteState::None || st == RouteState::Finished || st == RouteState::Delete)
            popStrecke_->popup(chart_.canvas()->mapToGlobal(pos));
    }
    return true;
}

bool RouteEditor::mapMoved(QMouseEvent* e)
{
    if (!s_.RouteMode || chart_.ZoomMode()) return false;
    const QPoint pos = e->position().toPoint();
    const MapProjection p = Projection();
    switch (route_.state) {
    case RouteState::Drawing: {
        mouse_ = pos;
        // Panel 1 shows the rubber leg's distance and bearing from the last waypoint. Panel 2
        // shows the total and the count after the next click.
        const int last = route_.count - 1;
        const DistanceBearing d = DistanceAndBearing(route_.lon[std::size_t(last)], route_.lat[std::size_t(last)],
                                                     p.XToLon(pos.x()), p.YToLat(pos.y()));
        SetPanel(1, QString::number(Round(d.distanceKm * KmToNm)) + QStringLiteral(" nm Dir: ") +
                        QString::number(Round(d.bearing)));
        SetPanel(2, QString::number(Round(route_.totalDistance)) + QStringLiteral(" nm ") + QLatin1Char('(') +
                        QString::number(route_.count + 1) + QLatin1Char(')'));
        chart_.canvas()->update();
        return true;
    }
    case RouteState::Dragging: {
        // Only the coordinates move during the drag. Stations and weather are redone on release.
        const std::size_t i = std::size_t(route_.selected);
        route_.lon[i] = p.XToLon(pos.x());
        route_.lat[i] = p.YToLat(pos.y());
        chart_.canvas()->update();
        return true;
    }
    case RouteState::Finished: {
        const int hit = HitWaypoint(pos);
        if (hit < 0) {
            if (hovered_ >= 0) {
                hovered_ = -1;
                infoBox_->hide();
                chart_.canvas()->unsetCursor();
            }
            // Returning false lets the chart show its own hover.
            return false; // the chart's own hover goes on
        }
        chart_.canvas()->setCursor(Qt::SizeAllCursor);
        // The box is rebuilt only when another waypoint is hovered, not on every move over the
        // same one.
        if (hit != hovered_) {
            hovered_ = hit;
            ShowWaypointInfo(hit, pos);
        }
        return true;
    }
    default: return false;
    }
}

bool RouteEditor::mapReleased(QMouseEvent* e)
{
    if (!s_.RouteMode || chart_.ZoomMode()) return false;
    const QPoint pos = e->position().toPoint();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // A right release, or a left release with Ctrl, finishes the route.
    const bool finish = e->button() == Qt::RightButton || (e->button() == Qt::LeftButton && ctrl);
    if (route_.state == RouteState::Drawing) {
        if (finish) {
            FinishRoute(pos);
        } else if (e->button() == Qt::LeftButton) {
            const std::vector<QPoint> points = ScreenPoints(route_, Projection());
            // The release of the click that set a point lies on that point and so adds nothing.
            // Only a release at least MinLegPixels away on one axis adds a waypoint.
            if (!points.empty() && !Near(pos, points.back(), MinLegPixels)) AddWaypoint(pos);
        }
    } else if (route_.state == RouteState::Dragging &&
               (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)) {
        route_.state = RouteState::Finished;
        route_.selected = -1;
        chart_.canvas()->unsetCursor();
        // The station list is cleared, and RedrawRoute rebuilds it over all legs before the
        // weather is computed.
        route_.stations.Clear();
        RedrawRoute();
        ShowRouteWeather();
    }
    return true;
}

void RouteEditor::AddWaypoint(QPoint at)
{
    // Twelve waypoints at most: a further click adds nothing.
    if (route_.count >= MaxWaypoints) return;
    const MapProjection p = Projection();
    const std::vector<QPoint> before = ScreenPoints(route_, p);
    const std::size_t i = std::size_t(route_.count);
    route_.lon[i] = p.XToLon(at.x());
    route_.lat[i] = p.YToLat(at.y());
    ++route_.count;
    // The total grows by the new leg only. It is never summed again here.
    route_.totalDistance += DistanceAndBearing(route_.lon[i - 1], route_.lat[i - 1], route_.lon[i], route_.lat[i])
                                .distanceKm *
                            KmToNm;
    // The new leg's stations are searched from the last point drawn before this one to the click.
    // A route that was not drawable gets no stations for this leg.
    if (!before.empty()) FindRouteStations(route_.stations, s_.ForecastList, p, before.back(), at, s_.Edition, s_.ZoomFactor);
    SetPanel(2, QString::number(Round(route_.totalDistance)) + QStringLiteral(" nm ") + QLatin1Char('(') +
                    QString::number(route_.count) + QLatin1Char(')'));
    chart_.canvas()->update();
    // The twelfth point finishes the route at once.
    if (route_.count == MaxWaypoints) {
        SetPanel(1, Own("STR14"));
        FinishRoute(at);
    }
}

void RouteEditor::FinishRoute(QPoint at)
{
    chart_.canvas()->unsetCursor();
    rubber_ = false;
    const MapProjection p = Projection();
    std::vector<QPoint> points = ScreenPoints(route_, p);
    // The finishing click adds a last waypoint, unless it lies near the last point or the route is
    // full.
    if (route_.state == RouteState::Drawing && !points.empty() && !Near(at, points.back(), MinLegPixels) &&
        route_.count < MaxWaypoints) {
        AddWaypoint(at);
        // The inner FinishRoute has already set the state to Finished, so this call stops here.
        if (route_.state != RouteState::Drawing) return; // the twelfth point finished it
        points = ScreenPoints(route_, p);
    }
    // Fewer than two points goes back to Armed.
    if (route_.count < 2) {
        // A single click is no route: ready for the first point again.
        ClearRoute();
        route_.state = RouteState::Armed;
        chart_.canvas()->update();
        return;
    }
    // The last leg is searched again. Stations already held are refused by Add but still use up
    // the leg's four turns.
    FindRouteStations(route_.stations, s_.ForecastList, p, points[points.size() - 2], points.back(), s_.Edition,
                      s_.ZoomFactor);
    route_.state = RouteState::Finished;
    // Recording the key keeps Paint from recomputing at once.
    computedFor_ = Key{p, s_.TimeIndex, route_.departure};
    // The weather follows only when the ends can be named, which needs at least one station.
    if (NameRouteEnds()) {
        SetPanel(1, RouteName());
        ShowRouteWeather();
    }
    chart_.canvas()->update();
}

bool RouteEditor::NameRouteEnds()
{
    // With no station the route gets neither default names nor weather.
    if (route_.stations.count == 0) {
        Messages().Warning(Str("Str38"));
        return false;
    }
    // Default end names and route name are used only for an unnamed route. A named route keeps its
    // from and to.
    if (RouteName().isEmpty()) {
        const RouteEnds ends = DefaultRouteEnds(route_, s_.ForecastList, Projection(), s_.Edition, s_.ZoomFactor);
        route_.from = ends.from;
        route_.to = ends.to;
        SetRouteName(ends.name);
    }
    SetPanel(2, RouteName());
    return true;
}

void RouteEditor::FindAllRouteStations(const MapProjection& p)
{
    const std::vector<QPoint> points = ScreenPoints(route_, p);
    // The forecast points are projected once for all legs. Legs are taken in order, so earlier
    // legs fill the 39 places first.
    const std::vector<QPoint> screen = ProjectStations(s_.ForecastList, p);
    for (std::size_t i = 1; i < points.size(); ++i)
        FindRouteStations(route_.stations, s_.ForecastList, screen, points[i - 1], points[i], s_.Edition, s_.ZoomFactor);
}

void RouteEditor::RedrawRoute()
{
    // Both totals are reset to 0 here.
    route_.totalDistance = route_.totalTime = 0;
    chart_.canvas()->update();
    if (route_.count < 2) return;
    // A route still Armed is cleared instead of redrawn.
    if (route_.state == RouteState::Armed) {
        ClearRoute();
        return;
    }
    // Stations are added to whatever the list already holds, so callers clear it first.
    FindAllRouteStations(Projection());
    route_.state = RouteState::Finished;
    computedFor_ = Key{Projection(), s_.TimeIndex, route_.departure};
}

// ---------------------------------------------------------------------------
// Departure

void RouteEditor::HideDepartureEdit()
{
    departureEdit_->hide();
    updown_->hide();
}

void RouteEditor::PlaceDepartureEdit()
{
    const std::vector<QPoint> points = ScreenPoints(route_, Projection());
    // The edit is hidden when the route cannot be drawn, and in Dravona.
    if (points.empty() || s_.Edition == E::Dravona) {
        HideDepartureEdit();
        return;
    }
    departureEdit_->setText(DepartureText(route_.departure));
    // The edit is a child of the chart, so the first waypoint's canvas position is mapped into
    // chart coordinates.
    const QPoint at = chart_.canvas()->mapTo(&chart_, points.front());
    departureEdit_->move(at);
    departureEdit_->show();
    departureEdit_->raise();
    updown_->move(at + QPoint(departureEdit_->width(), 0));
    // The step buttons are hidden in Marvindo and Quessel.
    updown_->setVisible(!OneOf(s_.Edition, {E::Marvindo, E::Quessel}));
    updown_->raise();
}

void RouteEditor::SetDepartureTime(int hours)
{
    // The slot count is kept within 1 to MaxSlots before it is used as a bound.
    const int count = std::clamp<int>(s_.Slots.TimeSlotCount, 1, MaxSlots);
    route_.departure =
        StepDeparture(route_.departure, hours, s_.ForecastBaseTime, s_.Slots.TimeStepHours, count);
    departureEdit_->setText(DepartureText(route_.departure));
    // The chart shows the slot of the departure.
    s_.TimeIndex = std::min(DepartureSlot(route_.departure, s_.ForecastBaseTime, s_.Slots.TimeStepHours), count);
    s_.ShownTime = s_.ForecastBaseTime + s_.Slots.TimeStepHours * (s_.TimeIndex - 1) / 24.0;
    chart_.ShowTimeText();
    // With hours 0 the departure is only checked, and the weather is redone for a finished route.
    if (route_.state == RouteState::Finished) ShowRouteWeather();
    chart_.canvas()->update();
}

// ---------------------------------------------------------------------------
// The weather along the route

void RouteEditor::ShowRouteWeather()
{
    if (route_.count < 2) return;
    // A departure outside the forecast starts at the time shown.
    const int slotCount = std::clamp<int>(s_.Slots.TimeSlotCount, 1, MaxSlots);
    // Stepping by 0 hours sends a departure outside the forecast to the first slot's time.
    route_.departure = StepDeparture(route_.departure, 0, s_.ForecastBaseTime, s_.Slots.TimeStepHours, slotCount);
    if (s_.Edition != E::Dravona) PlaceDepartureEdit();
    ComputeWeather();
    // The key is recorded after computing, so the next paint does not repeat it.
    computedFor_ = Key{Projection(), s_.TimeIndex, route_.departure};
    SetPanel(2, QString::number(Round(route_.totalDistance)) + QStringLiteral(" nm ") + QLatin1Char('(') +
                    QString::number(Round(route_.totalTime)) + QStringLiteral("h)"));
    SetPanel(1, RouteName());
    RefreshStationList();
    if (QToolButton* b = chart_.Button(QStringLiteral("Bildbutton"))) b->setEnabled(route_.stations.count > 0);
    chart_.canvas()->update();
}

void RouteEditor::RefreshStationList()
{
    // The blocker keeps itemChanged from writing back while the list is refilled.
    const QSignalBlocker block(stationList_);
    stationList_->clear();
    for (int k = 0; k < route_.stations.count; ++k) {
        auto* item = new QListWidgetItem(route_.stations.names[std::size_t(k)], stationList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(route_.stations.checked[std::size_t(k)] ? Qt::Checked : Qt::Unchecked);
    }
    stationList_->setToolTip(Own("STR61"));
    const bool shown = route_.stations.count > 0 && (s_.RouteMode || stationSelection_);
    if (shown) {
        // Near the lower right corner of the window.
        const int w = stationList_->width(), h = stationList_->height();
        // The list sits 1.5 widths from the right edge and 2 heights from the bottom of the chart.
        // Example: a 1000 × 700 chart with a 150 × 140 list puts it at chart point (775, 420),
        // mapped into the canvas and clamped to 0.
        const QPoint at = chart_.canvas()->mapFrom(&chart_, QPoint(chart_.width() - w - w / 2, chart_.height() - 2 * h));
        stationList_->move(std::max(0, at.x()), std::max(0, at.y()));
        stationList_->raise();
    }
    stationList_->setVisible(shown);
}

void RouteEditor::ComputeWeather()
{
    ComputeRouteWeather(route_, RouteWeatherInput::From(s_, route_.departure));
    // The legend depends on the results, so it follows each computation.
    UpdateLegend();
}

void RouteEditor::UpdateLegend()
{
    // The legend shows only with results for a route of two or more waypoints in route mode.
    if (!route_.hasResults || route_.count < 2 || !s_.RouteMode) {
        legend_->hide();
        return;
    }
    auto square = [](const char* colour) { return QStringLiteral("<span style=\"color:%1\">&#9632;</span> ").arg(QLatin1String(colour)); };
    legend_->setText(square("#00ff00") + Own("STR30") + QStringLiteral("&nbsp;&nbsp; ") + square("#ff8c00") + Own("STR31") +
                     QStringLiteral("&nbsp;&nbsp; ") + square("#808080") + Own("STR32") + QStringLiteral("&nbsp;&nbsp; ") +
                     QStringLiteral("<span style=\"color:#ff0000\">12 / 6</span> ") + Own("STR33") +
                     QStringLiteral("&nbsp;&nbsp; <span style=\"color:#0000ff\">12 / 6</span> ") + Own("STR34"));
    legend_->adjustSize();
    QWidget* canvas = chart_.canvas();
    // The legend goes at the canvas's bottom left, 4 pixels in.
    legend_->move(4, std::max(0, canvas->height() - legend_->height() - 4));
    legend_->show();
    legend_->raise();
}

void RouteEditor::ShowWaypointInfo(int i, QPoint mouse)
{
    if (!route_.hasResults || i < 0 || i >= route_.count) {
        infoBox_->hide();
        return;
    }
    QStringList lines = WaypointInfoLines(route_, i, s_.settings.FFUnit);
    const WaypointResult& r = route_.results[std::size_t(i)];
    // A reached waypoint with a slot gets that slot's time, base + step × (slot − 1) / 24 days.
    if (!r.text.isEmpty() && r.slot >= 1)
        lines << Own("STR35").arg(FormatDateTime(QStringLiteral("ddd dd/mm hh \"UTC\""),
                                                s_.ForecastBaseTime + s_.Slots.TimeStepHours * (r.slot - 1) / 24.0));
    const QString why = LegReasonText(r, s_.settings.Motor);
    if (!why.isEmpty()) lines << QStringLiteral("→ ") + why;
    infoBox_->setPlainText(lines.join(QLatin1Char('\n')));
    const QFontMetrics fm(infoBox_->font());
    int width = 0;
    for (const QString& l : lines) width = std::max(width, fm.horizontalAdvance(l));
    // The width is the longest line plus 16 pixels, and the height is the line count times the
    // line spacing plus 12.
    width += 16;
    const int height = fm.lineSpacing() * int(lines.size()) + 12;
    QWidget* canvas = chart_.canvas();
    // The box opens a quarter of its width right of the mouse. It flips to the left when it would
    // leave the canvas and moves up to fit.
    int left = mouse.x() + width / 4, top = mouse.y();
    if (left + width > canvas->width()) left = std::max(0, mouse.x() - width - 8);
    if (top + height > canvas->height()) top = std::max(0, canvas->height() - height);
    infoBox_->setGeometry(left, top, width, height);
    infoBox_->show();
    infoBox_->raise();
}

void RouteEditor::ExportRouteCsv()
{
    if (RouteName().isEmpty() || route_.count < 2) return;
    // Missing results are computed first, so the file always has weather.
    if (!route_.hasResults) ComputeWeather();
    const QString path = s_.DataDir + RouteFileStem(RouteName()) + QStringLiteral(".csv");
    QSaveFile out(path);
    // QSaveFile replaces the file only when commit succeeds after all writes.
    if (!out.open(QIODevice::WriteOnly) || out.write(RouteWeatherCsv(route_, s_.settings.Motor)) < 0 || !out.commit()) {
        Messages().Warning(Own("STR11").arg(QDir::toNativeSeparators(path), out.errorString()));
        return;
    }
    Messages().Information(Str("Str39") + QLatin1Char(' ') + QDir::toNativeSeparators(path));
}

void RouteEditor::CompareDepartures()
{
    if (route_.count < 2) return;
    DepartureWindow window(s_, route_, &chart_);
    window.prompts = prompts;
    // A chosen departure goes through SetDepartureTime(0), which checks it, moves the chart's time
    // and recomputes the weather.
    window.DepartureChosen = [this](double departure) {
        route_.departure = departure;
        SetDepartureTime(0);
    };
    // The hook can reach the window before its modal loop starts.
    if (DepartureWindowOpened) DepartureWindowOpened(window);
    window.exec();
}

// ---------------------------------------------------------------------------
// Stations along the route and the route window

bool RouteEditor::ToggleRouteStation(int station, bool remove)
{
    // An index outside the forecast list is refused.
    if (station < 0 || station >= s_.ForecastList.Count()) return false;
    RouteStationList& st = route_.stations;
    if (st.PlaceOf(station) >= 0) {
        // A held station is removed only when remove is set. Otherwise the call reports false.
        if (!remove) return false;
        st.Remove(station);
        if (s_.PresentationMode) {
            // The per-waypoint list names the same stations at the same places.
            st.perWaypoint.fill(-1);
            for (int k = 0; k < st.count; ++k) st.perWaypoint[std::size_t(k)] = st.index[std::size_t(k)];
        }
        s_.CurrentRecord = &s_.ForecastList.At(station);
        RefreshStationList();
        chart_.canvas()->update();
        return true;
    }
    if (st.count >= MaxRouteStations) {
        Messages().Warning(Own("STR60").arg(MaxRouteStations));
        return false;
    }
    st.Add(station, s_.ForecastList.At(station).StationName);
    // Add put the station at place count − 1, and perWaypoint gets it at the same place.
    if (s_.PresentationMode) st.perWaypoint[std::size_t(st.count - 1)] = station;
    RefreshStationList();
    chart_.canvas()->update();
    return true;
}

QString RouteEditor::SelectionFile() const { return SelectionFileName(s_.OutlookMode, s_.PresentationMode); }

void RouteEditor::ReadStationSelection()
{
    const QString file = FindSelectionFile(s_.UserDir, s_.ProgramDir, SelectionFile());
    for (const QString& name : ReadSelectionNames(file)) {
        const int station = FindStationByName(s_.ForecastList, name);
        // A name already held is skipped, and reading stops at 39 stations.
        if (station < 0) continue; // a name that matches no point is skipped
        if (route_.stations.PlaceOf(station) >= 0) continue;
        if (route_.stations.count >= MaxRouteStations) break;
        route_.stations.Add(station, s_.ForecastList.At(station).StationName);
    }
    // The first count places of perWaypoint mirror the index places.
    for (int k = 0; k < route_.stations.count; ++k) route_.stations.perWaypoint[std::size_t(k)] = route_.stations.index[std::size_t(k)];
    if (route_.stations.count > 0)
        if (QToolButton* b = chart_.Button(QStringLiteral("Bildbutton"))) b->setEnabled(true);
    RefreshStationList();
}

void RouteEditor::WriteStationSelection()
{
    QStringList names;
    for (int k = 0; k < route_.stations.count; ++k) names << route_.stations.names[std::size_t(k)];
    // A failed write warns with an empty error text, and the selection still ends.
    if (!WriteSelectionNames(s_.UserDir, SelectionFile(), names))
        Messages().Warning(Own("STR11").arg(QDir::toNativeSeparators(s_.UserDir + SelectionFile()), QString()));
    if (QToolButton* b = chart_.Button(QStringLiteral("Bildbutton"))) b->setEnabled(false);
    // The list is emptied and the selection mode ends whether or not the file was written.
    route_.stations.Clear();
    stationSelection_ = false;
    stationList_->hide();
    chart_.canvas()->update();
}

void RouteEditor::ToggleStationSelection()
{
    if (stationSelection_) {
        WriteStationSelection();
        return;
    }
    stationSelection_ = true;
    // The selection starts empty and is filled from the file.
    route_.stations.Clear();
    ReadStationSelection();
    chart_.canvas()->update();
}

void RouteEditor::OpenRouteWindow()
{
    if (!(s_.RouteMode || stationSelection_)) return;
    // perWaypoint mirrors the chosen stations in place order for all 40 places, with the rest -1,
    // so RouteDiagramRows sees them.
    if (stationSelection_)
        for (int k = 0; k < RouteStationPlaces; ++k)
            route_.stations.perWaypoint[std::size_t(k)] = k < route_.stations.count ? route_.stations.index[std::size_t(k)] : -1;
    {
        // The window lives in its own block, so it is destroyed before the chart is updated.
        RouteWindow window(s_, route_.stations, chart_.ChartSize(), &chart_);
        window.ShowHelp = ShowHelp;
        if (RouteWindowOpened) RouteWindowOpened(window);
        window.exec();
    }
    if (QToolButton* b = chart_.Button(QStringLiteral("Bildbutton"))) b->setDown(false);
    chart_.canvas()->unsetCursor();
    chart_.canvas()->update();
    // Only a finished route in route mode gets its weather again.
    if (route_.state == RouteState::Finished && s_.RouteMode) ShowRouteWeather();
}

// ---------------------------------------------------------------------------
// Storing

void RouteEditor::SaveRoute()
{
    if (!routes_ || !routes_->Available()) {
        Messages().Warning(Own("STR2"));
        return;
    }
    // Saving needs at least one station along the route.
    if (!NameRouteEnds()) return;
    const QString caption = Str("Str33");
    const auto from = prompts.Input(caption, Str("Str34"), route_.from, RouteNameLength);
    // Cancelling any of the three inputs stops without saving.
    if (!from) return;
    const auto to = prompts.Input(caption, Str("Str35"), route_.to, RouteNameLength);
    if (!to) return;
    const auto name0 = prompts.Input(caption, Str("STR36"), RouteName(), RouteNameLength);
    if (!name0 || name0->trimmed().isEmpty()) return; // a route without a name cannot be found again
    std::optional<QString> name = name0;
    bool replace = false;
    // A name already stored: replace it, or choose another (which is checked again).
    while (routes_->Exists(*name)) {
        const auto answer = prompts.Ask(QMessageBox::Question, Str("STR32"),
                                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) {
            replace = true;
            break;
        }
        if (answer != QMessageBox::No) {
            chart_.canvas()->update();
            return;
        }
        name = prompts.Input(caption, Str("STR36"), (*name + QLatin1Char('1')).left(RouteNameLength), RouteNameLength);
        if (!name || name->trimmed().isEmpty()) return;
    }
    StoredRoute stored;
    stored.name = *name;
    stored.from = *from;
    stored.to = *to;
    stored.count = route_.count;
    stored.lon = route_.lon;
    stored.lat = route_.lat;
    // When Save fails, name, ends and display are left unchanged.
    if (!routes_->Save(stored, replace)) return;
    SetRouteName(stored.name);
    route_.from = stored.from;
    route_.to = stored.to;
    // Paint reads the stored base route again on its next pass.
    baseRouteName_.clear();
    RedrawRoute();
    // Dravona redraws the chart from a dirty cache instead of showing weather.
    if (s_.Edition == E::Dravona) {
        chart_.cache_.MarkDirty();
        chart_.canvas()->update();
    } else {
        ShowRouteWeather();
    }
}

void RouteEditor::ListRoutes(bool forDeleting)
{
    if (!routes_ || !routes_->Available()) {
        Messages().Warning(Own("STR2"));
        return;
    }
    const QStringList names = routes_->Names();
    if (names.isEmpty()) {
        Messages().Information(Own("STR1"));
        return;
    }
    routeList_->clear();
    routeList_->addItems(names);
    routeList_->setCurrentRow(0);
    routeList_->show();
    routeList_->raise();
    routeList_->setFocus();
    // In the Delete state, activating an item asks to delete the route instead of loading it.
    if (forDeleting) route_.state = RouteState::Delete;
}

void RouteEditor::LoadOrDeleteRoute(const QString& chosen)
{
    if (route_.state == RouteState::Delete) {
        const auto answer = prompts.Ask(QMessageBox::Question, chosen + Str("STR37"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes && routes_) {
            routes_->Delete(chosen);
            baseRouteName_.clear();
        }
        routeList_->hide();
        // Afterwards the state is Finished, whatever it was before the list opened.
        route_.state = RouteState::Finished;
        chart_.canvas()->update();
        return;
    }
    routeList_->hide();
    LoadRoute(chosen);
}

bool RouteEditor::LoadRoute(const QString& name)
{
    if (!routes_) return false;
    route_.state = RouteState::Finished;
    // The time goes to the first slot before loading. This and the Finished state stay even when
    // the load then fails.
    s_.TimeIndex = 1;
    s_.ShownTime = s_.ForecastBaseTime;
    chart_.PrepareChartMode();
    routeList_->hide();
    const auto stored = routes_->Load(name);
    // A route that is missing or has no points returns false.
    if (!stored || stored->count < 1) return false;
    ShowRouteFrom(*stored);
    return true;
}

void RouteEditor::ShowRouteFrom(const StoredRoute& stored)
{
    // The departure is kept across route_.Clear.
    const double departure = route_.departure;
    route_.Clear();
    route_.departure = departure;
    // The stored count is clamped to 0 to MaxWaypoints before the points are copied.
    route_.count = std::clamp(stored.count, 0, MaxWaypoints);
    for (int i = 0; i < route_.count; ++i) {
        route_.lon[std::size_t(i)] = stored.lon[std::size_t(i)];
        route_.lat[std::size_t(i)] = stored.lat[std::size_t(i)];
    }
    route_.from = stored.from;
    route_.to = stored.to;
    SetRouteName(stored.name);
    regionOfRoute_ = s_.RegionLetter;
    route_.state = RouteState::Finished;
    // RedrawRoute finds the stations along every leg of the cleared list.
    RedrawRoute();
    // Empty end names are filled with the nearest forecast points' names, or the defaults.
    if (route_.from.isEmpty() || route_.to.isEmpty()) {
        const RouteEnds ends = DefaultRouteEnds(route_, s_.ForecastList, Projection(), s_.Edition, s_.ZoomFactor);
        if (route_.from.isEmpty()) route_.from = ends.from;
        if (route_.to.isEmpty()) route_.to = ends.to;
    }
    ShowRouteWeather();
}

// ---------------------------------------------------------------------------
// GPX

void RouteEditor::ImportGpx()
{
    const QString file = prompts.ChooseFile(Own("STR15"), Own("STR13"), false, s_.UserDir);
    if (file.isEmpty()) return;
    const QString shown = QDir::toNativeSeparators(file);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        Messages().Warning(Own("STR3").arg(shown, f.errorString()));
        return;
    }
    // A file that is too large is refused before reading.
    if (f.size() > MaxGpxBytes) {
        Messages().Warning(Own("STR10").arg(shown));
        return;
    }
    // Reading one byte past the limit lets ReadGpxRoute detect the size itself.
    const GpxReadResult r = ReadGpxRoute(f.read(MaxGpxBytes + 1), MaxWaypoints);
    using G = GpxReadResult::Error;
    // Each error has its own message, and only None goes on.
    switch (r.error) {
    case G::None: break;
    case G::TooLarge: Messages().Warning(Own("STR10").arg(shown)); return;
    case G::BadXml: Messages().Warning(Own("STR4").arg(shown).arg(r.line).arg(r.detail)); return;
    case G::NoRoute: Messages().Warning(Own("STR5").arg(shown)); return;
    case G::MissingCoordinate: Messages().Warning(Own("STR6").arg(shown).arg(r.line)); return;
    case G::BadCoordinate: Messages().Warning(Own("STR7").arg(shown).arg(r.line)); return;
    case G::TooFewPoints: Messages().Warning(Own("STR8").arg(shown).arg(r.count)); return;
    case G::TooManyPoints: Messages().Warning(Own("STR9").arg(shown).arg(r.count).arg(MaxWaypoints)); return;
    }
    StoredRoute stored;
    // The route's own name is used when it has one, else the file's base name, cut to
    // RouteNameLength.
    stored.name = (r.route.name.isEmpty() ? QFileInfo(file).completeBaseName() : r.route.name).left(RouteNameLength);
    stored.count = int(r.route.points.size());
    for (int i = 0; i < stored.count; ++i) {
        stored.lat[std::size_t(i)] = r.route.points[std::size_t(i)].lat;
        stored.lon[std::size_t(i)] = r.route.points[std::size_t(i)].lon;
    }
    // The end names come from the first and last GPX points.
    stored.from = r.route.points.front().name.left(RouteNameLength);
    stored.to = r.route.points.back().name.left(RouteNameLength);
    s_.RouteMode = true;
    routeList_->hide();
    // The imported route is shown but stays unsaved until SaveRoute.
    ShowRouteFrom(stored);
}

void RouteEditor::ExportGpx()
{
    if (route_.count < 2) return;
    const QString suggested = s_.UserDir + FileStem(RouteName()) + QStringLiteral(".gpx");
    QString file = prompts.ChooseFile(Own("STR16"), Own("STR13"), true, suggested);
    if (file.isEmpty()) return;
    // A name without a suffix gets ".gpx".
    if (QFileInfo(file).suffix().isEmpty()) file += QStringLiteral(".gpx");
    GpxRoute g;
    g.name = RouteName();
    for (int i = 0; i < route_.count; ++i) {
        GpxPoint pt;
        pt.lat = route_.lat[std::size_t(i)];
        pt.lon = route_.lon[std::size_t(i)];
        // The first point takes from, the last takes to, and the others are "WP" plus their index.
        // An empty end name becomes "WP" with its index too. Example: three points with an empty
        // from give "WP0", "WP1" and to.
        pt.name = i == 0                  ? route_.from
                  : i == route_.count - 1 ? route_.to
                                          : QStringLiteral("WP%1").arg(i);
        if (pt.name.isEmpty()) pt.name = QStringLiteral("WP%1").arg(i);
        g.points.push_back(pt);
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(WriteGpxRoute(g)) < 0 || !out.commit()) {
        Messages().Warning(Own("STR11").arg(QDir::toNativeSeparators(file), out.errorString()));
        return;
    }
    Messages().Information(Own("STR12").arg(QDir::toNativeSeparators(file)));
}

// ---------------------------------------------------------------------------
// The chart's passes and states

void RouteEditor::Paint(QPainter& painter, const MapProjection& p)
{
    if (stationSelection_) {
        // The chosen stations: red when checked, blue when not.
        for (int k = 0; k < route_.stations.count; ++k) {
            const int idx = route_.stations.index[std::size_t(k)];
            if (idx < 0 || idx >= s_.ForecastList.Count()) continue;
            const StationRecord& r = s_.ForecastList.At(idx);
            try {
                DrawMarker(painter, p.LonToX(r.Longitude), p.LatToY(r.Latitude), TriangleMarker,
                           s_.PlotColours[route_.stations.checked[std::size_t(k)] ? 6 : 4]);
            } catch (const RangeError&) {
            }
        }
    }
    if (!s_.RouteMode) {
        // Dravona and Quessel show their stored route on the plain chart.
        if (!OneOf(s_.Edition, {E::Dravona, E::Quessel}) || RouteName().isEmpty() || !routes_) return;
        // The stored route is read once per name and kept in baseRoute_ until the name changes or
        // the store is replaced.
        if (baseRouteName_ != RouteName()) {
            CapturingSink quiet; // never a message box from inside a paint event
            RouteStore store(*store_, quiet);
            baseRoute_ = store.Load(RouteName());
            baseRouteName_ = RouteName();
        }
        if (!baseRoute_) return;
        RouteData shown;
        // A plain RouteData carries the stored points only so ScreenPoints can project them.
        shown.count = baseRoute_->count;
        shown.lon = baseRoute_->lon;
        shown.lat = baseRoute_->lat;
        painter.save();
        painter.setPen(QPen(Qt::black, 2));
        DrawStoredRoute(painter, ScreenPoints(shown, p), QString(), QString(), false, s_.PlotColours);
        painter.restore();
        return;
    }
    const RouteState st = route_.state;
    if (st == RouteState::None || st == RouteState::Armed || route_.count < 1) return;
    if (st == RouteState::Finished && !(computedFor_ == Key{p, s_.TimeIndex, route_.departure})) {
        // Zoomed, stepped in time or moved in departure since the last
        // computation: the stations (they depend on the pixels) and the
        // weather again; the departure edit follows after the pass.
        if (!(computedFor_ == Key{p, computedFor_.timeIndex, computedFor_.departure})) {
            route_.stations.Clear();
            FindAllRouteStations(p);
        }
        ComputeWeather();
        computedFor_ = Key{p, s_.TimeIndex, route_.departure};
        SetPanel(2, QString::number(Round(route_.totalDistance)) + QStringLiteral(" nm ") + QLatin1Char('(') +
                        QString::number(Round(route_.totalTime)) + QStringLiteral("h)"));
        // The edit is placed after the paint pass, not during it.
        QTimer::singleShot(0, this, [this] {
            if (route_.state == RouteState::Finished) PlaceDepartureEdit();
        });
    }
    const std::vector<QPoint> points = ScreenPoints(route_, p);
    if (points.empty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    const QColor red = ToQColor(s_.PlotColours[6]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // results[i] belongs to the leg that ends at waypoint i.
        const WaypointResult& r = route_.results[i];
        // Legs that end after the forecast are grey.
        const bool beyond = route_.hasResults && st != RouteState::Drawing && r.text.isEmpty();
        painter.setPen(QPen(beyond ? QColor(Qt::gray) : QColor(Qt::black), 1));
        painter.drawLine(points[i - 1], points[i]);
        if (beyond) {
            const double nm = DistanceAndBearing(route_.lon[i - 1], route_.lat[i - 1], route_.lon[i], route_.lat[i])
                                  .distanceKm *
                              KmToNm;
            DrawLegLabel(painter, points[i - 1], points[i], QString::number(Round(nm)), Qt::gray);
        } else if (route_.hasResults && !r.text.isEmpty() && st != RouteState::Drawing) {
            // The label is "distance / speed". It is blue for engine legs when the MitMotor
            // setting is on, else red.
            const bool engine = r.engine && s_.settings.MitMotor;
            DrawLegLabel(painter, points[i - 1], points[i],
                         QString::number(Round(r.distance)) + QStringLiteral(" / ") + QString::number(Round(r.speed)),
                         engine ? QColor(0, 0, 255) : QColor(255, 0, 0));
        } else {
            const double nm = DistanceAndBearing(route_.lon[i - 1], route_.lat[i - 1], route_.lon[i], route_.lat[i])
                                  .distanceKm *
                              KmToNm;
            DrawLegLabel(painter, points[i - 1], points[i], QString::number(Round(nm)), red);
        }
    }
    PlotStyle style;
    style.SymbolScale = s_.SymbolScale;
    style.WindUnit = s_.settings.FFUnit;
    style.Colours = s_.PlotColours;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const WaypointResult& r = route_.results[i];
        // Markers are green by default, grey when not reached, and orange for NoStation or
        // MissingWind. The dragged waypoint is red, which overrides the others.
        QColor colour = Qt::green;
        if (route_.hasResults && st != RouteState::Drawing) {
            if (r.text.isEmpty()) colour = Qt::gray;
            else if (r.reason == LegReason::NoStation || r.reason == LegReason::MissingWind) colour = QColor(255, 140, 0);
            // A wind barb is drawn only at a reached waypoint with positive wind speed.
            if (!r.text.isEmpty() && r.windSpeed > 0)
                DrawWindBarbBold(painter, points[i].x(), points[i].y(), 1, true, true, r.windSpeed, r.windDirection, style);
        }
        if (int(i) == route_.selected) colour = red;
        DrawWaypointMarker(painter, points[i], colour);
    }
    if (st == RouteState::Drawing && rubber_) {
        // While drawing, a dashed rubber line runs from the last waypoint to the mouse.
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawLine(points.back(), mouse_);
    }
    painter.restore();
}

void RouteEditor::ChartActivated()
{
    // Dravona reloads the named route when the chart is activated in route mode.
    if (s_.Edition == E::Dravona && s_.RouteMode && !RouteName().isEmpty()) LoadRoute(RouteName());
}

void RouteEditor::ChartPrepared()
{
    if (QToolButton* b = chart_.Button(QStringLiteral("TBStrecke"))) {
        // The tool button carries the route menu only in route mode.
        b->setMenu(s_.RouteMode ? popStrecke_ : nullptr);
        b->setPopupMode(s_.RouteMode ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    }
    if (!s_.RouteMode) {
        HideDepartureEdit();
        infoBox_->hide();
        legend_->hide();
        if (!stationSelection_) stationList_->hide();
    } else if (!s_.PresentationMode) {
        // Stations depend on pixels, so route mode outside presentation drops them for the newly
        // prepared chart.
        route_.stations.Clear();
    }
    // A route belongs to the region it was drawn in.
    if (route_.count > 0 && !regionOfRoute_.isNull() && regionOfRoute_ != s_.RegionLetter) ClearRoute();
    routeList_->hide();
    // The state always becomes None here, while the route data stays.
    route_.state = RouteState::None;
    RefreshStationList();
}

void RouteEditor::ChartClosing()
{
    if (stationSelection_) WriteStationSelection();
    // Dravona and Tolvek keep their route across closing, while other editions clear it in route
    // mode.
    if (s_.RouteMode && !OneOf(s_.Edition, {E::Dravona, E::Tolvek})) ClearRoute();
    HideDepartureEdit();
    infoBox_->hide();
    legend_->hide();
    routeList_->hide();
}

} // namespace velmar
