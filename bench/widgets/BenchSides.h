// What the widget benchmarks share: a check that ends the run, and the ratio of the median times
// of two sides timed in turns.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace octaro::bench {

inline void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "error: %s\n", what);
        std::exit(1);
    }
}

inline double Seconds(const std::function<void()>& work) {
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of `a` over the median of `b`, `repeat` runs each, the sides taking turns.
inline double MedianRatio(int repeat, const std::function<void()>& a,
                          const std::function<void()>& b) {
    std::vector<double> ta, tb;
    for (int i = 0; i < repeat; ++i) {
        ta.push_back(Seconds(a));
        tb.push_back(Seconds(b));
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return ta[ta.size() / 2] / tb[tb.size() / 2];
}

} // namespace octaro::bench
