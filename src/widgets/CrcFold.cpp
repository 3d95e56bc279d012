/*
 * Folds a reflected CRC 16 bytes at a time with the processor's carry-less multiply, on x86-64
 * only; elsewhere CanFold is false and FoldBlocks folds nothing. FoldBlocks advances four
 * independent lanes 64 bytes a step, merges them with the 16-byte keys, folds the remaining whole
 * 16-byte blocks, and leaves the result in block for table code to finish.
 */
#include "CrcFold.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace octaro {

#if defined(__x86_64__)

namespace {

#define OCTARO_CLMUL __attribute__((target("pclmul,sse4.1")))

OCTARO_CLMUL inline __m128i Load(const uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

// A * x^distance mod P, plus the block that follows at that distance
OCTARO_CLMUL inline __m128i Fold(__m128i block, __m128i keys, const uint8_t* next) {
    // Selector 0x00 multiplies the low halves of block and keys, 0x11 the high halves.
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(block, keys, 0x00),
                                       _mm_clmulepi64_si128(block, keys, 0x11)),
                         Load(next));
}

} // namespace

bool CanFold() {
    // The processor is queried once; the static makes later calls a plain load.
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}

OCTARO_CLMUL size_t FoldBlocks(const TFoldKeys& keys, uint32_t state, const uint8_t* bytes,
                               size_t count, uint8_t (&block)[16]) {
    const __m128i by64 = _mm_set_epi64x(int64_t(keys.By64High), int64_t(keys.By64Low));
    const __m128i by16 = _mm_set_epi64x(int64_t(keys.By16High), int64_t(keys.By16Low));
    const uint8_t* const start = bytes;
    // the register enters as the first bytes of the message; four lanes hide the latency
    __m128i lanes[4] = {_mm_xor_si128(Load(bytes), _mm_cvtsi32_si128(int(state))), Load(bytes + 16),
                        Load(bytes + 32), Load(bytes + 48)};
    // Count must be at least 64 on entry: the unsigned subtraction would otherwise wrap.
    for (bytes += 64, count -= 64; count >= 64; bytes += 64, count -= 64)
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane] = Fold(lanes[lane], by64, bytes + 16 * lane);
    __m128i folded = lanes[0];
    for (int lane = 1; lane < 4; ++lane) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(block), lanes[lane]);
        folded = Fold(folded, by16, block);
    }
    for (; count >= 16; bytes += 16, count -= 16)
        folded = Fold(folded, by16, bytes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(block), folded);
    // With 150 bytes: 64 loaded, one 64-byte step, one 16-byte step, leaving 6 unfolded and
    // returning 144.
    return size_t(bytes - start);
}

#else

bool CanFold() {
    return false;
}

size_t FoldBlocks(const TFoldKeys&, uint32_t, const uint8_t*, size_t, uint8_t (&)[16]) {
    return 0;
}

#endif

} // namespace octaro
