#include "RandomBytes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace octaro {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// xoshiro256++ run as kLanes independent generators side by side: no lane waits for another,
// so the steps overlap in the processor (and in vector registers where the compiler can)
class TXoshiroLanes {
public:
    static constexpr int kLanes = 16;

    explicit TXoshiroLanes(uint64_t seed) {
        for (int word = 0; word < 4; ++word)
            for (int lane = 0; lane < kLanes; ++lane)
                S[word][lane] = SplitMix64(seed);
    }
    // kLanes words of 64 random bits
    [[gnu::always_inline]] void Next(uint64_t* out) {
        for (int i = 0; i < kLanes; ++i) {
            out[i] = Rotl(S[0][i] + S[3][i], 23) + S[0][i];
            const uint64_t t = S[1][i] << 17;
            S[2][i] ^= S[0][i];
            S[3][i] ^= S[1][i];
            S[1][i] ^= S[2][i];
            S[0][i] ^= S[3][i];
            S[2][i] ^= t;
            S[3][i] = Rotl(S[3][i], 45);
        }
    }

private:
    uint64_t S[4][kLanes];
};

// Uniform bytes one at a time, for the rare redraws.
class TByteSource {
public:
    explicit TByteSource(uint64_t seed) : Generator(seed) {}
    // A byte uniform over 0..254: uniform bytes drawn until one is not 255.
    uint8_t NextBelow255() {
        for (;;) {
            if (Used == sizeof Words) {
                Generator.Next(Words);
                Used = 0;
            }
            const uint8_t byte = reinterpret_cast<const uint8_t*>(Words)[Used++];
            if (byte != 0xFF) return byte;
        }
    }

private:
    TXoshiroLanes Generator;
    uint64_t Words[TXoshiroLanes::kLanes];
    size_t Used = sizeof Words;
};

constexpr size_t kWordsBytes = TXoshiroLanes::kLanes * sizeof(uint64_t);

// The lanes fill vector registers where the processor has wide ones; the choice is made once,
// when the program loads.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define OCTARO_WIDE_VECTORS [[gnu::target_clones("avx512f", "avx2", "default")]]
#else
#define OCTARO_WIDE_VECTORS
#endif

OCTARO_WIDE_VECTORS void GenerateBlock(TXoshiroLanes& state, uint8_t* block, size_t size) {
    // a local copy: the bytes written cannot alias it, so it stays in registers
    TXoshiroLanes generator = state;
    uint64_t words[TXoshiroLanes::kLanes];
    size_t at = 0;
    for (; at + kWordsBytes <= size; at += kWordsBytes) {
        generator.Next(words);
        std::memcpy(block + at, words, kWordsBytes); // a fixed size: plain vector stores
    }
    if (at < size) {
        generator.Next(words);
        std::memcpy(block + at, words, size - at);
    }
    state = generator;
}

// Copies whole 16-byte pieces past the caches: a large document would only push the rest of
// the program out of them, and memory is not read first to be overwritten.
void StreamCopy(uint8_t* to, const uint8_t* from, size_t size) {
#if defined(__SSE2__)
    if (reinterpret_cast<uintptr_t>(to) % 16 == 0 && size % 16 == 0) {
        for (size_t at = 0; at < size; at += 16)
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + at),
                             _mm_load_si128(reinterpret_cast<const __m128i*>(from + at)));
        return;
    }
#endif
    std::memcpy(to, from, size);
}

} // namespace

void FillRandomBytes(uint8_t* data, size_t count, uint64_t seed) {
    TXoshiroLanes generator(seed);
    TByteSource redraws(~seed * 0xD1B54A32D192ED03ull);
    // made in a small buffer that stays in the cache, searched there for 255s, then stored
    constexpr size_t kBlock = 4096;
    alignas(64) uint8_t buffer[kBlock];
    size_t start = 0;
    auto fill = [&](size_t size) {
        GenerateBlock(generator, buffer, size);
        // a 255 is redrawn on its own: every byte stays uniform over the 255 others
        for (uint8_t *at = buffer, *end = buffer + size;
             (at = static_cast<uint8_t*>(std::memchr(at, 0xFF, size_t(end - at))));)
            *at++ = redraws.NextBelow255();
        StreamCopy(data + start, buffer, size);
        start += size;
    };
    // the first piece up to a 16-byte boundary, so that the others can be streamed
    if (const size_t head = (16 - reinterpret_cast<uintptr_t>(data) % 16) % 16; head > 0)
        fill(std::min(head, count));
    while (start < count)
        fill(std::min(kBlock, count - start));
#if defined(__SSE2__)
    _mm_sfence(); // streamed stores are seen in order with the ones after
#endif
}

uint64_t ClockSeed() {
    static std::atomic<uint64_t> calls{0};
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return uint64_t(now) ^ (++calls * 0x9E3779B97F4A7C15ull);
}

} // namespace octaro
