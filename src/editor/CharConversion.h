// Byte-to-character conversions of the hex editor's character pane.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

namespace octaro {

namespace conv {
Q_NAMESPACE
enum TConvType {
    cNone,
    cAnsiToMac,
    cMacToAnsi,
    cAnsiToBcd,
    cBcdToAnsi,
    cAnsiToOem,
    cOemToAnsi,
    cAnsiToUser,
    cUsertToAnsi,
};
Q_ENUM_NS(TConvType)
} // namespace conv
using conv::TConvType;
using enum conv::TConvType;

// The byte as converted for display.
uint8_t ConvertByte(uint8_t b, TConvType conversion);
// The character shown for a byte: the converted value in the ANSI page; "." below 0x1F and for
// the values the page gives only a control code (0x1F, 0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D).
char16_t DisplayCharacter(uint8_t b, TConvType conversion);

// Blanks dropped, then pairs of hexadecimal digits; other characters count 0, a last odd one is
// ignored.
QByteArray HexTextToBytes(const QString& text);

} // namespace octaro
