#include "PatternSearch.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Candidates are filtered with two anchor bytes compared over whole vectors (W. Mula, "SIMD-
// friendly algorithms for substring searching"), then checked against the full pattern.

namespace octaro {
namespace pattern_search_detail {
namespace {

// An unmasked long pattern may spend this much candidate-checking work per scanned position
// (plus TKmpTuning::WorkSlack) before the search switches to KMP, linear whatever the data.
constexpr uint64_t kWorkPerPosition = 8;

std::atomic<size_t> KmpMinCount{TKmpTuning{}.MinCount};
std::atomic<uint64_t> KmpWorkSlack{TKmpTuning{}.WorkSlack};
std::atomic<size_t> KmpMinStretch{TKmpTuning{}.MinStretch};

// Outcome of one scan: a match (Pos >= 0) or none (Pos == -1); with Bail the work budget ran
// out and Pos says where the unresolved positions are (see each scan).
struct TScan {
    int64_t Pos = -1;
    bool Bail = false;
};

// Candidate-checking work done so far, and how much of it is allowed beyond kWorkPerPosition
// per position (UINT64_MAX: no limit, the pattern has no KMP tables).
struct TBudget {
    uint64_t Work = 0;
    uint64_t Slack = 0;
};

using TScanFn = TScan (*)(const TPlan&, const uint8_t*, size_t, uint64_t slack);

inline uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Full comparison at `at`; adds the bytes it looked at to `work`.
inline bool Verify(const TPlan& plan, const uint8_t* at, uint64_t& work) {
    const size_t m = plan.Count;
    const uint8_t* v = plan.Value.data();
    const uint8_t* k = plan.Keep.data();
    if (m < 8) {
        for (size_t i = 0; i < m; ++i) {
            if ((at[i] ^ v[i]) & k[i]) {
                work += i + 1;
                return false;
            }
        }
        work += m;
        return true;
    }
    for (size_t i = 0; i + 8 < m; i += 8) {
        if ((Load64(at + i) ^ Load64(v + i)) & Load64(k + i)) {
            work += i + 8;
            return false;
        }
    }
    work += m;
    // The last word overlaps the previous one rather than reading past the pattern.
    return ((Load64(at + m - 8) ^ Load64(v + m - 8)) & Load64(k + m - 8)) == 0;
}

enum class EHit { Miss, Match, Bail };

// `scanned` counts the positions this scan has already ruled out.
inline EHit Check(const TPlan& plan, const uint8_t* data, size_t s, size_t scanned,
                  TBudget& budget) {
    if (Verify(plan, data + s, budget.Work)) return EHit::Match;
    if (budget.Work > budget.Slack && budget.Work - budget.Slack > kWorkPerPosition * scanned)
        return EHit::Bail;
    return EHit::Miss;
}

// Forward scans return on Bail the first unresolved position; backward scans the number of
// unresolved positions (they are 0 .. Pos-1).

// Candidate bits of positions base + i, lowest first.
inline bool WalkFirst(const TPlan& plan, const uint8_t* data, uint64_t bits, size_t base,
                      TBudget& budget, TScan& out) {
    while (bits) {
        const size_t s = base + static_cast<size_t>(__builtin_ctzll(bits));
        switch (Check(plan, data, s, s, budget)) {
        case EHit::Match:
            out = {static_cast<int64_t>(s), false};
            return true;
        case EHit::Bail:
            out = {static_cast<int64_t>(s + 1), true};
            return true;
        case EHit::Miss:
            break;
        }
        bits &= bits - 1;
    }
    return false;
}

// Candidate bits of positions base + i, highest first; nPos is the scan's position count.
inline bool WalkLast(const TPlan& plan, const uint8_t* data, uint64_t bits, size_t base,
                     size_t nPos, TBudget& budget, TScan& out) {
    while (bits) {
        const int bit = 63 - __builtin_clzll(bits);
        const size_t s = base + static_cast<size_t>(bit);
        switch (Check(plan, data, s, nPos - s, budget)) {
        case EHit::Match:
            out = {static_cast<int64_t>(s), false};
            return true;
        case EHit::Bail:
            out = {static_cast<int64_t>(s), true};
            return true;
        case EHit::Miss:
            break;
        }
        bits &= ~(uint64_t{1} << bit);
    }
    return false;
}

// Positions [from, to), lowest first; for tails too short for a vector.
inline bool ScalarFirst(const TPlan& plan, const uint8_t* data, size_t from, size_t to,
                        TBudget& budget, TScan& out) {
    const uint8_t* pa = data + plan.AnchorA;
    const uint8_t* pb = data + plan.AnchorB;
    for (size_t s = from; s < to; ++s) {
        if (pa[s] == plan.ByteA && pb[s] == plan.ByteB && WalkFirst(plan, data, 1, s, budget, out))
            return true;
    }
    return false;
}

// Positions [from, to), highest first.
inline bool ScalarLast(const TPlan& plan, const uint8_t* data, size_t from, size_t to, size_t nPos,
                       TBudget& budget, TScan& out) {
    const uint8_t* pa = data + plan.AnchorA;
    const uint8_t* pb = data + plan.AnchorB;
    for (size_t s = to; s-- > from;) {
        if (pa[s] == plan.ByteA && pb[s] == plan.ByteB &&
            WalkLast(plan, data, 1, s, nPos, budget, out))
            return true;
    }
    return false;
}

// The scans below need FixedCount >= 2 and len >= Count.

// After each memchr hit a stretch is checked directly: in a run of the anchor byte memchr
// would otherwise stop at every position.
constexpr size_t kPortableStretch = 32;

TScan FirstPortable(const TPlan& plan, const uint8_t* data, size_t len, uint64_t slack) {
    const size_t nPos = len - plan.Count + 1;
    const uint8_t* pa = data + plan.AnchorA;
    TBudget budget{0, slack};
    TScan out;
    for (size_t s = 0; s < nPos;) {
        const void* hit = std::memchr(pa + s, plan.ByteA, nPos - s);
        if (!hit) break;
        s = static_cast<size_t>(static_cast<const uint8_t*>(hit) - pa);
        const size_t to = std::min(nPos, s + kPortableStretch);
        if (ScalarFirst(plan, data, s, to, budget, out)) return out;
        s = to;
    }
    return out;
}

TScan LastPortable(const TPlan& plan, const uint8_t* data, size_t len, uint64_t slack) {
    const size_t nPos = len - plan.Count + 1;
    TBudget budget{0, slack};
    TScan out;
#if defined(__GLIBC__)
    const uint8_t* pa = data + plan.AnchorA;
    for (size_t to = nPos; to > 0;) {
        const void* hit = memrchr(pa, plan.ByteA, to);
        if (!hit) break;
        const size_t s = static_cast<size_t>(static_cast<const uint8_t*>(hit) - pa);
        const size_t from = s + 1 > kPortableStretch ? s + 1 - kPortableStretch : 0;
        if (ScalarLast(plan, data, from, s + 1, nPos, budget, out)) return out;
        to = from;
    }
#else
    ScalarLast(plan, data, 0, nPos, nPos, budget, out);
#endif
    return out;
}

#if defined(__x86_64__)

// Byte i is 0xFF when candidate position i shows both anchor bytes (pa, pb: position 0's).
__attribute__((target("avx2"), always_inline)) inline __m256i
HitsVecAvx2(const uint8_t* pa, const uint8_t* pb, __m256i va, __m256i vb) {
    const __m256i a =
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pa)), va);
    const __m256i b =
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(pb)), vb);
    return _mm256_and_si256(a, b);
}

__attribute__((target("avx2"), always_inline)) inline uint64_t
Hits32Avx2(const uint8_t* pa, const uint8_t* pb, __m256i va, __m256i vb) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(HitsVecAvx2(pa, pb, va, vb)));
}

__attribute__((target("avx2"))) TScan FirstAvx2(const TPlan& plan, const uint8_t* data, size_t len,
                                                uint64_t slack) {
    const size_t nPos = len - plan.Count + 1;
    const uint8_t* pa = data + plan.AnchorA;
    const uint8_t* pb = data + plan.AnchorB;
    const __m256i va = _mm256_set1_epi8(static_cast<char>(plan.ByteA));
    const __m256i vb = _mm256_set1_epi8(static_cast<char>(plan.ByteB));
    TBudget budget{0, slack};
    TScan out;
    size_t s = 0;
    for (; s + 64 <= nPos; s += 64) {
        const __m256i h0 = HitsVecAvx2(pa + s, pb + s, va, vb);
        const __m256i h1 = HitsVecAvx2(pa + s + 32, pb + s + 32, va, vb);
        const __m256i any = _mm256_or_si256(h0, h1);
        if (_mm256_testz_si256(any, any)) continue;
        const uint64_t bits = static_cast<uint32_t>(_mm256_movemask_epi8(h0)) |
                              uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(h1))} << 32;
        if (WalkFirst(plan, data, bits, s, budget, out)) return out;
    }
    if (s + 32 <= nPos) {
        if (WalkFirst(plan, data, Hits32Avx2(pa + s, pb + s, va, vb), s, budget, out)) return out;
        s += 32;
    }
    if (s < nPos) {
        if (nPos >= 32) {
            // One more block ending at the last position; drop the bits already ruled out.
            const size_t t = nPos - 32;
            const uint64_t bits = Hits32Avx2(pa + t, pb + t, va, vb) & (~uint64_t{0} << (s - t));
            if (WalkFirst(plan, data, bits, t, budget, out)) return out;
        } else if (ScalarFirst(plan, data, s, nPos, budget, out)) {
            return out;
        }
    }
    return out;
}

__attribute__((target("avx2"))) TScan LastAvx2(const TPlan& plan, const uint8_t* data, size_t len,
                                               uint64_t slack) {
    const size_t nPos = len - plan.Count + 1;
    const uint8_t* pa = data + plan.AnchorA;
    const uint8_t* pb = data + plan.AnchorB;
    const __m256i va = _mm256_set1_epi8(static_cast<char>(plan.ByteA));
    const __m256i vb = _mm256_set1_epi8(static_cast<char>(plan.ByteB));
    TBudget budget{0, slack};
    TScan out;
    size_t hi = nPos; // positions [0, hi) are left
    for (; hi >= 64; hi -= 64) {
        const size_t t = hi - 64;
        const __m256i h0 = HitsVecAvx2(pa + t, pb + t, va, vb);
        const __m256i h1 = HitsVecAvx2(pa + t + 32, pb + t + 32, va, vb);
        const __m256i any = _mm256_or_si256(h0, h1);
        if (_mm256_testz_si256(any, any)) continue;
        const uint64_t bits = static_cast<uint32_t>(_mm256_movemask_epi8(h0)) |
                              uint64_t{static_cast<uint32_t>(_mm256_movemask_epi8(h1))} << 32;
        if (WalkLast(plan, data, bits, t, nPos, budget, out)) return out;
    }
    if (hi >= 32) {
        hi -= 32;
        if (WalkLast(plan, data, Hits32Avx2(pa + hi, pb + hi, va, vb), hi, nPos, budget, out))
            return out;
    }
    if (hi > 0) {
        if (nPos >= 32) {
            const uint64_t bits = Hits32Avx2(pa, pb, va, vb) & ((uint64_t{1} << hi) - 1);
            if (WalkLast(plan, data, bits, 0, nPos, budget, out)) return out;
        } else if (ScalarLast(plan, data, 0, hi, nPos, budget, out)) {
            return out;
        }
    }
    return out;
}

// Byte i is 0xFF when candidate position i shows both anchor bytes.
inline __m128i HitsVecSse2(const uint8_t* pa, const uint8_t* pb, __m128i va, __m128i vb) {
    const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pa)), va);
    const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pb)), vb);
    return _mm_and_si128(a, b);
}

inline uint64_t Mask16(__m128i v) {
    return static_cast<uint32_t>(_mm_movemask_epi8(v));
}

// 64 positions from s: four 16-byte blocks, one branch when none is a candidate.
inline uint64_t Hits64Sse2(const uint8_t* pa, const uint8_t* pb, __m128i va, __m128i vb) {
    const __m128i h0 = HitsVecSse2(pa, pb, va, vb);
    const __m128i h1 = HitsVecSse2(pa + 16, pb + 16, va, vb);
    const __m128i h2 = HitsVecSse2(pa + 32, pb + 32, va, vb);
    const __m128i h3 = HitsVecSse2(pa + 48, pb + 48, va, vb);
    const __m128i any = _mm_or_si128(_mm_or_si128(h0, h1), _mm_or_si128(h2, h3));
    if (_mm_movemask_epi8(any) == 0) return 0;
    return Mask16(h0) | Mask16(h1) << 16 | Mask16(h2) << 32 | Mask16(h3) << 48;
}

TScan FirstSse2(const TPlan& plan, const uint8_t* data, size_t len, uint64_t slack) {
    const size_t nPos = len - plan.Count + 1;
    const uint8_t* pa = data + plan.AnchorA;
    const uint8_t* pb = data + plan.AnchorB;
    const __m128i va = _mm_set1_epi8(static_cast<char>(plan.ByteA));
    const __m128i vb = _mm_set1_epi8(static_cast<char>(plan.ByteB));
    TBudget budget{0, slack};
    TScan out;
    size_t s = 0;
    for (; s + 64 <= nPos; s += 64) {
        const uint64_t bits = Hits64Sse2(pa + s, pb + s, va, vb);
        if (bits && WalkFirst(plan, data, bits, s, budget, out)) return out;
    }
    for (; s + 16 <= nPos; s += 16) {
        if (WalkFirst(plan, data, Mask16(HitsVecSse2(pa + s, pb + s, va, vb)), s, budget, out))
            return out;
    }
    if (s < nPos) {
        if (nPos >= 16) {
            const size_t t = nPos - 16;
            const uint64_t bits =
                Mask16(HitsVecSse2(pa + t, pb + t, va, vb)) & (~uint64_t{0} << (s - t));
            if (WalkFirst(plan, data, bits, t, budget, out)) return out;
        } else if (ScalarFirst(plan, data, s, nPos, budget, out)) {
            return out;
        }
    }
    return out;
}

TScan LastSse2(const TPlan& plan, const uint8_t* data, size_t len, uint64_t slack) {
    const size_t nPos = len - plan.Count + 1;
    const uint8_t* pa = data + plan.AnchorA;
    const uint8_t* pb = data + plan.AnchorB;
    const __m128i va = _mm_set1_epi8(static_cast<char>(plan.ByteA));
    const __m128i vb = _mm_set1_epi8(static_cast<char>(plan.ByteB));
    TBudget budget{0, slack};
    TScan out;
    size_t hi = nPos;
    for (; hi >= 64; hi -= 64) {
        const size_t t = hi - 64;
        const uint64_t bits = Hits64Sse2(pa + t, pb + t, va, vb);
        if (bits && WalkLast(plan, data, bits, t, nPos, budget, out)) return out;
    }
    for (; hi >= 16; hi -= 16) {
        const size_t t = hi - 16;
        if (WalkLast(plan, data, Mask16(HitsVecSse2(pa + t, pb + t, va, vb)), t, nPos, budget, out))
            return out;
    }
    if (hi > 0) {
        if (nPos >= 16) {
            const uint64_t bits = Mask16(HitsVecSse2(pa, pb, va, vb)) & ((uint64_t{1} << hi) - 1);
            if (WalkLast(plan, data, bits, 0, nPos, budget, out)) return out;
        } else if (ScalarLast(plan, data, 0, hi, nPos, budget, out)) {
            return out;
        }
    }
    return out;
}

#endif // __x86_64__

struct TKernels {
    TScanFn First;
    TScanFn Last;
};

constexpr TKernels kPortable{FirstPortable, LastPortable};
#if defined(__x86_64__)
constexpr TKernels kSse2{FirstSse2, LastSse2};
constexpr TKernels kAvx2{FirstAvx2, LastAvx2};
#endif

bool Supported(EKernel kernel) {
    switch (kernel) {
    case EKernel::Auto:
    case EKernel::Portable:
        return true;
#if defined(__x86_64__)
    case EKernel::Sse2:
        return true;
    case EKernel::Avx2: {
        static const bool avx2 = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") != 0;
        }();
        return avx2;
    }
#else
    default:
        return false;
#endif
    }
    return false;
}

std::atomic<EKernel> ForcedKernel{EKernel::Auto};

const TKernels& ActiveKernels() {
#if defined(__x86_64__)
    EKernel kernel = ForcedKernel.load(std::memory_order_relaxed);
    if (kernel == EKernel::Auto) kernel = Supported(EKernel::Avx2) ? EKernel::Avx2 : EKernel::Sse2;
    if (kernel == EKernel::Avx2) return kAvx2;
    if (kernel == EKernel::Sse2) return kSse2;
#endif
    return kPortable;
}

// How far KMP runs at least before it may hand back to the vector scan: long enough that the
// vector scan's slack is paid rarely.
size_t KmpStretch(size_t count) {
    return std::max(KmpMinStretch.load(std::memory_order_relaxed), 4 * count);
}

// Slack of the vector scans' work budget.
uint64_t WorkSlack(const TPlan& plan) {
    return plan.BorderFwd.empty() ? UINT64_MAX : KmpWorkSlack.load(std::memory_order_relaxed);
}

// KMP from data[from]; on Bail Pos is where the vector scan may resume (no match starts below).
TScan KmpFirst(const TPlan& plan, const uint8_t* data, size_t len, size_t from, size_t stretch) {
    const size_t m = plan.Count;
    const uint8_t* pat = plan.Value.data();
    const uint32_t* border = plan.BorderFwd.data();
    size_t q = 0; // length of the pattern prefix ending at t
    for (size_t t = from; t < len; ++t) {
        const uint8_t c = data[t];
        while (q > 0 && pat[q] != c)
            q = border[q - 1];
        if (pat[q] == c) ++q;
        if (q == m) return {static_cast<int64_t>(t + 1 - m), false};
        // No partial match alive: everything before t + 1 is settled.
        if (q == 0 && t + 1 - from >= stretch) return {static_cast<int64_t>(t + 1), true};
    }
    return {};
}

// KMP of the reversed pattern, from data[end - 1] down; on Bail Pos is the end of the data the
// vector scan still has to search.
TScan KmpLast(const TPlan& plan, const uint8_t* data, size_t end, size_t stretch) {
    const size_t m = plan.Count;
    const uint8_t* last = plan.Value.data() + m - 1; // last[-i] is the reversed pattern
    const uint32_t* border = plan.BorderBwd.data();
    size_t q = 0;
    for (size_t t = end; t-- > 0;) {
        const uint8_t c = data[t];
        while (q > 0 && last[-static_cast<ptrdiff_t>(q)] != c)
            q = border[q - 1];
        if (last[-static_cast<ptrdiff_t>(q)] == c) ++q;
        if (q == m) return {static_cast<int64_t>(t), false};
        if (q == 0 && end - t >= stretch) return {static_cast<int64_t>(t), true};
    }
    return {};
}

// border[i] = length of the longest proper border of at(0..i).
template <class TAt>
std::vector<uint32_t> Borders(size_t m, TAt at) {
    std::vector<uint32_t> border(m, 0);
    uint32_t k = 0;
    for (size_t i = 1; i < m; ++i) {
        while (k > 0 && at(i) != at(k))
            k = border[k - 1];
        if (at(i) == at(k)) ++k;
        border[i] = k;
    }
    return border;
}

} // namespace

bool ForceKernel(EKernel kernel) {
    if (!Supported(kernel)) return false;
    ForcedKernel.store(kernel, std::memory_order_relaxed);
    return true;
}

void SetKmpTuning(const TKmpTuning& tuning) {
    KmpMinCount.store(tuning.MinCount, std::memory_order_relaxed);
    KmpWorkSlack.store(tuning.WorkSlack, std::memory_order_relaxed);
    KmpMinStretch.store(tuning.MinStretch, std::memory_order_relaxed);
}

} // namespace pattern_search_detail

using namespace pattern_search_detail;

TPatternMatcher::TPatternMatcher(const uint8_t* pattern, size_t count, bool maskEnabled,
                                 uint8_t maskByte) {
    TPlan& p = Plan_;
    p.Count = count;
    p.Value.assign(pattern, pattern + count);
    p.Keep.assign(count, 0xFF);
    size_t first = count;
    size_t last = 0;
    for (size_t i = 0; i < count; ++i) {
        if (maskEnabled && pattern[i] == maskByte) {
            p.Keep[i] = 0;
            continue;
        }
        ++p.FixedCount;
        first = std::min(first, i);
        last = i;
    }
    if (p.FixedCount == 0) return;
    p.AnchorA = first;
    p.AnchorB = last;
    if (p.FixedCount >= 2 && pattern[last] == pattern[first]) {
        // Equal anchor bytes would make every position of a run of that byte a candidate.
        for (size_t i = last; i > first; --i) {
            if (p.Keep[i] && pattern[i] != pattern[first]) {
                p.AnchorB = i;
                break;
            }
        }
    }
    p.ByteA = pattern[p.AnchorA];
    p.ByteB = pattern[p.AnchorB];
    if (p.FixedCount == count && count >= KmpMinCount.load(std::memory_order_relaxed)) {
        const uint8_t* v = p.Value.data();
        p.BorderFwd = Borders(count, [v](size_t i) { return v[i]; });
        p.BorderBwd = Borders(count, [v, count](size_t i) { return v[count - 1 - i]; });
    }
}

int64_t TPatternMatcher::FindFirst(const uint8_t* data, size_t len) const {
    const TPlan& p = Plan_;
    const size_t m = p.Count;
    if (m == 0 || m > len) return -1;
    if (p.FixedCount == 0) return 0;
    if (p.FixedCount == 1) {
        const uint8_t* pa = data + p.AnchorA;
        const void* hit = std::memchr(pa, p.ByteA, len - m + 1);
        return hit ? static_cast<const uint8_t*>(hit) - pa : -1;
    }
    const TScanFn scan = ActiveKernels().First;
    const uint64_t slack = WorkSlack(p);
    size_t from = 0;
    for (;;) {
        if (len - from < m) return -1;
        TScan r = scan(p, data + from, len - from, slack);
        if (!r.Bail) return r.Pos < 0 ? -1 : static_cast<int64_t>(from) + r.Pos;
        r = KmpFirst(p, data, len, from + static_cast<size_t>(r.Pos), KmpStretch(m));
        if (!r.Bail) return r.Pos;
        from = static_cast<size_t>(r.Pos);
    }
}

int64_t TPatternMatcher::FindLast(const uint8_t* data, size_t len) const {
    const TPlan& p = Plan_;
    const size_t m = p.Count;
    if (m == 0 || m > len) return -1;
    if (p.FixedCount == 0) return static_cast<int64_t>(len - m);
    if (p.FixedCount == 1) {
        const uint8_t* pa = data + p.AnchorA;
        const size_t nPos = len - m + 1;
#if defined(__GLIBC__)
        const void* hit = memrchr(pa, p.ByteA, nPos);
        return hit ? static_cast<const uint8_t*>(hit) - pa : -1;
#else
        for (size_t s = nPos; s-- > 0;) {
            if (pa[s] == p.ByteA) return static_cast<int64_t>(s);
        }
        return -1;
#endif
    }
    const TScanFn scan = ActiveKernels().Last;
    const uint64_t slack = WorkSlack(p);
    size_t end = len; // matches must end by here
    for (;;) {
        if (end < m) return -1;
        TScan r = scan(p, data, end, slack);
        if (!r.Bail) return r.Pos;
        if (r.Pos == 0) return -1;
        r = KmpLast(p, data, static_cast<size_t>(r.Pos) - 1 + m, KmpStretch(m));
        if (!r.Bail) return r.Pos;
        end = static_cast<size_t>(r.Pos);
    }
}

} // namespace octaro
