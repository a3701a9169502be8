#pragma once
// The chart window: tool bar, status bar and the paint box on which the base
// map and the element plots are drawn; time choice, stepping and animation,
// data-kind, region, graticule and element menus, zoom, marking, search,
// printing and the frame export of the automatic sequence.
#include "chart/ChartLogic.h"
#include "chart/ElementPlots.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>

class QAction;
class QListWidget;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRubberBand;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace velmar {

class ChartGps;
class SeaAreaView;
class ChartWindow;
class RouteEditor;

// The paint box: paints and takes the mouse by calling the chart's handlers.
class ChartCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ChartCanvas(ChartWindow& owner);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    ChartWindow& owner_;
};

class ChartWindow : public QDialog {
    Q_OBJECT
public:
    // size: the main window's screen size (at most 1024 x 768).
    ChartWindow(ProgramState& state, QSize size, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // Links to windows built elsewhere; an empty one does nothing.
    std::function<void()> ShowMeteogram;   // for CurrentRecord
    std::function<void()> ShowSunMoon;
    std::function<void()> ShowAbout;
    std::function<void(const QString& topic)> ShowHelp;
    // The main window's reload of station data (LoadNewestData).
    std::function<bool()> ReloadData;

    // Handlers and operations under the window's own names.
    void activated();
    void PrepareChartMode();
    void StepTime(TimeStep step);
    void ChooseTime(int entry);
    void AnimateTimes();
    void ShowTimeText();
    void CheckDataAge();
    void PrintChart();
    int ExportChartFrames(const QString& directory = QString());
    void SelectElementGroup(ElementGroup group, int index);
    void SelectPoints();
    void MarkPoint(int index);
    void UnmarkPoint();
    void plusButtonPressed(Qt::MouseButton button);
    void minusButtonPressed(Qt::MouseButton button);
    void searchTextChanged(const QString& text);
    void dataKindChosen(DataKind kind);
    void regionChosen(QChar letter);
    void gridChosen();
    void closeChart();

    void paintChart(QPainter& painter);
    void mapPressed(QMouseEvent* e);
    void mapMoved(QMouseEvent* e);
    void mapReleased(QMouseEvent* e);
    void mapDoubleClicked(QMouseEvent* e);

    // Controls, for the tests and for the windows that extend this one.
    QToolButton* Button(const QString& name) const;
    QAction* MenuItem(const QString& name) const;
    QString Panel(int index) const;
    ChartCanvas* canvas() const { return paintBox_; }
    QPlainTextEdit* valuesMemo() const { return valuesMemo_; }
    QLabel* hintLabel() const { return hintLabel_; }
    QListWidget* timeList() const { return timeList_; }
    QLineEdit* searchEdit() const { return searchEdit_; }
    QWidget* searchBox() const { return searchBox_; }
    bool Animating() const { return animating_; }
    bool ZoomMode() const { return zoomMode_; }
    // The boat's position from the GPS receiver.
    ChartGps* gps() const { return gps_; }
    // The sea areas and sea routes over the chart.
    SeaAreaView* seaAreas() const { return seaAreas_; }
    // Route planning on this chart.
    RouteEditor* routeEditor() const { return route_; }
    int RememberedElementIndex() const { return elementIndex_; }
    QSize ChartSize() const { return chartSize_; }
    // The picture of the current pass, drawn as the paint box would show it.
    QImage RenderChart();
    void Retranslate();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class RouteEditor;
    void BuildToolBar();
    void SetPanel(int index, const QString& text, bool red = false);
    void FitProjection();
    ChartScene Scene(bool onlyMarked = false) const;
    BaseMapInput BaseInput() const;
    void Redraw();
    void EndZoom();
    void FillLists();
    void PlaceValuesMemo(int x, int y, const QStringList& lines);
    void ApplyIconSize();
    bool FullPassInto(QPainter& painter, QSize size, BaseMapCache* cache);
    void KeyElement(int delta);
    void KeyGroup(bool next);
    void NotYetBuilt();
    const StationRecord* TimeRecord() const;
    std::optional<QPoint> MarkedPlace() const;
    void FollowMark();

    ProgramState& s_;
    QSize chartSize_;
    QToolBar* toolBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    std::array<QLabel*, 4> panels_{};
    ChartCanvas* paintBox_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QPlainTextEdit* valuesMemo_ = nullptr;
    QPlainTextEdit* routeHintMemo_ = nullptr;
    QListWidget* timeList_ = nullptr;
    QWidget* searchBox_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QListWidget* searchList_ = nullptr;
    QRubberBand* rubberBand_ = nullptr;
    std::map<QString, QToolButton*> buttons_;
    std::map<QString, QAction*> items_;
    std::map<ElementGroup, QMenu*> elementMenus_;
    BaseMapCache cache_;
    int elementIndex_ = 0;
    ElementGroup currentGroup_ = ElementGroup::Wind;
    int rememberedForecastSlot_ = 1;
    bool animating_ = false;
    bool zoomMode_ = false;
    bool printing_ = false;
    bool exportingFrames_ = false;
    bool listsFilled_ = false;
    QPoint zoomStart_, zoomEnd_;
    QPoint lastMark_; // where the values box was placed for the marked point
    std::vector<int> timeListSlots_;
    QString passError_; // the last drawing failure told to the user
    ChartGps* gps_ = nullptr; // owned as a child object
    friend class SeaAreaView;
    SeaAreaView* seaAreas_ = nullptr; // owned as a child object
    RouteEditor* route_ = nullptr; // owned as a child object
};

} // namespace velmar
