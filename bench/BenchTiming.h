// Timing for the benchmarks: two sides run in turns in one process, each side's median kept, so
// that a busy machine slows both alike and the ratio stays meaningful.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace octaro::bench {

inline double Seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Median of `repeat` figures of each side, the sides taking turns; each side measures itself.
inline std::pair<double, double> AlternateMeasured(int repeat, const std::function<double()>& a,
                                                   const std::function<double()>& b) {
    std::vector<double> ta, tb;
    for (int i = 0; i < repeat; ++i) {
        ta.push_back(a());
        tb.push_back(b());
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return {ta[ta.size() / 2], tb[tb.size() / 2]};
}

// Median time of `repeat` runs of each side, the sides taking turns.
inline std::pair<double, double> Alternate(int repeat, const std::function<void()>& a,
                                           const std::function<void()>& b) {
    return AlternateMeasured(
        repeat, [&] { return Seconds(a); }, [&] { return Seconds(b); });
}

// The median of `a` over the median of `b`.
inline double MedianRatio(int repeat, const std::function<void()>& a,
                          const std::function<void()>& b) {
    const auto [ta, tb] = Alternate(repeat, a, b);
    return ta / tb;
}

// Ends the run when a side gave a wrong answer: a fast wrong answer is no figure.
inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "error: %s\n", what);
        std::exit(1);
    }
}

} // namespace octaro::bench
