#pragma once

namespace velmar {

// A geographic rectangle in degrees; north and east positive.
struct GeoBox {
    double north = 0, south = 0, east = 0, west = 0;
    friend bool operator==(const GeoBox&, const GeoBox&) = default;
};

} // namespace velmar
