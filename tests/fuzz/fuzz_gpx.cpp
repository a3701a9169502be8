// The GPX route reader: any input gives a result or a named fault, and what
// it accepts can be written and read back unchanged.
#include "FuzzSupport.h"
#include "route/Gpx.h"

#include <cmath>
#include <cstdlib>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const GpxReadResult r = ReadGpxRoute(bytes);
    if (!r.ok()) return 0;
    if (r.route.points.size() < 2 || r.route.points.size() > 12) std::abort();
    for (const GpxPoint& p : r.route.points)
        if (!std::isfinite(p.lat) || !std::isfinite(p.lon) || std::fabs(p.lat) > 90 || std::fabs(p.lon) > 180)
            std::abort();
    const GpxReadResult again = ReadGpxRoute(WriteGpxRoute(r.route));
    if (!again.ok() || again.route.points.size() != r.route.points.size()) std::abort();
    for (std::size_t i = 0; i < r.route.points.size(); ++i)
        if (std::fabs(again.route.points[i].lat - r.route.points[i].lat) > 1e-6 ||
            std::fabs(again.route.points[i].lon - r.route.points[i].lon) > 1e-6)
            std::abort();
    return 0;
}
