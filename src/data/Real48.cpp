#include "data/Real48.h"

#include <cmath>
#include <cstring>

namespace velmar {

double DecodeReal48(const unsigned char* p)
{
    const unsigned e = p[0];
    if (e == 0) return 0.0;
    const std::uint64_t f = std::uint64_t(p[1]) | std::uint64_t(p[2]) << 8 | std::uint64_t(p[3]) << 16 |
                            std::uint64_t(p[4]) << 24 | std::uint64_t(p[5] & 0x7F) << 32;
    // Every Real48 fits a double exactly: exponent rebiased (129 -> 1023), the
    // 39-bit fraction moved to the top of the 52-bit one, the sign copied.
    const std::uint64_t bits = std::uint64_t(p[5] & 0x80) << 56 | std::uint64_t(e - 129 + 1023) << 52 | f << 13;
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

void EncodeReal48(double value, unsigned char* out)
{
    std::memset(out, 0, 6);
    if (value == 0.0 || std::isnan(value)) return;
    const bool negative = value < 0;
    double a = std::fabs(value);
    int exp2 = 0;
    double m = std::frexp(a, &exp2); // a = m * 2^exp2, m in [0.5, 1)
    m *= 2.0;                       // m in [1, 2)
    exp2 -= 1;
    double fr = (m - 1.0) * 549755813888.0; // 2^39
    double fi = std::nearbyint(fr);         // default mode: ties to even
    std::uint64_t f = static_cast<std::uint64_t>(fi);
    if (f >> 39) { // rounding carried into the hidden bit
        f = 0;
        exp2 += 1;
    }
    int e = exp2 + 129;
    if (e <= 0) return;               // underflow: zero
    if (e > 255) { e = 255; f = (std::uint64_t(1) << 39) - 1; }
    out[0] = static_cast<unsigned char>(e);
    if (negative) f |= std::uint64_t(1) << 39;
    for (int i = 1; i <= 5; ++i) {
        out[i] = static_cast<unsigned char>(f & 0xFF);
        f >>= 8;
    }
}

} // namespace velmar
