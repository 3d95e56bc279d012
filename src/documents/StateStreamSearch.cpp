// FindForward and FindBackward: results and final positions are those of testing one candidate
// start after another, but the bytes are scanned a block at a time.
#include "PatternSearch.h"
#include "StateStream.h"

#include <algorithm>
#include <memory>

namespace octaro {

namespace {

constexpr int64_t kSearchChunk = int64_t(4) << 20;
constexpr int64_t kCancelled = -2;

// Hands out the bytes of [pos, pos + count): in place when the stream is in memory.
class TBlockSource {
public:
    TBlockSource(const uint8_t* direct, int64_t patternCount) : FDirect(direct) {
        FChunk = std::max(kSearchChunk, 2 * patternCount);
        if (!FDirect) FBuffer.reset(new uint8_t[size_t(FChunk)]);
    }
    int64_t Chunk() const { return FChunk; }
    template <class ReadFn>
    const uint8_t* Get(int64_t pos, int64_t& count, ReadFn read) {
        if (FDirect) return FDirect + pos;
        count = read(pos, FBuffer.get(), count);
        return FBuffer.get();
    }

private:
    const uint8_t* FDirect;
    std::unique_ptr<uint8_t[]> FBuffer;
    int64_t FChunk;
};

} // namespace

int64_t TStateStream::FindForward(const void* pattern, int32_t count, bool maskEnabled,
                                  uint8_t maskByte, int32_t range) {
    const int64_t start = GetPos();
    const int64_t size = GetSize();
    if (count < 1 || start + count > size) return -1;
    const int64_t end = range > 0 ? std::min(size, start + range) : size;
    TPatternMatcher matcher(static_cast<const uint8_t*>(pattern), size_t(count), maskEnabled,
                            maskByte);
    TBlockSource source(DirectBytes(), count);
    auto read = [this](int64_t p, uint8_t* b, int64_t n) { return ReadBlock(p, b, n); };

    int64_t found = -1;
    for (int64_t pos = start; pos + count <= end;) {
        int64_t n = std::min(source.Chunk(), end - pos);
        const uint8_t* bytes = source.Get(pos, n, read);
        if (n < count) break;
        int64_t hit = matcher.FindFirst(bytes, size_t(n));
        if (hit >= 0) {
            found = pos + hit;
            break;
        }
        if (pos + n >= end) break;
        pos += n - count + 1; // the next block repeats the last count - 1 bytes
        if (OnSearchProgress && !OnSearchProgress(pos - start, end - start)) {
            found = kCancelled;
            break;
        }
    }
    if (found >= 0) {
        SetPos(found + 1);
        return found;
    }
    // cancelled: nothing moves; otherwise just after the last candidate tested
    SetPos(found == kCancelled ? start : std::max(start, end - count + 1));
    return -1;
}

int64_t TStateStream::FindBackward(const void* pattern, int32_t count, bool maskEnabled,
                                   uint8_t maskByte, int32_t range) {
    const int64_t start = GetPos();
    const int64_t size = GetSize();
    if (count < 1 || start + count > size) return -1;
    const int64_t low = range > 0 ? std::max<int64_t>(0, start - range) : 0;
    TPatternMatcher matcher(static_cast<const uint8_t*>(pattern), size_t(count), maskEnabled,
                            maskByte);
    TBlockSource source(DirectBytes(), count);
    auto read = [this](int64_t p, uint8_t* b, int64_t n) { return ReadBlock(p, b, n); };

    int64_t found = -1;
    // candidates low..start; their bytes span [low, start + count)
    for (int64_t high = start + count; high - count >= low;) {
        int64_t n = std::min(source.Chunk(), high - low);
        int64_t from = high - n;
        int64_t got = n;
        const uint8_t* bytes = source.Get(from, got, read);
        if (got < count) break;
        int64_t hit = matcher.FindLast(bytes, size_t(got));
        if (hit >= 0) {
            found = from + hit;
            break;
        }
        if (from <= low) break;
        high = from + count - 1;
        if (OnSearchProgress && !OnSearchProgress(start + count - high, start + count - low)) {
            found = kCancelled;
            break;
        }
    }
    if (found >= 0) {
        SetPos(std::max<int64_t>(found - 1, 0));
        return found;
    }
    SetPos(found == kCancelled ? start : std::max<int64_t>(low - 1, 0));
    return -1;
}

} // namespace octaro
