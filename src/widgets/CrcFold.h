// The bulk of a reflected CRC of up to 32 bits by carry-less multiplication, 64 bytes a step,
// for the checksums of large selections; tables take the last bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace octaro {

// Powers of x modulo the polynomial, bit-reflected: what a block of 16 bytes is multiplied by to
// stand for itself 64 or 16 bytes further on, for its low and its high 64 bits.
struct TFoldKeys {
    uint64_t By64Low, By64High, By16Low, By16High;
};

// `polynomial` with its top term, as 0x18005 for x^16 + x^15 + x^2 + 1.
constexpr TFoldKeys FoldKeys(uint64_t polynomial, int width) {
    auto reflectedPower = [polynomial, width](int n) {
        uint64_t r = 1;
        for (int i = 0; i < n; ++i) {
            r <<= 1;
            if (r >> width & 1) r ^= polynomial;
        }
        uint64_t reflected = 0;
        for (int bit = 0; bit < 64; ++bit)
            if (r >> bit & 1) reflected |= uint64_t(1) << (63 - bit);
        return reflected;
    };
    // the reflected product carries one factor x more: one below the distances in bits
    return {reflectedPower(64 * 8 + 63), reflectedPower(64 * 8 - 1), reflectedPower(16 * 8 + 63),
            reflectedPower(16 * 8 - 1)};
}

// Whether this processor can fold.
bool CanFold();

// Folds the first bytes, all but count % 16 of them, into `block`: 16 bytes whose CRC from a
// zero register is that of the folded bytes from the register `state`. Needs CanFold() and at
// least 64 bytes; gives the count of bytes folded.
size_t FoldBlocks(const TFoldKeys& keys, uint32_t state, const uint8_t* bytes, size_t count,
                  uint8_t (&block)[16]);

} // namespace octaro
