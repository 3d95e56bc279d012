/*
 * Converts between an eight-digit hexadecimal text and the signed, unsigned or float number whose
 * four bytes it spells, in either byte order. Both directions first reduce their input to one
 * 32-bit pattern, swap it for the little-endian types, then format it, so unreadable input in
 * either direction becomes the pattern 0.
 */
#include "ConverterValues.h"

#include "platform/CodePages.h"

#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace octaro {

const char* const kConverterTypeNames[ctCount] = {"Hex - SINT32 (BE)", "HEX - SINT32 (LE)",
                                                  "HEX - UINT32 (BE)", "HEX - UINT32 (UE)",
                                                  "Hex - FLOAT (BE)",  "Hex - FLOAT (LE)"};

namespace {

bool LittleEndian(TConverterType type) {
    return type == ctSInt32LE || type == ctUInt32LE || type == ctFloatLE;
}

bool IsFloat(TConverterType type) {
    return type == ctFloatBE || type == ctFloatLE;
}

uint32_t Swapped(uint32_t v) {
    // Reverses the byte order: 0x11223344 becomes 0x44332211.
    return (v >> 24) | (v >> 8 & 0xFF00) | (v << 8 & 0xFF0000) | (v << 24);
}

// The bit pattern of up to eight hex digits; 0 for anything else.
uint32_t HexPattern(const std::string& hex) {
    // Fewer than eight digits fill from the right: "FF" is 0x000000FF, and after the little-endian
    // swap 0xFF000000.
    if (hex.empty() || hex.size() > 8) return 0;
    uint32_t value = 0;
    for (char c : hex) {
        const int digit = HexDigitValue(char16_t(static_cast<unsigned char>(c)));
        if (digit < 0) return 0;
        value = value << 4 | uint32_t(digit);
    }
    return value;
}

// Signed or unsigned, so that both kinds of number find their way back to the same four bytes.
uint32_t IntegerPattern(const std::string& text) {
    // strtoll would skip leading spaces itself, so they are refused here, as is any trailing
    // character. Accepting INT32_MIN up to UINT32_MAX lets "-1" and "4294967295" both give
    // 0xFFFFFFFF.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return 0;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno || *end || value < INT32_MIN || value > int64_t(UINT32_MAX)) return 0;
    return uint32_t(value);
}

uint32_t FloatPattern(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end) return 0;
    return std::bit_cast<uint32_t>(float(value));
}

} // namespace

std::string HexToNumber(const std::string& hex, TConverterType type) {
    uint32_t v = HexPattern(hex);
    // With ctSInt32LE, "01000000" is swapped to 0x00000001 and shown as 1.
    if (LittleEndian(type)) v = Swapped(v);
    char text[40];
    if (IsFloat(type))
        std::snprintf(text, sizeof text, "%.7g", double(std::bit_cast<float>(v)));
    else if (type == ctSInt32BE || type == ctSInt32LE)
        std::snprintf(text, sizeof text, "%d", int32_t(v));
    else
        std::snprintf(text, sizeof text, "%u", v);
    return text;
}

std::string NumberToHex(const std::string& number, TConverterType type) {
    uint32_t v = IsFloat(type) ? FloatPattern(number) : IntegerPattern(number);
    if (LittleEndian(type)) v = Swapped(v);
    char text[16];
    // %08X always gives eight upper-case digits, so a small number such as 255 becomes 000000FF.
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

} // namespace octaro
