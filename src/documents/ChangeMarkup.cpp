/*
 * Collects half-open position ranges in any order. Rebuild sorts them and merges them in place,
 * and Contains and NextFrom binary-search the merged list, so queries are only right after a
 * Rebuild.
 */
#include "ChangeMarkup.h"

#include <algorithm>

namespace octaro {

void TChangedPositions::Add(int64_t first, int64_t count) {
    // Empty or negative counts never enter the list.
    if (count > 0) FRanges.push_back({first, first + count});
}

void TChangedPositions::Rebuild() {
    std::sort(FRanges.begin(), FRanges.end(),
              [](const TRange& a, const TRange& b) { return a.First < b.First; });
    size_t kept = 0;
    for (const TRange& range : FRanges) {
        // Touching ranges merge too: [0,5) and [5,8) become [0,8).
        if (kept > 0 && range.First <= FRanges[kept - 1].End)
            FRanges[kept - 1].End = std::max(FRanges[kept - 1].End, range.End);
        else
            FRanges[kept++] = range;
    }
    FRanges.resize(kept);
}

// the last range starting at or before pos, or end()
static std::vector<TChangedPositions::TRange>::const_iterator
RangeAtOrBefore(const std::vector<TChangedPositions::TRange>& ranges, int64_t pos) {
    auto after = std::upper_bound(ranges.begin(), ranges.end(), pos,
                                  [](int64_t p, const auto& r) { return p < r.First; });
    return after == ranges.begin() ? ranges.end() : after - 1;
}

bool TChangedPositions::Contains(int64_t pos) const {
    auto it = RangeAtOrBefore(FRanges, pos);
    return it != FRanges.end() && pos < it->End;
}

int64_t TChangedPositions::NextFrom(int64_t pos) const {
    auto it = RangeAtOrBefore(FRanges, pos);
    if (it != FRanges.end() && pos < it->End) return pos;
    // With ranges [2,5) and [9,12), NextFrom(6) moves past [2,5) to 9, and NextFrom(0) starts from
    // the first range and gives 2.
    it = it == FRanges.end() ? FRanges.begin() : it + 1;
    return it == FRanges.end() ? -1 : it->First;
}

} // namespace octaro
