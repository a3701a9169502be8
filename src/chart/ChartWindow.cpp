/*
 * The chart dialog: a tool bar of named buttons and drop-down menus, a four-panel status bar and a
 * ChartCanvas that hands paint and mouse events back to ChartWindow. Buttons and menu actions are
 * kept in maps by object name, and later code finds them by that name to enable, show, check or
 * retranslate them. activated and PrepareChartMode set the time slot, plot string and button
 * states for the current data kind. Every repaint fits the projection and runs DrawChartPass
 * through FullPassInto, then the route, the ring round the marked point and the GPS boat.
 * ChartGps, SeaAreaView and RouteEditor share the ProgramState and call back into this window.
 */
#include "chart/ChartWindow.h"

#include "data/Messages.h"
#include "chart/PointSelection.h"
#include "chart/ToolIcons.h"
#include "chart/ChartGps.h"
#include "chart/SeaAreaView.h"
#include "data/DataFiles.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/TextFiles.h"
#include "products/Printing.h"
#include "data/Translation.h"
#include "route/RouteEditor.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRubberBand>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace velmar {

namespace {
// Texts from the translation's "Karte" section.
QString Str(const char* key) { return Text("Karte", QString::fromLatin1(key)); }

bool OneOf(EditionKind e, std::initializer_list<EditionKind> list)
{
    for (EditionKind x : list)
        if (x == e) return true;
    return false;
}
using E = EditionKind;
} // namespace

// ---------------------------------------------------------------------------

ChartCanvas::ChartCanvas(ChartWindow& owner) : QWidget(&owner), owner_(owner)
{
    setObjectName(QStringLiteral("chartCanvas"));
    // Mouse tracking makes moves without a pressed button reach mapMoved, for the coordinates in
    // panel 0 and the hover hints.
    setMouseTracking(true);
    // Opaque painting is possible because paintChart fills the whole box white before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

bool ChartCanvas::event(QEvent* e)
{
    // Marking, dragging and hovering end here when a value cannot be shown.
    bool result = false;
    GuardAction([&] { result = QWidget::event(e); });
    return result;
}

// The owner draws; the canvas itself keeps no chart state.
void ChartCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    owner_.paintChart(painter);
}
void ChartCanvas::mousePressEvent(QMouseEvent* e) { owner_.mapPressed(e); }
void ChartCanvas::mouseMoveEvent(QMouseEvent* e) { owner_.mapMoved(e); }
void ChartCanvas::mouseReleaseEvent(QMouseEvent* e) { owner_.mapReleased(e); }
void ChartCanvas::mouseDoubleClickEvent(QMouseEvent* e) { owner_.mapDoubleClicked(e); }

// ---------------------------------------------------------------------------

ChartWindow::ChartWindow(ProgramState& state, QSize size, QWidget* parent) : QDialog(parent), s_(state)
{
    setObjectName(QStringLiteral("FKarte"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Top to bottom: tool bar, status bar, then the canvas, which takes all the remaining height.
    layout->setSpacing(0);
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    BuildToolBar();
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        panels_[std::size_t(i)] = new QLabel(this);
        // Panels 0 to 2 are 150 pixels wide; panel 3, which holds the time text, is 210.
        panels_[std::size_t(i)]->setFixedWidth(150 + (i == 3 ? 60 : 0));
        panels_[std::size_t(i)]->setFrameShape(QFrame::StyledPanel);
        statusBar_->addWidget(panels_[std::size_t(i)]);
    }
    paintBox_ = new ChartCanvas(*this);
    layout->addWidget(toolBar_);
    layout->addWidget(statusBar_);
    layout->addWidget(paintBox_, 1);

    // Hidden helpers shown when needed.
    hintLabel_ = new QLabel(paintBox_);
    hintLabel_->setAutoFillBackground(true);
    hintLabel_->setStyleSheet(QStringLiteral("background:#FFFFE1; border:1px solid #808080; padding:1px;"));
    hintLabel_->hide();
    valuesMemo_ = new QPlainTextEdit(paintBox_);
    valuesMemo_->setObjectName(QStringLiteral("Memwerte"));
    valuesMemo_->setReadOnly(true);
    valuesMemo_->setFrameShape(QFrame::Box);
    valuesMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    valuesMemo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        valuesMemo_->setFont(f);
        valuesMemo_->setStyleSheet(QStringLiteral("color:red; background:white;"));
    }
    valuesMemo_->hide();
    timeList_ = new QListWidget(this);
    timeList_->setObjectName(QStringLiteral("OvcLtimes"));
    timeList_->hide();
    // The row of the clicked entry is looked up in timeListSlots_, which FillLists keeps parallel
    // to the rows.
    connect(timeList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ChooseTime(timeList_->row(item)); });
    searchBox_ = new QWidget(this);
    searchBox_->setObjectName(QStringLiteral("OVCSList"));
    searchBox_->setAutoFillBackground(true);
    auto* sl = new QVBoxLayout(searchBox_);
    sl->setContentsMargins(2, 2, 2, 2);
    searchEdit_ = new QLineEdit(searchBox_);
    searchList_ = new QListWidget(searchBox_);
    sl->addWidget(searchEdit_);
    sl->addWidget(searchList_);
    searchBox_->resize(180, 260);
    searchBox_->hide();
    // Typing searches; clicking an entry copies its name into the edit, which searches again.
    connect(searchEdit_, &QLineEdit::textChanged, this, &ChartWindow::searchTextChanged);
    connect(searchList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { searchEdit_->setText(item->text()); });
    connect(searchList_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        searchEdit_->setText(item->text());
        // The same conditions as mapDoubleClicked: a marked point, no route planning, no zoom, and
        // forecast data or one edition.
        if (s_.MarkedPoint >= 0 && !s_.RouteMode && !zoomMode_ && (s_.ForecastMode || s_.Edition == E::Tolvek)) {
            s_.CurrentRecord = &s_.CurrentList().At(s_.MarkedPoint);
            searchBox_->hide();
            if (ShowMeteogram) ShowMeteogram();
        }
    });
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, paintBox_);
    // The route hint shown by the hint button.
    routeHintMemo_ = new QPlainTextEdit(paintBox_);
    routeHintMemo_->setObjectName(QStringLiteral("Memo2"));
    routeHintMemo_->setReadOnly(true);
    routeHintMemo_->setPlainText(QStringLiteral("Start: Linke Maustaste.Weitere Wegpunkte mit Mausklick, max\n12Pkt\n"
                                        "Ende: Rechte Maustaste oder STRG und Mausklick.\nRechte Maustaste öffnet  Menü."));
    routeHintMemo_->setGeometry(10, 10, 380, 90);
    routeHintMemo_->hide();
    gps_ = new ChartGps(s_, this);
    seaAreas_ = new SeaAreaView(s_, *this);
    // The GPS object reaches the window only through these callbacks.
    gps_->SetPanel = [this](int i, const QString& text) { SetPanel(i, text); };
    gps_->Repaint = [this] { Redraw(); };
    gps_->ShowTimeText = [this] { ShowTimeText(); };
    // Keeps both GPS menu items in step with the receiver; after a stop with nothing marked, panel
    // 2 shows the point count again.
    gps_->StateChanged = [this](bool on) {
        items_["GPSStart"]->setChecked(on);
        items_["GPSStop"]->setChecked(!on);
        if (!on && s_.MarkedPoint < 0)
            SetPanel(2, QStringLiteral("  ") + QString::number(s_.PointSelection.size()) + QLatin1Char(' ') + Str("STR1"));
    };
    route_ = new RouteEditor(s_, *this);

    // 1. Size from the main window's screen size; small buttons below 1000 pixels.
    chartSize_ = size;
    resize(size);
    if (size.width() < 1000) toolBar_->setIconSize(QSize(18, 12));
    ApplyIconSize();
    // 3. The bars over the paint box.
    s_.BarsHeight = toolBar_->sizeHint().height() + statusBar_->sizeHint().height();
    chartSize_ = QSize(size.width(), size.height() - s_.BarsHeight);
    paintBox_->setMinimumSize(chartSize_);
    // 6. Scale factors 1, base map dirty.
    s_.Projection = MapProjection{};
    cache_.MarkDirty();
    Retranslate();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::BuildToolBar()
{
    // Registers each button in buttons_ under its object name. Buttons take no focus, so keys keep
    // going to the chart; a button with a menu gets a separate arrow for it.
    auto add = [this](const char* name, bool checkable = false, QMenu* menu = nullptr) {
        auto* b = new QToolButton(toolBar_);
        b->setObjectName(QString::fromLatin1(name));
        b->setCheckable(checkable);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        if (menu) {
            b->setMenu(menu);
            b->setPopupMode(QToolButton::MenuButtonPopup);
        }
        QAction* a = toolBar_->addWidget(b);
        a->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
        buttons_[QString::fromLatin1(name)] = b;
        return b;
    };
    // Menu items start without text; Retranslate fills them in by object name.
    auto menu = [this](const char* name, std::initializer_list<const char*> items) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        for (const char* item : items) {
            QAction* a = m->addAction(QString());
            a->setObjectName(QString::fromLatin1(item));
            items_[QString::fromLatin1(item)] = a;
        }
        return m;
    };

    connect(add("HilfeButton"), &QToolButton::clicked, this, [this] { if (ShowHelp) ShowHelp(QString()); });
    connect(add("DruckButton", true), &QToolButton::clicked, this, &ChartWindow::PrintChart);
    connect(add("Returnbutton", true), &QToolButton::clicked, this, [this] { close(); });
    toolBar_->addSeparator();
    connect(add("ZoomAnButton", true), &QToolButton::toggled, this, [this](bool on) {
        // Zoom mode only arms the cross cursor; the rectangle is drawn by mapPressed and mapMoved.
        if (on) {
            zoomMode_ = true;
            paintBox_->setCursor(Qt::CrossCursor);
            paintBox_->update();
        } else {
            EndZoom();
        }
    });
    // Zoom out: the window returns to the whole region, then the projection, point selection and
    // base map follow in that order, and the values box moves with its point.
    connect(add("zoomausButton"), &QToolButton::clicked, this, [this] {
        EndZoom();
        s_.MapWindow = s_.RegionBounds;
        s_.ZoomFactor = ZoomFactor(s_.RegionBounds, s_.MapWindow);
        FitProjection();
        SelectPoints();
        cache_.MarkDirty();
        FollowMark();
        Redraw();
    });
    // Plus and Minus react in eventFilter on the press, so the handler learns which mouse button
    // was used.
    add("PlusButton")->installEventFilter(this);
    add("MinusButton")->installEventFilter(this);
    toolBar_->addSeparator();

    QMenu* popRegion = menu("PopRegion", {"Nordeuropa", "Suedeuropa"});
    connect(items_["Nordeuropa"], &QAction::triggered, this, [this] { regionChosen(QLatin1Char('n')); });
    connect(items_["Suedeuropa"], &QAction::triggered, this, [this] { regionChosen(QLatin1Char('s')); });
    add("TBKarte", false, popRegion);
    QMenu* popDaten = menu("PopDaten", {"Aktuell", "Vorhersagen", "Ausblick"});
    connect(items_["Aktuell"], &QAction::triggered, this, [this] { dataKindChosen(DataKind::Observation); });
    connect(items_["Vorhersagen"], &QAction::triggered, this, [this] { dataKindChosen(DataKind::Forecast); });
    connect(items_["Ausblick"], &QAction::triggered, this, [this] { dataKindChosen(DataKind::Outlook); });
    add("TBAktVhs", false, popDaten);
    add("TBRegion4", false, menu("Popregion4", {"nichtanzeigen"}));
    toolBar_->addSeparator()->setObjectName(QStringLiteral("TBBlock2"));
    connect(add("Bildbutton"), &QToolButton::clicked, this, [this] {
        // In route planning and station choice: the route window.
        if (s_.RouteMode || route_->StationSelection()) {
            EndZoom();
            route_->OpenRouteWindow();
            return;
        }
        // Without a marked point there is no record for the meteogram.
        if (s_.MarkedPoint < 0) return;
        s_.CurrentRecord = &s_.CurrentList().At(s_.MarkedPoint);
        if (ShowMeteogram) ShowMeteogram();
    });
    connect(add("TBStrecke"), &QToolButton::clicked, this, [this] { route_->ToggleRoutePlanning(); });
    connect(add("TBEnroute"), &QToolButton::clicked, this, [this] {
        if (route_->ShowRouteSheet) route_->ShowRouteSheet();
        else NotYetBuilt();
    });
    connect(add("TipButton"), &QToolButton::clicked, this, [this] {
        routeHintMemo_->setVisible(!routeHintMemo_->isVisible());
        routeHintMemo_->raise();
    });
    toolBar_->addSeparator();
    connect(add("TBTermin"), &QToolButton::clicked, this, [this] {
        if (timeList_->isVisible()) {
            timeList_->hide();
            return;
        }
        QToolButton* b = buttons_["TBTermin"];
        // The list opens to the left of the button, shifted by the search box's width and clamped
        // at the window edge, and two button heights lower.
        const QPoint at = b->mapTo(this, QPoint(0, 0));
        timeList_->setGeometry(std::max(0, at.x() - searchBox_->width()), at.y() + 2 * b->height() + 1, 150, 300);
        timeList_->raise();
        timeList_->show();
    });
    connect(add("TBFilm"), &QToolButton::clicked, this, &ChartWindow::AnimateTimes);
    connect(add("Firstbtn"), &QToolButton::clicked, this, [this] { StepTime(TimeStep::First); });
    connect(add("Bckbtn"), &QToolButton::clicked, this, [this] { StepTime(TimeStep::Previous); });
    // FwdBtn steps on the press rather than on the click.
    connect(add("FwdBtn"), &QToolButton::pressed, this, [this] { StepTime(TimeStep::Next); });
    connect(add("Lastbtn"), &QToolButton::clicked, this, [this] { StepTime(TimeStep::Last); });
    toolBar_->addSeparator();

    QMenu* popStationen = menu("PopStationen", {"suchen1", "Stationsnamen1", "Haefen1", "Seewege1"});
    items_["Haefen1"]->setCheckable(true);
    items_["Seewege1"]->setCheckable(true);
    connect(items_["suchen1"], &QAction::triggered, this, [this] {
        if (searchBox_->isVisible()) {
            searchBox_->hide();
            return;
        }
        const QPoint at = buttons_["TBStation"]->mapTo(this, QPoint(0, 0));
        // The search box opens below the bars, to the left of the station button.
        searchBox_->move(std::max(0, at.x() - searchBox_->width()), s_.BarsHeight);
        searchBox_->raise();
        searchBox_->show();
        searchEdit_->setFocus();
    });
    connect(items_["Stationsnamen1"], &QAction::triggered, this, [this] { SelectElementGroup(ElementGroup::Names, 0); });
    // Ports are saved in the settings; the base map is marked dirty before the repaint.
    connect(items_["Haefen1"], &QAction::triggered, this, [this](bool on) {
        s_.settings.Staedte = on;
        cache_.MarkDirty();
        Redraw();
    });
    connect(items_["Seewege1"], &QAction::triggered, this, [this](bool on) {
        s_.settings.Seewege = on;
        Redraw();
    });
    connect(add("TBStation", false, popStationen), &QToolButton::clicked, this, [this] { searchBox_->hide(); });

    // Wind, sea and weather each get a menu; every action passes its group and its position in the
    // menu.
    for (ElementGroup g : {ElementGroup::Wind, ElementGroup::Sea, ElementGroup::Weather}) {
        auto* m = new QMenu(this);
        const auto itemsOfGroup = ElementMenu(g);
        for (int i = 0; i < static_cast<int>(itemsOfGroup.size()); ++i) {
            QAction* a = m->addAction(QString());
            a->setObjectName(QString::fromLatin1(itemsOfGroup[std::size_t(i)].ItemName));
            items_[a->objectName()] = a;
            connect(a, &QAction::triggered, this, [this, g, i] { SelectElementGroup(g, i); });
        }
        elementMenus_[g] = m;
        const char* name = g == ElementGroup::Wind ? "TBWind" : g == ElementGroup::Sea ? "TBSee" : "TBWetter";
        QToolButton* b = add(name, false, m);
        b->setPopupMode(QToolButton::InstantPopup);
    }
    connect(add("TBStrom"), &QToolButton::clicked, this, [this] { SelectElementGroup(ElementGroup::Current, 0); });
    toolBar_->addSeparator();

    QMenu* popGitter = menu("PopGitter", {"Kreuze", "Linien", "Grad5", "Grad2", "Grad1", "Grad05"});
    auto* style = new QActionGroup(this);
    // Two exclusive groups: grid style (crosses or lines) and grid spacing.
    auto* spacing = new QActionGroup(this);
    for (const char* n : {"Kreuze", "Linien"}) {
        items_[n]->setCheckable(true);
        style->addAction(items_[n]);
    }
    for (const char* n : {"Grad5", "Grad2", "Grad1", "Grad05"}) {
        items_[n]->setCheckable(true);
        spacing->addAction(items_[n]);
    }
    popGitter->insertSeparator(items_["Grad5"]);
    // Every grid item leads to gridChosen, which reads both groups' checks.
    for (QAction* a : popGitter->actions()) connect(a, &QAction::triggered, this, &ChartWindow::gridChosen);
    QToolButton* grid = add("Koordlbtn", false, popGitter);
    grid->setPopupMode(QToolButton::InstantPopup);
    QToolButton* gps = add("TBGPS", false, menu("PopGPS", {"GPSStart", "GPSStop"}));
    gps->setPopupMode(QToolButton::InstantPopup);
    QMenu* popAbout = menu("PopAbout", {"Ueber", "homepage", "mailto"});
    connect(items_["Ueber"], &QAction::triggered, this, [this] { if (ShowAbout) ShowAbout(); });
    connect(items_["homepage"], &QAction::triggered, this,
            [this] { QDesktopServices::openUrl(QUrl(s_.settings.HomepageUrl)); });
    connect(items_["mailto"], &QAction::triggered, this,
            [this] { QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + s_.settings.MailAddress)); });
    add("TBInfo", false, popAbout)->setPopupMode(QToolButton::InstantPopup);
    connect(add("TBSun"), &QToolButton::clicked, this, [this] { ShowSunMoon ? ShowSunMoon() : NotYetBuilt(); });
    {
        // Start and Stop are exclusive, so one of them is always shown checked.
        auto* group = new QActionGroup(this);
        for (const char* item : {"GPSStart", "GPSStop"}) {
            items_[item]->setCheckable(true);
            group->addAction(items_[item]);
        }
    }
    connect(items_["GPSStart"], &QAction::triggered, this, [this] { gps_->StartGps(); });
    connect(items_["GPSStop"], &QAction::triggered, this, [this] { gps_->StopGps(); });
}

// Returns null for an unknown name instead of inserting an entry.
QToolButton* ChartWindow::Button(const QString& name) const
{
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* ChartWindow::MenuItem(const QString& name) const
{
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QString ChartWindow::Panel(int index) const { return panels_.at(std::size_t(index))->text(); }

void ChartWindow::SetPanel(int index, const QString& text, bool red)
{
    QLabel* p = panels_.at(std::size_t(index));
    p->setText(text);
    // Red text gets a left padding; an empty style sheet returns the panel to the default look.
    p->setStyleSheet(red ? QStringLiteral("color:red; padding-left:30px;") : QString());
}

void ChartWindow::ApplyIconSize()
{
    // 24-pixel icons when the Icons setting is on, else 16; every icon is built again by its
    // button's name.
    const int size = s_.settings.Icons ? 24 : 16;
    for (auto& [name, b] : buttons_) {
        const QImage img = ToolIcon(name, size);
        b->setIcon(QIcon(QPixmap::fromImage(img)));
        b->setIconSize(QSize(size, size));
    }
    toolBar_->setIconSize(QSize(size, size));
}

void ChartWindow::Retranslate()
{
    // Tool tips come from each button name's "Hint" caption.
    for (auto& [name, b] : buttons_) b->setToolTip(Caption("Karte", name.toUtf8().constData(), "Hint"));
    for (auto& [name, a] : items_) {
        const QByteArray id = name.toUtf8();
        // Grid spacing items are not looked up; they receive their degree texts right below.
        a->setText(name.startsWith(QLatin1String("Grad")) ? a->text() : Caption("Karte", id.constData()));
    }
    items_["Grad5"]->setText(QStringLiteral("5°"));
    items_["Grad2"]->setText(QStringLiteral("2°"));
    items_["Grad1"]->setText(QStringLiteral("1°"));
    items_["Grad05"]->setText(QStringLiteral("0.5°"));
    for (auto& [group, m] : elementMenus_) {
        const auto list = m->actions();
        // Element items are captioned by their position in the group's menu, matching the index
        // they pass on when triggered.
        for (int i = 0; i < list.size(); ++i) list[i]->setText(ElementCaption(group, i));
    }
}

void ChartWindow::changeEvent(QEvent* e)
{
    // A language change at run time retranslates the window before Qt handles the event.
    if (e->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(e);
}


// ---------------------------------------------------------------------------
// Drawing

BaseMapInput ChartWindow::BaseInput() const
{
    // Coast colour and width and the grid code come from the settings; the base map is drawn from
    // these.
    BaseMapInput in;
    in.coastBase = s_.CoastlineBase;
    in.gridCode = s_.settings.Grid;
    in.pen.colour = static_cast<Colour>(s_.settings.FarbeKueste);
    in.pen.width = s_.settings.BreiteKueste;
    return in;
}

ChartScene ChartWindow::Scene(bool onlyMarked) const
{
    ChartScene scene;
    // The plotted list follows ForecastMode.
    scene.list = s_.ForecastMode ? &s_.ForecastList : &s_.ObservationList;
    scene.selection = &s_.PointSelection;
    // With onlyMarked and no marked point, onlyPoint is -1 and the whole selection is drawn.
    scene.onlyPoint = onlyMarked ? s_.MarkedPoint : -1;
    scene.timeIndex = std::clamp(s_.TimeIndex, 1, 72);
    scene.plotString = s_.PlotString;
    scene.style.SymbolScale = s_.SymbolScale;
    scene.style.WindUnit = s_.settings.FFUnit;
    scene.style.Colours = s_.PlotColours;
    scene.style.ForecastMode = s_.ForecastMode;
    scene.style.RouteMode = s_.RouteMode;
    // Bold plots only while frames are exported with the "Felddarstellung" setting on.
    scene.style.SequenceBold = exportingFrames_ && s_.settings.Felddarstellung;
    scene.style.PeriodShown = !OneOf(s_.Edition, {E::Dravona, E::Quessel});
    scene.style.FontHeight = -12;
    // Ports are drawn only when switched on and available.
    scene.ports = s_.settings.Staedte && !s_.PortsUnavailable ? &s_.CityList : nullptr;
    scene.overlays = [this](QPainter& painter, const MapProjection& p) { seaAreas_->Paint(painter, p); };
    scene.mapWindow = s_.MapWindow;
    scene.colours = s_.PlotColours;
    return scene;
}

void ChartWindow::FitProjection()
{
    // A window that cannot be fitted leaves the previous projection in place.
    try {
        // The map is centred on the paint box the user sees: the tool and
        // status bars lie above it, not over it.
        // The degree labels of the southern edge hang below it: room for one row.
        s_.Projection = FitDrawingPass(s_.MapWindow, ChartArea{chartSize_.width(), chartSize_.height() - 16, 0, true});
    } catch (const RangeError&) {
        // A window that cannot be fitted: the pass draws nothing.
    }
}

// Draws one full pass in this order: fit, base map and plots, route, then, on screen only, a ring
// of radius 16 in plot colour 6 around the marked point. Returns false when any step threw.
bool ChartWindow::FullPassInto(QPainter& painter, QSize size, BaseMapCache* cache)
{
    try {
        FitProjection();
        DrawChartPass(painter, size, s_.Projection, cache, BaseInput(), Scene());
        route_->Paint(painter, s_.Projection);
        if (!printing_)
            if (const auto mark = MarkedPlace()) {
                painter.setPen(QPen(ToQColor(s_.PlotColours[6]), 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(*mark, 16, 16);
            }
        // Clearing the last error means the same failure is reported again if it comes back after
        // a good pass.
        passError_.clear();
        return true;
    } catch (const std::exception& e) {
        // Tell the user once per failure, outside the paint event: a damaged
        // file must not bring up a box on every repaint.
        const QString text = QString::fromLocal8Bit(e.what());
        if (text != passError_) {
            passError_ = text;
            // Posted with a zero delay, so the message box opens after the paint event has ended.
            QTimer::singleShot(0, this, [text] { Messages().Error(text); });
        }
        return false;
    }
}

void ChartWindow::paintChart(QPainter& painter)
{
    painter.fillRect(paintBox_->rect(), Qt::white);
    // Without a coastline base only the white background is shown.
    if (s_.CoastlineBase.isEmpty()) return;
    // Printing draws without the cache; the GPS boat is drawn only on the screen, after a
    // successful pass.
    if (FullPassInto(painter, chartSize_, printing_ ? nullptr : &cache_) && !printing_)
        gps_->PaintAfterPass(painter, s_.Projection);
}

QImage ChartWindow::RenderChart()
{
    // An off-screen copy of the chart at the paint box's size; it uses the cache and draws the
    // boat.
    QImage img(chartSize_, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    if (FullPassInto(painter, chartSize_, &cache_)) gps_->PaintAfterPass(painter, s_.Projection);
    return img;
}

// update() only schedules a paint; AnimateTimes uses repaint() because it needs each frame at
// once.
void ChartWindow::Redraw() { paintBox_->update(); }

const StationRecord* ChartWindow::TimeRecord() const
{
    // The times of the shown slots come from the current record when it
    // belongs to the list on the chart (after an observation load it may
    // still be a forecast point), else from the list's first record.
    const StationList& list = s_.ForecastMode ? s_.ForecastList : s_.ObservationList;
    if (s_.CurrentRecord && list.IndexOf(s_.CurrentRecord) >= 0) return s_.CurrentRecord;
    // Null only when the shown list is empty.
    return list.Empty() ? nullptr : &list.At(0);
}

void ChartWindow::NotYetBuilt() { Messages().Information(Text("Mainform", QStringLiteral("NotAvailable"))); }

// ---------------------------------------------------------------------------
// Activation and data kinds

void ChartWindow::activated()
{
    // Resets the element choice, plot string and legend each time the chart is shown.
    elementIndex_ = 0;
    ApplyIconSize();
    Button(QStringLiteral("Returnbutton"))->setChecked(false);
    s_.PlotString = QStringLiteral("F");
    SetPanel(1, QStringLiteral("Wind [kt]"));
    listsFilled_ = false;
    Button(QStringLiteral("TBRegion4"))->setEnabled(s_.Edition == E::Quessel && !s_.SeaAreasUnavailable);
    seaAreas_->SwitchOff();
    PrepareChartMode();
    CheckDataAge();
    // PrepareChartMode above has already used the slot kept by closeChart; later mode changes in
    // this showing start from slot 1.
    rememberedForecastSlot_ = 1;
    s_.ZoomFactor = ZoomFactor(s_.RegionBounds, s_.MapWindow);
    items_["Haefen1"]->setEnabled(!s_.PortsUnavailable);
    items_["Haefen1"]->setChecked(s_.settings.Staedte);
    items_["Seewege1"]->setEnabled(s_.SeaRoutesAvailable);
    items_["Seewege1"]->setChecked(s_.settings.Seewege);
    const int code = s_.settings.Grid;
    // Grid codes above 100 mean lines; the remainder is the spacing: 5 is 0.5°, 10 is 1°, 20 is
    // 2°, anything else 5°. Example: 110 checks "Linien" and "1°".
    items_[code > 100 ? "Linien" : "Kreuze"]->setChecked(true);
    const int spacing = code > 100 ? code - 100 : code;
    items_[spacing == 5 ? "Grad05" : spacing == 10 ? "Grad1" : spacing == 20 ? "Grad2" : "Grad5"]->setChecked(true);
    // In these editions observations are offered only when a matching file for the current region
    // exists in the data directory.
    if (OneOf(s_.Edition, {E::Marvindo, E::Lindsor}))
        items_["Aktuell"]->setEnabled(!MatchingFiles(s_.DataDir, QStringLiteral("????????.ao") + s_.RegionLetter).isEmpty());
    else
        items_["Aktuell"]->setEnabled(true);
    items_["Ausblick"]->setVisible(OneOf(s_.Edition, {E::Tolvek, E::Dravona, E::Ostrevan, E::Quessel, E::Marvindo, E::Lindsor}));
    // GPS: the items checked by "GPS On", and started at once when it is set.
    items_["GPSStart"]->setChecked(s_.settings.GPSOn);
    items_["GPSStop"]->setChecked(!s_.settings.GPSOn);
    // Starts GPS only when the setting asks for it, the edition shows GPS and the receiver is not
    // already running.
    if (s_.settings.GPSOn && s_.Edition != E::Tolvek && !gps_->IsOn()) gps_->StartGps();
    cache_.MarkDirty();
    route_->ChartActivated();
    Redraw();
}

void ChartWindow::PrepareChartMode()
{
    // Names without a button are skipped.
    auto enable = [this](std::initializer_list<const char*> names, bool on) {
        for (const char* n : names)
            if (QToolButton* b = Button(QString::fromLatin1(n))) b->setEnabled(on);
    };
    // A widget added to a tool bar is hidden through its action, so show looks up the action that
    // holds the button.
    auto show = [this](const char* name, bool on) {
        if (QToolButton* b = Button(QString::fromLatin1(name)))
            for (QAction* a : toolBar_->actions())
                if (toolBar_->widgetForAction(a) == b) a->setVisible(on);
    };
    // 1.
    routeHintMemo_->hide();
    enable({"TipButton", "Bildbutton", "TBStrecke"}, false);
    EndZoom();
    enable({"TBWetter", "TBWind", "TBSee"}, true);
    paintBox_->unsetCursor();
    valuesMemo_->hide();
    // 2.-4.
    s_.TimeIndex = 72;
    const StationRecord* record = TimeRecord();
    if (s_.ForecastMode) {
        // Forecasts open at the slot kept from the last showing; three editions open at the slot
        // of the current UTC hour unless in outlook mode.
        s_.TimeIndex = rememberedForecastSlot_;
        if (OneOf(s_.Edition, {E::Dravona, E::Quessel, E::Tolvek}) && !s_.OutlookMode)
            s_.TimeIndex = SlotForNow(s_.ForecastBaseTime, Now() + UtcMinusLocal(), s_.Slots.TimeStepHours,
                                      s_.Slots.TimeSlotCount);
        // Clamped into 1..min(72, slot count), and to 1 when there are no slots.
        s_.TimeIndex = std::clamp<int>(s_.TimeIndex, 1, std::max<int>(1, std::min<int>(72, s_.Slots.TimeSlotCount)));
        // Example: index 4 with a 3-hour step shows base time plus 9 hours.
        s_.ShownTime = s_.ForecastBaseTime + s_.Slots.TimeStepHours * (s_.TimeIndex - 1) / 24.0;
        ShowTimeText();
        enable({"TBStrecke"}, s_.Edition != E::Tolvek);
        if (s_.RouteMode) {
            const char* key = s_.Edition == E::Marvindo  ? "STR30"
                              : s_.Edition == E::Lindsor ? "STR40"
                              : s_.Edition == E::Dravona ? "Str31"
                              : s_.Edition == E::Quessel ? "Str2"
                                                         : "STR10";
            setWindowTitle(Str(key));
            // Route planning fixes the plot string to "S" and keeps only the time buttons for the
            // route.
            enable({"TBWetter", "TBWind", "TBSee", "TBAktVhs", "TBStrom", "TBFilm", "PlusButton", "MinusButton"}, false);
            enable({"Firstbtn", "Bckbtn", "FwdBtn", "Lastbtn"}, true);
            s_.PlotString = QStringLiteral("S");
            if (!s_.PresentationMode) enable({"TipButton"}, true);
        } else {
            enable({"TBFilm", "TBWetter", "TBWind", "TBSee", "TBAktVhs", "TBTermin", "TBStrom", "Firstbtn", "Bckbtn",
                    "FwdBtn", "Lastbtn", "PlusButton", "MinusButton"},
                   true);
            s_.PlotString = QStringLiteral("F");
            setWindowTitle(s_.ForecastCaption);
        }
    } else {
        // Observations use the last slot; their time buttons are enabled in one edition only.
        s_.TimeIndex = 72;
        const bool tolvek = s_.Edition == E::Tolvek;
        enable({"TBTermin", "Firstbtn", "Bckbtn", "FwdBtn", "Lastbtn", "TBFilm"}, tolvek);
        s_.ShownTime = s_.ObservationTime;
        SetPanel(3, s_.ShownTime > 1000
                        ? QStringLiteral("Akt: ") + FormatDateTime(QStringLiteral("ddd dd/mmm hh"), s_.ShownTime) +
                              QStringLiteral(" UTC")
                        : QStringLiteral("Keine Daten"));
        setWindowTitle(s_.ObservationCaption);
        s_.PlotString = QStringLiteral("F");
    }
    // 5.-6.
    show("TBEnroute", OneOf(s_.Edition, {E::Dravona, E::Quessel}) && !s_.OutlookMode);
    // 8. Selection and a full pass (the projection is fitted first, so the
    // mouse works before the first paint).
    FitProjection();
    SelectPoints();
    // 9. Marked point, zoom, printing; the lists.
    s_.MarkedPoint = -1;
    Button(QStringLiteral("ZoomAnButton"))->setChecked(false);
    printing_ = false;
    FillLists();
    // 10. Outlook: the record's first time.
    if (s_.ForecastMode && s_.OutlookMode && record) {
        s_.ShownTime = record->Times[1];
        SetPanel(3, Str("STR47") + QStringLiteral(": ") + FormatDateTime(QStringLiteral("ddd dd/mmm hh"), s_.ShownTime) +
                        QStringLiteral(" UTC"));
    }
    // 11. Density.
    if (s_.settings.Dichte == 0)
        s_.settings.Dichte = OneOf(s_.Edition, {E::Tolvek, E::Dravona, E::Marvindo}) ? 10 : 1;
    // 12. What each edition shows.
    show("TBStrom", OneOf(s_.Edition, {E::Dravona, E::Quessel, E::Tolvek, E::Marvindo}));
    show("TBRegion4", s_.Edition == E::Quessel);
    show("TBGPS", s_.Edition != E::Tolvek);
    show("TBKarte", OneOf(s_.Edition, {E::Velmar, E::Dravona, E::Quessel}));
    // The separator named TBBlock2 is hidden in two editions.
    for (QAction* a : toolBar_->actions())
        if (a->objectName() == QLatin1String("TBBlock2")) a->setVisible(!OneOf(s_.Edition, {E::Marvindo, E::Lindsor}));
    if (QAction* vis = MenuItem(QStringLiteral("Sichtweite1")))
        vis->setEnabled(!OneOf(s_.Edition, {E::Dravona, E::Quessel, E::Marvindo, E::Lindsor}));
    route_->ChartPrepared();
    Redraw();
}

void ChartWindow::FillLists()
{
    searchList_->clear();
    const StationList& list = s_.CurrentList();
    // The search list holds every point of the current list, not only the selected ones.
    for (int i = 0; i < list.Count(); ++i) searchList_->addItem(list.At(i).StationName);
    timeList_->clear();
    timeListSlots_.clear();
    if (const StationRecord* r = TimeRecord()) {
        // Observation mode lists only loaded slots, so a row number can differ from its slot;
        // timeListSlots_ records the slot of each row.
        for (const TimeListEntry& e : TimeListEntries(*r, s_.Slots.TimeSlotCount, !s_.ForecastMode,
                                                      s_.ObsSlotLoaded)) {
            timeList_->addItem(e.text);
            timeListSlots_.push_back(e.slot);
        }
    }
    listsFilled_ = true;
}

void ChartWindow::CheckDataAge()
{
    // The date text of the data kind on show decides the warning.
    const QString text = s_.ForecastMode ? s_.ForecastTimeText : s_.ObservationTimeText;
    if (DataIsOld(text, Today())) Messages().Warning(Str("STR46"));
}

void ChartWindow::dataKindChosen(DataKind kind)
{
    // Editions for which choosing observations or forecasts also leaves outlook mode.
    const bool resetOutlook = OneOf(s_.Edition, {E::Tolvek, E::Quessel, E::Marvindo, E::Lindsor, E::Ostrevan});
    // The program's reload callback when set, else the newest data files.
    const auto reload = [this] { return ReloadData ? ReloadData() : LoadNewestData(s_, Messages()); };
    UnmarkPoint();
    switch (kind) {
    case DataKind::Observation:
        // The mode is set before the reload, since the reload reads it; a failed reload switches
        // it back.
        s_.ForecastMode = false;
        if (resetOutlook) s_.OutlookMode = false;
        if (reload()) {
            PrepareChartMode();
            CheckDataAge();
        } else {
            // A failed observation load returns to forecast mode.
            s_.ForecastMode = true;
        }
        break;
    case DataKind::Forecast:
        s_.ForecastMode = true;
        if (resetOutlook || s_.Edition == E::Dravona) s_.OutlookMode = false;
        if (reload()) PrepareChartMode();
        else s_.ForecastMode = false;
        break;
    case DataKind::Outlook:
        s_.OutlookMode = true;
        s_.ForecastMode = true;
        if (reload()) {
            PrepareChartMode();
            CheckDataAge();
        } else {
            // A failed outlook load clears outlook mode but stays in forecast mode.
            s_.OutlookMode = false;
        }
        break;
    }
    cache_.MarkDirty();
    Redraw();
}

void ChartWindow::regionChosen(QChar letter)
{
    s_.RegionLetter = letter;
    // north is zeroed before the reload.
    s_.DataBox.north = 0;
    const bool ok = ReloadData ? ReloadData() : LoadNewestData(s_, Messages());
    if (!ok) {
        // On failure the letter is set to the other of the two regions: a failed 's' gives 'n'.
        s_.RegionLetter = letter == QLatin1Char('s') ? QLatin1Char('n') : QLatin1Char('s');
        return;
    }
    PrepareChartMode();
    SelectPoints();
    cache_.MarkDirty();
    Redraw();
}

void ChartWindow::gridChosen()
{
    // Example: lines with the 2° item checked store 20 + 100 = 120.
    const int spacing = items_["Grad05"]->isChecked() ? 5 : items_["Grad1"]->isChecked() ? 10
                        : items_["Grad2"]->isChecked() ? 20 : 50;
    s_.settings.Grid = spacing + (items_["Linien"]->isChecked() ? 100 : 0);
    cache_.MarkDirty();
    Redraw();
}

// ---------------------------------------------------------------------------
// Time

void ChartWindow::ShowTimeText() { SetPanel(3, velmar::ShowTimeText(s_.ShownTime, KindOf(s_), animating_)); }

void ChartWindow::StepTime(TimeStep step)
{
    // Stepping closes the time list and removes any marked point and its values box.
    timeList_->hide();
    UnmarkPoint();
    const int count = std::clamp<int>(s_.Slots.TimeSlotCount, 1, 72);
    const int before = s_.TimeIndex;
    s_.TimeIndex = velmar::StepTime(s_.TimeIndex, step, count);
    // The shown time is read from the record's times for the new slot, not computed from the step.
    if (const StationRecord* r = TimeRecord()) s_.ShownTime = r->Times[s_.TimeIndex];
    // The chart is redrawn only when the slot changed; the time text is always refreshed.
    if (s_.TimeIndex != before) Redraw();
    ShowTimeText();
}

void ChartWindow::ChooseTime(int entry)
{
    const StationRecord* r = TimeRecord();
    // Rows outside the list or a missing record are ignored.
    if (entry < 0 || entry >= static_cast<int>(timeListSlots_.size()) || !r) return;
    // The entry's own slot stands for its time: the text has no year.
    const double t = r->Times[timeListSlots_[std::size_t(entry)]];
    // SlotOfTime returns the first slot with this time, which is the row's slot unless two slots
    // share it.
    s_.TimeIndex = SlotOfTime(*r, s_.Slots.TimeSlotCount, t);
    s_.ShownTime = t;
    ShowTimeText();
    timeList_->hide();
    Redraw();
}

void ChartWindow::AnimateTimes()
{
    // A second call clears the flag; the loop below checks it before each step.
    if (animating_) {
        animating_ = false; // stops after the current step
        return;
    }
    valuesMemo_->hide();
    timeList_->hide();
    s_.TimeIndex = 1;
    // The names plot does not animate, though the slot has already been reset to 1.
    if (s_.PlotString == QLatin1String("S")) return;
    animating_ = true;
    for (const char* n : {"Firstbtn", "Bckbtn", "FwdBtn", "Lastbtn"}) Button(QString::fromLatin1(n))->setEnabled(false);
    const int count = std::clamp<int>(s_.Slots.TimeSlotCount, 1, 72);
    // Steps once every 500 ms up to the last slot. Example: 8 slots show slots 2 to 8, then stop;
    // hiding the window also stops the loop.
    while (animating_ && isVisible()) {
        const int before = s_.TimeIndex;
        if (s_.TimeIndex < count) ++s_.TimeIndex;
        if (const StationRecord* r = TimeRecord()) s_.ShownTime = r->Times[s_.TimeIndex];
        ShowTimeText();
        // repaint() paints at once, so every slot is seen before the delay.
        if (s_.TimeIndex != before) paintBox_->repaint();
        Delay(500);
        if (s_.TimeIndex == count) break;
    }
    for (const char* n : {"Firstbtn", "Bckbtn", "FwdBtn", "Lastbtn", "TBTermin"})
        Button(QString::fromLatin1(n))->setEnabled(true);
    animating_ = false;
}

// ---------------------------------------------------------------------------
// Points

void ChartWindow::SelectPoints()
{
    // Names are selected at density 1; other plots at the setting, clamped to 1..10.
    const int density = s_.PlotString == QLatin1String("S") ? 1 : std::clamp(s_.settings.Dichte, 1, 10);
    s_.PointSelection = velmar::SelectPoints(s_.CurrentList(), s_.MapWindow, density);
    if (s_.MarkedPoint < 0)
        SetPanel(2, QStringLiteral("  ") + QString::number(s_.PointSelection.size()) + QLatin1Char(' ') + Str("STR1"));
}

void ChartWindow::PlaceValuesMemo(int x, int y, const QStringList& lines)
{
    valuesMemo_->setPlainText(lines.join(QLatin1Char('\n')));
    const QFont f = valuesMemo_->font();
    const int fontHeight = f.pixelSize();
    // Pixel height turned into points (72 per 96 pixels), for the width estimate.
    const int fontSize = static_cast<int>(Round(fontHeight * 72.0 / 96.0));
    int longest = 0;
    for (const QString& l : lines) longest = std::max<int>(longest, l.size());
    const int count = std::max<int>(2, lines.size());
    const int height = static_cast<int>(Round(fontHeight * count * 1.5)) + 6;
    // Example: an 11-pixel font gives fontSize 8; 4 lines of at most 20 characters give a box of
    // 132 by 72 pixels. At least 2 lines of height are kept.
    const int width = static_cast<int>(Round(fontSize * longest * 3.0 / 4.0)) + 12;
    // Below the point; near the bottom it opens upwards.
    int top = y + height / 2;
    // When the box would leave the paint box at the bottom it opens above the point; the top never
    // goes above 0.
    if (top + height > paintBox_->height()) top = y - height / 2;
    valuesMemo_->setGeometry(x + 12, std::max(0, top), width, height);
    valuesMemo_->show();
    valuesMemo_->raise();
}

std::optional<QPoint> ChartWindow::MarkedPlace() const
{
    // From the point's position on every pass, so ring and box follow a zoom
    // and a point found off the map is not ringed at all.
    const StationList& list = s_.ForecastMode ? s_.ForecastList : s_.ObservationList;
    if (s_.MarkedPoint < 0 || s_.MarkedPoint >= list.Count()) return std::nullopt;
    const StationRecord& r = list.At(s_.MarkedPoint);
    const GeoBox& w = s_.MapWindow;
    // Inclusive bounds here, so a point on the window's edge is still ringed.
    if (!(r.Latitude <= w.north && r.Latitude >= w.south && r.Longitude >= w.west && r.Longitude <= w.east))
        return std::nullopt;
    try {
        return QPoint(s_.Projection.LonToX(r.Longitude), s_.Projection.LatToY(r.Latitude));
    } catch (const RangeError&) {
        return std::nullopt;
    }
}

void ChartWindow::FollowMark()
{
    if (s_.MarkedPoint < 0 || !valuesMemo_->isVisible()) return;
    // The box keeps its offset from the point: x goes to the point plus 12, y moves by as much as
    // the point moved since the last mark.
    if (const auto mark = MarkedPlace()) valuesMemo_->move(mark->x() + 12, valuesMemo_->y() - lastMark_.y() + mark->y());
    else valuesMemo_->hide();
    // lastMark_ is updated only while the point is on the map.
    if (const auto mark = MarkedPlace()) lastMark_ = *mark;
}

void ChartWindow::MarkPoint(int index)
{
    const StationList& list = s_.CurrentList();
    // An index outside the current list is ignored.
    if (index < 0 || index >= list.Count()) return;
    s_.MarkedPoint = index;
    const auto mark = MarkedPlace();
    // An index off the map stays marked but shows no name, box or ring.
    if (!mark) return;
    const StationRecord& r = list.At(index);
    SetPanel(2, r.StationName, true);
    Button(QStringLiteral("Bildbutton"))->setEnabled(s_.ForecastMode || s_.Edition == E::Tolvek);
    lastMark_ = *mark;
    // The values box lists the point's values at the current slot (clamped to 1..72) in the chosen
    // wind unit.
    PlaceValuesMemo(mark->x(), mark->y(), MemwerteLines(r, std::clamp(s_.TimeIndex, 1, 72), s_.settings.FFUnit));
    Redraw();
}

void ChartWindow::UnmarkPoint()
{
    const bool wasMarked = s_.MarkedPoint >= 0;
    s_.MarkedPoint = -1;
    SetPanel(2, QStringLiteral("  ") + QString::number(s_.PointSelection.size()) + QLatin1Char(' ') + Str("STR1"));
    valuesMemo_->hide();
    // A repaint is needed only to remove an existing ring.
    if (wasMarked) Redraw();
}

void ChartWindow::searchTextChanged(const QString& text)
{
    // Searching starts after more than 3 characters.
    if (text.size() <= 3) return;
    UnmarkPoint();
    const int found = FindPointByName(s_.CurrentList(), text);
    if (found < 0) return;
    // The point found stays marked even when its place is not on the canvas; it is shown only when
    // both coordinates are positive.
    s_.MarkedPoint = found;
    const StationRecord& r = s_.CurrentList().At(found);
    try {
        if (s_.Projection.LonToX(r.Longitude) > 0 && s_.Projection.LatToY(r.Latitude) > 0) MarkPoint(found);
    } catch (const RangeError&) {
    }
}

void ChartWindow::plusButtonPressed(Qt::MouseButton button)
{
    EndZoom();
    int& d = s_.settings.Dichte;
    if (d < 10) {
        // The right button jumps straight to the highest density, 10; the left button adds one. At
        // 10 nothing changes but the repaint.
        d = button == Qt::RightButton ? 10 : d + 1;
        d = std::min(d, 10);
        SelectPoints();
    }
    Redraw();
}

void ChartWindow::minusButtonPressed(Qt::MouseButton button)
{
    EndZoom();
    int& d = s_.settings.Dichte;
    const std::size_t remembered = s_.PointSelection.size();
    int before;
    // Lowers the density one step at a time (the right button jumps to 1) until fewer points are
    // selected than before, the density is 1, or the step started from 2. Example: from 5, an
    // unchanged count at 4 and 3 leads on to 2 and then to 1.
    do {
        before = d;
        if (d > 1) {
            d = button == Qt::RightButton ? 1 : d - 1;
            d = std::max(d, 1);
            SelectPoints();
        }
        // Lower further until the count really drops.
        if (s_.PointSelection.size() < remembered || d == 1) break;
    } while (before != 2);
    Redraw();
}

void ChartWindow::SelectElementGroup(ElementGroup group, int index)
{
    const ElementChoice c = ChooseElement(group, index, s_.settings.FFUnit);
    const bool wasNames = s_.PlotString == QLatin1String("S");
    // ChooseElement decides the element index, plot string and legend for the group and the
    // requested index.
    elementIndex_ = c.Index;
    currentGroup_ = group;
    s_.PlotString = c.PlotString;
    SetPanel(1, c.Legend);
    UnmarkPoint();
    // Names are plotted at every point; other elements at the user's density.
    if (c.NamesPass || wasNames) SelectPoints();
    Redraw();
}

void ChartWindow::KeyGroup(bool next)
{
    const auto g = KeyboardGroupOf(s_.PlotString);
    // Only when the current plot belongs to a keyboard group; the element index is kept across
    // groups.
    if (!g) return;
    SelectElementGroup(next ? NextKeyboardGroup(*g) : PreviousKeyboardGroup(*g), elementIndex_);
}

void ChartWindow::KeyElement(int delta)
{
    const auto g = KeyboardGroupOf(s_.PlotString);
    if (!g) return;
    // The element index wraps within the group.
    SelectElementGroup(*g, WrapElementIndex(*g, elementIndex_ + delta));
}

// ---------------------------------------------------------------------------
// Mouse

void ChartWindow::EndZoom()
{
    zoomMode_ = false;
    rubberBand_->hide();
    if (QToolButton* b = Button(QStringLiteral("ZoomAnButton"))) {
        // Blocks the button's toggled signal, whose handler would call EndZoom again.
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
    paintBox_->unsetCursor();
    // The zoom factor always follows the current map window, also after a zoom.
    s_.ZoomFactor = ZoomFactor(s_.RegionBounds, s_.MapWindow);
}

void ChartWindow::mapPressed(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    hintLabel_->hide();
    if (zoomMode_) {
        if (e->button() != Qt::LeftButton) return;
        QPoint start = pos;
        try {
            // The start corner is kept no further up or left than the map's north-west corner.
            start.setY(std::max(start.y(), s_.Projection.LatToY(s_.MapWindow.north)));
            start.setX(std::max(start.x(), s_.Projection.LonToX(s_.MapWindow.west)));
        } catch (const RangeError&) {
        }
        zoomStart_ = start;
        // A click without a drag ends where it began.
        zoomEnd_ = start; // a click without a drag ends where it began
        rubberBand_->setGeometry(QRect(start, QSize()));
        rubberBand_->show();
        return;
    }
    // The route editor handles the press first; in route mode the rest is skipped.
    if (route_->mapPressed(e)) return;
    if (s_.RouteMode || e->button() != Qt::LeftButton) return;
    valuesMemo_->hide();
    UnmarkPoint();
    Button(QStringLiteral("Bildbutton"))->setEnabled(false);
    // Looks for the nearest point with ZoomFactor + 8 as the search distance; a click on empty map
    // leaves nothing marked.
    const int found = NearestPoint(s_.CurrentList(), s_.Projection, pos, s_.ZoomFactor + 8);
    if (found >= 0) MarkPoint(found);
    searchBox_->hide();
}

void ChartWindow::mapMoved(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const MapProjection& p = s_.Projection;
    // Panel 0 always shows the pointer's latitude and longitude, each cut to 10 characters.
    SetPanel(0, FormatLatitude(Coordinate::Latitude, p.YToLat(pos.y()), s_.settings.GradMin).left(10) +
                    QStringLiteral("   ") +
                    FormatLatitude(Coordinate::Longitude, p.XToLon(pos.x()), s_.settings.GradMin).left(10));
    if (zoomMode_) {
        if (rubberBand_->isVisible()) {
            QPoint end = pos;
            try { // the rectangle stays on the map
                // The drag end is clamped to the map's edges, so the rectangle stays on the map.
                end.setX(std::clamp(end.x(), p.LonToX(s_.MapWindow.west), p.LonToX(s_.MapWindow.east)));
                end.setY(std::clamp(end.y(), p.LatToY(s_.MapWindow.north), p.LatToY(s_.MapWindow.south)));
            } catch (const RangeError&) {
            }
            zoomEnd_ = end;
            // The corners themselves decide the window (ZoomWindow); the band
            // only shows them, whichever way the drag went.
            rubberBand_->setGeometry(QRect(QPoint(std::min(zoomStart_.x(), end.x()), std::min(zoomStart_.y(), end.y())),
                                           QPoint(std::max(zoomStart_.x(), end.x()), std::max(zoomStart_.y(), end.y()))));
        }
        return;
    }
    hintLabel_->hide();
    // Route editor, then sea areas, get the move first; a marked point suppresses the hover hints.
    if (route_->mapMoved(e)) return;
    if (seaAreas_->mapMoved(pos)) return;
    if (s_.MarkedPoint >= 0) return;
    try {
        // Hints appear only strictly inside the map window.
        if (!(pos.x() > p.LonToX(s_.MapWindow.west) && pos.x() < p.LonToX(s_.MapWindow.east) &&
              pos.y() > p.LatToY(s_.MapWindow.north) && pos.y() < p.LatToY(s_.MapWindow.south)))
            return;
    } catch (const RangeError&) {
        return;
    }
    const int found = NearestPoint(s_.CurrentList(), p, pos, s_.ZoomFactor + 8);
    if (found >= 0) {
        paintBox_->setCursor(Qt::PointingHandCursor);
        hintLabel_->setStyleSheet(QStringLiteral("color:black; background:#FFFFE1; border:1px solid #808080;"));
        hintLabel_->setText(s_.CurrentList().At(found).StationName);
    } else {
        paintBox_->unsetCursor();
        // Without a point nearby, a port name is shown in red when ports are on and available.
        if (!(s_.settings.Staedte && !s_.PortsUnavailable)) return;
        const int port = NearestPort(s_.CityList, p, pos);
        if (port < 0) return;
        hintLabel_->setStyleSheet(QStringLiteral("color:red; background:#FFFFE1; border:1px solid #808080;"));
        hintLabel_->setText(s_.CityList.At(port).Name.trimmed());
    }
    hintLabel_->adjustSize();
    // The hint sits 10 pixels right of and 14 below the pointer.
    hintLabel_->move(pos + QPoint(10, 14));
    hintLabel_->show();
    hintLabel_->raise();
}

void ChartWindow::mapReleased(QMouseEvent* e)
{
    if (route_->mapReleased(e)) return;
    if (!zoomMode_ || !rubberBand_->isVisible()) return;
    rubberBand_->hide();
    // Projection, selection and base map are renewed only when ZoomWindow reports a new window;
    // EndZoom then takes the zoom factor from it.
    if (ZoomWindow(s_.Projection, zoomStart_, zoomEnd_, s_.MapWindow)) {
        FitProjection();
        SelectPoints();
        cache_.MarkDirty();
        FollowMark();
    }
    EndZoom();
    Redraw();
}

void ChartWindow::mapDoubleClicked(QMouseEvent*)
{
    // The meteogram needs forecast data, except in one edition, and no route planning or zoom.
    if (s_.RouteMode || zoomMode_ || !(s_.ForecastMode || s_.Edition == E::Tolvek)) return;
    if (s_.MarkedPoint < 0) return;
    s_.CurrentRecord = &s_.CurrentList().At(s_.MarkedPoint);
    searchBox_->hide();
    if (ShowMeteogram) ShowMeteogram();
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Presses on Plus and Minus are seen here with their mouse button; the event still goes on to
    // the buttons.
    if (e->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(e)->button();
        if (watched == Button(QStringLiteral("PlusButton"))) plusButtonPressed(button);
        if (watched == Button(QStringLiteral("MinusButton"))) minusButtonPressed(button);
    }
    return QDialog::eventFilter(watched, e);
}

void ChartWindow::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return; // closeEvent runs the close routine
    case Qt::Key_PageUp: KeyGroup(true); return;
    case Qt::Key_PageDown: KeyGroup(false); return;
    case Qt::Key_Home: StepTime(TimeStep::First); return;
    case Qt::Key_End: StepTime(TimeStep::Last); return;
    case Qt::Key_Left: StepTime(TimeStep::Previous); return;
    case Qt::Key_Right: StepTime(TimeStep::Next); return;
    case Qt::Key_Up: KeyElement(1); return;
    case Qt::Key_Down: KeyElement(-1); return;
    default: QDialog::keyPressEvent(e);
    }
}

// ---------------------------------------------------------------------------
// Printing, frames, closing

void ChartWindow::PrintChart()
{
    // While printing_ is set, passes skip the cache, the ring and the GPS boat.
    printing_ = true;
    // Panel 1 holds the element legend, which ends the printed title.
    const QString title = ChartPrintTitle(s_.Edition, KindOf(s_), s_.ForecastTimeText, s_.ShownTime, Panel(1));
    if (auto printer = ChoosePrinterFor(this, chartSize_)) {
        const QSize size = chartSize_;
        PrintDrawingPage(*printer, [this, size](QPainter& painter) { FullPassInto(painter, size, nullptr); }, size,
                         title, this);
    }
    printing_ = false;
    // Printing leaves the checkable print button unchecked again.
    Button(QStringLiteral("DruckButton"))->setChecked(false);
    Redraw();
}

int ChartWindow::ExportChartFrames(const QString& directory)
{
    // Frames always show the default plot with the sea areas and the port and sea-route items off.
    s_.PlotString = QStringLiteral("F");
    listsFilled_ = false;
    seaAreas_->SwitchOff();
    Button(QStringLiteral("TBRegion4"))->setEnabled(false);
    items_["Haefen1"]->setEnabled(false);
    items_["Seewege1"]->setEnabled(false);
    PrepareChartMode();
    s_.ZoomFactor = ZoomFactor(s_.RegionBounds, s_.MapWindow);
    printing_ = true;
    exportingFrames_ = true; // the show's frames: doubled barbs with "Felddarstellung"
    // Never the working directory: the program's own frames folder.
    const QString dir = WithSlash(directory.isEmpty() ? s_.UserDir + QStringLiteral("frames") : directory);
    QDir().mkpath(dir);
    // Frames are numbered from 0 whatever their slot: 48 slots give pic0.bmp to pic23.bmp for
    // slots 2 to 48.
    int n = 0;
    for (int slot : ExportSlots(s_.Slots.TimeSlotCount)) {
        s_.TimeIndex = slot;
        QImage frame(chartSize_, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
        painter.setFont(font);
        FullPassInto(painter, chartSize_, nullptr);
        const StationRecord* r = TimeRecord();
        // Without a record the date is formatted from 0.
        const double t = r ? r->Times[slot] : 0;
        font.setPointSize(25);
        painter.setFont(font);
        const QString line1 = FormatDateTime(QStringLiteral("ddd dd/mm/yyyy  hh \" UTC\""), t);
        const QString line2 = QStringLiteral("Wind in Knoten");
        const QFontMetrics fm(font);
        const QSize text(std::max(fm.horizontalAdvance(line1), fm.horizontalAdvance(line2)), fm.height());
        const QPoint at = LegendPosition(s_.settings.Legende, frame.size(), text);
        // The box is the text width plus 20 and two lines plus 10 high, placed by the "Legende"
        // setting.
        const QRect box(at, QSize(text.width() + 20, 2 * text.height() + 10));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(box);
        painter.setPen(ToQColor(s_.PlotColours[6]));
        painter.drawText(box, Qt::AlignCenter, line1 + QLatin1Char('\n') + line2);
        // The painter must end before the image is saved.
        painter.end();
        frame.save(dir + QStringLiteral("pic%1.bmp").arg(n), "BMP");
        ++n;
    }
    printing_ = false;
    exportingFrames_ = false;
    // The next pass needs a valid slot.
    s_.TimeIndex = 1;
    // Returns the number of frames written.
    return n;
}

void ChartWindow::closeChart()
{
    searchBox_->hide(); // the search list is not there when the chart opens again
    // Keeps the forecast slot for the next showing; in observation mode slot 1 is kept.
    rememberedForecastSlot_ = s_.ForecastMode ? s_.TimeIndex : 1;
    seaAreas_->SwitchOff();
    {
        // "GPS On" keeps whether GPS ran, for the next showing.
        const bool gpsOn = gps_->IsOn();
        // StopGps clears GPSOn, so the state saved just before is put back.
        gps_->StopGps();
        s_.settings.GPSOn = gpsOn;
    }
    route_->ChartClosing();
    for (int i = 0; i <= 2; ++i) SetPanel(i, QStringLiteral(" "));
    animating_ = false;
    // The chart always opens again outside route planning.
    s_.RouteMode = false;
}

void ChartWindow::closeEvent(QCloseEvent* e)
{
    // Every close, by Escape, the return button or the window frame, runs closeChart.
    closeChart();
    QDialog::closeEvent(e);
}

} // namespace velmar
