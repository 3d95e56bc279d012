// The set of byte positions touched by the changes in force, kept as merged intervals.
#pragma once

#include <cstdint>
#include <vector>

namespace octaro {

class TChangedPositions {
public:
    struct TRange {
        int64_t First; // first position
        int64_t End;   // one past the last position
    };

    // Adds [first, first + count); call Rebuild once all ranges are in.
    void Add(int64_t first, int64_t count);
    // Sorts and merges the ranges added since the last Clear.
    void Rebuild();
    void Clear() { FRanges.clear(); }

    bool Contains(int64_t pos) const;
    bool Empty() const { return FRanges.empty(); }
    // The first changed position at or after `pos`, or -1.
    int64_t NextFrom(int64_t pos) const;
    const std::vector<TRange>& Ranges() const { return FRanges; }

private:
    std::vector<TRange> FRanges;
};

} // namespace octaro
