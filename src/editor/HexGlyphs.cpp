/*
 * Fills the glyph tables from a font: the hex digits, the letter x, and each byte value's display
 * character under the conversion, plus the size of "D".
 */
#include "HexGlyphs.h"

#include <QFontMetricsF>

namespace octaro {

namespace {

quint32 GlyphOf(const QRawFont& raw, char16_t c) {
    // Character 0 is looked up as a space, and a string with no glyph index gives 0.
    QString text(QChar(c == 0 ? u' ' : c));
    QList<quint32> glyphs = raw.glyphIndexesForString(text);
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

} // namespace

void THexGlyphs::Rebuild(const QFont& font, TConvType conversion) {
    FRaw = QRawFont::fromFont(font);
    QFontMetricsF metrics(font);
    FCharWidth = metrics.horizontalAdvance(QStringLiteral("D"));
    FTextHeight = metrics.height();
    const char16_t* digits = u"0123456789ABCDEF";
    for (int v = 0; v < 16; ++v)
        FDigits[size_t(v)] = GlyphOf(FRaw, digits[v]);
    FLetterX = GlyphOf(FRaw, u'x');
    for (int b = 0; b < 256; ++b)
        FCharacters[size_t(b)] = GlyphOf(FRaw, DisplayCharacter(uint8_t(b), conversion));
}

} // namespace octaro
