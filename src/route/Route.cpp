/*
 * Keeps the route's bookkeeping and drawing helpers. RouteStationList holds up to 39 chosen
 * forecast points in fixed places, with names and check marks in parallel vectors. ScreenPoints
 * and ProjectStations turn coordinates into pixels and catch the projection's RangeError.
 * RouteStationCandidates ranks the points near one leg, and FindRouteStations adds up to four of
 * them per leg through Add. The remaining functions name the route ends, sum leg distances, draw
 * markers, leg labels and a stored route, and keep the departure inside the forecast's slots.
 */
#include "route/Route.h"

#include "chart/PointSelection.h"
#include "data/DateTime.h"
#include "data/Round.h"
#include "point/WeatherSymbols.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmar {

// Every place of both arrays becomes -1 and both vectors are emptied. Places at or beyond count
// are then -1, and the sizes of names and checked equal count.
void RouteStationList::Clear()
{
    index.fill(-1);
    perWaypoint.fill(-1);
    names.clear();
    checked.clear();
    count = 0;
}

// The search is linear over the first count places and returns the place, not the station.
// Example: index {7, 3, -1, …} with count 2 gives PlaceOf(3) = 1 and PlaceOf(5) = -1.
int RouteStationList::PlaceOf(int station) const
{
    for (int k = 0; k < count; ++k)
        if (index[std::size_t(k)] == station) return k;
    return -1;
}

RouteStationList::AddResult RouteStationList::Add(int station, const QString& name)
{
    // A duplicate is refused before the capacity test, so adding a held station to a full list
    // reports AlreadyHeld, not Full.
    if (PlaceOf(station) >= 0) return AddResult::AlreadyHeld;
    // Only 39 of the 40 places can be filled, so the last place always stays -1.
    if (count >= MaxRouteStations) return AddResult::Full;
    // The station goes to place count, and names and checked grow in step with it. Place k of
    // index therefore matches element k of both vectors. A new station starts checked.
    index[std::size_t(count)] = station;
    names.push_back(name);
    checked.push_back(true);
    ++count;
    return AddResult::Added;
}

bool RouteStationList::Remove(int station)
{
    const int k = PlaceOf(station);
    if (k < 0) return false;
    // Every later place moves one step forward, over all 40 places. Example: index {7, 3, 9, -1,
    // …}, Remove(3) gives {7, 9, -1, …}, and the name and mark at place 1 are erased to match.
    // perWaypoint is not touched.
    for (int i = k; i < RouteStationPlaces - 1; ++i) index[std::size_t(i)] = index[std::size_t(i + 1)];
    // The place freed at the end is refilled with -1.
    index[RouteStationPlaces - 1] = -1;
    names.erase(names.begin() + k);
    checked.erase(checked.begin() + k);
    --count;
    return true;
}

// state and departure are left as they are, so each caller sets the state it wants after clearing.
void RouteData::Clear()
{
    lat.fill(0);
    lon.fill(0);
    count = 0;
    from.clear();
    to.clear();
    totalDistance = totalTime = 0;
    stations.Clear();
    for (WaypointResult& r : results) r.Clear();
    timePositions.fill(0);
    hasResults = false;
    selected = -1;
}

// The result is all or nothing. One waypoint that throws RangeError empties the whole list, so
// index i of a non-empty result is always waypoint i.
std::vector<QPoint> ScreenPoints(const RouteData& route, const MapProjection& p)
{
    std::vector<QPoint> points;
    try {
        for (int i = 0; i < route.count; ++i)
            points.emplace_back(p.LonToX(route.lon[std::size_t(i)]), p.LatToY(route.lat[std::size_t(i)]));
    } catch (const RangeError&) {
        points.clear();
    }
    return points;
}

// The result has the list's size and order. A point that throws keeps the INT_MIN sentinel, so
// index i still names forecast point i.
std::vector<QPoint> ProjectStations(const StationList& forecasts, const MapProjection& p)
{
    std::vector<QPoint> screen(std::size_t(forecasts.Count()), QPoint(INT_MIN, INT_MIN));
    for (int i = 0; i < forecasts.Count(); ++i) {
        try {
            const StationRecord& r = forecasts.At(i);
            screen[std::size_t(i)] = QPoint(p.LonToX(r.Longitude), p.LatToY(r.Latitude));
        } catch (const RangeError&) {
        }
    }
    return screen;
}

// The tolerance is the leg's own length in pixels, so longer legs catch points farther from their
// line. Example: a = (0,0) and b = (30,40) give a tolerance of 50, or 100 in Velmar, Ostrevan or
// Tolvek at zoomFactor 2. A line pass is followed by a pass over the square around b, and the
// result is sorted nearest first.
std::vector<int> RouteStationCandidates(const std::vector<QPoint>& screen, QPoint a, QPoint b, EditionKind edition,
                                        int zoomFactor)
{
    // Both passes stop once 150 candidates are held.
    constexpr int MaxCandidates = 150;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    long long tolerance = Round(std::sqrt(dx * dx + dy * dy));
    // A zoomFactor below 1 counts as 1.
    if (edition == EditionKind::Velmar || edition == EditionKind::Ostrevan || edition == EditionKind::Tolvek)
        tolerance *= std::max(1, zoomFactor);
    struct Candidate {
        int station;
        double distance;
    };
    std::vector<Candidate> found;
    auto held = [&](int station) {
        return std::any_of(found.begin(), found.end(), [&](const Candidate& c) { return c.station == station; });
    };
    const int n = int(screen.size());
    // Near the leg's line. A leg of zero length has no line (its slope
    // would be 0/0); only the square around its end counts then.
    if (dx != 0 || dy != 0) {
        // The axis with the larger extent is the main one, so |m| ≤ 1 and the division is never by
        // zero. Example: dx = 30 and dy = 40 make y the main axis, with m = 30 / 40 = 0.75.
        const bool alongX = std::fabs(dx) >= std::fabs(dy);
        const double m = alongX ? dy / dx : dx / dy;
        const double main0 = alongX ? a.x() : a.y(), main1 = alongX ? b.x() : b.y();
        const double other0 = alongX ? a.y() : a.x();
        const double lo = std::min(main0, main1), hi = std::max(main0, main1);
        for (int i = 0; i < n && int(found.size()) < MaxCandidates; ++i) {
            const QPoint s = screen[std::size_t(i)];
            if (s.x() == INT_MIN) continue;
            const double u = alongX ? s.x() : s.y(), v = alongX ? s.y() : s.x();
            // In the line pass a point counts only when its main coordinate lies between the leg's
            // ends.
            if (u < lo || u > hi) continue;
            // off is measured along the minor axis from the line, not perpendicular to it.
            // Example: with the leg above, station (20,20) has u = 20 and v = 20. The line is at 0
            // + 0.75 × 20 = 15, so off = 5 ≤ 50 and the point is kept.
            const double off = std::fabs(v - (other0 + m * (u - main0)));
            if (off <= double(tolerance)) found.push_back({i, off});
        }
    }
    // Around the leg's end.
    for (int i = 0; i < n && int(found.size()) < MaxCandidates; ++i) {
        const QPoint s = screen[std::size_t(i)];
        if (s.x() == INT_MIN) continue;
        // The square has half side equal to the tolerance, centred on the leg's end b.
        if (std::abs(s.x() - b.x()) > tolerance || std::abs(s.y() - b.y()) > tolerance) continue;
        // A point already found by the line pass is not added twice.
        if (held(i)) continue;
        const double ex = s.x() - b.x(), ey = s.y() - b.y();
        // Here the distance is the rounded straight distance to b, while the line pass stores the
        // unrounded offset from the line.
        found.push_back({i, double(Round(std::sqrt(ex * ex + ey * ey)))});
    }
    // The stable sort keeps list order among points at equal distance.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& x, const Candidate& y) { return x.distance < y.distance; });
    std::vector<int> order;
    for (const Candidate& c : found) order.push_back(c.station);
    return order;
}

void FindRouteStations(RouteStationList& stations, const StationList& forecasts, const MapProjection& p, QPoint a,
                       QPoint b, EditionKind edition, int zoomFactor)
{
    // This overload projects the whole list for a single leg. FindAllRouteStations projects once
    // and calls the other overload for each leg.
    FindRouteStations(stations, forecasts, ProjectStations(forecasts, p), a, b, edition, zoomFactor);
}

void FindRouteStations(RouteStationList& stations, const StationList& forecasts, const std::vector<QPoint>& screen,
                       QPoint a, QPoint b, EditionKind edition, int zoomFactor)
{
    int taken = 0;
    // Every list index counts, the first point of the list too.
    for (int station : RouteStationCandidates(screen, a, b, edition, zoomFactor)) {
        // Once 39 stations are held, the loop stops.
        if (taken == 4 || stations.count >= MaxRouteStations) break;
        if (station < 0) continue;
        // A candidate counts toward the four even when Add refuses it as already held. A leg whose
        // nearest points were taken by an earlier leg can therefore add fewer than four.
        ++taken;
        stations.Add(station, forecasts.At(station).StationName);
    }
}

RouteEnds DefaultRouteEnds(const RouteData& route, const StationList& forecasts, const MapProjection& p,
                           EditionKind edition, int zoomFactor)
{
    // "Start" and "Ende" stay when the route cannot be drawn or no forecast point lies within
    // zoomFactor + 8 pixels of an end.
    RouteEnds ends{QStringLiteral("Start"), QStringLiteral("Ende"), {}};
    const std::vector<QPoint> points = ScreenPoints(route, p);
    if (!points.empty()) {
        const int first = NearestPoint(forecasts, p, points.front(), zoomFactor + 8);
        if (first >= 0) ends.from = forecasts.At(first).StationName;
        const int last = NearestPoint(forecasts, p, points.back(), zoomFactor + 8);
        if (last >= 0) ends.to = forecasts.At(last).StationName;
    }
    // The four characters start at index 2 in Dravona and Marvindo and at index 0 otherwise.
    // Example: from "ABCDEFG" and to "KLMNOP" give "ABCDKLMN", or "CDEFMNOP" with the offset. The
    // defaults give "StarEnde" at offset 0.
    const int from = edition == EditionKind::Dravona || edition == EditionKind::Marvindo ? 2 : 0;
    ends.name = ends.from.mid(from, 4) + ends.to.mid(from, 4);
    return ends;
}

// The distances of consecutive waypoints are summed in km and converted with KmToNm. The total is
// 0 for fewer than two waypoints.
double RouteDistanceNm(const RouteData& route)
{
    double total = 0;
    for (int i = 1; i < route.count; ++i)
        total += DistanceAndBearing(route.lon[std::size_t(i - 1)], route.lat[std::size_t(i - 1)],
                                    route.lon[std::size_t(i)], route.lat[std::size_t(i)])
                     .distanceKm *
                 KmToNm;
    return total;
}

// ---------------------------------------------------------------------------

void DrawWaypointMarker(QPainter& painter, QPoint at, const QColor& colour)
{
    // save and restore keep the pen and brush changes out of the caller's painter.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The square is 2 × 4 + 1 = 9 pixels wide, centred on the point. It is the same square in
    // which HitWaypoint accepts a click.
    painter.drawRect(QRect(at.x() - WaypointHitRadius, at.y() - WaypointHitRadius, 2 * WaypointHitRadius + 1,
                           2 * WaypointHitRadius + 1));
    painter.restore();
}

void DrawLegLabel(QPainter& painter, QPoint a, QPoint b, const QString& text, const QColor& colour)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (dx == 0 && dy == 0) return;
    // Screen angle of the leg; text that would read upside down is turned.
    double angle = std::atan2(dy, dx) * 180.0 / M_PI;
    if (angle > 90.0 || angle <= -90.0) angle += 180.0;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // The painter is moved to the leg's midpoint before rotating, so the text turns about the
    // middle of the leg.
    painter.translate((a.x() + b.x()) / 2.0, (a.y() + b.y()) / 2.0);
    painter.rotate(angle);
    const QFontMetrics fm(font);
    const int width = fm.horizontalAdvance(text);
    // The text is centred horizontally, and its baseline is raised by the descent plus 1 pixel so
    // it sits just above the line.
    painter.drawText(QPointF(-width / 2.0, -fm.descent() - 1), text);
    painter.restore();
}

void DrawStoredRoute(QPainter& painter, const std::vector<QPoint>& points, const QString& start, const QString& end,
                     bool reverse, const std::array<Colour, 12>& colours)
{
    // With fewer than two points nothing is drawn, not even the numbers.
    if (points.size() < 2) return;
    painter.save();
    // The current pen width is kept and only the colour is chosen.
    painter.setPen(QPen(ToQColor(colours[start.isEmpty() ? 6 : 0]), painter.pen().widthF(), Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points.data(), int(points.size()));
    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        const QPoint at = points[std::size_t(i)] + QPoint(4, -4);
        // With reverse, n = 4 points are numbered 3, 2, 1, 0 from the first point on.
        painter.drawText(at, QString::number(reverse ? n - 1 - i : i));
    }
    const QFontMetrics fm(painter.font());
    // The end labels sit 6 pixels right of their point and one font height below it.
    if (!start.isEmpty()) painter.drawText(points.front() + QPoint(6, fm.height()), start);
    if (!end.isEmpty()) painter.drawText(points.back() + QPoint(6, fm.height()), end);
    painter.restore();
}

QString DepartureText(double departure) { return FormatDateTime(QStringLiteral("ddd dd/mm hh"), departure); }

// Times are in days, so hours are divided by 24. The allowed range runs from baseTime to baseTime
// + step × (slotCount − 2) / 24, with one second of slack. A time outside it jumps to the first
// slot rather than to the nearer end. Example: step 3 and slotCount 10 put the last allowed time
// at base + 1 day. Departure base + 0.9 moved by +3 h is base + 1.025, which becomes base.
double StepDeparture(double departure, int hours, double baseTime, int stepHours, int slotCount)
{
    double t = departure + hours / 24.0;
    const double first = baseTime;
    const double lastAllowed = baseTime + double(stepHours) * (slotCount - 2) / 24.0;
    const double eps = 1.0 / 86400;
    if (t < first - eps || t > lastAllowed + eps) t = first;
    return t;
}

// Example: step 3 and departure base + 6 h give 0.25 × 24 / 3 = 2, plus 0.6 = 2.6, which rounds to
// slot 3. Departure at base gives 0.6, which rounds to 1. A non-positive step gives 1, and the
// slot is capped at MaxSlots.
int DepartureSlot(double departure, double baseTime, int stepHours)
{
    if (stepHours <= 0) return 1;
    const long long slot = Round((departure - baseTime) * 24.0 / stepHours + 0.6);
    return slot <= 0 ? 1 : int(std::min<long long>(slot, MaxSlots));
}

} // namespace velmar
