/*
 * Lays out and paints the route window's weather rows. A layout is derived from the window size.
 * The station order comes from the route's per-waypoint list and is filtered by check marks into
 * at most six rows. DrawRouteDiagrams paints each row from the top, h pixels per row, and then
 * draws one time axis under the last row using that row's station times.
 */
#include "route/RouteDiagrams.h"

#include "chart/ElementPlots.h"
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "point/Meteogram.h"
#include "point/WeatherSymbols.h"

#include <QFontMetrics>
#include <QPainter>

namespace velmar {

// Example: a window of 960 × 720 with scale 0.88 gives w = 928, h = 100, c ≈ 77.33, x0 =
// Round(102.85) = 103, d3 = 77 / 3 = 25, d6 = 16 and u = Round(8.8) = 9.
RouteDiagramLayout RouteDiagramLayout::For(QSize window, double symbolScale)
{
    RouteDiagramLayout l;
    const int W = window.width(), H = window.height();
    l.w = W - W / 30;
    l.h = Round32(H / 7.2);
    l.c = l.w / 12.0;
    l.x0 = Round32(l.c * 0.33 + l.c);
    l.d3 = Round32(l.c) / 3;
    l.d6 = l.h / 6;
    l.u = Round32(symbolScale * 10);
    return l;
}

std::vector<int> CleanStationOrder(const std::array<int, RouteStationPlaces>& perWaypoint)
{
    std::vector<int> order;
    for (int v : perWaypoint) {
        // A negative place is skipped, and later places are still read.
        if (v < 0) continue; // -1 marks an empty place; the list's first point is a station too
        // A repeated station keeps its first position. Example: {5, -1, 5, 2} gives {5, 2}.
        if (std::find(order.begin(), order.end(), v) == order.end()) order.push_back(v);
    }
    return order;
}

std::vector<int> RouteDiagramRows(const RouteStationList& stations, int listCount)
{
    std::vector<int> rows;
    for (int station : CleanStationOrder(stations.perWaypoint)) {
        // At most six stations get a row.
        if (int(rows.size()) == MaxDiagramRows) break;
        if (station >= listCount) continue;
        const int place = stations.PlaceOf(station);
        // The check mark is looked up by station through PlaceOf. A station not held in the index
        // places, or whose place has no mark, counts as checked.
        const bool checked = place < 0 || place >= int(stations.checked.size()) || stations.checked[std::size_t(place)];
        if (checked) rows.push_back(station);
    }
    return rows;
}

namespace {

// Texts are placed by their top left corner, as on the window's canvas.
void TextAt(QPainter& p, int x, int y, const QString& text) { p.drawText(x, y + QFontMetrics(p.font()).ascent(), text); }

void DrawStationRow(QPainter& p, const RouteDiagramLayout& l, int rowBottom, const StationRecord& r,
                    const RouteDiagramInput& in)
{
    // The row occupies rowBottom − h to rowBottom, and ym is its middle line for the barbs and
    // clouds.
    const int y0 = rowBottom - l.h, ym = y0 + l.h / 2;
    const QColor black = ToQColor(in.colours[0]), blue = ToQColor(in.colours[4]), red = ToQColor(in.colours[6]);
    p.setPen(black);
    DrawPanelFrame(4, 2, y0 + 4, p, QString(), QString(), black, black, rowBottom + 5, l.w);
    PlotStyle style;
    style.SymbolScale = in.symbolScale;
    style.Colours = in.colours;
    // Columns run from slot 2 to at most slot 12. A slot count below 2 draws no column, not even
    // the name.
    const int last = std::min(12, std::clamp(in.slotCount, 1, MaxSlots));
    for (int i = 2; i <= last; ++i) {
        // Slot i sits at Round((i − 2) × c) + x0, so slot 2 is at x0 and slot 3 is at x0 +
        // Round(c).
        const int x = Round32((i - 2) * l.c) + l.x0;
        // The name and the coordinates are drawn once, during the first column's pass.
        if (i == 2) {
            p.setPen(black);
            TextAt(p, 4, y0 + l.u, r.StationName.left(10));
            QFont f = p.font();
            const QFont keep = f;
            // size is kept in points. A pixel-sized font is converted at 0.75, and the coordinates
            // are drawn in half that size, 2 × size below the name.
            const int size = f.pointSize() > 0 ? f.pointSize() : Round32(f.pixelSize() * 0.75);
            if (f.pointSize() > 0) f.setPointSize(std::max(1, size / 2));
            else f.setPixelSize(std::max(1, f.pixelSize() / 2));
            p.setFont(f);
            TextAt(p, 1, y0 + l.u + 2 * size,
                       FormatLatitude(Coordinate::Latitude, r.Latitude, in.gradMin) + QLatin1Char(' ') +
                           FormatLatitude(Coordinate::Longitude, r.Longitude, in.gradMin));
            p.setFont(keep);
        }
        DrawWindBarbBold(p, x, ym, 1, false, true, r.WindSpeed[i], r.WindDirection[i], style);
        // A negative cloud value is drawn as 10.
        const int cloud = r.TotalCloud[i] < 0 ? 10 : r.TotalCloud[i];
        p.setPen(black);
        DrawCloudCover(p, cloud, x, ym, in.symbolScale, in.colours);
        if (r.TotalWaveHeight[i] > 0) {
            p.setPen(black);
            TextAt(p, x - l.d3, rowBottom - l.d6, HalfMetreText(r.TotalWaveHeight[i]).trimmed());
        }
        const double t = r.AirTemperature[i];
        // Temperatures at or below -89.5 are not drawn. A rounded value of 0 or less is drawn in
        // blue, anything higher in red.
        if (t > -89.5) {
            const long long tr = Round(t);
            p.setPen(tr <= 0 ? blue : red);
            TextAt(p, x - l.d3 / 2, y0 + l.u, QString::number(tr));
        }
        if (r.Pressure[i] > 0) {
            p.setPen(blue);
            TextAt(p, x + l.d3 / 2, y0 + l.u, QString::number(Round(r.Pressure[i])));
        }
        // Only past-weather codes above 10 get a symbol.
        if (r.PastWeather[i] > 10) {
            p.setPen(black);
            DrawWeatherSymbol(p, r.PastWeather[i], x, rowBottom - l.d6, in.symbolScale, in.colours);
        }
        if (r.Gusts[i] > 0) {
            p.setPen(red);
            const double d = r.WindDirection[i];
            // Gusts go below the barb for directions from 210 up and up to 100, and above it for
            // directions between those.
            TextAt(p, x - l.d3, d >= 210 || d <= 100 ? ym + l.d6 : ym - l.d6, QString::number(r.Gusts[i]));
        }
        p.setPen(black);
    }
}

void DrawAxis(QPainter& p, const RouteDiagramLayout& l, int y, const StationRecord& r, int slotCount,
              double symbolScale)
{
    const QFontMetrics fm(p.font());
    const int last = std::min(12, std::clamp(slotCount, 1, MaxSlots));
    const double fontScale = symbolScale * 1.25;
    for (int i = 2; i <= last; ++i) {
        const int x = Round32((i - 2) * l.c) + l.x0;
        const double t = r.Times[i];
        // A time below 10 counts as no time, and the axis ends at the first such slot.
        if (t < 10) break;
        const DateParts d = DecodeDateTime(t);
        // An hour other than midnight gets a 5 pixel tick with the hour under it. Midnight gets a
        // 10 pixel tick and the date two lines lower.
        if (d.hour != 0) {
            p.drawLine(x, y, x, y + 5);
            const QString h = QString::number(d.hour);
            // The hour is placed 15 pixels below the tick, scaled by the symbol scale × 1.25.
            TextAt(p, x - fm.horizontalAdvance(h) / 2, y + Round32(15 * fontScale), h);
        } else {
            p.drawLine(x, y, x, y + 10);
            const QString date = FormatDateTime(QStringLiteral("ddd dd mmm"), t);
            TextAt(p, x - fm.horizontalAdvance(date) / 2, y + 2 * fm.height(), date);
        }
    }
}

} // namespace

void DrawRouteDiagrams(QPainter& painter, QSize size, const RouteDiagramInput& in)
{
    if (!in.list) return;
    const RouteDiagramLayout l = RouteDiagramLayout::For(size, in.symbolScale);
    // The first row's bottom is h. Rows whose station is out of range are skipped and leave no
    // gap.
    int rowBottom = l.h;
    const StationRecord* current = nullptr;
    for (int station : in.rows) {
        if (station < 0 || station >= in.list->Count()) continue;
        current = &in.list->At(station);
        DrawStationRow(painter, l, rowBottom, *current, in);
        rowBottom += l.h;
    }
    if (current) {
        painter.setPen(ToQColor(in.colours[0]));
        // After the loop rowBottom − h is the bottom of the last drawn row, so the axis starts u
        // pixels below it and uses that row's station times.
        DrawAxis(painter, l, rowBottom - l.h + l.u, *current, in.slotCount, in.symbolScale);
    }
}

} // namespace velmar
