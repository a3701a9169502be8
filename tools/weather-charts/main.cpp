// velmar-charts --out <dir> [--date yyyy-mm-dd] [--seed n]
//
// Draws the pictures of the demo installation from the demo's own weather
// into <dir>/Daten/: the surface analysis and the forecast charts of days 1
// to 3 with isobars, highs, lows and fronts (PNG; day 1 also as a newer PDF),
// the satellite picture akt.jpg and the frames of the satellite film, an ice
// chart and a water temperature chart. The coastline is read from
// <dir>/seeall.blk (tools/lay-out-demo copies it there).
#include "DemoData.h"
#include "DemoWeather.h"

#include "chart/Coastline.h"
#include "chart/Projection.h"
#include "data/Helpers.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace velmar;
using namespace velmar::demo;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Bundles the projection with the picture size, the coastline file base and the geographic bounds
// used by the drawing loops; At turns a position into pixels, with y flipped because the
// projection's y grows north while pixel rows grow down.
struct Map {
    MapProjection p;
    QSize size;
    QString coastBase;
    double south, north, west, east;
    QPointF At(double lat, double lon) const
    {
        return {p.ProjectedX(lon) + p.x0, p.y0 - p.ProjectedY(lat)};
    }
};

// A map `width` pixels wide in the shape of its area.
Map MakeMap(int width, double south, double north, double west, double east, const QString& coastBase)
{
    // Mercator height over width: the meridional parts between the latitude limits divided by the
    // longitude span in minutes, which the factor 60 gives.
    const double ratio = (MeridionalParts(north) - MeridionalParts(south)) / ((east - west) * 60);
    // 20 pixels of the width are left out of the fitted area, matching the width handed to
    // FitWindow below.
    const QSize size(width, static_cast<int>(std::lround((width - 20) * ratio)));
    Map m;
    m.size = size;
    m.coastBase = coastBase;
    m.south = south, m.north = north, m.west = west, m.east = east;
    const double scale = m.p.FitWindow(size.height(), size.width() - 20, north, south, east, west, size.height(), 0);
    m.p.SetupProjection(west, east, south, north, scale, (north - south) * 0.5);
    return m;
}

// White sea, pale land from the demo's land/sea mask, the coastline over it.
void DrawGround(QPainter& painter, const Map& m, QColor sea, QColor land, QColor coast)
{
    painter.fillRect(QRect(QPoint(0, 0), m.size), sea);
    const SeaMask& mask = SeaMask::Get();
    const double step = SeaMask::Step;
    painter.setPen(Qt::NoPen);
    painter.setBrush(land);
    // Each mask cell is tested at its centre; the rectangle runs from its north-west to its
    // south-east corner and grows half a pixel on every side so neighbouring cells overlap without
    // hairline gaps.
    for (double lat = m.south; lat < m.north; lat += step)
        for (double lon = m.west; lon < m.east; lon += step)
            if (SeaMask::Inside(lat + step / 2, lon + step / 2) && !mask.IsSea(lat + step / 2, lon + step / 2))
                painter.drawRect(QRectF(m.At(lat + step, lon), m.At(lat, lon + step)).normalized().adjusted(-0.5, -0.5, 0.5, 0.5));
    try {
        CoastPen pen;
        // The colour is packed with red in the lowest byte, then green, then blue.
        pen.colour = static_cast<Colour>(coast.red() | coast.green() << 8 | coast.blue() << 16);
        pen.width = 1;
        DrawCoastline(painter, m.coastBase, m.p, pen);
    } catch (...) {
        // Without the coastline files the land shading alone shows the coasts.
    }
}

void DrawGraticule(QPainter& painter, const Map& m)
{
    painter.setPen(QPen(QColor(160, 160, 160), 0.6, Qt::DotLine));
    // Meridians at -10, 0, 10, 20 and 30 degrees and parallels at 30, 40, 50 and 60 degrees; in
    // this projection both are straight lines.
    for (int lon = -10; lon <= 35; lon += 10) painter.drawLine(m.At(m.south, lon), m.At(m.north, lon));
    for (int lat = 30; lat <= 65; lat += 10) painter.drawLine(m.At(lat, m.west), m.At(lat, m.east));
}

struct Extremum {
    bool low;
    double lat, lon, pressure;
};

// Samples the field every 0.5 degrees (73 rows by 105 columns for the Europe map) and marks points
// that are the lowest or highest within 6 steps, 3 degrees, in every direction.
std::vector<Extremum> Extrema(const std::function<double(double, double)>& field, const Map& m)
{
    const double step = 0.5;
    const int rows = static_cast<int>((m.north - m.south) / step) + 1;
    const int cols = static_cast<int>((m.east - m.west) / step) + 1;
    std::vector<double> v(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) v[static_cast<std::size_t>(r * cols + c)] = field(m.south + r * step, m.west + c * step);
    std::vector<Extremum> out;
    const int reach = 6;
    // The two outer rows and columns are never candidates; neighbours beyond the grid are skipped,
    // so points near the edge are compared with fewer values.
    for (int r = 2; r < rows - 2; ++r)
        for (int c = 2; c < cols - 2; ++c) {
            const double x = v[static_cast<std::size_t>(r * cols + c)];
            bool isMin = true, isMax = true;
            double ring = 0;
            int n = 0;
            for (int dr = -reach; dr <= reach; ++dr)
                for (int dc = -reach; dc <= reach; ++dc) {
                    const int rr = r + dr, cc = c + dc;
                    if ((!dr && !dc) || rr < 0 || cc < 0 || rr >= rows || cc >= cols) continue;
                    const double y = v[static_cast<std::size_t>(rr * cols + cc)];
                    isMin = isMin && x <= y;
                    isMax = isMax && x >= y;
                    ring += y, ++n;
                }
            ring /= std::max(1, n);
            // Beyond being extreme, a point must lie more than 1.5 hPa from the mean of its
            // neighbourhood, so flat areas get no marks; with a mean of 1004 a minimum of 1003 is
            // dropped, one of 1002 kept.
            if (isMin && ring - x > 1.5) out.push_back({true, m.south + r * step, m.west + c * step, x});
            if (isMax && x - ring > 1.5) out.push_back({false, m.south + r * step, m.west + c * step, x});
        }
    return out;
}

// Isobars every 4 hPa by marching squares, labelled now and then.
void DrawIsobars(QPainter& painter, const Map& m, const std::function<double(double, double)>& field)
{
    // The field is sampled every 0.25 degrees while the lowest and highest values are tracked to
    // bound the isobar levels.
    const double step = 0.25;
    const int rows = static_cast<int>((m.north - m.south) / step) + 1;
    const int cols = static_cast<int>((m.east - m.west) / step) + 1;
    std::vector<double> v(static_cast<std::size_t>(rows * cols));
    double lo = 1e9, hi = -1e9;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double x = field(m.south + r * step, m.west + c * step);
            v[static_cast<std::size_t>(r * cols + c)] = x;
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
    auto at = [&](int r, int c) { return v[static_cast<std::size_t>(r * cols + c)]; };
    auto point = [&](double r, double c) { return m.At(m.south + r * step, m.west + c * step); };
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    painter.setFont(font);
    // Starts at the first multiple of 4 at or above the lowest value: 987.3 hPa gives 988.
    for (int level = static_cast<int>(std::ceil(lo / 4)) * 4; level <= hi; level += 4) {
        // Every 20 hPa (1000, 1020) and 1012 are drawn heavier.
        const bool bold = level % 20 == 0 || level == 1012;
        painter.setPen(QPen(QColor(20, 20, 20), bold ? 1.8 : 1.0));
        int segments = 0;
        std::vector<QPointF> labels;
        for (int r = 0; r + 1 < rows; ++r)
            for (int c = 0; c + 1 < cols; ++c) {
                // The cell's corners: a at (r,c), b to its east, d to its north, e diagonally
                // across.
                const double a = at(r, c), b = at(r, c + 1), d = at(r + 1, c), e = at(r + 1, c + 1);
                QPointF cross[4];
                int n = 0;
                // An edge is crossed only when its ends lie on opposite sides of the level; the
                // crossing is interpolated linearly, so 1010 and 1014 at level 1012 give t = 0.5.
                // The test also keeps q - p from being zero.
                auto edge = [&](double p, double q, double r0, double c0, double r1, double c1) {
                    if ((p < level) == (q < level)) return;
                    const double t = (level - p) / (q - p);
                    cross[n++] = point(r0 + (r1 - r0) * t, c0 + (c1 - c0) * t);
                };
                edge(a, b, r, c, r, c + 1);
                edge(b, e, r, c + 1, r + 1, c + 1);
                edge(e, d, r + 1, c + 1, r + 1, c);
                edge(d, a, r + 1, c, r, c);
                // Crossings are joined in pairs in the order the edges were visited: two give one
                // segment, four give two.
                for (int i = 0; i + 1 < n; i += 2) {
                    painter.drawLine(cross[i], cross[i + 1]);
                    // One label on the 70th of every 140 segments of a level (the 70th, 210th,
                    // 350th ...).
                    if (++segments % 140 == 70) labels.push_back(cross[i]);
                }
            }
        for (const QPointF& l : labels) {
            const QString text = QString::number(level);
            // A white 26 by 14 box behind the number keeps it readable over the line.
            const QRectF box(l.x() - 13, l.y() - 7, 26, 14);
            painter.fillRect(box, Qt::white);
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

// Fronts of a low: a warm front to the south-east, a cold front to the
// south-west, drawn with their symbols.
void DrawFronts(QPainter& painter, const Map& m, const LowCentre& low, double hours)
{
    // 21 points from the low's centre along a bearing that turns by bend degrees over the length,
    // on a flat approximation of 111.2 km per degree of latitude and longitude scaled by the
    // cosine of the centre's latitude; 111.2 km due north is one degree.
    auto along = [&](double bearing, double km, double bend) {
        std::vector<QPointF> pts;
        for (int i = 0; i <= 20; ++i) {
            const double s = km * i / 20;
            const double b = (bearing + bend * i / 20) * Pi / 180;
            const double lat = low.lat + s * std::cos(b) / 111.2;
            const double lon = low.lon + s * std::sin(b) / (111.2 * std::cos(low.lat * Pi / 180));
            pts.push_back(m.At(lat, lon));
        }
        return pts;
    };
    // Deeper lows get longer fronts: depth 10 gives 0.5, 30 hPa would give 1.5 but is capped at
    // 1.3.
    const double scale = std::clamp(low.depth / 20.0, 0.5, 1.3);
    auto front = [&](const std::vector<QPointF>& pts, QColor colour, bool warm) {
        painter.setPen(QPen(colour, 2.4));
        painter.setBrush(colour);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) painter.drawLine(pts[i], pts[i + 1]);
        // A symbol sits on every third segment from the third on; with 21 points that is six
        // symbols per front.
        for (std::size_t i = 2; i + 1 < pts.size(); i += 3) {
            const QPointF a = pts[i], b = pts[i + 1];
            const QPointF d = b - a;
            const double len = std::hypot(d.x(), d.y());
            // Segments shorter than a pixel give no usable direction and get no symbol.
            if (len < 1) continue;
            // nrm is the direction turned to its left as seen on the map, so travelling east it
            // points up; triangles and half-discs both sit on that side.
            const QPointF u = d / len, nrm(u.y(), -u.x());
            const QPointF mid = (a + b) / 2;
            if (warm) {
                // Screen y grows down, so y is negated to get Qt's counter-clockwise angle; Qt
                // counts pie angles in sixteenths of a degree.
                const double angle = std::atan2(-u.y(), u.x()) * 180 / Pi;
                painter.drawPie(QRectF(mid.x() - 6, mid.y() - 6, 12, 12), static_cast<int>(angle * 16), 180 * 16);
            } else {
                painter.drawPolygon(QPolygonF({mid - u * 6, mid + u * 6, mid + nrm * 9}));
            }
        }
    };
    // Warm front towards bearing 115 for 650 km times the scale, cold front towards 205 for 1000
    // km, each bending 25 degrees along its length.
    front(along(115, 650 * scale, 25), QColor(220, 30, 30), true);
    front(along(205, 1000 * scale, 25), QColor(30, 60, 220), false);
    (void)hours;
}

// Draws in layers, each over the last: ground, graticule, isobars, fronts, then the H and T marks
// with their pressure and finally the title box.
void DrawPressureChart(QPainter& painter, const Map& m, const Scenario& s, double hours, const QString& title)
{
    DrawGround(painter, m, Qt::white, QColor(238, 232, 214), QColor(120, 120, 120));
    DrawGraticule(painter, m);
    auto field = [&](double lat, double lon) { return SeaLevelPressure(s, lat, lon, hours); };
    DrawIsobars(painter, m, field);
    // Fronts come from the scenario's weather lows, and only those whose centre lies inside the
    // map; the H and T marks come separately from the extrema of the sampled field.
    for (const LowCentre& low : LowCentres(s, hours))
        if (low.lat > m.south && low.lat < m.north && low.lon > m.west && low.lon < m.east) DrawFronts(painter, m, low, hours);
    QFont big(QStringLiteral("Arial"));
    big.setPixelSize(30);
    big.setBold(true);
    QFont small(QStringLiteral("Arial"));
    small.setPixelSize(12);
    small.setBold(true);
    for (const Extremum& e : Extrema(field, m)) {
        const QPointF at = m.At(e.lat, e.lon);
        painter.setFont(big);
        painter.setPen(e.low ? QColor(200, 0, 0) : QColor(0, 0, 180));
        painter.drawText(QRectF(at.x() - 20, at.y() - 20, 40, 34), Qt::AlignCenter, e.low ? QStringLiteral("T") : QStringLiteral("H"));
        painter.setFont(small);
        painter.drawText(QRectF(at.x() - 30, at.y() + 12, 60, 16), Qt::AlignCenter, QString::number(std::lround(e.pressure)));
    }
    // Title block.
    QFont head(QStringLiteral("Arial"));
    head.setPixelSize(16);
    head.setBold(true);
    painter.setFont(head);
    const QRectF box(10, 10, 470, 52);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.drawText(box.adjusted(10, 4, -10, -4), Qt::AlignLeft | Qt::AlignVCenter, title);
}

// A cloud field from the weather: total cover, thicker in rain, with texture.
QImage SatellitePicture(const Scenario& s, const Map& m, double hours, std::uint64_t seed)
{
    QImage image(m.size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawGround(painter, m, QColor(16, 26, 48), QColor(74, 78, 58), QColor(90, 100, 90));
    }
    const double step = 0.5;
    // One row and column more than the area needs, so the bilinear lookup's r + 1 and c + 1 stay
    // inside the grid at the north and east edges.
    const int rows = static_cast<int>((m.north - m.south) / step) + 2;
    const int cols = static_cast<int>((m.east - m.west) / step) + 2;
    std::vector<double> cloud(static_cast<std::size_t>(rows * cols));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Weather w = WeatherAt(s, {m.south + r * step, m.west + c * step, Exposure::Open}, hours, 3);
            double v = w.totalCloud / 8.0;
            // Cover in eighths becomes 0 to 1, and weather codes from 60 up add 0.2, capped at 1:
            // 6 eighths with code 61 give 0.95.
            if (w.weatherCode >= 60) v = std::min(1.0, v + 0.2);
            cloud[static_cast<std::size_t>(r * cols + c)] = v;
        }
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double lat = m.p.YToLat(y);
        for (int x = 0; x < image.width(); ++x) {
            const double lon = m.p.XToLon(x);
            const double fr = (lat - m.south) / step, fc = (lon - m.west) / step;
            // Indices are clamped to rows - 2 and cols - 2 and the fractions to 0..1, so pixels
            // outside the sampled area repeat the edge values.
            const int r = std::clamp(static_cast<int>(fr), 0, rows - 2), c = std::clamp(static_cast<int>(fc), 0, cols - 2);
            const double tr = std::clamp(fr - r, 0.0, 1.0), tc = std::clamp(fc - c, 0.0, 1.0);
            auto at = [&](int rr, int cc) { return cloud[static_cast<std::size_t>(rr * cols + cc)]; };
            double v = (at(r, c) * (1 - tc) + at(r, c + 1) * tc) * (1 - tr) + (at(r + 1, c) * (1 - tc) + at(r + 1, c + 1) * tc) * tr;
            // Texture: a few octaves of value noise so fields look like clouds.
            double noise = 0, amp = 0.5;
            // Cells of 48, 24, 12 and 6 pixels with weights 0.5, 0.25, 0.125 and 0.0625; each
            // octave has its own seed and its pattern shifts by 0.35 cells per hour, so frames of
            // a film drift eastwards.
            for (int o = 0; o < 4; ++o, amp /= 2) {
                const int cell = 48 >> o;
                const double gx = double(x) / cell + hours * 0.35, gy = double(y) / cell;
                const auto ix = static_cast<std::int64_t>(std::floor(gx)), iy = static_cast<std::int64_t>(std::floor(gy));
                const double fx = gx - ix, fy = gy - iy;
                // The smoothstep weights make the noise run smoothly across cell borders.
                const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
                auto corner = [&](std::int64_t a, std::int64_t b) { return Unit(seed + o, a, b); };
                const double top = corner(ix, iy) * (1 - sx) + corner(ix + 1, iy) * sx;
                const double bottom = corner(ix, iy + 1) * (1 - sx) + corner(ix + 1, iy + 1) * sx;
                noise += amp * (top * (1 - sy) + bottom * sy - 0.5);
            }
            // Stretches the cover around 0.25: 0.25 becomes 0 and 0.875 becomes 1 before the noise
            // is added and the result clamped.
            v = std::clamp((v - 0.25) * 1.6 + noise * 0.6, 0.0, 1.0);
            const QColor base = QColor::fromRgb(line[x]);
            // Clouds are greys from 215 to 255 blended over the ground by v: at v = 0.5 the pixel
            // is half ground, half grey 235.
            const int g = static_cast<int>(215 + 40 * v);
            line[x] = qRgb(static_cast<int>(base.red() * (1 - v) + g * v), static_cast<int>(base.green() * (1 - v) + g * v),
                           static_cast<int>(base.blue() * (1 - v) + g * v));
        }
    }
    return image;
}

// Prints the optional reason and the usage line and returns 2.
int Usage(const char* why)
{
    if (why) std::fprintf(stderr, "velmar-charts: %s\n", why);
    std::fprintf(stderr, "usage: velmar-charts --out <dir> [--date yyyy-mm-dd] [--seed n]\n");
    return 2;
}

bool SetTime(const QString& path, const QDateTime& t)
{
    QFile f(path);
    // The file is opened because setting its time needs an open file; the time is given in local
    // time, and a failure only shows in the result.
    return f.open(QIODevice::ReadWrite) && f.setFileTime(t.toLocalTime(), QFileDevice::FileModificationTime);
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set only when the environment names none, so another platform can
    // still be chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString out;
    QDate date = QDateTime::currentDateTimeUtc().date();
    bool dateGiven = false;
    std::uint64_t seed = DefaultSeed;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--out") && hasValue) out = args[++i];
        else if (a == QLatin1String("--date") && hasValue) {
            date = QDate::fromString(args[++i], QStringLiteral("yyyy-MM-dd"));
            // Only the date's validity is checked here.
            if (!date.isValid()) return Usage("bad date");
            dateGiven = true;
        } else if (a == QLatin1String("--seed") && hasValue) {
            bool ok = false;
            seed = args[++i].toULongLong(&ok);
            if (!ok) return Usage("bad seed");
        } else return Usage(("unknown argument " + a.toStdString()).c_str());
    }
    if (out.isEmpty()) return Usage("--out is missing");
    const QString dir = QDir(out).absolutePath() + QLatin1Char('/');
    const QString data = dir + QStringLiteral("Daten/");
    QDir().mkpath(data);
    // The scenario is deterministic for the date and the seed, so the charts show the weather of
    // data written with the same date and seed.
    const Scenario s = MakeScenario(date.year(), date.month(), date.day(), seed);
    const QDateTime base(date, QTime(0, 0), Qt::UTC);
    DemoOptions o;
    o.year = date.year(), o.month = date.month(), o.day = date.day(), o.dateGiven = dateGiven;
    // Days with a fraction from the epoch to now, which ObservationHour needs; its result is used
    // below as hours after 00 UTC, unreduced.
    o.nowUtc = QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC).msecsTo(QDateTime::currentDateTimeUtc()) / 86400000.0;
    const int obsHour = ObservationHour(o);
    const QString coast = dir + QStringLiteral("seeall");
    int written = 0;
    bool ok = true;
    // A failed save is reported and sets ok but does not stop the run; every picture is counted,
    // written or not.
    auto save = [&](const QImage& image, const QString& name, const char* format, int quality = -1) {
        if (!image.save(data + name, format, quality)) {
            std::fprintf(stderr, "velmar-charts: cannot write %s\n", qPrintable(data + name));
            ok = false;
        }
        ++written;
    };

    // Surface analysis and forecasts.
    const Map europe = MakeMap(1000, 30, 66, -15, 37, coast);
    struct Chart {
        const char* name;
        // Lead times of 0, 24, 48 and 72 hours after 00 UTC of the date.
        int hours;
    } charts[] = {{"nk00.png", 0}, {"nk04.png", 24}, {"nk08.png", 48}, {"nk12.png", 72}};
    // Charts come in a fine resolution: taller than most screens, read at natural size.
    constexpr double ChartScale = 1.4;
    for (const Chart& c : charts) {
        // The image is 1.4 times the map size and the painter is scaled the same way, so all
        // drawing stays in map coordinates.
        QImage image(europe.size * ChartScale, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(ChartScale, ChartScale);
        const QDateTime t = base.addSecs(3600LL * c.hours);
        const QString title = c.hours == 0
                                  ? QStringLiteral("HVN Bodenanalyse %1 UTC").arg(t.toString(QStringLiteral("dd.MM.yyyy hh")))
                                  : QStringLiteral("HVN Bodenvorhersage +%1 h, gültig %2 UTC")
                                        .arg(c.hours)
                                        .arg(t.toString(QStringLiteral("dd.MM.yyyy hh")));
        DrawPressureChart(painter, europe, s, c.hours, title);
        painter.end();
        save(image, QString::fromLatin1(c.name), "PNG");
        // All four PNG charts get the base time plus 3 hours as their file time.
        SetTime(data + QString::fromLatin1(c.name), base.addSecs(3 * 3600));
    }
    // Day 1 also as a PDF, delivered later: the newer file of its group.
    {
        const QString path = data + QStringLiteral("nk05.pdf");
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Portrait);
        writer.setResolution(150);
        writer.setTitle(QStringLiteral("HVN Bodenvorhersage +24 h"));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        // The smaller of the two ratios fits the whole map onto the page without distorting it.
        const double scale = std::min(writer.width() / double(europe.size.width()), writer.height() / double(europe.size.height()));
        painter.scale(scale, scale);
        const QDateTime t = base.addSecs(24 * 3600);
        DrawPressureChart(painter, europe, s, 24,
                          QStringLiteral("HVN Bodenvorhersage +24 h, gültig %1 UTC (PDF)")
                              .arg(t.toString(QStringLiteral("dd.MM.yyyy hh"))));
        painter.end();
        // Base plus 4 hours, one hour after the PNG charts, makes the PDF the newer file.
        SetTime(path, base.addSecs(4 * 3600));
        // Counted by hand because the PDF does not go through save; its writing is not checked.
        ++written;
    }
    // The satellite picture and the film.
    const Map sat = MakeMap(900, 30, 66, -15, 37, coast);
    // The current picture shows the observation hour.
    save(SatellitePicture(s, sat, obsHour, seed), QStringLiteral("akt.jpg"), "JPG", 85);
    // Removes film frames of earlier runs: eight-character names whose first part reads as a
    // positive number or starts with 0, which also covers all-zero names; akt.jpg does not match
    // the eight-character pattern.
    for (const QString& old : QDir(data).entryList({QStringLiteral("????????.jpg")}, QDir::Files))
        if (old.left(8).toLongLong() > 0 || old.startsWith(QLatin1Char('0'))) QFile::remove(data + old);
    const Map filmMap = MakeMap(640, 40, 66, -15, 32, coast);
    // Eight frames three hours apart, from 21 hours before the observation hour up to it; a
    // negative hour lands on the previous day.
    for (int back = 21; back >= 0; back -= 3) {
        const int hours = obsHour - back;
        const QDateTime t = base.addSecs(3600LL * hours);
        QImage frame = SatellitePicture(s, filmMap, hours, seed);
        QPainter painter(&frame);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(14);
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(Qt::yellow);
        painter.drawText(12, 24, t.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QStringLiteral(" UTC"));
        painter.end();
        // Month, day, hour and minute give an eight-digit name, the form the clean-up above
        // removes on the next run.
        const QString name = t.toString(QStringLiteral("MMddhhmm")) + QStringLiteral(".jpg");
        save(frame, name, "JPG", 80);
        // Each frame's file time is the time it shows.
        SetTime(data + name, t);
    }
    // Ice chart of the Baltic: ice where the winter is cold enough.
    {
        const Map baltic = MakeMap(700, 53, 66, 9, 31, coast);
        QImage image(baltic.size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawGround(painter, baltic, Qt::white, QColor(238, 232, 214), QColor(100, 100, 100));
        const SeaMask& mask = SeaMask::Get();
        painter.setPen(Qt::NoPen);
        for (double lat = 53; lat < 66; lat += 0.25)
            for (double lon = 9; lon < 31; lon += 0.25) {
                if (!mask.IsSea(lat + 0.125, lon + 0.125)) continue;
                // Colder north and east; the winter decides how far south the ice reaches.
                const double cold = (lat - 58) / 6 + (lon - 20) / 25 + s.winter * 1.2 - 0.6;
                if (cold < 0.2) continue;
                const QColor ice = cold > 0.9 ? QColor(120, 160, 230) : cold > 0.5 ? QColor(170, 200, 240) : QColor(215, 230, 250);
                painter.setBrush(ice);
                painter.drawRect(QRectF(baltic.At(lat + 0.25, lon), baltic.At(lat, lon + 0.25)).normalized());
            }
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(18);
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(10, 10, 600, 30), Qt::AlignLeft,
                         QStringLiteral("HVN Eiskarte Ostsee %1").arg(base.toString(QStringLiteral("dd.MM.yyyy"))));
        painter.end();
        save(image, QStringLiteral("Eiskarte.png"), "PNG");
    }
    // Water temperature of the North Sea and the Baltic.
    {
        const Map north = MakeMap(1000, 50, 66, -5, 31, coast);
        QImage image(north.size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawGround(painter, north, Qt::white, QColor(238, 232, 214), QColor(100, 100, 100));
        const SeaMask& mask = SeaMask::Get();
        painter.setPen(Qt::NoPen);
        for (double lat = 50; lat < 66; lat += 0.25)
            for (double lon = -5; lon < 31; lon += 0.25) {
                if (!mask.IsSea(lat + 0.125, lon + 0.125)) continue;
                // Water temperature at 12 UTC of the date, taken at each cell's centre.
                const double t = WeatherAt(s, {lat + 0.125, lon + 0.125, Exposure::Open}, 12, 3).waterTemperature;
                // Maps -2 to 20 degrees onto hue 0.66 (blue) down to 0 (red): 9 degrees gives k =
                // 0.5, hue 0.33, green.
                const double k = std::clamp((t + 2) / 22.0, 0.0, 1.0);
                painter.setBrush(QColor::fromHsvF(0.66 * (1 - k), 0.55, 0.95));
                painter.drawRect(QRectF(north.At(lat + 0.25, lon), north.At(lat, lon + 0.25)).normalized().adjusted(-0.3, -0.3, 0.3, 0.3));
            }
        try {
            // The coloured cells cover the coastline DrawGround drew, so it is drawn again on top;
            // missing coastline files are ignored as before.
            DrawCoastline(painter, coast, north.p, CoastPen{0x404040, 1});
        } catch (...) {
        }
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(18);
        f.setBold(true);
        painter.setFont(f);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(10, 10, 900, 30), Qt::AlignLeft,
                         QStringLiteral("HVN Wassertemperatur %1 12 UTC").arg(base.toString(QStringLiteral("dd.MM.yyyy"))));
        painter.end();
        save(image, QStringLiteral("nk_Wassertemperatur.png"), "PNG");
    }
    std::printf("velmar-charts: %d pictures for %s\n", written, qPrintable(date.toString(Qt::ISODate)));
    // Status 1 when any picture could not be saved.
    return ok ? 0 : 1;
}
