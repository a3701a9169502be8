#pragma once
// Route planning on the chart: drawing a route with the mouse, moving its
// waypoints, naming, saving, loading and deleting it, GPX import and export,
// the departure time, and the route drawn over the chart. The chart window
// forwards its mouse events and paint passes here.
#include "route/Prompts.h"
#include "route/Route.h"
#include "route/RouteStore.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMouseEvent;
class QPainter;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace velmar {

class ChartWindow;
class RouteStore;
class TableStore;

class RouteEditor : public QObject {
    Q_OBJECT
public:
    RouteEditor(ProgramState& state, ChartWindow& chart);
    ~RouteEditor() override;

    // The table store the routes live in (none: saving and loading tell so).
    void SetStore(TableStore* store);
    RouteStore* Store() const { return routes_.get(); }

    RouteData& Route() { return route_; }
    ChartWindow& Chart() { return chart_; }
    const RouteData& Route() const { return route_; }
    RouteState State() const { return route_.state; }
    Prompts prompts;

    // Links to windows built elsewhere; empty ones do nothing.
    std::function<void()> ShowRouteSheet;  // "Enroute" and the route-weather button
    std::function<void(const QString& topic)> ShowHelp; // for the route window
    // Tests look into the departure comparison before it runs.
    std::function<void(class DepartureWindow&)> DepartureWindowOpened;
    std::function<void(class RouteWindow&)> RouteWindowOpened;

    // ---- operations under their own names ----
    void ToggleRoutePlanning();
    void NewRoute();
    void FinishRoute(QPoint at);
    void SaveRoute();
    void ListRoutes(bool forDeleting);
    void LoadOrDeleteRoute(const QString& chosen);
    // Loads the stored route of that name as the current route and shows it.
    bool LoadRoute(const QString& name);
    void ClearRoute();
    void RedrawRoute();
    void SetDepartureTime(int hours);
    void ImportGpx();
    void ExportGpx();
    // The weather along the route again (after any change of route or time).
    void ShowRouteWeather();
    void ExportRouteCsv();
    void CompareDepartures();
    // The route window for the stations held (picture button, "Stationen ").
    void OpenRouteWindow();
    // Presentation mode: choosing stations on the chart.
    bool StationSelection() const { return stationSelection_; }
    void ToggleStationSelection();
    // Adds the station, or removes it when `remove` and it is held; the
    // 40th station is refused with a message. False when nothing changed.
    bool ToggleRouteStation(int station, bool remove);
    void ReadStationSelection();
    void WriteStationSelection();
    // The hover box of a waypoint, as a mouse move over it shows it.
    void ShowWaypointInfo(int waypoint, QPoint mouse);

    // ---- the chart's hooks ----
    bool mapPressed(QMouseEvent* e);
    bool mapMoved(QMouseEvent* e);
    bool mapReleased(QMouseEvent* e);
    // Draws the route over a pass of the chart (screen or print).
    void Paint(QPainter& painter, const MapProjection& p);
    void ChartActivated();
    void ChartPrepared();
    void ChartClosing();

    // ---- controls, for the chart and the tests ----
    QMenu* menu() const { return popStrecke_; }
    QListWidget* routeList() const { return routeList_; }
    QLineEdit* departureEdit() const { return departureEdit_; }
    QToolButton* upButton() const { return upButton_; }
    QToolButton* downButton() const { return downButton_; }
    QPlainTextEdit* infoBox() const { return infoBox_; }
    QLabel* legend() const { return legend_; }
    QListWidget* stationList() const { return stationList_; }
    void Retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ComputeWeather();
    void UpdateLegend();
    void RefreshStationList();
    QString SelectionFile() const;
    void UpdateMenu();
    void AddWaypoint(QPoint at);
    bool NameRouteEnds();
    void FindAllRouteStations(const MapProjection& p);
    void PlaceDepartureEdit();
    void HideDepartureEdit();
    void SetPanel(int index, const QString& text);
    QString RouteName() const;
    void SetRouteName(const QString& name);
    void ShowRouteFrom(const StoredRoute& stored);
    int HitWaypoint(QPoint at) const;
    MapProjection Projection() const;

    ProgramState& s_;
    ChartWindow& chart_;
    RouteData route_;
    std::unique_ptr<RouteStore> routes_;
    TableStore* store_ = nullptr;
    QMenu* popStrecke_ = nullptr;
    QListWidget* routeList_ = nullptr;
    QLineEdit* departureEdit_ = nullptr;
    QWidget* updown_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    QPlainTextEdit* infoBox_ = nullptr;
    QLabel* legend_ = nullptr;
    QListWidget* stationList_ = nullptr; // the chart's check list of stations
    bool stationSelection_ = false;
    QPoint mouse_;              // the rubber band's end while drawing
    bool rubber_ = false;
    int hovered_ = -1;          // the waypoint whose box is shown
    QChar regionOfRoute_;       // the region the route was drawn in
    // What the stations and results were computed for; a change (zoom,
    // time step, departure) computes them again.
    struct Key {
        MapProjection p;
        int timeIndex = 0;
        double departure = 0;
        bool operator==(const Key&) const;
    } computedFor_;
    // The stored route drawn on the base map of Dravona and Quessel.
    QString baseRouteName_;
    std::optional<StoredRoute> baseRoute_;
};

} // namespace velmar
