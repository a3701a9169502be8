#pragma once
// The boat's position on the chart: starts and stops the receiver, shows the
// signal state in the status bar, steps the forecast chart to the GPS time
// and draws the boat after every drawing pass. The chart window links it to
// its status bar, its repaint and its menu through the functions below.
#include "chart/GpsReceiver.h"
#include "chart/Projection.h"

#include <QColor>
#include <QFile>
#include <functional>

class QPainter;

namespace velmar {

struct ProgramState;

// A corner given along and across a course, turned onto the screen around
// (x, y) as the boat and the route arrows are drawn.
QPoint TurnedCorner(double along, double across, int x, int y, double course);

// The boat symbol: a triangle pointing along the course while moving, else
// a dot in a ring.
void DrawBoat(QPainter& painter, int x, int y, const QColor& colour, double course, bool moving);

// The state texts of the third status panel.
inline const QString GpsWaitingText = QStringLiteral("waiting for GPS signal");
inline const QString GpsOkText = QStringLiteral("GPS: signal ok");
inline const QString GpsLostText = QStringLiteral("No GPS signal");
inline const QString GpsBadText = QStringLiteral("bad GPS signal");

class ChartGps : public QObject {
    Q_OBJECT
public:
    explicit ChartGps(ProgramState& state, QObject* parent = nullptr);
    ~ChartGps() override;

    std::function<void(int panel, const QString& text)> SetPanel;
    std::function<void()> Repaint;        // a drawing pass of the chart
    std::function<void()> ShowTimeText;   // after the GPS stepped the chart's time
    std::function<void()> RouteChanged;   // route planning: the route weather again
    std::function<void(bool on)> StateChanged; // started or stopped (menu checks)

    // "GPS Start" / "GPS Stop". Start shows the port message and returns
    // false when the source cannot be opened.
    bool StartGps();
    void StopGps();
    bool IsOn() const { return receiver_.IsOpen(); }

    // After every drawing pass on the screen: the boat at its place.
    void PaintAfterPass(QPainter& painter, const MapProjection& p);

    GpsReceiver& Receiver() { return receiver_; }
    const GpsFix& Previous() const { return previous_; }
    QString LogPath() const;
    // What the port message names: " ( Com 3 )", the device, or the gpsd.
    QString SourceText() const;

private:
    void ShowGpsPosition();
    // In the forecast outside route planning: the slot of the fix's time.
    void StepToFixTime(const GpsFix& fix);
    void lineReceived(const QString& line);
    bool InsideWindow(const GpsFix& f) const;

    ProgramState& s_;
    GpsReceiver receiver_;
    GpsFix previous_;
    QFile log_;
    bool updated_ = false;
};

} // namespace velmar
