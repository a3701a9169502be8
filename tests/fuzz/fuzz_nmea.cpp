// The GPS readers: NMEA sentences through the receiver's line buffer, and
// gpsd's JSON reports.
#include "FuzzSupport.h"
#include "chart/GpsFix.h"

#include <cmath>

using namespace velmar;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NmeaLineBuffer buffer;
    GpsFix fix;
    for (const QString& line : buffer.Append(bytes)) {
        const GpsFix before = fix;
        const RmcResult r = ParseRmc(line, fix);
        if (r == RmcResult::Valid) {
            // A taken fix is whole and in range.
            if (fix.Status != QLatin1Char('A') || !std::isfinite(fix.Time) || std::fabs(fix.Latitude) > 90 ||
                std::fabs(fix.Longitude) > 180 || fix.Speed < 0 || fix.Course < 0 || fix.Course > 360)
                std::abort();
        } else if (r != RmcResult::Void && (fix.Latitude != before.Latitude || fix.Time != before.Time)) {
            std::abort(); // nothing of a refused line may stick
        }
    }
    if (buffer.Pending() > NmeaLineBuffer::MaxLine) std::abort();
    for (const QByteArray& line : bytes.split('\n')) {
        GpsFix g;
        if (ParseGpsdReport(line, g) && g.Status == QLatin1Char('A') &&
            (std::fabs(g.Latitude) > 90 || std::fabs(g.Longitude) > 180))
            std::abort();
    }
    return 0;
}
