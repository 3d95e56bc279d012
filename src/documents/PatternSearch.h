#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace octaro {

namespace pattern_search_detail {

// Which scanning code FindFirst/FindLast use; Auto picks the best one the CPU supports.
enum class EKernel { Auto, Avx2, Sse2, Portable };

// Lets tests run every kernel on one machine. Returns false and changes nothing when the CPU
// or the build lacks the kernel.
bool ForceKernel(EKernel kernel);

// When an unmasked pattern's candidate checks fail late too often, the search switches to KMP
// for a while so it stays linear. Tests make the switch eager to exercise every hand-over.
struct TKmpTuning {
    size_t MinCount = 17;      // shorter patterns never switch (checks are cheap anyway)
    uint64_t WorkSlack = 8192; // bytes of checks allowed beyond 8 per scanned position
    size_t MinStretch = 8192;  // bytes KMP scans at least (and at least 4 * count)
};
// Applies to matchers constructed (MinCount) or searches started (the rest) afterwards.
void SetKmpTuning(const TKmpTuning& tuning);

// What the matcher precomputes from its pattern.
struct TPlan {
    size_t Count = 0;
    size_t FixedCount = 0; // non-wildcard bytes
    // Pattern bytes, and 0xFF at fixed / 0x00 at wildcard positions.
    std::vector<uint8_t> Value;
    std::vector<uint8_t> Keep;
    // Two fixed positions (A < B when FixedCount >= 2) that every candidate must show.
    size_t AnchorA = 0;
    size_t AnchorB = 0;
    uint8_t ByteA = 0;
    uint8_t ByteB = 0;
    // KMP border tables of the pattern and of its reverse. Only unmasked long patterns get
    // them: there a run of near misses could make candidate checks quadratic.
    std::vector<uint32_t> BorderFwd;
    std::vector<uint32_t> BorderBwd;
};

} // namespace pattern_search_detail

// A pattern byte b matches a data byte d when b == d, or when maskEnabled and b == maskByte
// (the mask byte is a wildcard in the pattern).
class TPatternMatcher {
public:
    TPatternMatcher(const uint8_t* pattern, size_t count, bool maskEnabled, uint8_t maskByte);

    size_t Count() const { return Plan_.Count; }

    // Lowest s with s + Count() <= len where the pattern matches data[s..]; -1 if none (or
    // Count() == 0).
    int64_t FindFirst(const uint8_t* data, size_t len) const;
    // Highest such s; -1 if none.
    int64_t FindLast(const uint8_t* data, size_t len) const;

private:
    pattern_search_detail::TPlan Plan_;
};

} // namespace octaro
