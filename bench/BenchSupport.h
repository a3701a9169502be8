#pragma once
// Timing helpers for the benchmarks: the best of several runs, in seconds.
#include <chrono>
#include <cstdio>
#include <functional>

namespace velmar::bench {

inline double BestOf(int runs, const std::function<void()>& work)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        work();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (s < best) best = s;
    }
    return best;
}

} // namespace velmar::bench
