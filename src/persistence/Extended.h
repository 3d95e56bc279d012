// The 80-bit extended-precision float of the notation, converted to and from double without
// relying on the host having such a type.
#pragma once

#include <array>
#include <cstdint>

namespace octaro {

// Little-endian: 64-bit significand with its explicit integer bit, then sign and 15-bit exponent.
using TExtended = std::array<uint8_t, 10>;

// Exact for every double, infinities and NaN payloads included.
TExtended ExtendedFromDouble(double value);

// Rounds to nearest, ties to even; too large gives an infinity, too small a zero.
// Any ten bytes are accepted: unnormals are read by their value, pseudo-infinities as NaN.
double DoubleFromExtended(const TExtended& bytes);

} // namespace octaro
