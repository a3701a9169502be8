/*
 * Tests the coast converter from start to finish. ReadGmtSegments turns a text dump into
 * polylines. MakeBlocks cuts them at whole degrees into blocks per one-degree cell, of bounded
 * size and sorted by cell. WriteCoastFiles writes an index of point counts and cells, plus a
 * binary file of 18-byte records. Expected cut points come from a Mercator formula written here,
 * and the last test holds the shipped data pair to the same rules.
 */
#include "coastconv/CoastConvert.h"
#include "data/Real48.h"

#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <tuple>

using namespace velmar;
using namespace velmar::coast;

namespace velmar::coast {
// Defined in the coast namespace so gtest finds it by argument-dependent lookup and prints points
// as (lon, lat) in failure messages.
void PrintTo(const GeoPoint& p, std::ostream* os) { *os << "(" << p.lon << ", " << p.lat << ")"; }
} // namespace velmar::coast

namespace {

// Mercator y and meridional parts written out independently of the converter.
constexpr double kPi = 3.14159265358979323846;
// Y maps a latitude in degrees to the Mercator ordinate, ln tan(pi/4 + lat/2). LatOfY inverts it,
// so LatOfY(Y(54)) returns 54.
double Y(double lat) { return std::log(std::tan(lat * kPi / 360 + kPi / 4)); }
double LatOfY(double y) { return std::atan(std::exp(y)) * 360 / kPi - 90; }
// The third value of each record is checked against this scaled ordinate.
double Parts(double lat) { return Y(lat) * 3437.7926; }

// Where the edge a-b crosses a meridian or a parallel, linear in longitude
// and Mercator y.
GeoPoint OnMeridian(GeoPoint a, GeoPoint b, double lon)
{
    // t is the fraction along the edge by longitude. Latitude is interpolated in Mercator y and
    // not in degrees, so the cut lies on the edge's straight line on the chart. For a at 9.5 and b
    // at 10.5, a cut at 10 gives t = 0.5.
    const double t = (lon - a.lon) / (b.lon - a.lon);
    return {lon, LatOfY(Y(a.lat) + t * (Y(b.lat) - Y(a.lat)))};
}
GeoPoint OnParallel(GeoPoint a, GeoPoint b, double lat)
{
    // Here t comes from Mercator y, and longitude is then interpolated linearly.
    const double t = (Y(lat) - Y(a.lat)) / (Y(b.lat) - Y(a.lat));
    return {a.lon + t * (b.lon - a.lon), lat};
}

void ExpectInsideCell(const CoastBlock& b)
{
    for (const GeoPoint& p : b.points) {
        // Bounds include the cell edges, because cut points lie exactly on them.
        EXPECT_TRUE(p.lat >= b.latCell && p.lat <= b.latCell + 1 && p.lon >= b.lonCell && p.lon <= b.lonCell + 1)
            << p.lon << " " << p.lat << " outside cell " << b.latCell << "/" << b.lonCell;
    }
}

void ExpectBlocks(const std::vector<CoastBlock>& actual, const std::vector<CoastBlock>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE("block " + std::to_string(i));
        EXPECT_EQ(actual[i].latCell, expected[i].latCell);
        EXPECT_EQ(actual[i].lonCell, expected[i].lonCell);
        // On a size mismatch the points are not compared, but the other blocks still are.
        ASSERT_EQ(actual[i].points.size(), expected[i].points.size());
        for (std::size_t k = 0; k < actual[i].points.size(); ++k) {
            EXPECT_NEAR(actual[i].points[k].lon, expected[i].points[k].lon, 1e-9) << "point " << k;
            EXPECT_NEAR(actual[i].points[k].lat, expected[i].points[k].lat, 1e-9) << "point " << k;
        }
        ExpectInsideCell(actual[i]);
    }
}

} // namespace

TEST(CoastConvert, CutsAtWholeDegreesWithTheCutPointInBothPieces)
{
    // Out over 10°E and back.
    const GeoPoint a{9.5, 54.5}, b{10.5, 54.7}, c{9.5, 54.9};
    // Up over 55°N and back.
    const GeoPoint d{10.2, 54.8}, e{10.4, 55.2}, f{10.6, 54.8};
    // West of Greenwich: cells by floor, so -0.3 lies in cell -1.
    const GeoPoint g{-0.3, 43.5}, h{-0.6, 43.6}, i{-1.7, 43.65};
    // Greenwich as gmt prints some bin edges: a point on the line, not in cell 0.
    const GeoPoint s1{-0.5, 50.5}, s2{8.881784197e-16, 50.7}, s3{0.5, 50.9};
    // Through the corner 10°E 55°N: one cut point, no sliver in a third cell.
    const GeoPoint j{9.5, 54.5}, k{10.5, LatOfY(2 * Y(55) - Y(54.5))};
    // An edge along 66°N, the north edge of the region gmt clipped to, is no coast.
    const GeoPoint l{12.8, 65.9}, m{12.8, 66}, n{12.5, 66}, o{12.5, 65.9};
    // An edge along an inner degree line is coast and stays in the piece.
    const GeoPoint p{7.98, 63.29}, q{8, 63.28}, r{8, 63.3};
    const Region region{-15, 31, 47, 66};

    struct Case {
        const char* what;
        Polyline line;
        std::vector<CoastBlock> expected; // in output order
    };
    // Expected blocks are sorted by cell. Blocks in the same cell, such as the two pieces west of
    // 10°E, keep input order, and each cut point appears in both neighbouring pieces.
    const Case cases[] = {
        {"meridian both ways", {a, b, c},
         {{54, 9, {a, OnMeridian(a, b, 10)}},
          {54, 9, {OnMeridian(b, c, 10), c}},
          {54, 10, {OnMeridian(a, b, 10), b, OnMeridian(b, c, 10)}}}},
        {"parallel both ways", {d, e, f},
         {{54, 10, {d, OnParallel(d, e, 55)}},
          {54, 10, {OnParallel(e, f, 55), f}},
          {55, 10, {OnParallel(d, e, 55), e, OnParallel(e, f, 55)}}}},
        {"negative longitudes", {g, h, i},
         {{43, -2, {OnMeridian(h, i, -1), i}},
          {43, -1, {g, h, OnMeridian(h, i, -1)}}}},
        {"a few ulps off a degree line", {s1, s2, s3},
         {{50, -1, {s1, {0, 50.7}}},
          {50, 0, {{0, 50.7}, s3}}}},
        {"through a corner", {j, k},
         {{54, 9, {j, {10, 55}}},
          {55, 10, {{10, 55}, k}}}},
        {"edge along the region's edge", {l, m, n, o},
         {{65, 12, {l, m}},
          {65, 12, {n, o}}}},
        {"edge along an inner degree line", {p, q, r, p},
         {{63, 7, {p, q, r, p}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectBlocks(MakeBlocks({c.line}, region), c.expected);
    }
}

TEST(CoastConvert, SplitsLongPiecesIntoJoinedBlocksOfAtMost220Points)
{
    Polyline line;
    // 500 points, 0.0019° apart from 10.01, end at about 10.958. The sine keeps latitude between
    // 54.2 and 54.8, so the line stays in one cell and only the 220-point limit splits it.
    for (int i = 0; i < 500; ++i) line.push_back({10.01 + i * 0.0019, 54.5 + 0.3 * std::sin(i * 0.1)});
    const std::vector<CoastBlock> blocks = MakeBlocks({line});

    ASSERT_GT(blocks.size(), 1u);
    Polyline joined;
    for (const CoastBlock& b : blocks) {
        EXPECT_EQ(b.latCell, 54);
        EXPECT_EQ(b.lonCell, 10);
        ASSERT_GE(b.points.size(), 2u);
        EXPECT_LE(b.points.size(), 220u);
        if (!joined.empty()) {
            EXPECT_EQ(b.points.front(), joined.back()) << "blocks do not join";
        }
        // Neighbouring blocks share an end point. Skipping that repeated first point rebuilds
        // exactly the input line.
        joined.insert(joined.end(), b.points.begin() + (joined.empty() ? 0 : 1), b.points.end());
    }
    EXPECT_EQ(joined, line);
}

TEST(CoastConvert, SortsByLatitudeCellThenLongitudeCellKeepingInputOrder)
{
    // Each segment spans 0.1°, so it stays in one cell. Cells are floored: -4.5 goes to -5 and
    // -9.5 to -10, while 20.1 and 20.5 share cell 54/20 and keep input order.
    const auto segment = [](double lon, double lat) { return Polyline{{lon, lat}, {lon + 0.1, lat + 0.1}}; };
    const std::vector<Polyline> lines = {
        segment(3.2, 56.2), segment(20.1, 54.1), segment(-4.5, 55.5),
        segment(-9.5, 54.5), segment(20.5, 54.5),
    };
    const std::vector<CoastBlock> blocks = MakeBlocks(lines);

    const std::vector<std::tuple<int, int, double>> expected = {
        {54, -10, -9.5}, {54, 20, 20.1}, {54, 20, 20.5}, {55, -5, -4.5}, {56, 3, 3.2}};
    std::vector<std::tuple<int, int, double>> actual;
    for (const CoastBlock& b : blocks) actual.emplace_back(b.latCell, b.lonCell, b.points.front().lon);
    EXPECT_EQ(actual, expected);
}

TEST(CoastConvert, ReadsGmtSegments)
{
    // Covers a comment line, repeated headers, tab and CR LF separators, and a bare ">" before a
    // single point, which makes no line. It also covers signs with an exponent and a third column
    // that is ignored.
    std::istringstream in("# gmt coast dump\n"
                          "> Shore Bin # 72, Level 1\n"
                          "> Shore Bin # 72, Level 1\n"
                          "10\t63.3176165408\n"
                          "9.82665751125\t63.312886244\r\n"
                          ">\n"
                          "5 60\n"
                          "> single point: no line\n"
                          "-1.5e0   +43.25\n"
                          "-2 43.5 ignored\n");
    std::vector<Polyline> segments;
    std::string error;
    ASSERT_TRUE(ReadGmtSegments(in, segments, error)) << error;
    const std::vector<Polyline> expected = {
        {{10, 63.3176165408}, {9.82665751125, 63.312886244}},
        {{-1.5, 43.25}, {-2, 43.5}},
    };
    EXPECT_EQ(segments, expected);

    // Each bad input fails on its second line: trailing letters, a missing latitude, and latitude
    // 95. The error must name that line.
    for (const char* bad : {"> x\n10 5x\n", "> x\n10\n", "> x\n10 95\n"}) {
        std::istringstream badIn(bad);
        EXPECT_FALSE(ReadGmtSegments(badIn, segments, error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

TEST(CoastConvert, WritesRecordsThatReadBack)
{
    const std::vector<CoastBlock> blocks = {
        {54, 9, {{9.5, 54.5}, {10, 54.61}}},
        {-34, -1, {{-0.25, -33.5}, {-0.75, -33.125}, {-1, -33.9}}},
    };
    QTemporaryDir dir;
    const std::string base = dir.path().toStdString() + "/test";
    std::string error;
    ASSERT_TRUE(WriteCoastFiles(blocks, base, error)) << error;

    std::ifstream anz(base + ".anz", std::ios::binary);
    const std::string index((std::istreambuf_iterator<char>(anz)), std::istreambuf_iterator<char>());
    // Each index line holds the point count, then the latitude cell, then the longitude cell.
    EXPECT_EQ(index, "2 54 9\n3 -34 -1\n");

    std::ifstream blk(base + ".blk", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(blk)), std::istreambuf_iterator<char>());
    // Five points of 18 bytes each: three 6-byte Real48 values for longitude, latitude and the
    // scaled ordinate.
    ASSERT_EQ(bytes.size(), 5u * 18);
    const auto* record = reinterpret_cast<const unsigned char*>(bytes.data());
    for (const CoastBlock& b : blocks) {
        for (const GeoPoint& p : b.points) {
            EXPECT_NEAR(DecodeReal48(record), p.lon, 1e-9);
            EXPECT_NEAR(DecodeReal48(record + 6), p.lat, 1e-9);
            EXPECT_NEAR(DecodeReal48(record + 12), Parts(p.lat), 1e-6) << p.lat;
            record += 18;
        }
    }
}

// The low-resolution pair that ships with the program, as tools/make-coastlines
// wrote it (15°W-37°E, 30°N-66°N).
TEST(CoastConvert, ShippedSeeallFilesAreConsistent)
{
    const std::string base = std::string(VELMAR_SOURCE_DIR) + "/data/coast/seeall";
    std::ifstream anz(base + ".anz");
    std::ifstream blk(base + ".blk", std::ios::binary);
    ASSERT_TRUE(anz && blk) << base;
    const std::string bytes((std::istreambuf_iterator<char>(blk)), std::istreambuf_iterator<char>());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());

    std::size_t offset = 0;
    // The -1000 starting values lie below any cell, so the first index line passes the sort check.
    int lastLat = -1000, lastLon = -1000, lineNo = 0;
    int n, latCell, lonCell;
    while (anz >> n >> latCell >> lonCell) {
        SCOPED_TRACE("index line " + std::to_string(++lineNo));
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 220);
        EXPECT_TRUE(latCell > lastLat || (latCell == lastLat && lonCell >= lastLon)) << "not sorted";
        EXPECT_TRUE(latCell >= 30 && latCell < 66 && lonCell >= -15 && lonCell < 37) << "cell outside the region";
        lastLat = latCell;
        lastLon = lonCell;
        // Checked before decoding so a short block file fails here instead of reading past the
        // buffer.
        ASSERT_LE(offset + std::size_t(n) * 18, bytes.size()) << "block file too short";
        for (int k = 0; k < n; ++k, offset += 18) {
            const double lon = DecodeReal48(data + offset);
            const double lat = DecodeReal48(data + offset + 6);
            ASSERT_TRUE(lat >= latCell && lat <= latCell + 1 && lon >= lonCell && lon <= lonCell + 1)
                << lon << " " << lat;
            ASSERT_NEAR(DecodeReal48(data + offset + 12), Parts(lat), 1e-6);
        }
    }
    // The loop should stop only at end of file; any other stop means an index line failed to
    // parse.
    EXPECT_TRUE(anz.eof()) << "unreadable index line " << lineNo + 1;
    EXPECT_GT(lineNo, 0);
    // After the last index line, every byte of the block file must have been used.
    EXPECT_EQ(offset, bytes.size()) << "point counts x 18 differ from the block file size";
}
