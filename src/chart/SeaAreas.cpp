/*
 * Holds the logic behind the sea-area overlay. A built-in table of 22 areas gives each area a hint
 * ellipse and a name. The forecast text is parsed line by line into per-area forecast and outlook
 * strings, matched against those names, so the table must be loaded before the text is parsed.
 * Free functions draw the boundary lines, sea routes and marks through a given projection.
 * SeaAreaAt maps a screen point back to an area through the same projection, and SeaAreaHintLines
 * builds the hint text from the table.
 */
#include "chart/SeaAreas.h"

#include "chart/ChartGps.h" // TurnedCorner
#include "data/DateTime.h"
#include "data/Helpers.h"
#include "data/Round.h"
#include "data/TextFiles.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace velmar {

namespace {

// Corner and centre of each area's hint ellipse (hundredths of a degree),
// its code and its name as the forecast text writes it.
const char* const Definitions[SeaAreaCount] = {
    "5035,-350,4975,-260,A6,english channel west",
    "5055,-170,5020,-55,A5,english channel east",
    "5410,0,5350,226,N11,southwestern northsea",
    "5570,-160,5511,-70,N7,tyne",
    "5690,-270,5645,-180,N6,forth",
    "5840,-360,5800,-230,N5,cromarty",
    "6080,20,6000,190,N1,viking",
    "6060,410,6020,465,N2,utsira",
    "5840,-80,5750,118,N4,forties",
    "5770,420,5700,600,N9,fisher",
    "5590,-50,5530,168,N8,dogger",
    "5590,430,5490,590,N10,german bight",
    "5860,830,5820,942,14,skagerrak",
    "5760,1063,5690,1130,13,kattegat",
    "5588,1020,5552,1090,12,belts and sound",
    "5464,1012,5440,1180,11,western baltic",
    "5585,1430,5535,1529,10,southern baltic",
    "5640,1720,5560,1890,9,southeastern baltic",
    "5815,1750,5755,1890,8,central baltic",
    "5970,1920,5915,2043,7,northern baltic",
    "5812,2215,5780,2345,4,gulf of riga",
    "6045,1880,6020,2056,4,sea of aaland",
};

// The three marks drawn with the sea routes (latitude, longitude).
constexpr double Marks[3][2] = {{54.0, 8.096}, {52.546, 3.738}, {53.786, 6.358}};

double Hundredths(const QString& word)
{
    bool ok = false;
    const double v = word.trimmed().toDouble(&ok);
    return (ok ? v : TextToReal(word)) / 100.0;
}

// QPointF here carries latitude in x and longitude in y, so the axes are swapped when projecting.
QPoint Project(const MapProjection& p, const QPointF& latLon) { return {p.LonToX(latLon.y()), p.LatToY(latLon.x())}; }

// The comparisons are strict, so a point lying exactly on the window's edge counts as outside.
bool StrictlyInside(const GeoBox& w, const QPointF& latLon)
{
    return latLon.y() > w.west && latLon.y() < w.east && latLon.x() > w.south && latLon.x() < w.north;
}

} // namespace

void LoadSeaAreaTable(SeaAreaTable& table)
{
    // The reset clears texts, codes and the issue date left from any earlier load.
    table = SeaAreaTable{};
    for (int i = 0; i < SeaAreaCount; ++i) {
        // Each definition has six comma-separated fields; no name contains a comma, so index 5 is
        // the whole name.
        const QStringList w = QString::fromLatin1(Definitions[i]).split(QLatin1Char(','));
        table.CornerLatitude[i] = Hundredths(w[0]);
        table.CornerLongitude[i] = Hundredths(w[1]);
        table.CentreLatitude[i] = Hundredths(w[2]);
        table.CentreLongitude[i] = Hundredths(w[3]);
        table.Code[i] = w[4];
        table.Name[i] = w[5];
    }
}

int ClassifyTextLine(const QString& line, int previousKind)
{
    // A line without a colon continues the text only right after an area or text line: a previous
    // kind of 3 gives 4, a previous kind of 2 gives 6. The tests below run in order, so a line
    // holding both "utc" and "outlook" is a date line.
    if (!line.contains(QLatin1Char(':'))) return previousKind == 3 || previousKind == 4 ? 4 : 6;
    if (line.contains(QLatin1String("utc"))) return 1;
    if (line.contains(QLatin1String("areas")) || line.contains(QLatin1String("situation")) ||
        line.contains(QLatin1String("forecasts")))
        return 2;
    if (line.contains(QLatin1String("outlook"))) return 5;
    return 3;
}

void ParseSeaAreaText(const QStringList& lines, SeaAreaTable& table)
{
    for (int i = 0; i < SeaAreaCount; ++i) {
        table.Forecast[i].clear();
        table.Outlook[i].clear();
    }
    // previous starts at 6, so lines before the first area are discarded; outlook, once set by an
    // outlook heading, stays set for the rest of the text.
    bool outlook = false;
    int area = -1;
    int previous = 6;
    for (const QString& line : lines) {
        int kind = ClassifyTextLine(line, previous);
        switch (kind) {
        case 1: {
            // The fifth word, dd.mm.yyyy. A garbled one is skipped: the
            // texts that follow still belong to their areas.
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // words.value gives an empty string when the line has fewer than five words, which
            // fails the checks below and leaves IssueDate as it was.
            const QString d = words.value(4);
            bool okDay = false, okMonth = false, okYear = false;
            const int day = d.mid(0, 2).toInt(&okDay), month = d.mid(3, 2).toInt(&okMonth),
                      year = d.mid(6, 4).toInt(&okYear);
            if (okDay && okMonth && okYear && d.size() >= 10)
                if (const auto date = TryEncodeDate(year, month, day)) table.IssueDate = *date;
            break;
        }
        case 3:
            area = -1;
            // The first table name contained in the line wins, so table order decides when one
            // name is contained in another.
            for (int i = 0; i < SeaAreaCount && area < 0; ++i)
                if (line.contains(table.Name[i])) area = i;
            if (area < 0) kind = 6; // an area we do not know: its text is skipped
            break;
        case 4:
            // Text lines are appended without a separator; the hint later splits the result at
            // commas.
            if (area >= 0) (outlook ? table.Outlook : table.Forecast)[area] += line;
            break;
        case 5: outlook = true; break;
        default: break;
        }
        // Only kind 6 clears the area here. After a heading or an outlook heading, the next line
        // without a colon becomes kind 6 and clears it then.
        if (kind == 2 || kind == 5 || kind == 6) area = kind == 6 ? -1 : area;
        previous = kind;
    }
}

bool ReadSeaAreaText(const QString& dir, SeaAreaTable& table)
{
    // The file name's letter case is not fixed, so the name is looked up in dir rather than joined
    // to it.
    const QString path = FindFileNoCase(dir, QStringLiteral("lagee.xxn"));
    QStringList lines;
    // Returning before ParseSeaAreaText leaves the table's texts untouched, since only the parse
    // clears them.
    if (path.isEmpty() || !ReadTextLines(path, lines)) return false;
    ParseSeaAreaText(lines, table);
    return true;
}

void DrawSeaAreaLines(QPainter& painter, const MapProjection& p, const GeoBox& window, const SeaOverlays& overlays,
                      int tag)
{
    int first = 0, last = static_cast<int>(overlays.SeaAreaLines.size()) - 1;
    if (tag == 1 || tag == 2) last = std::min(last, 12);
    else if (tag == 3 || tag == 4) first = 13;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(0xFF, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    for (int i = first; i <= last; ++i) {
        QPolygon line;
        for (const QPointF& pt : overlays.SeaAreaLines[static_cast<std::size_t>(i)]) {
            // A point outside the window is drawn on its edge.
            const QPointF clamped(std::clamp(pt.x(), window.south, window.north), std::clamp(pt.y(), window.west, window.east));
            line << Project(p, clamped);
            // At most five points of each line are drawn.
            if (line.size() == 5) break;
        }
        painter.drawPolyline(line);
    }
    painter.restore();
}

int SeaRouteArrowPoint(int route)
{
    switch (route) {
    // The value is an index into the route's points, and the arrow is drawn on the leg ending at
    // that point; routes not listed, such as 4 or 6, get no arrow.
    case 0: case 2: case 3: case 7: case 9: case 14: return 2;
    case 1: case 11: return 3;
    case 5: case 8: case 10: case 12: case 13: return 1;
    case 15: return 4;
    default: return 0;
    }
}

void DrawSeaRoutes(QPainter& painter, const MapProjection& p, const GeoBox& window, const SeaOverlays& overlays)
{
    const QColor fuchsia(0xFF, 0, 0xFF);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(fuchsia, 1));
    painter.setBrush(Qt::NoBrush);
    for (int j = 0; j < static_cast<int>(overlays.SeaRoutes.size()); ++j) {
        const GeoLine& route = overlays.SeaRoutes[static_cast<std::size_t>(j)];
        QPolygon line;
        for (const QPointF& pt : route)
            if (StrictlyInside(window, pt) && line.size() < 15) line << Project(p, pt);
        painter.drawPolyline(line);
        // The arrow sits on the leg that ends at the route's arrow point;
        // both ends are projected as they are, inside the window or not.
        const int a = SeaRouteArrowPoint(j);
        // Requiring a to be above 0 and below route.size() keeps a-1 and a valid indexes; only the
        // leg's end point has to lie inside the window.
        if (a <= 0 || a >= static_cast<int>(route.size()) || !StrictlyInside(window, route[std::size_t(a)])) continue;
        const QPointF& from = route[std::size_t(a - 1)];
        const QPointF& to = route[std::size_t(a)];
        // Each end is passed as longitude, then latitude.
        const double bearing = DistanceAndBearing(from.y(), from.x(), to.y(), to.x()).bearing;
        const QPoint p1 = Project(p, from), p2 = Project(p, to);
        // The three corners are the offsets (-5,-4), (8,0) and (-5,4) around the leg's on-screen
        // midpoint, turned by the bearing.
        const int xm = (p1.x() + p2.x()) / 2, ym = (p1.y() + p2.y()) / 2;
        const QPoint arrow[3] = {TurnedCorner(-5, -4, xm, ym, bearing), TurnedCorner(8, 0, xm, ym, bearing),
                                 TurnedCorner(-5, 4, xm, ym, bearing)};
        painter.setBrush(QBrush(fuchsia, Qt::SolidPattern));
        painter.drawPolygon(arrow, 3);
        painter.setBrush(Qt::NoBrush);
    }
    // Marks are given as latitude then longitude, the same order as the other QPointF coordinates
    // here.
    for (const auto& m : Marks) painter.drawEllipse(Project(p, QPointF(m[0], m[1])), 5, 5);
    painter.restore();
}

std::optional<int> SeaAreaAt(const SeaAreaTable& table, const MapProjection& p, QPoint point, QRect* box)
{
    for (int i = 0; i < SeaAreaCount; ++i) {
        const int x1 = p.LonToX(table.CornerLongitude[i]), y1 = p.LatToY(table.CornerLatitude[i]);
        // The opposite corner is the corner reflected through the centre, x2 = 2*cx - x1; a corner
        // at x 100 and a centre at x 130 give x2 160, a box 60 pixels wide.
        const int x2 = 2 * p.LonToX(table.CentreLongitude[i]) - x1, y2 = 2 * p.LatToY(table.CentreLatitude[i]) - y1;
        const QRect r = QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
        const double rx = (r.right() - r.left()) / 2.0, ry = (r.bottom() - r.top()) / 2.0;
        // A box that collapses to a line or a point at this zoom cannot hold the point and would
        // divide by zero below.
        if (rx <= 0 || ry <= 0) continue;
        const double cx = r.left() + rx, cy = r.top() + ry;
        const double dx = (point.x() - cx) / rx, dy = (point.y() - cy) / ry;
        // Normalised ellipse test: a point on the rim gives exactly 1 and counts as inside. Areas
        // are tried in table order, so where ellipses overlap the earlier area wins.
        if (dx * dx + dy * dy <= 1.0) {
            if (box) *box = r;
            return i;
        }
    }
    return std::nullopt;
}

QStringList SeaAreaHintLines(const SeaAreaTable& table, int area, bool untilNoon)
{
    if (area < 0 || area >= SeaAreaCount) return {};
    // untilNoon takes the outlook text; otherwise the forecast text is used.
    const QString text = untilNoon ? table.Outlook[area] : table.Forecast[area];
    const QStringList words = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    // The until-noon hint is dated one day after the issue date: issue day n gives day n+1 with
    // hour 12, otherwise day n with hour 00.
    const double day = table.IssueDate + (untilNoon ? 1 : 0);
    const DateParts d = DecodeDateTime(day);
    const QString date = QLocale::system().toString(QDate(d.year, d.month, d.day), QLocale::ShortFormat);
    QStringList lines{table.Name[area].toUpper() + QStringLiteral(": til ") + date +
                      (untilNoon ? QStringLiteral(" 12") : QStringLiteral(" 00"))};
    for (const QString& w : words)
        if (w.trimmed().size() >= 2) lines << w.trimmed();
    return lines;
}

} // namespace velmar
