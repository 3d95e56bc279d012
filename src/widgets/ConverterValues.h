// The converter's two directions between a hexadecimal text of four bytes and a 32-bit number.
#pragma once

#include <cstdint>
#include <string>

namespace octaro {

// The items of the conversion list, by index.
enum TConverterType {
    ctSInt32BE,
    ctSInt32LE,
    ctUInt32BE,
    ctUInt32LE,
    ctFloatBE,
    ctFloatLE,
    ctCount
};
extern const char* const kConverterTypeNames[ctCount];

// Unreadable text converts as 0 in both directions.
std::string HexToNumber(const std::string& hex, TConverterType type);
std::string NumberToHex(const std::string& number, TConverterType type);

} // namespace octaro
