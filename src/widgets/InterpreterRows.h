// The interpreter's values of the bytes at a position: integers, floats, a variable-length
// quantity and the opcode name, each row as the text the grid shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace octaro {

enum TInterpreterRow {
    irUInt8,
    irSInt8,
    irUInt16,
    irSInt16,
    irUInt32,
    irSInt32,
    irFloat32,
    irUInt64,
    irSInt64,
    irFloat64,
    irVarLen,
    irCrc16,
    irCrc32,
    irMd5,
    irOpcode,
    irRowCount
};

// Column "Type", row by row.
extern const char* const kInterpreterTypes[irRowCount];

using TInterpreterTexts = std::array<std::string, irRowCount>;

struct TInterpreterBytes {
    uint8_t Bytes[8] = {}; // as read at the position; zeros past the end of the document
    int Count = 0;         // how many of them the document holds
    bool Reversed = false; // the copies hold the bytes last-to-first
    int64_t SelCount = 0;  // the editor's selection
};

// Every row but the checksums ("N/A" there); a row without enough bytes stays "N/A".
TInterpreterTexts InterpretBytes(const TInterpreterBytes& input);

// The general float text of `value`, cut to `width` characters and right-aligned in them.
std::string FloatText(double value, int width);

} // namespace octaro
