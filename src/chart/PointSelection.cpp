/*
 * Chooses which stations of a list to plot by sorting those inside the window into a 9 by 9 grid
 * of geographic cells, capping each cell at PointsPerCell and thinning it at random. The hit tests
 * instead go through a MapProjection to screen pixels and skip points whose conversion throws
 * RangeError. The remaining functions build the translated text lines for a marked point and draw
 * the ports.
 */
#include "chart/PointSelection.h"

#include "chart/Coastline.h"
#include "chart/ElementPlots.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/Translation.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <cmath>
#include <random>

namespace velmar {

void ThinCell(std::vector<int>& cell, int density, std::uint32_t seed)
{
    const int n = static_cast<int>(cell.size());
    // Example: n = 20 at density 5 gives 10.45, so 10 stay and 10 are removed; at density 10 it
    // gives 20.45, clamped to 20, and nothing is removed. An empty cell is left as it is, since
    // keep is clamped to 0.
    int keep = static_cast<int>(Round(n * density * 0.1 + 0.45));
    if (keep > n) keep = n;
    if (keep == n || n == 1) return;
    std::mt19937 rng(seed);
    for (int k = 1; k <= n - keep; ++k) {
        // After k - 1 removals the cell holds n - k + 1 entries, so the range 0..n-k covers
        // exactly the remaining ones; survivors keep their order.
        std::uniform_int_distribution<int> pick(0, n - k);
        cell.erase(cell.begin() + pick(rng));
    }
}

std::vector<int> SelectPoints(const StationList& list, const GeoBox& w, int density, std::uint32_t seed)
{
    // Cell width and height in tenths of a degree: the span times 10, divided by 9 cells.
    const double cw = std::fabs(w.east - w.west) * 10.0 / 9.0;
    const double ch = std::fabs(w.north - w.south) * 10.0 / 9.0;
    std::array<std::array<std::vector<int>, SelectionCells>, SelectionCells> cells;
    for (int i = 0; i < list.Count(); ++i) {
        const StationRecord& r = list.At(i);
        // Offsets run from the east and north edges, so column 0 lies at the east side and row 0
        // at the north. Example: east 9, west 0 gives cw = 10; a station at longitude 5 has o =
        // 40, cf = 4 and lands in column 4.
        const double o = (w.east - r.Longitude) * 10.0;
        const double v = (w.north - r.Latitude) * 10.0;
        // West and south edges are inclusive, east and north exclusive.
        if (!(r.Longitude >= w.west && r.Latitude >= w.south && o > 0 && v > 0)) continue;
        const double cf = o / cw, rf = v / ch;
        if (!(cf < 9.5 && rf < 9.5)) continue; // also guards a zero-sized window
        const auto c = Round(cf), row = Round(rf);
        if (c < 0 || c > 8 || row < 0 || row > 8) continue;
        auto& cell = cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)];
        // The first PointsPerCell stations of a cell in list order are kept; later ones are
        // ignored before thinning.
        if (static_cast<int>(cell.size()) < PointsPerCell) cell.push_back(i);
    }
    std::vector<int> selection;
    // Each of the 81 cells gets its own consecutive seed, columns outermost, which is also the
    // order of the returned selection.
    std::uint32_t cellSeed = seed;
    for (auto& column : cells)
        for (auto& cell : column) {
            ThinCell(cell, density, cellSeed++);
            selection.insert(selection.end(), cell.begin(), cell.end());
        }
    return selection;
}

std::vector<int> SelectPoints(const StationList& list, const GeoBox& window, int density)
{
    // Clock-seeded, so repeated calls with the same window may select different points.
    return SelectPoints(list, window, density, static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

int NearestPoint(const StationList& list, const MapProjection& p, QPoint mouse, int radius)
{
    int best = -1;
    long long bestDistance = 0;
    const double r2 = double(radius) * radius;
    for (int i = 0; i < list.Count(); ++i) {
        const StationRecord& r = list.At(i);
        double dx, dy;
        try {
            dx = p.LonToX(r.Longitude) - mouse.x();
            dy = p.LatToY(r.Latitude) - mouse.y();
        } catch (const RangeError&) {
            continue; // far outside any screen
        }
        const double d2 = dx * dx + dy * dy;
        if (d2 >= r2) continue;
        // The rounded distance decides, and the strict comparison keeps the earliest point on a
        // tie.
        const long long d = Round(std::sqrt(d2));
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int NearestPort(const PortList& ports, const MapProjection& p, QPoint mouse)
{
    for (int i = 0; i < ports.Count(); ++i) {
        const PortEntry& s = ports.At(i);
        try {
            const double dx = p.LonToX(s.Longitude) - mouse.x(), dy = p.LatToY(s.Latitude) - mouse.y();
            // Squared pixel distance under 16 means within 4 pixels; the first port in list order
            // wins, not the nearest.
            if (dx * dx + dy * dy < 16) return i;
        } catch (const RangeError&) {
        }
    }
    return -1;
}

int FindPointByName(const StationList& list, const QString& text)
{
    if (text.size() <= 3) return -1;
    const QString search = text.left(12);
    for (int i = 0; i < list.Count(); ++i)
        if (list.At(i).StationName.contains(search)) return i;
    return -1;
}

namespace {
QString Karte(const char* key) { return Text("Karte", QString::fromLatin1(key)); }
} // namespace

QString CloudText(int octas)
{
    // Octas 0 to 9 map onto six texts; any other value gives an empty string.
    if (octas == 0) return Karte("STR23");
    if (octas >= 1 && octas <= 3) return Karte("STR24");
    if (octas >= 4 && octas <= 5) return Karte("STR25");
    if (octas >= 6 && octas <= 7) return Karte("STR26");
    if (octas == 8) return Karte("STR27");
    if (octas == 9) return Karte("STR28");
    return {};
}

QString WeatherText(int code)
{
    // Some codes return this prefix, a space and a weather word; codes outside every range below
    // give an empty string.
    const QString after = Karte("STR41") + QLatin1Char(' ');
    if (code == 5 || (code >= 10 && code <= 12)) return Karte("STR42");
    if (code == 17) return Karte("STR22");
    if (code == 20) return after + Karte("STR18");
    if (code == 21 || code == 23) return after + Karte("STR19");
    if (code == 22) return after + Karte("STR20");
    if (code >= 25 && code <= 27) return after + Karte("STR21");
    if (code == 28) return after + Karte("STR17");
    if (code == 29) return after + Karte("STR22");
    if (code >= 40 && code <= 49) return Karte("STR17");
    if (code >= 50 && code <= 59) return Karte("STR18");
    if (code >= 60 && code <= 69) return Karte("STR19");
    if (code >= 70 && code <= 75) return Karte("STR20");
    if (code >= 80 && code <= 85) return Karte("STR21");
    if (code >= 90 && code <= 99) return Karte("STR22");
    return {};
}

QStringList MemwerteLines(const StationRecord& r, int slot, int windUnit)
{
    QStringList lines;
    const double speed = r.WindSpeed[slot];
    const QString name = WindDirectionName(r.WindDirection[slot]);
    switch (windUnit) {
    // windUnit 0 shows knots, 1 metres per second (knots times 0.515, so 20 kt shows 10), 2
    // Beaufort; other values omit the wind line.
    case 0: lines << QStringLiteral("Wind: ") + name + QStringLiteral(" kt: ") + QString::number(Round(speed)); break;
    case 1: lines << QStringLiteral("Wind: ") + name + QStringLiteral(" m/s: ") + QString::number(Round(speed * 0.515)); break;
    case 2: lines << QStringLiteral("Wind: ") + name + QStringLiteral(" Bft: ") + KnotsToBeaufortText(speed); break;
    default: break;
    }
    if (r.Gusts[slot] >= 1) lines << Karte("STR7") + QStringLiteral(": ") + KnotsToBeaufortText(r.Gusts[slot]);
    // The line appears when there is weather or the cloud value is 0..8, so a cloud value of 9
    // alone adds nothing.
    if (r.PastWeather[slot] >= 1 || r.TotalCloud[slot] <= 8)
        lines << CloudText(r.TotalCloud[slot]) + QStringLiteral("  ") + WeatherText(r.PastWeather[slot]);
    if (r.AirTemperature[slot] > -90)
        lines << Karte("STR3") + QLatin1Char(' ') + QString::number(Round(r.AirTemperature[slot])) + QStringLiteral(" °C");
    const bool sea = r.IsSeaPoint();
    // Temperatures of -90 and below count as no reading; water temperature and wave height are
    // shown only for sea points.
    if (sea && r.WaterTemperature[slot] > -90)
        lines << Karte("STR4") + QLatin1Char(' ') + QString::number(Round(r.WaterTemperature[slot])) + QStringLiteral(" °C");
    if (r.Pressure[slot] > 0)
        lines << Karte("STR5") + QLatin1Char(' ') + QString::number(Round(r.Pressure[slot])) + QStringLiteral(" hpa");
    if (sea && r.TotalWaveHeight[slot] >= 1)
        lines << Karte("STR6") + QLatin1Char(' ') + HalfMetreText(r.TotalWaveHeight[slot]) + QStringLiteral(" m");
    return lines;
}

void DrawPorts(QPainter& painter, const PortList& ports, const MapProjection& p, const GeoBox& w,
               const std::array<Colour, 12>& colours)
{
    const QFontMetrics fm(painter.font());
    for (const PortEntry& s : ports) {
        // Strict comparisons on all four edges, so a port on the border is not drawn.
        if (!(s.Latitude > w.south && s.Latitude < w.north && s.Longitude > w.west && s.Longitude < w.east)) continue;
        const int x = p.LonToX(s.Longitude), y = p.LatToY(s.Latitude);
        if (s.InCapitals) {
            // The name box starts at the port's screen position and is sized by the painter's
            // current font; the marker is drawn afterwards, over its corner.
            const QRect box(x, y, fm.horizontalAdvance(s.Name), fm.height());
            painter.fillRect(box, QColor(0xFF, 0xFF, 0xE1)); // tooltip ("info") background
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, s.Name);
        }
        DrawMarker(painter, x, y, 99, colours[6]);
    }
}

} // namespace velmar
