/*
 * Tracks the boat on the chart from GPS fixes. The constructor wires the receiver: every received
 * line goes to the optional log, every update sets updated_ and runs ShowGpsPosition, and a
 * failure stops GPS and shows the port warning. StartGps and StopGps open and close the receiver
 * and the log, then report through the StateChanged and Repaint callbacks, each of which may be
 * empty. ShowGpsPosition decides whether a fix is worth a repaint and may step the forecast time.
 * PaintAfterPass then draws the boat and keeps the fix as previous_, so the next decision compares
 * against the last fix drawn.
 */
#include "chart/ChartGps.h"

#include "data/DateTime.h"
#include "data/Messages.h"
#include "data/ProgramState.h"
#include "data/Round.h"
#include "data/Translation.h"

#include <QPainter>
#include <cmath>

namespace velmar {

// Turns an offset given along and across the course around (x, y). The course is mirrored as 360
// minus itself because screen y grows downwards.
QPoint TurnedCorner(double along, double across, int x, int y, double course)
{
    // Rounds the course to whole degrees. A course near 0 gives 360, and a slightly negative
    // course that lands above 360 is folded back by one turn, so -2 becomes 1.
    int deg = 360 - static_cast<int>(std::trunc(course + 0.5));
    if (deg > 360) deg -= 360;
    // Degrees to the radians that std::cos and std::sin take.
    const double r = deg * 0.0174531;
    // Example: course 90 gives deg 270, so the corner (along 8, across 0) lands at (x + 8, y), to
    // the right; course 0 puts it at (x, y - 8), straight up.
    return QPoint(static_cast<int>(Round(across * std::cos(r) + x - along * std::sin(r))),
                  static_cast<int>(Round(y - along * std::cos(r) - across * std::sin(r))));
}

void DrawBoat(QPainter& painter, int x, int y, const QColor& colour, double course, bool moving)
{
    // save and restore hand the caller's pen, brush and render hints back unchanged after the boat
    // is drawn.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(QBrush(colour, Qt::SolidPattern));
    if (moving) {
        // The tip lies 8 pixels ahead; the two rear corners lie 5 and 6 pixels behind, 5 to either
        // side.
        const QPoint pts[3] = {TurnedCorner(-5, -5, x, y, course), TurnedCorner(8, 0, x, y, course),
                               TurnedCorner(-6, 5, x, y, course)};
        painter.drawPolygon(pts, 3);
    } else {
        // A stopped boat is a filled dot of radius 2 inside an unfilled ring of radius 5.
        painter.drawEllipse(QPoint(x, y), 2, 2);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPoint(x, y), 5, 5);
    }
    painter.restore();
}

ChartGps::ChartGps(ProgramState& state, QObject* parent) : QObject(parent), s_(state)
{
    connect(&receiver_, &GpsReceiver::lineReceived, this, &ChartGps::lineReceived);
    // updated_ records that a fix arrived since the last drawing pass; PaintAfterPass clears it
    // again.
    connect(&receiver_, &GpsReceiver::updated, this, [this] {
        updated_ = true;
        ShowGpsPosition();
    });
    connect(&receiver_, &GpsReceiver::failed, this, [this](const QString&) {
        // The receiver went away (unplugged): GPS ends with the port message.
        StopGps();
        Messages().Warning(Text("Karte", QStringLiteral("STR45")) + SourceText());
    });
}

// The log file may still be open when GPS was never stopped.
ChartGps::~ChartGps() { log_.close(); }

QString ChartGps::LogPath() const { return s_.UserDir + QStringLiteral("GPSLog.txt"); }

// GPSSource 1 means gpsd (host:port). Otherwise a non-blank device name wins over the numeric
// port, giving " ( Com 3 )" for port 3.
QString ChartGps::SourceText() const
{
    const Settings& c = s_.settings;
    if (c.GPSSource == 1) return QStringLiteral(" ( gpsd %1:%2 )").arg(c.GPSDHost).arg(c.GPSDPort);
    if (!c.GPSDevice.trimmed().isEmpty()) return QStringLiteral(" ( ") + c.GPSDevice.trimmed() + QStringLiteral(" )");
    return QStringLiteral(" ( Com ") + QString::number(c.GPSPort) + QStringLiteral(" )");
}

bool ChartGps::StartGps()
{
    // Forgets the last fix, keeping only the current time, so a position from an earlier session
    // is not compared with new ones.
    previous_ = GpsFix{};
    previous_.Time = Now();
    const Settings& c = s_.settings;
    GpsSource source;
    if (c.GPSSource == 1) {
        source.kind = GpsSource::Kind::Gpsd;
        // An empty gpsd host falls back to localhost.
        source.host = c.GPSDHost.isEmpty() ? QStringLiteral("localhost") : c.GPSDHost;
        source.port = c.GPSDPort;
    } else {
        source.device = GpsDevicePath(c);
    }
    const bool open = receiver_.Start(source);
    if (!open) {
        Messages().Warning(Text("Karte", QStringLiteral("STR45")) + SourceText());
    } else {
        if (SetPanel) SetPanel(2, GpsWaitingText);
        // Each start truncates the log; if this open fails, lineReceived tries again in append
        // mode on the next line.
        if (c.GPSLog) {
            log_.close();
            log_.setFileName(LogPath());
            log_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text); // errors ignored
        }
    }
    // GPSOn and the menu checks follow the result of the open, so a failed start leaves "GPS Stop"
    // checked.
    updated_ = false;
    s_.settings.GPSOn = open;
    if (StateChanged) StateChanged(open);
    if (Repaint) Repaint();
    return open;
}

void ChartGps::StopGps()
{
    // The receiver closes before the log and the setting, so no line arrives for a closed log
    // while stopping.
    receiver_.Stop();
    log_.close();
    s_.settings.GPSOn = false;
    if (StateChanged) StateChanged(false);
    if (Repaint) Repaint();
}

void ChartGps::lineReceived(const QString& line)
{
    // Logging follows the setting at the time of each line, not only at start.
    if (!s_.settings.GPSLog) return;
    // A closed log is reopened for appending, so lines already written are kept.
    if (!log_.isOpen()) {
        log_.setFileName(LogPath());
        if (!log_.open(QIODevice::Append | QIODevice::Text)) return;
    }
    // Each line is flushed at once, so the file holds every line received so far.
    log_.write(line.toLatin1() + '\n');
    log_.flush();
}

bool ChartGps::InsideWindow(const GpsFix& f) const
{
    const GeoBox& w = s_.MapWindow;
    // Strict comparisons: a fix exactly on the window's edge counts as outside and is neither
    // drawn nor used for the time.
    return f.Longitude > w.west && f.Longitude < w.east && f.Latitude > w.south && f.Latitude < w.north;
}

void ChartGps::StepToFixTime(const GpsFix& cur)
{
    // Only in forecast mode outside route planning, and only with a positive time step.
    if (!(s_.ForecastMode && !s_.RouteMode && s_.Slots.TimeStepHours > 0)) return;
    try {
        // A fix dated outside the forecast leaves the chart's time alone.
        const long long slot = Round((cur.Time - s_.ForecastBaseTime) * 24) / s_.Slots.TimeStepHours + 1;
        if (slot >= 1 && slot <= std::min<int>(72, s_.Slots.TimeSlotCount) && slot != s_.TimeIndex) {
            s_.TimeIndex = static_cast<int>(slot);
            // Times count in days, so the hours of the slot are divided by 24.
            s_.ShownTime = s_.ForecastBaseTime + s_.Slots.TimeStepHours * (s_.TimeIndex - 1) / 24.0;
            if (ShowTimeText) ShowTimeText();
        }
    } catch (const RangeError&) {
    }
}

void ChartGps::ShowGpsPosition()
{
    const GpsFix& cur = receiver_.Current();
    // Status 'A' is a valid fix; 'O' shows the lost-signal text, any other status the bad-signal
    // text.
    if (cur.Status != QLatin1Char('A')) {
        if (SetPanel) SetPanel(2, cur.Status == QLatin1Char('O') ? GpsLostText : GpsBadText);
        // The repaint lets PaintAfterPass draw the last position in grey.
        if (Repaint) Repaint(); // the last position turns grey
        return;
    }
    if (SetPanel) SetPanel(2, GpsOkText);
    // A valid fix outside the chart window changes nothing on the chart.
    if (!InsideWindow(cur)) return;
    if (!previous_.HasPosition()) {
        // The first position also sets the chart to its time.
        StepToFixTime(cur);
        if (Repaint) Repaint();
        return;
    }
    const double km = DistanceAndBearing(previous_.Longitude, previous_.Latitude, cur.Longitude, cur.Latitude).distanceKm;
    // The boat moves on the chart when it moved half a kilometre or its
    // symbol changed: stopped, set off, turned, or the signal came back.
    double turn = std::fabs(cur.Course - previous_.Course);
    // Folds the course change into 0..180: courses 350 and 10 differ by 340, counted as 20.
    if (turn > 180) turn = 360 - turn;
    const bool draw = (cur.Speed == 0 && previous_.Speed > 0) || (cur.Speed > 0 && previous_.Speed == 0) ||
                      !updated_ || km >= 0.5 || previous_.Status != QLatin1Char('A') || (cur.Speed > 0 && turn >= 15);
    if (!draw) return;
    StepToFixTime(cur);
    if (s_.RouteMode && RouteChanged) RouteChanged();
    if (Repaint) Repaint();
}

// Runs after every screen pass: clears updated_, then draws the boat only while the receiver is
// open.
void ChartGps::PaintAfterPass(QPainter& painter, const MapProjection& p)
{
    updated_ = false;
    if (!receiver_.IsOpen()) return;
    const GpsFix& cur = receiver_.Current();
    try {
        if (cur.Status != QLatin1Char('A')) {
            // Without a valid fix the last known position is drawn grey with its old course; the
            // current fix becomes previous_, so the next valid fix counts as a returning signal
            // and is redrawn.
            if (previous_.HasPosition())
                DrawBoat(painter, p.LonToX(previous_.Longitude), p.LatToY(previous_.Latitude), QColor(0x80, 0x80, 0x80),
                         previous_.Course, cur.Speed > 0);
            previous_ = cur;
            return;
        }
        // A fix outside the window returns before previous_ is replaced, so distances keep
        // comparing against the last fix shown.
        if (!InsideWindow(cur)) return;
        // Magenta once an earlier position exists, green for the first position of a session.
        const QColor colour = previous_.HasPosition() ? QColor(0xFF, 0x00, 0xFF) : QColor(0x00, 0xFF, 0x00);
        DrawBoat(painter, p.LonToX(cur.Longitude), p.LatToY(cur.Latitude), colour, cur.Course, cur.Speed > 0);
        previous_ = cur;
    } catch (const std::exception&) {
        // Drawing failures of the boat are not worth a message.
    }
}

} // namespace velmar
