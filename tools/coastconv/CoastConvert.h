#pragma once
// Turns shoreline polylines (as dumped by `gmt coast -M -W`) into the pair of
// coastline files the chart draws from:
//   <base>.blk  a flat sequence of 18-byte point records: Real48 longitude,
//               Real48 latitude, Real48 meridional parts of the latitude;
//   <base>.anz  one text line "n latCell lonCell" per block of n consecutive
//               records of the block file, sorted by latitude cell, then
//               longitude cell.
// Every block lies inside its own 1-degree cell and holds at most 220 points.
#include <cmath>
#include <iosfwd>
#include <numbers>
#include <string>
#include <vector>

namespace velmar::coast {

struct GeoPoint {
    double lon = 0; // degrees, east positive
    double lat = 0; // degrees, north positive
    friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

using Polyline = std::vector<GeoPoint>;

struct CoastBlock {
    int latCell = 0; // floor of the latitude of the block's points
    int lonCell = 0; // floor of the longitude
    Polyline points;
};

inline constexpr int kMaxBlockPoints = 220;
inline constexpr int kRecordSize = 18;

// Meridional parts of a latitude in arc minutes, as stored in the block file.
inline double MeridionalParts(double lat)
{
    constexpr double pi = std::numbers::pi;
    return std::log(std::tan(lat * pi / 180.0 / 2.0 + pi / 4.0)) * 3437.7926;
}

// Reads GMT multi-segment ASCII: a line starting with '>' begins a new
// segment, '#' lines and blank lines are skipped, every other line holds
// "lon lat" (further columns are ignored). Segments with fewer than two
// points are dropped. On a malformed line returns false with a message.
bool ReadGmtSegments(std::istream& in, std::vector<Polyline>& segments, std::string& error);

// Cuts every polyline at every whole degree of longitude and latitude (the
// cut point interpolated linearly in longitude and Mercator y, and shared by
// the pieces on both sides), splits pieces longer than kMaxBlockPoints (the
// split point repeated) and sorts the blocks by latitude cell, then longitude
// cell, keeping the input order among equal cells.
// Edges lying exactly on a whole-degree line are dropped: they come from
// clipping the shoreline polygons at the edge of the requested region and
// are no coast.
std::vector<CoastBlock> MakeBlocks(const std::vector<Polyline>& lines);

// Writes <base>.blk and <base>.anz. Returns false with a message on failure.
bool WriteCoastFiles(const std::vector<CoastBlock>& blocks, const std::string& base, std::string& error);

} // namespace velmar::coast
