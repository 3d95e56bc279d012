// The byte-by-byte comparison of two documents over a range of positions, read in large blocks,
// with its results kept as runs of consecutive reported positions.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace octaro {

class TStateStream;

// Which positions a comparison reports.
enum TCompareMode : uint8_t {
    cmDifferent = 0,
    cmEqual = 1,
};

// The reported positions as runs in position order; row i is the i-th reported position.
class TCompareResults {
public:
    struct TRun {
        int64_t Offset = 0;
        int64_t Length = 0;
        int64_t FirstRow = 0; // the row of the run's first position
    };

    void Clear() { FRuns.clear(); }
    // A run starting where the last one ends extends it.
    void Add(int64_t offset, int64_t length);
    int64_t Count() const {
        return FRuns.empty() ? 0 : FRuns.back().FirstRow + FRuns.back().Length;
    }
    // The position of a row in [0, Count()).
    int64_t OffsetOf(int64_t row) const;
    const std::vector<TRun>& Runs() const { return FRuns; }

private:
    std::vector<TRun> FRuns;
};

// Called after each block with the bytes compared and the bytes to compare; false stops.
using TCompareProgress = std::function<bool(int64_t done, int64_t total)>;

struct TCompareRange {
    int64_t Start = 0;
    int64_t Stop = 0; // exclusive
};

// Compares [Start, Stop) of both documents, up to the shorter one's end, and adds the reported
// positions to `results`. Both documents are left positioned after the last byte compared,
// whose position is the result. A stop before the start is an empty range.
int64_t CompareDocuments(TStateStream& first, TStateStream& second, TCompareRange range,
                         TCompareMode mode, TCompareResults& results,
                         const TCompareProgress& progress = {});

} // namespace octaro
