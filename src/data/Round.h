#pragma once
// The program's one rounding rule: to nearest, exact halves to the even
// neighbour. Everything that the user sees rounded goes through here.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace velmar {

// A rounded or converted value that does not fit its target; it ends the
// current action (drawing pass, file read) and is reported as a range error.
class RangeError : public std::runtime_error {
public:
    RangeError() : std::runtime_error("Range check error") {}
};

inline double RoundHalfEven(double x)
{
    const double f = std::floor(x);
    const double d = x - f;
    if (d > 0.5) return f + 1.0;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// Round to a 64-bit integer; NaN or out of range throws RangeError.
inline std::int64_t Round(double x)
{
    const double r = RoundHalfEven(x);
    if (!(r >= -9.2e18 && r <= 9.2e18)) throw RangeError();
    return static_cast<std::int64_t>(r);
}

// Round to a 32-bit integer (screen coordinates); out of range throws.
inline int Round32(double x)
{
    const double r = RoundHalfEven(x);
    if (!(r >= std::numeric_limits<int>::min() && r <= std::numeric_limits<int>::max()))
        throw RangeError();
    return static_cast<int>(r);
}

// Trunc and Frac as the program uses them: towards zero, signed fraction.
inline double Frac(double x) { return x - std::trunc(x); }

inline int Trunc32(double x)
{
    const double t = std::trunc(x);
    if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
        throw RangeError();
    return static_cast<int>(t);
}

} // namespace velmar
