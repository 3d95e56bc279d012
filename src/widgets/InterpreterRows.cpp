#include "InterpreterRows.h"

#include "OpcodeNames.h"

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cstdio>

namespace octaro {

const char* const kInterpreterTypes[irRowCount] = {
    "UINT8",  "SINT8",   "UINT16", "SINT16", "UINT32", "SINT32", "FLOAT32", "UINT64",
    "SINT64", "FLOAT64", "VARLEN", "CRC16",  "CRC32",  "MD5",    "X86 OPC"};

namespace {

// Byte i of the copy of the first n bytes, in the order the box chose.
uint8_t CopyByte(const TInterpreterBytes& in, int n, int i) {
    return in.Reversed ? in.Bytes[n - 1 - i] : in.Bytes[i];
}

// The copy of the first n bytes read as a little-endian number.
uint64_t CopyValue(const TInterpreterBytes& in, int n) {
    uint64_t value = 0;
    for (int i = 0; i < n; ++i)
        value |= uint64_t(CopyByte(in, n, i)) << (8 * i);
    return value;
}

std::string HexKey(uint64_t value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

// Seven bits a byte, the first byte whose top bit is clear ends it. Four bytes all with their
// top bit set end there too: their value is the quantity, nothing past the copy is read.
int32_t VarLen(const TInterpreterBytes& in, int n) {
    uint32_t value = 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t byte = CopyByte(in, n, i);
        value = value * 128 + (byte & 0x7F);
        if (!(byte & 0x80)) break;
    }
    return int32_t(value);
}

// Bit patterns that are no numbers or infinite are shown as text: no trap may fire while they
// are formatted, and the caller's settings come back afterwards.
class TQuietFloats {
public:
    TQuietFloats() { std::feholdexcept(&FSaved); }
    ~TQuietFloats() { std::fesetenv(&FSaved); }
    TQuietFloats(const TQuietFloats&) = delete;
    TQuietFloats& operator=(const TQuietFloats&) = delete;

private:
    std::fenv_t FSaved;
};

void FillFloatRows(const TInterpreterBytes& in, TInterpreterTexts& rows) {
    TQuietFloats quiet;
    const auto v32 = uint32_t(CopyValue(in, 4));
    rows[irUInt32] = std::to_string(v32);
    rows[irSInt32] = std::to_string(int32_t(v32));
    rows[irFloat32] = FloatText(std::bit_cast<float>(v32), 8);
    if (in.Count < 8) return;
    const uint64_t v64 = CopyValue(in, 8);
    rows[irUInt64] = std::to_string(v64);
    rows[irSInt64] = std::to_string(int64_t(v64));
    rows[irFloat64] = FloatText(std::bit_cast<double>(v64), 15);
}

} // namespace

std::string FloatText(double value, int width) {
    char general[40];
    std::snprintf(general, sizeof general, "%.15g", value);
    char field[40];
    std::snprintf(field, sizeof field, "%*.*s", width, width, general);
    return field;
}

TInterpreterTexts InterpretBytes(const TInterpreterBytes& in) {
    TInterpreterTexts rows;
    rows.fill("N/A");
    if (in.Count <= 0) return rows;
    // one opcode byte without a selection, two with one
    const std::string key =
        in.SelCount < 2 ? HexKey(CopyValue(in, 1), 2) : HexKey(CopyValue(in, 2), 4);
    if (const char* names = OpcodeNames(key)) rows[irOpcode] = names;
    const auto v8 = uint8_t(CopyValue(in, 1));
    rows[irUInt8] = std::to_string(v8);
    rows[irSInt8] = std::to_string(int8_t(v8));
    if (in.Count >= 2) {
        const auto v16 = uint16_t(CopyValue(in, 2));
        rows[irUInt16] = std::to_string(v16);
        rows[irSInt16] = std::to_string(int16_t(v16));
    }
    if (in.Count >= 4) FillFloatRows(in, rows);
    if (in.SelCount >= 1)
        rows[irVarLen] = std::to_string(VarLen(in, int(std::min<int64_t>(in.SelCount, 4))));
    return rows;
}

} // namespace octaro
