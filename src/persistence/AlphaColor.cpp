/*
 * Converts colours to and from the fixed "#AARRGGBB" text form.
 */
#include "AlphaColor.h"

namespace octaro {

QString AlphaColorText(TAlphaColor color) {
    // The text is zero-padded: an Argb of 0x50 gives "#00000050".
    return u'#' + QString::number(color.Argb, 16).toUpper().rightJustified(8, u'0');
}

std::optional<TAlphaColor> AlphaColorFromText(const QString& text) {
    if (text.size() != 9 || text[0] != u'#') return std::nullopt;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (!isxdigit(text[i].unicode()) || text[i].unicode() > 0x7F) return std::nullopt;
    bool ok = false;
    const uint32_t argb = text.mid(1).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return TAlphaColor{argb};
}

} // namespace octaro
