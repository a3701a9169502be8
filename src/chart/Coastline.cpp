/*
 * Draws the chart's base map and chooses the coastline files behind it. A coastline is a pair of
 * files under one base name: a text index (.anz) whose lines give a point count and a latitude and
 * longitude cell, and a block file (.blk) of fixed records stored in index order, so each block
 * starts where the counts of all earlier lines end. ChooseRegionMap sets the region letter,
 * coastline base, region bounds and map window in the program state. DrawBaseMapContent paints
 * white ground, graticule and coastline, and BaseMapCache keeps that picture until it is marked
 * dirty or resized. Both coastline drawers share WalkCoast and differ only in how block bytes are
 * fetched.
 */
#include "chart/Coastline.h"

#include "data/Messages.h"
#include "data/Real48.h"
#include "data/Round.h"
#include "data/TextFiles.h"
#include "data/Translation.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <functional>
#include <vector>

namespace velmar {
namespace {

// Each point record holds three 6-byte Real48 fields, read by WalkCoast at offsets 0, 6 and 12.
constexpr int RecordSize = 18;

// One index line: n is the number of point records in the block; latCell and lonCell are the
// integer cells compared against the truncated window bounds to skip whole blocks.
struct IndexLine {
    int n = 0, latCell = 0, lonCell = 0;
};

// The lines of an index file's text; a line that is not three whole numbers
// ends the reading (strict) or is passed over.
void ParseIndex(const QByteArray& text, std::vector<IndexLine>& lines, bool strict)
{
    // Cleared first so that a reused vector never keeps lines from an earlier parse.
    lines.clear();
    const QList<QByteArray> rows = text.split('\n');
    for (const QByteArray& row : rows) {
        // simplified() collapses runs of blanks, tabs and a trailing carriage return, so "12
        // 54\t8\r" splits into exactly three parts.
        const QList<QByteArray> parts = row.simplified().split(' ');
        // A blank line simplifies to one empty part and is skipped in both modes, so a trailing
        // newline never counts as invalid input.
        if (parts.size() == 1 && parts[0].isEmpty()) continue;
        bool a = false, b = false, c = false;
        IndexLine l;
        // With fewer than three fields the flags stay false and the line counts as invalid; fields
        // after the third are ignored.
        if (parts.size() >= 3) {
            l.n = parts[0].toInt(&a);
            l.latCell = parts[1].toInt(&b);
            l.lonCell = parts[2].toInt(&c);
        }
        if (!(a && b && c)) {
            // Strict mode is what the drawers use; CoastBoxFromIndex parses leniently and only
            // drops bad lines.
            if (strict) throw CoastFileError("Invalid numeric input");
            continue;
        }
        lines.push_back(l);
    }
}

// Reads the index file's lines; false when it cannot be opened.
bool ReadIndex(const QString& path, std::vector<IndexLine>& lines, bool strict)
{
    QFile f(path);
    // Only the open is checked here; in strict mode a bad line still throws from ParseIndex.
    if (!f.open(QIODevice::ReadOnly)) return false;
    ParseIndex(f.readAll(), lines, strict);
    return true;
}

// The warning text: the "Mainform" STR11 message followed by the bare file name in brackets, e.g.
// base ".../seemap" gives "... (seemap)".
QString Str11(const QString& base)
{
    return Text("Mainform", QStringLiteral("STR11")) + QStringLiteral(" (") + QFileInfo(base).fileName() +
           QLatin1Char(')');
}

} // namespace


// A candidate counts as present when its .blk file exists. Where a preferred name is missing the
// other one is returned even if it is missing too; ChooseRegionMap reports that case afterwards.
// The result has no extension: callers append .anz or .blk.
QString ChooseCoastline(EditionKind edition, QChar& regionLetter, const Settings& settings,
                        const QString& programDir, const QString& executableName)
{
    auto exists = [&](const QString& name) { return QFileInfo(programDir + name + QStringLiteral(".blk")).isFile(); };
    QString name;
    if (edition == EditionKind::Ostrevan) {
        const QString karte = settings.Karte.trimmed();
        if (!karte.isEmpty() && exists(karte)) {
            name = karte;
        } else {
            const QString exe = executableName.toLower();
            // The second-to-last character of the lower-cased executable name picks the map, e.g.
            // a name ending in "n1" gives mapnord, one ending in "m2" gives mapmean; names shorter
            // than two characters give seeall.
            const QChar c = exe.size() >= 2 ? exe[exe.size() - 2] : QChar();
            name = c == QLatin1Char('n') ? QStringLiteral("mapnord")
                   : c == QLatin1Char('m') ? QStringLiteral("mapmean")
                                           : QStringLiteral("seeall");
        }
        regionLetter = QLatin1Char('n');
    } else if (regionLetter == QLatin1Char('s')) {
        // settings.Map decides which of the two names is tried first; the other is the fallback.
        name = settings.Map ? (exists(QStringLiteral("mapmed")) ? QStringLiteral("mapmed") : QStringLiteral("seemed"))
                            : (exists(QStringLiteral("seemed")) ? QStringLiteral("seemed") : QStringLiteral("mapmed"));
    } else {
        name = settings.Map ? (exists(QStringLiteral("mapono")) ? QStringLiteral("mapono") : QStringLiteral("seemap"))
                            : (exists(QStringLiteral("seemap")) ? QStringLiteral("seemap") : QStringLiteral("mapono"));
    }
    return programDir + name;
}

bool ReadCoastBox(const QString& base, GeoBox& box, MessageSink& sink)
{
    QFile f(base + QStringLiteral(".anz"));
    if (!f.open(QIODevice::ReadOnly)) {
        sink.Warning(Str11(base));
        return false;
    }
    CoastBoxFromIndex(f.readAll(), box);
    return true;
}

// The box starts from the first line's cells rather than from sentinel values, then widens to the
// smallest and largest cells of all lines.
void CoastBoxFromIndex(const QByteArray& indexText, GeoBox& box)
{
    std::vector<IndexLine> lines;
    ParseIndex(indexText, lines, false);
    // With no readable line the caller's box is left exactly as it was.
    if (lines.empty()) return;
    GeoBox b{double(lines[0].latCell), double(lines[0].latCell), double(lines[0].lonCell), double(lines[0].lonCell)};
    for (const IndexLine& l : lines) {
        b.south = std::min<double>(b.south, l.latCell);
        b.north = std::max<double>(b.north, l.latCell);
        b.west = std::min<double>(b.west, l.lonCell);
        b.east = std::max<double>(b.east, l.lonCell);
    }
    box = b;
}

// The region letter must be settled before ChooseCoastline, which reads it and may overwrite it.
void ChooseRegionMap(ProgramState& s, MessageSink& sink)
{
    // Any region choice forces the cached base map to be rebuilt.
    s.BaseMapDirty = true;
    if (s.RegionLetter.isNull() || s.RegionLetter == QLatin1Char('k')) s.RegionLetter = QLatin1Char('n');
    // A data box whose north edge is above 1 is taken as loaded station data.
    const bool dataValid = s.DataBox.north > 1;
    if (dataValid)
        s.RegionLetter = (s.DataBox.south < 44 || s.PackageNumber > 50) ? QLatin1Char('s') : QLatin1Char('n');
    s.CoastlineBase = ChooseCoastline(s.Edition, s.RegionLetter, s.settings, s.ProgramDir, s.ExecutableName);
    ReadCoastBox(s.CoastlineBase, s.CoastBox, sink);
    // For a "mapono" coastline the west edge is multiplied by 1.5, e.g. -20 becomes -30.
    if (QFileInfo(s.CoastlineBase).fileName().contains(QLatin1String("mapono"))) s.CoastBox.west *= 1.5;
    if (dataValid) {
        // The region bounds are the overlap of the data box and the coastline box.
        s.RegionBounds = {std::min(s.DataBox.north, s.CoastBox.north), std::max(s.DataBox.south, s.CoastBox.south),
                          std::min(s.DataBox.east, s.CoastBox.east), std::max(s.DataBox.west, s.CoastBox.west)};
        // Clearing the remembered letter makes the test below reset the map window to the new
        // bounds.
        if (s.MapWindow.east - s.MapWindow.west > s.DataBox.east - s.DataBox.west) s.RememberedRegionLetter = QChar();
    } else {
        s.RegionBounds = s.CoastBox;
    }
    // The user's map window is kept only when the region letter is unchanged and the window has
    // been set (north plus south not zero); otherwise it restarts from the region bounds.
    if (!(s.RememberedRegionLetter == s.RegionLetter && s.MapWindow.north + s.MapWindow.south != 0))
        s.MapWindow = s.RegionBounds;
    s.RememberedRegionLetter = s.RegionLetter;
    // Reached after the state is updated; a missing block file is reported through the sink's
    // FatalCancel with code 1.
    if (!QFileInfo(s.CoastlineBase + QStringLiteral(".blk")).isFile()) sink.FatalCancel(Str11(s.CoastlineBase), 1);
}

namespace {

// Walks the index lines and draws the blocks in the window; fetch(offset,
// bytes, storage) gives the block's bytes (read into storage where needed),
// nullptr on failure.
using BlockFetch = std::function<const char*(qint64 offset, qint64 bytes, QByteArray& storage)>;
void WalkCoast(QPainter& painter, const std::vector<IndexLine>& lines, qint64 fileSize, const BlockFetch& fetch,
               bool latitudeSorted, const MapProjection& p, const CoastPen& coastPen)
{
    // At or below zero the west bound drops one more cell: a window starting at -5.3 truncates to
    // -5 and then admits cell -6.
    int lonMin = Trunc32(p.lon0);
    if (lonMin <= 0) lonMin -= 1;
    // The +1 admits the cell holding the eastern and northern edges, e.g. lonE 12.4 gives 13.
    const int lonMax = Trunc32(p.lonE + 1);
    const int latMin = Trunc32(p.lat0);
    const int latMax = Trunc32(p.latN + 1);

    QPen pen(ToQColor(coastPen.colour));
    pen.setWidth(std::max(1, coastPen.width));
    painter.setPen(pen);
    // Counts points of every earlier line, skipped ones included, so each block's offset stays
    // right; it advances at the end of each line.
    qint64 record = 0;
    QByteArray buffer;
    QPolygon run;
    // A lone point is drawn as a dot and a longer run as a polyline; clearing the run stops the
    // next segment joining it.
    auto flush = [&] {
        if (run.size() == 1) painter.drawPoint(run[0]);
        else if (run.size() > 1) painter.drawPolyline(run);
        run.clear();
    };
    for (const IndexLine& l : lines) {
        // Checked for every line, even outside the window, so a bad count anywhere ends the
        // drawing.
        if (l.n < 0 || l.n > MaxBlockPoints) throw RangeError();
        if (l.latCell >= latMin && l.lonCell >= lonMin && l.lonCell <= lonMax) {
            // In latitude-sorted files the first in-longitude line north of the window ends the
            // walk; files named with "mean" or "nord" are walked to their end.
            if (l.latCell > latMax && latitudeSorted) break;
            const qint64 offset = record * RecordSize;
            const qint64 bytes = qint64(l.n) * RecordSize;
            // The range is checked before the fetch so neither fetcher reads past the block data.
            if (offset + bytes > fileSize) throw CoastFileError("Read beyond end of file");
            const char* block = fetch(offset, bytes, buffer);
            if (!block) throw CoastFileError("Read beyond end of file");
            const auto* d = reinterpret_cast<const unsigned char*>(block);
            for (int i = 0; i < l.n; ++i, d += RecordSize) {
                const double lon = DecodeReal48(d);
                const double lat = DecodeReal48(d + 6);
                // Strict comparisons: a point on the window edge also lifts the pen.
                if (p.lat0 < lat && lat < p.latN && p.lon0 < lon && lon < p.lonE) {
                    // The screen y comes from the third field through PartsToY; the latitude field
                    // serves only the window test.
                    run.append(QPoint(p.LonToX(lon), p.PartsToY(DecodeReal48(d + 12))));
                } else {
                    flush(); // the block leaves the window: the pen lifts
                }
            }
            // Flushed at each block's end so that separate blocks are never joined by a line.
            flush();
        }
        record += l.n;
    }
    pen.setWidth(1);
    painter.setPen(pen);
}

bool LatitudeSorted(const QString& base)
{
    const QString name = QFileInfo(base).fileName();
    return !name.contains(QLatin1String("mean")) && !name.contains(QLatin1String("nord"));
}

} // namespace

void DrawCoastline(QPainter& painter, const QString& base, const MapProjection& p, const CoastPen& coastPen)
{
    QFile blocks(base + QStringLiteral(".blk"));
    if (!blocks.open(QIODevice::ReadOnly)) throw CoastFileError("File not found");
    std::vector<IndexLine> lines;
    if (!ReadIndex(base + QStringLiteral(".anz"), lines, true)) throw CoastFileError("File not found");
    // Only the blocks in the window are read.
    WalkCoast(
        painter, lines, blocks.size(),
        [&blocks](qint64 offset, qint64 bytes, QByteArray& storage) -> const char* {
            // A failed seek or a short read gives nullptr, which WalkCoast turns into a
            // CoastFileError.
            if (!blocks.seek(offset)) return nullptr;
            storage = blocks.read(bytes);
            return storage.size() == bytes ? storage.constData() : nullptr;
        },
        LatitudeSorted(base), p, coastPen);
}

void DrawCoastlineData(QPainter& painter, const QByteArray& indexText, const QByteArray& blockBytes,
                       bool latitudeSorted, const MapProjection& p, const CoastPen& pen)
{
    std::vector<IndexLine> lines;
    ParseIndex(indexText, lines, true);
    // The caller checked offset + bytes against the size: no copy needed.
    WalkCoast(
        painter, lines, blockBytes.size(),
        [&blockBytes](qint64 offset, qint64, QByteArray&) { return blockBytes.constData() + offset; },
        latitudeSorted, p, pen);
}

namespace {

QString LabelText(double v)
{
    // Rounded half to even and printed two wide with no decimals, so 5 gives " 5°" and 54 gives
    // "54°".
    return QString::asprintf("%2.0f", RoundHalfEven(v)).left(3) + QStringLiteral("°");
}

// Stepping by sixths of a degree gathers rounding error; the small shift lets 53.9999999 count as
// whole, since Frac(54.0000099) is below 0.0001.
bool WholeDegree(double v) { return Frac(v + 0.00001) < 0.0001; }

} // namespace

void DrawGraticule(QPainter& painter, int code, const MapProjection& p)
{
    // The spacing d is in tenths of a degree: code 50 gives crosses every 5 degrees, code 105
    // gives lines every half degree.
    const int d = code <= 100 ? code : code - 100;
    const bool lines = code > 100;
    const int xW = p.LonToX(p.lon0), xE = p.LonToX(p.lonE), yS = p.LatToY(p.lat0), yN = p.LatToY(p.latN);
    // A zero or negative spacing draws nothing, which also keeps the modulo and stepping loops
    // below from dividing by zero or never ending.
    if (d <= 0) return;
    // Labels and crosses exist only on the globe: a window read from a
    // damaged file may reach far beyond it, and must not keep us counting.
    const double west = std::max(p.lon0, -360.0), east = std::min(p.lonE, 360.0);
    const double south = std::max(p.lat0, -90.0), north = std::min(p.latN, 90.0);
    if (!(west <= east && south <= north)) return;
    // The label walk steps by one sixth of a degree and labels only whole degrees.
    const double step = 1.0 / 6.0;
    // Labels stand with their top left corner at the point; one that would
    // lie over a label already written (at the map's corners) is left out.
    const QFontMetrics metrics(painter.font());
    const int ascent = metrics.ascent();
    std::vector<QRect> written;
    const auto label = [&](int x, int y, const QString& text) {
        const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
        // Labels are tested against every box written so far, at both edges.
        for (const QRect& r : written)
            if (r.intersects(box)) return;
        written.push_back(box);
        painter.drawText(QPoint(x, y + ascent), text);
    };

    // Latitude labels, at the western edge, then at the eastern one.
    const double latStart = std::trunc(south - (south > 0 ? 0 : 0.99));
    for (int x : {xW, xE}) {
        double v = latStart;
        while (v < south) v += step;
        while (v <= north + 0.0001) {
            // A whole degree is labelled when its tenths are a multiple of d: with d = 50 at 0, 5,
            // 10, ...; with d = 5 at every whole degree.
            if (Round(v * 10) % d == 0 && WholeDegree(v)) label(x, p.LatToY(v), LabelText(v));
            v += step;
        }
    }
    // Longitude labels, along the northern edge, then the southern one.
    const double lonStart = std::trunc(west - (west >= 0 ? 0 : 0.99));
    for (int y : {yN, yS}) {
        double v = lonStart;
        while (v < west) v += step;
        while (v <= east + 0.0001) {
            // The magnitude is tested so negative longitudes such as -7 still count as whole.
            if (Round(v * 10) % d == 0 && WholeDegree(std::fabs(v))) label(p.LonToX(v), y, LabelText(v));
            v += step;
        }
    }
    // Crosses (and lines) at every grid point.
    long long i = Round(latStart * 10) / d * d;
    while (i < south * 10) i += d;
    const long long jStart = Round(lonStart * 10) / d * d;
    for (; i < north * 10; i += d) {
        const int y = p.LatToY(i / 10.0);
        long long j = jStart;
        while (j < west * 10) j += d;
        for (; j < east * 10; j += d) {
            const int x = p.LonToX(j / 10.0);
            painter.drawLine(x - 3, y, x + 3, y);
            painter.drawLine(x, y - 3, x, y + 3);
            // With line codes each grid point also draws a full-width and full-height line through
            // itself.
            if (lines) {
                painter.drawLine(xW, y, xE, y);
                painter.drawLine(x, yN, x, yS);
            }
        }
    }
}

void DrawBaseMapContent(QPainter& painter, const QRect& area, const MapProjection& p, const BaseMapInput& in)
{
    painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // The labels always use 12-pixel bold Arial, whatever font the painter had.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    DrawGraticule(painter, in.gridCode == 0 ? 5 : in.gridCode, p);
    DrawCoastline(painter, in.coastBase, p, in.pen);
    // The coastline leaves its own pen colour behind, so black is set again for the caller.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
}

void BaseMapCache::Paint(QPainter& painter, const QSize& size, const MapProjection& p, const BaseMapInput& in)
{
    // The picture is drawn into a separate image and moved in only after success; if drawing
    // throws, image_ and dirty_ keep their old values.
    if (dirty_ || image_.size() != size) {
        QImage next(size, QImage::Format_RGB32);
        next.fill(Qt::white);
        {
            QPainter cache(&next);
            DrawBaseMapContent(cache, next.rect(), p, in);
        }
        image_ = std::move(next);
        dirty_ = false;
    }
    painter.drawImage(0, 0, image_);
}

} // namespace velmar
