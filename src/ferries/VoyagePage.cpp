/*
 * Turns a ferry crossing or an already computed route into a VoyagePage, and paints that page.
 * PrepareFerryVoyage parses the departure (and the arrival in arrival mode), puts the points in
 * travel order and derives the speed. It then gives each point a forecast step position, takes the
 * weather of the nearest station for each point between the ports, and adds trend and warnings.
 * PrepareRouteSheet copies rows from the results the route calculation already holds.
 * DrawVoyageForecast only reads the finished page, in 0.01 mm units, and DrawRouteMap renders a
 * separate monochrome picture of the route of the kind page.map holds.
 */
#include "ferries/VoyagePage.h"

#include "chart/Coastline.h"
#include "chart/ElementPlots.h"
#include "chart/Projection.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/Translation.h"
#include "point/WeatherSymbols.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace velmar {

namespace {

// Looks the key up in the "Ferries" section of the translations; the key is passed as it stands.
QString Str(const char* key) { return Text("Ferries", QString::fromLatin1(key)); }

// Turns a step position into a one-based slot: position 1.17 rounds to 1 and gives slot 2,
// position -0.4 rounds to 0 and gives slot 1.
int SlotIndex(double position) { return int(Round(position)) + 1; }

// The nearest route station within 200 km; -1 and the distance otherwise.
int NearestStation(const StationList& list, const RouteStationList& st, double lat, double lon, double& km)
{
    // km ends as the distance to the closest valid station even beyond 200 km, so the caller can
    // print how far away it is; best changes only when that closest one is under 200 km. Indices
    // outside the list are skipped, and with none valid km stays 1e30.
    int best = -1;
    km = 1e30;
    for (int k = 0; k < st.count; ++k) {
        const int idx = st.index[std::size_t(k)];
        if (idx < 0 || idx >= list.Count()) continue;
        const double d = DistanceAndBearing(lon, lat, list.At(idx).Longitude, list.At(idx).Latitude).distanceKm;
        if (d < km) {
            km = d;
            if (d < 200) best = idx;
        }
    }
    return best;
}

void FillFromStation(VoyageRow& row, const StationRecord& r, int slot)
{
    // slot must index the station's arrays; the caller passes at least 1.
    row.weather = true;
    row.windDirection = r.WindDirection[slot];
    row.windSpeed = r.WindSpeed[slot];
    row.windSeaHeight = r.WindSeaHeight[slot];
    row.windSeaDirection = r.WindSeaDirection[slot];
    row.windSeaPeriod = r.WindSeaPeriod[slot];
    row.windSeaExtra = r.WindSeaExtra[slot];
    row.swellHeight = r.SwellHeight[slot];
    row.swellDirection = r.SwellDirection[slot];
    row.swellPeriod = r.SwellPeriod[slot];
    row.swellExtra = r.SwellExtra[slot];
    row.currentSpeed = r.CurrentSpeed[slot];
    row.currentDirection = r.CurrentDirection[slot];
}

// Rows that fit above the lower sections.
int FittedRowHeight(int formula, int rows)
{
    // With no rows between the ports the formula height is kept. Otherwise rows shrink so that all
    // of them fit between y 3950 and 16800: for 10 rows and a formula of 1275 the limit is 1285,
    // so 1275 stays.
    if (rows <= 0) return formula;
    return std::min(formula, (16800 - 3950) / rows);
}

} // namespace

FerryVoyage PrepareFerryVoyage(const FerryVoyageInput& in)
{
    FerryVoyage v;
    VoyagePage& page = v.page;
    // A caller-supplied offset function replaces the local one, which keeps the result independent
    // of the machine's time zone when one is given.
    const OffsetFunction offset = in.offsetAt ? in.offsetAt : OffsetFunction(LocalOffsetAt);
    // The slot count is forced into 1..MaxSlots and a step of zero or less becomes one hour, so
    // the divisions below never divide by zero.
    const int slotCount = std::clamp(in.slotCount, 1, MaxSlots);
    const double step = in.stepHours > 0 ? in.stepHours : 1;
    // A copy, because the points may be reversed and ComputeLegs writes its results into it.
    RouteData route = in.route;
    if (route.count < 2) {
        v.problem = VoyageProblem::TooFewPoints;
        return v;
    }
    // Travel order.
    if (!in.forward) {
        // Only the first count entries are reversed; the leg results are worked out afterwards
        // from the reversed points.
        std::reverse(route.lon.begin(), route.lon.begin() + route.count);
        std::reverse(route.lat.begin(), route.lat.begin() + route.count);
    }
    // The base time in local time, so that the year chosen for "dd/mm hh:mm" lies near the
    // forecast.
    const double baseLocal = in.baseTime + offset(in.baseTime);
    const auto departure = ParseDeparture(in.departureText, baseLocal);
    if (!departure) {
        v.problem = VoyageProblem::BadDeparture;
        return v;
    }
    double dep = *departure;
    // The legs carry the requested speed even in arrival mode; only the total distance is used
    // from here on.
    const double total = ComputeLegs(route, in.speedKnots);
    double speed = in.speedKnots;
    if (in.arrivalMode) {
        const auto arrival = ParseDeparture(in.arrivalText, baseLocal);
        if (!arrival) {
            v.problem = VoyageProblem::BadArrival;
            return v;
        }
        // With printing on, an arrival earlier in the day means the next day: departure 22:00 and
        // arrival 02:00 give -20 h, then 4 h.
        double hours = (*arrival - dep) * 24.0;
        if (hours < 0 && in.printing) hours += 24.0;
        if (hours <= 0) {
            v.problem = VoyageProblem::ArrivalBeforeDeparture;
            return v;
        }
        // The mean speed that covers the whole distance in the given time.
        speed = total / hours;
    }
    // Written as a negation so that zero, negative and NaN speeds all stop here.
    if (!(speed > 0)) {
        v.problem = VoyageProblem::NoSpeed;
        return v;
    }
    // The departure as steps after the base time; the local offset is the
    // one in force at the departure.
    auto positionOf = [&](double local) { return (local - offset(local) - in.baseTime) * 24.0 / step; };
    // Example: base 00 UTC, an offset of 2 h and a 6-hour step; departure 09:00 local is 07:00
    // UTC, so p0 = 7/6 ≈ 1.17 and the slot is 2.
    double p0 = positionOf(dep);
    // A departure whose slot lies past the forecast leaves nothing to show.
    if (SlotIndex(p0) > slotCount) {
        v.problem = VoyageProblem::AfterForecast;
        return v;
    }
    // A departure before the base time is moved to one step after it; MovedToForecast is reported
    // but the calculation carries on.
    if (p0 < 0) {
        v.problem = VoyageProblem::MovedToForecast;
        dep = baseLocal + step / 24.0;
        p0 = positionOf(dep);
    }
    v.departure = dep;
    v.positions.push_back(p0);
    // Each point's position is the previous one plus the leg time in steps: 30 nm at 15 kt with
    // 6-hour steps adds 2/6 ≈ 0.33.
    for (int k = 1; k < route.count; ++k)
        v.positions.push_back(v.positions.back() + route.results[std::size_t(k)].distance / speed / step);
    // departureSlot is never negative; lastSlot is taken from the position of the point before the
    // last.
    v.departureSlot = std::max(0, int(Round(p0)));
    v.lastSlot = route.count >= 2 ? int(Round(v.positions[std::size_t(route.count - 2)])) : v.departureSlot;

    page.ferry = true;
    page.ship = in.ship;
    page.firstPort = in.firstPort;
    page.secondPort = in.secondPort;
    page.timeSuffix = QStringLiteral(" LT");
    page.departure = dep;
    // Running time in hours from distance over speed; the arrival adds it as a fraction of a day.
    page.hours = total / speed;
    page.arrival = dep + page.hours / 24.0;
    page.distanceNm = total;
    page.meanSpeed = speed;
    page.pointsReached = route.count;
    page.baseTime = in.baseTime;
    // Rows: the points between the two ports.
    const int rows = route.count - 2;
    page.frameRows = rows;
    // Rows get lower as points are added: 12 points give 2000 - 5 × 145 = 1275 before fitting.
    page.rowHeight = FittedRowHeight(2000 - (route.count - 7) * 145, rows);
    for (int k = 1; k <= rows; ++k) {
        VoyageRow row;
        row.label = QString::number(k);
        row.lat = route.lat[std::size_t(k)];
        row.lon = route.lon[std::size_t(k)];
        const double pos = v.positions[std::size_t(k)];
        // The shown arrival is the departure plus the steps elapsed since it, turned into days.
        row.arrival = dep + (pos - p0) * step / 24.0;
        const int slot = SlotIndex(pos);
        // A point past the forecast ends the table; the later points get no row and the page marks
        // the voyage as not fully reached.
        if (slot > slotCount) {
            page.stopNote = Str("STR23");
            page.allReached = false;
            break;
        }
        double km = 0;
        // Without forecasts or station list no search is made and the row gets a note instead of
        // weather.
        const int station = in.forecasts && in.stations
                                ? NearestStation(*in.forecasts, *in.stations, row.lat, row.lon, km)
                                : -1;
        if (station < 0)
            row.note = Str("STR28").arg(km < 1e29 ? QString::number(Round(km * KmToNm)) : QStringLiteral("–"));
        else
            FillFromStation(row, in.forecasts->At(station), std::max(1, slot));
        page.rows.push_back(row);
    }
    // Trend and warnings need both lists; without them the page keeps its empty lists.
    if (in.forecasts && in.stations) {
        page.trend = ComputeTrend(*in.forecasts, *in.stations, in.baseTime, in.stepHours, slotCount);
        page.warnings = ComputeWarnings(*in.forecasts, *in.stations, v.departureSlot, v.lastSlot, slotCount, in.limits);
    }
    return v;
}

VoyagePage PrepareRouteSheet(const RouteData& route, EditionKind edition, int stepHours, double baseTime)
{
    // The route sheet reads the route's stored results and does no route calculation of its own;
    // its times are UTC.
    VoyagePage page;
    page.ferry = false;
    page.edition = edition;
    page.timeSuffix = QStringLiteral(" UTC");
    page.firstPort = route.from;
    page.secondPort = route.to;
    page.departure = route.departure;
    page.baseTime = baseTime;
    const double step = stepHours > 0 ? stepHours : 1;
    // These four editions label the first and last rows with words instead of numbers.
    const bool words = edition == EditionKind::Velmar || edition == EditionKind::Marvindo ||
                       edition == EditionKind::Lindsor || edition == EditionKind::Ostrevan;
    // No more rows than MaxWaypoints, even for a longer route.
    const int last = std::min(route.count, MaxWaypoints);
    int reached = 0;
    for (int k = 0; k < last; ++k) {
        const WaypointResult& r = route.results[std::size_t(k)];
        // A result without text marks the first point the route calculation did not reach; the
        // table stops there with a note.
        if (r.text.isEmpty()) {
            page.stopNote = Str("STR23");
            break;
        }
        VoyageRow row;
        row.label = QString::number(k);
        if (words && k == 0) row.label = QStringLiteral("Start");
        if (words && k == last - 1) row.label = QStringLiteral("End");
        row.wideLabel = row.label.size() > 2;
        row.lat = route.lat[std::size_t(k)];
        row.lon = route.lon[std::size_t(k)];
        // Point 0 shows the departure; the others their time position in steps after the base
        // time, as days.
        row.arrival = k == 0 ? route.departure : baseTime + step * route.timePositions[std::size_t(k)] / 24.0;
        if (r.station >= 0) {
            row.weather = true;
            row.windDirection = r.windDirection;
            row.windSpeed = r.windSpeed;
            // Heights and directions of wind waves and swell are rounded to whole numbers for the
            // row.
            row.windSeaHeight = int(Round(r.windSeaHeight));
            row.windSeaDirection = int(Round(r.windSeaDirection));
            row.windSeaPeriod = r.windSeaPeriod;
            row.windSeaExtra = r.windSeaExtra;
            row.swellHeight = int(Round(r.swellHeight));
            row.swellDirection = int(Round(r.swellDirection));
            row.swellPeriod = r.swellPeriod;
            row.swellExtra = r.swellExtra;
            row.currentSpeed = r.currentSpeed;
            row.currentDirection = r.currentDirection;
        } else {
            // A negative nearest-station distance is shown as a dash.
            row.note = Str("STR28").arg(r.nearestStationKm >= 0 ? QString::number(Round(r.nearestStationKm * KmToNm))
                                                                : QStringLiteral("–"));
        }
        if (k > 0) {
            row.legSpeed = r.speed;
            row.legDistance = r.distance;
            // -1 leaves the time cell empty when the leg has no speed.
            row.legHours = r.speed > 0 ? r.distance / r.speed : -1;
        }
        page.rows.push_back(row);
        ++reached;
    }
    // At least 2, because DrawVoyageForecast draws nothing for fewer points.
    page.pointsReached = std::max(reached, 2);
    page.allReached = reached == last;
    page.distanceNm = route.totalDistance;
    page.hours = route.totalTime;
    page.meanSpeed = route.totalTime > 0 ? route.totalDistance / route.totalTime : 0;
    page.arrival = route.departure + route.totalTime / 24.0;
    page.frameRows = int(page.rows.size());
    // The route sheet's formula drops 100 per point: 9 points give 2000 - 4 × 100 = 1600 before
    // fitting.
    page.rowHeight = FittedRowHeight(2000 - (page.pointsReached - 5) * 100, page.frameRows);
    return page;
}

// ---------------------------------------------------------------------------

namespace {

// The page's texts stand by their top left corner.
void Put(QPainter& p, int x, int y, const QString& text) { p.drawText(QPointF(x, y + QFontMetricsF(p.font()).ascent()), text); }

void Font(QPainter& p, int points, bool bold = false, bool underline = false)
{
    QFont f(QStringLiteral("Arial"));
    // Points to 0.01 mm: one point is 2540/72 ≈ 35.3 units, so 10 pt becomes a pixel size of 353.
    f.setPixelSize(std::max(1, Round32(points * 2540.0 / 72.0)));
    f.setBold(bold);
    f.setUnderline(underline);
    p.setFont(f);
}

// Both latitude and longitude go through FormatLatitude, which receives the coordinate kind;
// padding is trimmed.
QString Position(Coordinate c, double v, bool gradMin) { return FormatLatitude(c, v, gradMin).trimmed(); }

} // namespace

void DrawVoyageForecast(QPainter& p, const VoyagePage& page)
{
    // save and restore at the end return the painter's pen, font and hints to the caller
    // unchanged.
    if (page.pointsReached < 2) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor black(Qt::black), navy(0, 0, 0x80);
    // Map.
    if (!page.map.isNull()) p.drawImage(QRectF(1000, 3200, 8500, 10000), page.map);
    p.setPen(QPen(black, 50));
    p.setBrush(Qt::NoBrush);
    // Header and table frame.
    const int rh = page.rowHeight;
    // The table's lower edge: the header ends at y 3950 and each frame row adds rowHeight.
    const int bottom = 3950 + page.frameRows * rh;
    p.drawRect(QRect(10000, 2500, 17000, bottom - 2500));
    // A line at the top of each row; the last row is closed by the rectangle.
    for (int k = 0; k <= page.frameRows - 1; ++k) p.drawLine(10000, 3950 + k * rh, 27000, 3950 + k * rh);
    for (int x : {11000, 13000, 15000, 18000, 21000, 24000}) p.drawLine(x, 2500, x, bottom);
    p.setPen(navy);
    Font(p, 14, true);
    Put(p, 1100, 970, QStringLiteral("HVN Velmarsystem"));
    Font(p, 20);
    Put(p, 2000, 1700, QStringLiteral(" Voyage Forecast"));
    p.setPen(black);
    Font(p, page.fontPoints);
    const struct {
        int x, y;
        const char* text;
    } heads[] = {{10300, 2950, "No"},        {11300, 2950, "Position"},  {13300, 2500, "Estimated"},
                 {13400, 2900, "time of"},   {13500, 3350, "arrival"},   {16000, 2950, "Wind[kt]"},
                 {15250, 3450, "[Bft]"},     {17000, 3450, "[m/s]"},     {18500, 2950, "Wind waves"},
                 {18250, 3450, "[s]"},       {19200, 3450, "Length [m]"}, {19250, 2550, "height [m]"},
                 {21500, 2950, "Swell"},     {21250, 3450, "[s]"},       {22200, 3450, "Length [m]"},
                 {22250, 2550, "height [m]"}};
    for (const auto& h : heads) Put(p, h.x, h.y, QString::fromLatin1(h.text));
    // The leg columns replace the current column only on Velmar and Lindsor route sheets; ferry
    // pages always show the current.
    const bool trip = !page.ferry && (page.edition == EditionKind::Velmar || page.edition == EditionKind::Lindsor);
    if (trip) {
        Put(p, 24500, 2950, QStringLiteral("Trip"));
        Put(p, 24200, 2550, QStringLiteral("spd [kt]"));
        Put(p, 24200, 3450, QStringLiteral("dist [nm]"));
        Put(p, 25800, 3450, QStringLiteral("time [h]"));
    } else {
        Put(p, 24500, 2950, QStringLiteral("Current"));
        Put(p, 26250, 3450, QStringLiteral("[kt]"));
    }
    Font(p, 8);
    Put(p, 1500, 14000, Str("STR27"));
    const bool hvnOnly = page.edition == EditionKind::Velmar || page.edition == EditionKind::Lindsor;
    Put(p, 1500, 14500, (hvnOnly && !page.ferry ? QStringLiteral("HVN: ") : QStringLiteral("HVN and HYA: ")) +
                            FormatDateTime(QStringLiteral("dd/mmm/yyyy hh"), page.baseTime) + QStringLiteral(" UTC"));
    Put(p, 1500, 15000, Str("STR26") + FormatDateTime(QStringLiteral("dd/mmm/yyyy hh:nn"), page.createdUtc) +
                            QStringLiteral(" UTC"));
    p.setPen(QPen(black, 50));
    p.drawRect(QRect(1000, 17000, 8100, 3000));
    Font(p, 8, true, true);
    Put(p, 4000, 17200, QStringLiteral("Warnings"));

    // Summary.
    p.setPen(navy);
    Font(p, 14);
    const QString when = QStringLiteral("dd mmm hh:nn");
    Put(p, 10500, 500, page.ship);
    Put(p, 10500, 1200, FormatDateTime(when, page.departure) + page.timeSuffix + QStringLiteral("   Departure from: ") +
                            page.firstPort);
    // When the table stopped early, the arrival names the last reached point (pointsReached - 1)
    // instead of the destination port.
    Put(p, 10500, 1900,
        FormatDateTime(when, page.arrival) + page.timeSuffix +
            (page.ferry || page.allReached ? QStringLiteral("   Arrival at: ") + page.secondPort
                                           : QStringLiteral("   Arrival at Waypoint ") + QString::number(page.pointsReached - 1)));
    Put(p, 21000, 500, QStringLiteral("Distance: ") + QString::number(Round(page.distanceNm)) + QStringLiteral(" nm"));
    Put(p, 21000, 1200, QStringLiteral("Running time: ") + QString::number(Round(page.hours)) + QStringLiteral(" h"));
    Put(p, 21000, 1900, QStringLiteral("Mean speed: ") + QString::number(Round(page.meanSpeed)) + QStringLiteral(" kt"));

    // Rows.
    p.setPen(black);
    Font(p, page.fontPoints);
    PlotStyle style;
    style.SymbolScale = page.symbolScale;
    style.Colours = page.colours;
    style.PrintScaling = true;
    style.WaypointCount = page.pointsReached;
    for (int k = 0; k < int(page.rows.size()); ++k) {
        const VoyageRow& r = page.rows[std::size_t(k)];
        // Each row has an upper and a lower text line; symbols are placed on the upper one.
        const int upper = 3500 + rh / 2 + k * rh, lower = 3500 + rh + k * rh;
        const int textUpper = upper - 50, textLower = lower - 400;
        Put(p, r.wideLabel ? 10200 : 10500, textUpper, r.label);
        Put(p, 11200, textUpper, Position(Coordinate::Latitude, r.lat, page.gradMin));
        Put(p, 11200, textLower, Position(Coordinate::Longitude, r.lon, page.gradMin));
        Put(p, 13200, textUpper, FormatDateTime(QStringLiteral("dd.mmm"), r.arrival));
        Put(p, 13200, textLower, FormatDateTime(QStringLiteral("hh:nn"), r.arrival) + page.timeSuffix);
        if (!r.weather) {
            Put(p, 15200, textUpper, r.note);
            continue;
        }
        // -1 means no wind at this point; the wind cells stay empty.
        if (r.windSpeed > -1) {
            DrawWindBarbBold(p, 16500, upper - 150, 1, false, true, r.windSpeed, r.windDirection, style);
            p.setPen(black);
            Put(p, 15500, textLower, KnotsToBeaufortText(r.windSpeed));
            // Knots to metres per second (1 kt ≈ 0.515 m/s).
            Put(p, 17250, textLower, QString::number(Round(r.windSpeed * 0.515)));
        }
        // One column group for wind waves and for swell; a negative height leaves the whole group
        // empty, period and extra included.
        auto sea = [&](int height, int direction, int period, int extra, int periodX, int heightX, int extraX, int arrowX) {
            if (height < 0) return;
            DrawFlowArrowBold(p, arrowX, upper, PlainArrow, false, 0, height, direction, style);
            p.setPen(black);
            if (period >= 0) Put(p, periodX, textLower, QString::number(period));
            Put(p, heightX, textUpper, TenthsText(height));
            if (extra >= 0) Put(p, extraX, textLower, QString::number(extra));
        };
        sea(r.windSeaHeight, r.windSeaDirection, r.windSeaPeriod, r.windSeaExtra, 18250, 19250, 19200, 20600);
        sea(r.swellHeight, r.swellDirection, r.swellPeriod, r.swellExtra, 21250, 22250, 22200, 23600);
        if (trip) {
            if (r.legSpeed >= 0) Put(p, 24200, textUpper, QString::number(Round(r.legSpeed)));
            if (r.legDistance >= 0) Put(p, 24200, textLower, QString::number(Round(r.legDistance)));
            if (r.legHours >= 0) Put(p, 25800, textLower, QString::number(r.legHours, 'f', 1));
        } else if (r.currentSpeed >= 0) {
            // The current's direction is turned by half a turn before the arrow is drawn.
            DrawFlowArrowBold(p, 25000, upper, TenthsArrow, false, 0, r.currentSpeed, r.currentDirection + 180, style);
            p.setPen(black);
            Put(p, 26250, textLower, TenthsText(r.currentSpeed));
        }
    }
    // The stop note stands just below the table frame.
    if (!page.stopNote.isEmpty()) Put(p, 10500, bottom + 150, page.stopNote);

    // Lower sections.
    Font(p, 8);
    p.setPen(black);
    for (int i = 0; i < page.warnings.size(); ++i) Put(p, 1250, 17700 + i * 500, page.warnings[i]);
    for (int i = 0; i < page.trend.size(); ++i) Put(p, 10500, 18200 + i * 500, page.trend[i]);
    // At most three NAVTEX lines; the fourth line slot holds navmin, or a fixed text when it is
    // empty.
    for (int i = 0; i < std::min<int>(3, page.navtex.size()); ++i) Put(p, 18200, 17700 + i * 500, page.navtex[i]);
    Put(p, 18200, 17700 + 1500, page.navmin.isEmpty() ? Str("STR16") : page.navmin);
    p.restore();
}

QImage DrawRouteMap(const RouteData& route, const QString& coastBase, int side, const QString& start,
                    const QString& end, bool reverse)
{
    // White first, so a map that fails below still comes back as a blank picture.
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(Qt::white);
    // An empty route or non-positive side returns the white picture as RGB32, without the
    // monochrome conversion at the end.
    if (route.count < 1 || side <= 0) return img;
    // The waters around the route, a little wider than it.
    double north = -90, south = 90, east = -180, west = 180;
    for (int k = 0; k < route.count; ++k) {
        north = std::max(north, route.lat[std::size_t(k)]);
        south = std::min(south, route.lat[std::size_t(k)]);
        east = std::max(east, route.lon[std::size_t(k)]);
        west = std::min(west, route.lon[std::size_t(k)]);
    }
    // The window reaches 30 % of the route's extent beyond each side, at least 0.4° in latitude
    // and 0.6° in longitude: a route spanning 1° of latitude gets 0.4° above and below.
    const double padLat = std::max(0.4, (north - south) * 0.3), padLon = std::max(0.6, (east - west) * 0.3);
    GeoBox window{north + padLat, south - padLat, east + padLon, west - padLon};
    QPainter p(&img);
    // Fitting the projection or drawing may throw; only std::exception is caught and the picture
    // keeps whatever was drawn before.
    try {
        const MapProjection proj = FitDrawingPass(window, ChartArea{side, side, 0});
        BaseMapInput base;
        base.coastBase = coastBase;
        base.gridCode = 0;
        base.pen.width = 2;
        // Without a coastline base only the route is drawn.
        if (!coastBase.isEmpty()) DrawBaseMapContent(p, QRect(0, 0, side, side), proj, base);
        QFont f = p.font();
        f.setPixelSize(24);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QPen(Qt::black, 2));
        // A copy of the route for ScreenPoints.
        RouteData shown = route;
        DrawStoredRoute(p, ScreenPoints(shown, proj), start, end, reverse, DefaultPlotColours);
    } catch (const std::exception&) {
        // An area that cannot be drawn leaves the map white.
    }
    p.end();
    // Reduced to black and white by threshold, with no dithering pattern.
    return img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace velmar
