#include "coastconv/CoastConvert.h"

#include "chart/Projection.h"
#include "data/Real48.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <numbers>
#include <system_error>

namespace velmar::coast {

namespace {

constexpr double kPi = std::numbers::pi;

// Two crossings of the same edge closer than this (in the edge parameter)
// are one point: the edge passes through a cell corner.
constexpr double kSameCrossing = 1e-12;

double MercatorY(double lat) { return std::log(std::tan(lat * kPi / 360.0 + kPi / 4.0)); }
double LatitudeOfY(double y) { return (2.0 * std::atan(std::exp(y)) - kPi / 2.0) * 180.0 / kPi; }

int Cell(double degrees) { return static_cast<int>(std::floor(degrees)); }

// GMT prints some bin edges a few ulps off the whole degree (Greenwich as
// 8.9e-16); such a point belongs on the degree line, or it leaves a piece of
// no length in the next cell.
double SnapToWholeDegree(double v)
{
    const double whole = std::round(v);
    return std::fabs(v - whole) < 1e-9 ? whole + 0.0 : v; // + 0.0: no negative zero
}

// GMT closes shoreline polygons it clips at the region's edge with a line
// along that edge; such a line is no coast.
bool RunsAlongRegionEdge(const GeoPoint& a, const GeoPoint& b, const Region& region)
{
    return (a.lon == b.lon && (a.lon == region.west || a.lon == region.east)) ||
           (a.lat == b.lat && (a.lat == region.south || a.lat == region.north));
}

bool InCell(const GeoPoint& p, int latCell, int lonCell)
{
    return p.lat >= latCell && p.lat <= latCell + 1 && p.lon >= lonCell && p.lon <= lonCell + 1;
}

struct Crossing {
    double t = 0;
    bool onMeridian = false; // lies on a whole degree of longitude
    bool onParallel = false; // lies on a whole degree of latitude
    double lon = 0;
    double lat = 0;
};

// The points where the edge a-b crosses whole degrees of longitude or latitude,
// strictly between a and b, in order from a. Positions along the edge are
// linear in longitude and in Mercator y.
std::vector<GeoPoint> CutPoints(const GeoPoint& a, const GeoPoint& b)
{
    const double ya = MercatorY(a.lat), yb = MercatorY(b.lat);
    const double lonLo = std::min(a.lon, b.lon), lonHi = std::max(a.lon, b.lon);
    const double latLo = std::min(a.lat, b.lat), latHi = std::max(a.lat, b.lat);

    std::vector<Crossing> crossings;
    for (double lon = std::floor(lonLo) + 1; lon < lonHi; lon += 1)
        crossings.push_back({(lon - a.lon) / (b.lon - a.lon), true, false, lon, 0});
    for (double lat = std::floor(latLo) + 1; lat < latHi; lat += 1)
        crossings.push_back({(MercatorY(lat) - ya) / (yb - ya), false, true, 0, lat});
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const Crossing& x, const Crossing& y) { return x.t < y.t; });

    std::vector<Crossing> merged;
    for (const Crossing& c : crossings) {
        if (!merged.empty() && c.t - merged.back().t < kSameCrossing) {
            Crossing& m = merged.back();
            if (c.onMeridian) { m.onMeridian = true; m.lon = c.lon; }
            if (c.onParallel) { m.onParallel = true; m.lat = c.lat; }
        } else {
            merged.push_back(c);
        }
    }

    std::vector<GeoPoint> points;
    points.reserve(merged.size());
    for (const Crossing& c : merged) {
        GeoPoint p;
        p.lon = c.onMeridian ? c.lon : std::clamp(a.lon + c.t * (b.lon - a.lon), lonLo, lonHi);
        if (c.onParallel)
            p.lat = c.lat;
        else if (a.lat == b.lat)
            p.lat = a.lat;
        else
            p.lat = std::clamp(LatitudeOfY(ya + c.t * (yb - ya)), latLo, latHi);
        points.push_back(p);
    }
    return points;
}

// Cuts one polyline into pieces that each lie inside one cell.
void CutIntoCells(const Polyline& line, const std::optional<Region>& clip, std::vector<CoastBlock>& pieces)
{
    CoastBlock piece;
    const auto finish = [&] {
        if (piece.points.size() >= 2) {
            // Rounding in the interpolation must not push a point out of its cell.
            for (GeoPoint& p : piece.points) {
                p.lon = std::clamp(p.lon, double(piece.lonCell), double(piece.lonCell + 1));
                p.lat = std::clamp(p.lat, double(piece.latCell), double(piece.latCell + 1));
            }
            pieces.push_back(std::move(piece));
        }
        piece = CoastBlock();
    };

    std::vector<GeoPoint> path;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const GeoPoint a{SnapToWholeDegree(line[i - 1].lon), SnapToWholeDegree(line[i - 1].lat)};
        const GeoPoint b{SnapToWholeDegree(line[i].lon), SnapToWholeDegree(line[i].lat)};
        if (a == b) continue;
        path.clear();
        path.push_back(a);
        const std::vector<GeoPoint> cuts = CutPoints(a, b);
        path.insert(path.end(), cuts.begin(), cuts.end());
        path.push_back(b);

        for (std::size_t k = 1; k < path.size(); ++k) {
            const GeoPoint& p = path[k - 1];
            const GeoPoint& q = path[k];
            if (p == q) continue;
            if (clip && RunsAlongRegionEdge(p, q, *clip)) {
                finish();
                continue;
            }
            // Between two consecutive cut points the edge stays inside one
            // cell. It continues the current piece when it lies in that
            // piece's cell (also when it runs along the cell's edge);
            // otherwise its midpoint names the cell of a new piece.
            const bool continues = !piece.points.empty() && InCell(p, piece.latCell, piece.lonCell) &&
                                   InCell(q, piece.latCell, piece.lonCell);
            if (!continues) {
                finish();
                piece.latCell = Cell((p.lat + q.lat) / 2);
                piece.lonCell = Cell((p.lon + q.lon) / 2);
                piece.points.push_back(p);
            }
            piece.points.push_back(q);
        }
    }
    finish();
}

// Appends the piece as blocks of at most kMaxBlockPoints points; each block
// after the first starts with the last point of the one before.
void SplitIntoBlocks(CoastBlock&& piece, std::vector<CoastBlock>& blocks)
{
    const std::size_t n = piece.points.size();
    if (n <= std::size_t(kMaxBlockPoints)) {
        blocks.push_back(std::move(piece));
        return;
    }
    for (std::size_t start = 0; start + 1 < n;) {
        const std::size_t end = std::min(start + kMaxBlockPoints - 1, n - 1);
        CoastBlock block;
        block.latCell = piece.latCell;
        block.lonCell = piece.lonCell;
        block.points.assign(piece.points.begin() + start, piece.points.begin() + end + 1);
        blocks.push_back(std::move(block));
        start = end;
    }
}

const char* SkipBlanks(const char* p, const char* end)
{
    while (p != end && (*p == ' ' || *p == '\t')) ++p;
    return p;
}

bool ParseNumber(const char*& p, const char* end, double& value)
{
    p = SkipBlanks(p, end);
    if (p != end && *p == '+') ++p;
    const auto [next, ec] = std::from_chars(p, end, value);
    if (ec != std::errc() || !std::isfinite(value)) return false;
    p = next;
    return p == end || *p == ' ' || *p == '\t';
}

} // namespace

bool ReadGmtSegments(std::istream& in, std::vector<Polyline>& segments, std::string& error)
{
    segments.clear();
    Polyline current;
    const auto finish = [&] {
        if (current.size() >= 2) segments.push_back(std::move(current));
        current.clear();
    };
    std::string line;
    for (long lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const char* p = SkipBlanks(line.data(), line.data() + line.size());
        const char* end = line.data() + line.size();
        if (p == end || *p == '#') continue;
        if (*p == '>') {
            finish();
            continue;
        }
        GeoPoint point;
        if (!ParseNumber(p, end, point.lon) || !ParseNumber(p, end, point.lat)) {
            error = "line " + std::to_string(lineNo) + ": expected \"longitude latitude\": " + line;
            return false;
        }
        if (point.lat <= -90 || point.lat >= 90) {
            error = "line " + std::to_string(lineNo) + ": latitude out of range: " + line;
            return false;
        }
        current.push_back(point);
    }
    finish();
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

std::optional<Region> ParseRegion(const std::string& text)
{
    double v[4];
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (p == end || *p != '/') return std::nullopt;
            ++p;
        }
        const auto [next, ec] = std::from_chars(p, end, v[i]);
        if (ec != std::errc() || !std::isfinite(v[i])) return std::nullopt;
        p = next;
    }
    if (p != end || v[0] >= v[1] || v[2] >= v[3]) return std::nullopt;
    return Region{v[0], v[1], v[2], v[3]};
}

std::vector<CoastBlock> MakeBlocks(const std::vector<Polyline>& lines, const std::optional<Region>& clip)
{
    std::vector<CoastBlock> pieces;
    for (const Polyline& line : lines) CutIntoCells(line, clip, pieces);

    std::vector<CoastBlock> blocks;
    blocks.reserve(pieces.size());
    for (CoastBlock& piece : pieces) SplitIntoBlocks(std::move(piece), blocks);

    std::stable_sort(blocks.begin(), blocks.end(), [](const CoastBlock& x, const CoastBlock& y) {
        return x.latCell != y.latCell ? x.latCell < y.latCell : x.lonCell < y.lonCell;
    });
    return blocks;
}

bool WriteCoastFiles(const std::vector<CoastBlock>& blocks, const std::string& base, std::string& error)
{
    std::string records;
    std::string index;
    for (const CoastBlock& block : blocks) {
        index += std::to_string(block.points.size()) + ' ' + std::to_string(block.latCell) + ' ' +
                 std::to_string(block.lonCell) + '\n';
        for (const GeoPoint& p : block.points) {
            unsigned char record[kRecordSize];
            EncodeReal48(p.lon, record);
            EncodeReal48(p.lat, record + 6);
            EncodeReal48(MeridionalParts(p.lat), record + 12);
            records.append(reinterpret_cast<const char*>(record), kRecordSize);
        }
    }
    for (const auto& [name, bytes] : {std::pair{base + ".blk", &records}, std::pair{base + ".anz", &index}}) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        out.close();
        if (!out) {
            error = "cannot write " + name;
            return false;
        }
    }
    return true;
}

} // namespace velmar::coast
