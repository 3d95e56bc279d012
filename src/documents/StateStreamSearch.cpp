// FindForward and FindBackward: results and final positions are those of testing one candidate
// start after another, but the bytes are scanned a block at a time.
#include "PatternSearch.h"
#include "StateStream.h"
#include "platform/MappedView.h"

#include <algorithm>
#include <memory>

namespace octaro {

namespace {

constexpr int64_t kCancelled = -2;

} // namespace

// Scans [pos, pos + count) with `scan` in place when the stream can show the bytes so, else
// through a read. A mapped view whose file shrank meanwhile falls back to reading too.
template <class ScanFn>
int64_t TStateStream::ScanBlock(int64_t pos, int64_t& count, TScanBuffer& scratch, ScanFn scan) {
    // the document may have changed while the progress report ran: never look past its end
    count = std::clamp<int64_t>(count, 0, std::max<int64_t>(GetSize() - pos, 0));
    int64_t hit = -1;
    const uint8_t* view = ViewInPlace(pos, count);
    if (view && RunGuardedAgainstBusErrors([&] { hit = scan(view, count); })) return hit;
    if (scratch.Size < count) {
        scratch.Bytes.reset(new uint8_t[size_t(count)]);
        scratch.Size = count;
    }
    count = ReadBlock(pos, scratch.Bytes.get(), count);
    return scan(scratch.Bytes.get(), count);
}

int64_t TStateStream::FindForward(const void* pattern, int32_t count, bool maskEnabled,
                                  uint8_t maskByte, int32_t range) {
    const int64_t start = GetPos();
    const int64_t size = GetSize();
    if (count < 1 || start + count > size) return -1;
    int64_t end = range > 0 ? std::min(size, start + range) : size;
    TPatternMatcher matcher(static_cast<const uint8_t*>(pattern), size_t(count), maskEnabled,
                            maskByte);
    const int64_t chunk = std::max(SearchChunk(), 2 * int64_t(count));
    TScanBuffer scratch;

    int64_t found = -1;
    for (int64_t pos = start; pos + count <= end;) {
        int64_t n = std::min(chunk, end - pos);
        int64_t hit = ScanBlock(pos, n, scratch, [&](const uint8_t* bytes, int64_t length) {
            return length < count ? -1 : matcher.FindFirst(bytes, size_t(length));
        });
        if (hit >= 0) {
            found = pos + hit;
            break;
        }
        if (n < count || pos + n >= end) break;
        pos += n - count + 1; // the next block repeats the last count - 1 bytes
        if (OnSearchProgress && !OnSearchProgress(pos - start, end - start)) {
            found = kCancelled;
            break;
        }
        end = std::min(end, GetSize());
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
    const int64_t chunk = std::max(SearchChunk(), 2 * int64_t(count));
    TScanBuffer scratch;

    int64_t found = -1;
    // candidates low..start; their bytes span [low, start + count)
    for (int64_t high = start + count; high - count >= low;) {
        const int64_t want = std::min(chunk, high - low);
        const int64_t from = high - want;
        int64_t n = want;
        int64_t hit = ScanBlock(from, n, scratch, [&](const uint8_t* bytes, int64_t length) {
            return length < want ? -1 : matcher.FindLast(bytes, size_t(length));
        });
        if (hit >= 0) {
            found = from + hit;
            break;
        }
        if (n < want || from <= low) break;
        high = from + count - 1;
        if (OnSearchProgress && !OnSearchProgress(start + count - high, start + count - low)) {
            found = kCancelled;
            break;
        }
        high = std::min(high, GetSize());
    }
    if (found >= 0) {
        SetPos(std::max<int64_t>(found - 1, 0));
        return found;
    }
    SetPos(found == kCancelled ? start : std::max<int64_t>(low - 1, 0));
    return -1;
}

} // namespace octaro
