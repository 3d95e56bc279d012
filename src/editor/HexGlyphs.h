// The glyphs the hex view draws, looked up once per font and conversion: painting then places
// glyphs by arithmetic instead of laying out text.
#pragma once

#include "CharConversion.h"

#include <QFont>
#include <QRawFont>
#include <array>

namespace octaro {

class THexGlyphs {
public:
    void Rebuild(const QFont& font, TConvType conversion);

    const QRawFont& Raw() const { return FRaw; }
    quint32 Digit(int value) const { return FDigits[size_t(value)]; }
    quint32 LetterX() const { return FLetterX; }
    quint32 Character(uint8_t b) const { return FCharacters[b]; }
    double Ascent() const { return FRaw.ascent(); }
    // Width and height of "D", the unit of the view's metrics.
    double CharWidth() const { return FCharWidth; }
    double TextHeight() const { return FTextHeight; }

private:
    QRawFont FRaw;
    std::array<quint32, 16> FDigits{};
    std::array<quint32, 256> FCharacters{};
    quint32 FLetterX = 0;
    double FCharWidth = 8;
    double FTextHeight = 16;
};

} // namespace octaro
