#include "DocumentCompare.h"

#include "StateMemoryStream.h"

#include <algorithm>
#include <cstring>

namespace octaro {

void TCompareResults::Add(int64_t offset, int64_t length) {
    if (!FRuns.empty()) {
        TRun& last = FRuns.back();
        if (last.Offset + last.Length == offset) {
            last.Length += length;
            return;
        }
    }
    FRuns.push_back({offset, length, Count()});
}

int64_t TCompareResults::OffsetOf(int64_t row) const {
    // the last run whose first row is not after `row`
    auto run = std::upper_bound(FRuns.begin(), FRuns.end(), row,
                                [](int64_t r, const TRun& x) { return r < x.FirstRow; });
    --run;
    return run->Offset + (row - run->FirstRow);
}

namespace {

// Large enough that reading costs little next to the comparison, small enough to stay in
// cache; also how often the progress is told.
constexpr int64_t kBlock = int64_t(1) << 20;
// Stretches of this size with nothing to report are passed over by one memcmp.
constexpr int64_t kStretch = 4096;

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

bool HasZeroByte(uint64_t x) {
    return ((x - kOnes) & ~x & kHighs) != 0;
}

uint64_t Word(const uint8_t* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The bytes of `a` and `b` in [from, to), reported at `base` + their index.
struct TScan {
    const uint8_t* A;
    const uint8_t* B;
    int64_t Base;
    bool Equal; // equal bytes are reported, else different ones
    TCompareResults& Results;

    void Bytes(int64_t from, int64_t to) const {
        for (int64_t i = from; i < to; ++i)
            if ((A[i] == B[i]) == Equal) Results.Add(Base + i, 1);
    }

    // Eight bytes at a time: a word with all or none of its bytes to report is decided whole.
    void Words(int64_t from, int64_t to) const {
        int64_t i = from;
        for (; i + 8 <= to; i += 8) {
            const uint64_t x = Word(A + i) ^ Word(B + i);
            const bool allEqual = x == 0;
            const bool someEqual = HasZeroByte(x);
            if (Equal ? !someEqual : allEqual) continue;
            if (Equal ? allEqual : !someEqual)
                Results.Add(Base + i, 8);
            else
                Bytes(i, i + 8);
        }
        Bytes(i, to);
    }

    void Block(int64_t count) const {
        for (int64_t at = 0; at < count; at += kStretch) {
            const int64_t end = std::min(count, at + kStretch);
            if (!Equal && std::memcmp(A + at, B + at, size_t(end - at)) == 0) continue;
            Words(at, end);
        }
    }
};

// One block of a document: where a memory document holds it, else read into `buffer`.
struct TBlockSource {
    TStateStream& Stream;
    TStateMemoryStream* Memory; // null for the other kinds
    std::vector<uint8_t> Buffer;

    TBlockSource(TStateStream& stream, int64_t blockSize)
        : Stream(stream), Memory(dynamic_cast<TStateMemoryStream*>(&stream)) {
        if (!Memory) Buffer.resize(size_t(blockSize));
    }

    // The bytes [pos, pos + count) of which `got` arrived.
    const uint8_t* Bytes(int64_t pos, int64_t count, int64_t& got) {
        if (Memory) {
            got = std::clamp<int64_t>(Memory->GetSize() - pos, 0, count);
            return Memory->Memory() + pos;
        }
        got = Stream.ReadAt(pos, Buffer.data(), count);
        return Buffer.data();
    }
};

} // namespace

int64_t CompareDocuments(TStateStream& first, TStateStream& second, TCompareRange range,
                         TCompareMode mode, TCompareResults& results,
                         const TCompareProgress& progress) {
    const int64_t start = std::max<int64_t>(range.Start, 0);
    // past the shorter end there is nothing to compare a byte with
    const int64_t stop = std::min({range.Stop, first.GetSize(), second.GetSize()});
    const int64_t total = std::max<int64_t>(stop - start, 0);
    TBlockSource a(first, std::min(kBlock, total));
    TBlockSource b(second, std::min(kBlock, total));
    int64_t pos = start;
    while (pos < stop) {
        const int64_t wanted = std::min(kBlock, stop - pos);
        int64_t gotA = 0, gotB = 0;
        const uint8_t* bytesA = a.Bytes(pos, wanted, gotA);
        const uint8_t* bytesB = b.Bytes(pos, wanted, gotB);
        const int64_t got = std::min(gotA, gotB);
        TScan{bytesA, bytesB, pos, mode == cmEqual, results}.Block(got);
        pos += got;
        // a short read ends the comparison: what the buffers still hold is stale
        if (got < wanted) break;
        if (progress && !progress(pos - start, total)) break;
    }
    first.SetPos(pos);
    second.SetPos(pos);
    return pos;
}

} // namespace octaro
