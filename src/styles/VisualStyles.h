// The visual styles by number: the number is the style's place in the options widget's list.
// Each brings a sheet for the whole application, the palette its controls start from and the
// hex view's colour scheme.
#pragma once

#include <QRgb>
#include <QString>
#include <array>

class QPalette;

namespace octaro {

class TvgHexEditor;

inline constexpr std::array<const char*, 6> VisualStyleNames{
    "Style_Air", "Style_Extreme", "Style_Bee", "Style_Modern", "Style_Blend", "Style_Vista"};

// The number of the style of that name, compared without regard to case; -1 for none.
inline int VisualStyleIndex(const QString& name) {
    for (size_t i = 0; i < VisualStyleNames.size(); ++i)
        if (name.compare(QLatin1String(VisualStyleNames[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// The hex view's colours, ARGB. One colour serves the address, hex and character backgrounds,
// another the odd and even hex digits.
struct THexScheme {
    QRgb Backs, AddressText, Digits, CharText, Selection, ActiveLine, Caret, Background, Border;
};

// The colours every control of a style starts from, before its sheet's rules.
struct TStylePalette {
    QRgb Window, WindowText, Base, Text, Button, ButtonText, Highlight, HighlightedText, Mid;
};

struct TVisualStyle {
    const char* Sheet; // the sheet's resource path
    TStylePalette Colors;
    THexScheme Scheme;
};

// The style of a number of VisualStyleNames.
const TVisualStyle& VisualStyleAt(int index);
QPalette PaletteOf(const TStylePalette& colors);
// The scheme's colours on the editor's nine brushes, caret, background and border; the seven
// backgrounds and texts solid.
void ApplyHexScheme(TvgHexEditor& editor, const THexScheme& scheme);

} // namespace octaro
