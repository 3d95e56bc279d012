#include "Extended.h"

#include <bit>

namespace octaro {
namespace {

constexpr int ExtendedBias = 16383;
constexpr int DoubleBias = 1023;
constexpr int SubnormalUnitExponent = -1074; // weight of a subnormal double's last bit
constexpr uint64_t IntegerBit = uint64_t(1) << 63;
constexpr uint64_t DoubleSignBit = uint64_t(1) << 63;
constexpr uint64_t FractionMask = (uint64_t(1) << 52) - 1;
constexpr uint64_t DoubleExponentMask = 0x7FF;

TExtended Pack(bool negative, int exponent, uint64_t significand) {
    TExtended bytes{};
    for (int i = 0; i < 8; ++i)
        bytes[i] = uint8_t(significand >> (8 * i));
    const unsigned top = (negative ? 0x8000u : 0u) | unsigned(exponent);
    bytes[8] = uint8_t(top);
    bytes[9] = uint8_t(top >> 8);
    return bytes;
}

// significand / 2^shift rounded to nearest, ties to even.
uint64_t RoundShift(uint64_t significand, int shift) {
    if (shift == 0) return significand;
    if (shift > 64) return 0; // below half of the last unit
    const uint64_t quotient = shift == 64 ? 0 : significand >> shift;
    const uint64_t remainder =
        shift == 64 ? significand : significand & ((uint64_t(1) << shift) - 1);
    const uint64_t half = uint64_t(1) << (shift - 1);
    const bool up = remainder > half || (remainder == half && (quotient & 1));
    return quotient + (up ? 1 : 0);
}

double FromBits(bool negative, uint64_t bits) {
    return std::bit_cast<double>(bits | (negative ? DoubleSignBit : 0));
}

} // namespace

TExtended ExtendedFromDouble(double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const bool negative = bits >> 63;
    const int exponent = int((bits >> 52) & DoubleExponentMask);
    const uint64_t fraction = bits & FractionMask;
    if (exponent == int(DoubleExponentMask))
        return Pack(negative, 0x7FFF, IntegerBit | (fraction << 11));
    if (exponent == 0) {
        if (fraction == 0) return Pack(negative, 0, 0);
        // a subnormal double is a normal extended: its leading bit moves to the integer bit
        const int shift = std::countl_zero(fraction);
        return Pack(negative, ExtendedBias + 63 + SubnormalUnitExponent - shift, fraction << shift);
    }
    return Pack(negative, exponent - DoubleBias + ExtendedBias, IntegerBit | (fraction << 11));
}

double DoubleFromExtended(const TExtended& bytes) {
    uint64_t significand = 0;
    for (int i = 0; i < 8; ++i)
        significand |= uint64_t(bytes[i]) << (8 * i);
    const unsigned top = unsigned(bytes[8]) | (unsigned(bytes[9]) << 8);
    const bool negative = top & 0x8000;
    const int exponent = int(top & 0x7FFF);

    if (exponent == 0x7FFF) {
        if (significand == IntegerBit) return FromBits(negative, DoubleExponentMask << 52);
        // a NaN keeps the top of its payload, so a double's NaN comes back bit for bit
        uint64_t payload = (significand >> 11) & FractionMask;
        if (payload == 0) payload = uint64_t(1) << 51;
        return FromBits(negative, (DoubleExponentMask << 52) | payload);
    }
    if (significand == 0) return FromBits(negative, 0);

    // value = significand * 2^(e - bias - 63), an exponent field of 0 meaning e = 1
    const int leading = std::countl_zero(significand);
    significand <<= leading;
    const int unbiased = (exponent == 0 ? 1 : exponent) - ExtendedBias - leading;

    if (unbiased >= 1 - DoubleBias) {
        uint64_t mantissa = RoundShift(significand, 11);
        int e = unbiased;
        if (mantissa >> 53) { // rounding carried into a new leading bit
            mantissa >>= 1;
            ++e;
        }
        if (e > DoubleBias) return FromBits(negative, DoubleExponentMask << 52);
        return FromBits(negative, (uint64_t(e + DoubleBias) << 52) | (mantissa & FractionMask));
    }
    // subnormal; a carry up to 2^52 lands on the smallest normal by itself
    const int shift = 63 - (unbiased - SubnormalUnitExponent);
    return FromBits(negative, RoundShift(significand, shift));
}

} // namespace octaro
