// The 8-bit code pages texts are kept in: Windows-1252 ("ANSI") and code page 437 ("OEM").
#pragma once

#include <cstdint>

namespace octaro {

char16_t AnsiToUnicode(uint8_t b);
char16_t OemToUnicode(uint8_t b);
// The Unicode character's Windows-1252 byte, or -1 when the page has none.
int UnicodeToAnsi(char16_t c);
// One character from one page to the other (CharToOem / OemToChar).
uint8_t AnsiToOem(uint8_t b);
uint8_t OemToAnsi(uint8_t b);
// The value of a hexadecimal digit (0-9, A-F, a-f), -1 for any other character.
int HexDigitValue(char16_t c);

} // namespace octaro
