#pragma once
// Turns shoreline polylines (as dumped by `gmt coast -M -W`) into the pair of
// coastline files the chart draws from:
//   <base>.blk  a flat sequence of 18-byte point records: Real48 longitude,
//               Real48 latitude, Real48 meridional parts of the latitude
//               (chart/Projection.h MeridionalParts, as the chart computes it);
//   <base>.anz  one text line "n latCell lonCell" per block of n consecutive
//               records of the block file, sorted by latitude cell, then
//               longitude cell.
// Every block lies inside its own 1-degree cell and holds at most 220 points.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velmar::coast {

struct GeoPoint {
    double lon = 0; // degrees, east positive
    double lat = 0; // degrees, north positive
    friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

using Polyline = std::vector<GeoPoint>;

// The region the shoreline was clipped to, in degrees (gmt -R west/east/south/north).
struct Region {
    double west = 0;
    double east = 0;
    double south = 0;
    double north = 0;
};

struct CoastBlock {
    int latCell = 0; // floor of the latitude of the block's points
    int lonCell = 0; // floor of the longitude
    Polyline points;
};

inline constexpr int kMaxBlockPoints = 220;
inline constexpr int kRecordSize = 18;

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
// With `clip`, edges lying exactly on the region's boundary are dropped: GMT
// closes the polygons it clips with them, and they are no coast.
std::vector<CoastBlock> MakeBlocks(const std::vector<Polyline>& lines, const std::optional<Region>& clip = {});

// Parses "west/east/south/north" as given to gmt -R.
std::optional<Region> ParseRegion(const std::string& text);

// Writes <base>.blk and <base>.anz. Returns false with a message on failure.
bool WriteCoastFiles(const std::vector<CoastBlock>& blocks, const std::string& base, std::string& error);

} // namespace velmar::coast
