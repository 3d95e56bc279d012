/*
 * Holds the fixed colour tables of the visual styles and turns them into Qt objects. The Styles
 * table pairs each entry of VisualStyleNames, by position, with a sheet path, a palette
 * description and a hex scheme, and VisualStyleAt looks entries up by that position. PaletteOf
 * expands a style's nine palette colours into a full QPalette, filling the derived and disabled
 * roles. ApplyHexScheme copies a scheme onto a hex editor's brushes and colours.
 */
#include "VisualStyles.h"

#include "vgHexEditor.h"

#include <QPalette>

namespace octaro {

namespace {

// Each scheme's colours follow the order of THexScheme's fields. Values are ARGB, so an alpha
// below FF gives a translucent colour.
constexpr THexScheme AirScheme{0xFF505050, 0xFF82F796, 0xFF99A8F4, 0xFFEED365, 0x603776F3,
                               0x30101010, 0x80802020, 0xFF707070, 0xFF000000};
constexpr THexScheme BeeScheme{0xFF3C3C3C, 0xFF82F796, 0xFF8499FF, 0xFFEED365, 0x603776F3,
                               0x30101010, 0x80802020, 0xFF707070, 0xFF000000};
constexpr THexScheme BlendScheme{0xFF505050, 0xFF82F796, 0xFF8499FF, 0xFFEED365, 0x600E52D7,
                                 0x30101010, 0x80802020, 0xFF707070, 0xFF000000};
constexpr THexScheme ModernScheme{0xFFEAEAEA, 0xFF348141, 0xFF2C2C2C, 0xFF2176BE, 0x600E52D7,
                                  0x304F4F4F, 0x80802020, 0xFFFFFFFF, 0xFFBCBCBC};
constexpr THexScheme VistaScheme{0xFFEDEDED, 0xFF2866A5, 0xFF0097E5, 0xFF1020BA, 0x602997C6,
                                 0x304F4F4F, 0x60802020, 0xFFFFFFFF, 0xFFBCBCBC};

// in the order of VisualStyleNames; Extreme lends Modern's scheme
constexpr std::array<TVisualStyle, VisualStyleNames.size()> Styles{{
    {":/styles/air.qss",
     {0xFFEDF2F7, 0xFF1F2933, 0xFFFFFFFF, 0xFF1F2933, 0xFFE1E8F0, 0xFF1F2933, 0xFF4A90D9,
      0xFFFFFFFF, 0xFFA9B7C6},
     AirScheme},
    {":/styles/extreme.qss",
     {0xFF1C1C21, 0xFFECECEC, 0xFF111114, 0xFFF2F2F2, 0xFF2C2C33, 0xFFF0F0F0, 0xFFFF6A1A,
      0xFF111111, 0xFF55555F},
     ModernScheme},
    {":/styles/bee.qss",
     {0xFF241F14, 0xFFF6E7B4, 0xFF17140C, 0xFFF8ECC2, 0xFF3A3220, 0xFFF6E7B4, 0xFFF2B705,
      0xFF1A1505, 0xFF6B5A2E},
     BeeScheme},
    {":/styles/modern.qss",
     {0xFFF3F3F3, 0xFF1E1E1E, 0xFFFFFFFF, 0xFF1E1E1E, 0xFFE5E5E5, 0xFF1E1E1E, 0xFF0E52D7,
      0xFFFFFFFF, 0xFFBCBCBC},
     ModernScheme},
    {":/styles/blend.qss",
     {0xFF3B4049, 0xFFE8EBF0, 0xFF2C3038, 0xFFEEF1F5, 0xFF4B525E, 0xFFEEF1F5, 0xFF3D7BE0,
      0xFFFFFFFF, 0xFF68717F},
     BlendScheme},
    {":/styles/vista.qss",
     {0xFFE8EEF6, 0xFF0B1F33, 0xFFFFFFFF, 0xFF000000, 0xFFDCE7F3, 0xFF0B1F33, 0xFF2997C6,
      0xFFFFFFFF, 0xFF9DB3CC},
     VistaScheme},
}};

// halfway between two colours: disabled texts fade towards their background
QColor Between(QRgb a, QRgb b) {
    // The integer average of each channel: 0xFF000000 and 0xFFFFFFFF give (127, 127, 127). Alpha
    // is not taken from the inputs, so the result is opaque.
    return QColor((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
}

} // namespace

const TVisualStyle& VisualStyleAt(int index) {
    // std::array::at throws std::out_of_range for an index outside 0 to 5, such as the -1 that
    // VisualStyleIndex returns for an unknown name.
    return Styles.at(size_t(index));
}

QPalette PaletteOf(const TStylePalette& c) {
    const QColor button = QColor::fromRgba(c.Button);
    // These are QPalette's nine-colour constructor arguments, in the order windowText, button,
    // light, dark, mid, text, bright text, base, window. The first argument also fills ButtonText,
    // so WindowText is given its own colour just below. Light and dark are derived from the button
    // colour for bevels.
    QPalette palette(QColor::fromRgba(c.ButtonText), button, button.lighter(130),
                     button.darker(160), QColor::fromRgba(c.Mid), QColor::fromRgba(c.Text),
                     QColor::fromRgba(c.HighlightedText), QColor::fromRgba(c.Base),
                     QColor::fromRgba(c.Window));
    palette.setColor(QPalette::WindowText, QColor::fromRgba(c.WindowText));
    palette.setColor(QPalette::Highlight, QColor::fromRgba(c.Highlight));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgba(c.HighlightedText));
    // Alternating rows sit halfway between the base and the window background.
    palette.setColor(QPalette::AlternateBase, Between(c.Base, c.Window));
    palette.setColor(QPalette::ToolTipBase, QColor::fromRgba(c.Base));
    palette.setColor(QPalette::ToolTipText, QColor::fromRgba(c.Text));
    palette.setColor(QPalette::PlaceholderText, Between(c.Text, c.Base));
    palette.setColor(QPalette::Link, QColor::fromRgba(c.Highlight));
    // Each disabled text colour is the average of its active colour and the background it sits on.
    // For example, disabled WindowText lies halfway between WindowText and Window.
    for (auto [role, back] :
         {std::pair{QPalette::WindowText, c.Window}, std::pair{QPalette::Text, c.Base},
          std::pair{QPalette::ButtonText, c.Button}})
        palette.setColor(QPalette::Disabled, role, Between(palette.color(role).rgb(), back));
    return palette;
}

void ApplyHexScheme(TvgHexEditor& editor, const THexScheme& scheme) {
    // a brush made from a colour is solid
    const auto solid = [](QRgb argb) { return QBrush(QColor::fromRgba(argb)); };
    // The address, hex and text columns all share the one Backs colour.
    editor.SetBackBrushAddress(solid(scheme.Backs));
    editor.SetBackBrushHex(solid(scheme.Backs));
    editor.SetBackBrushText(solid(scheme.Backs));
    editor.SetForeBrushAddress(solid(scheme.AddressText));
    // Odd and even hex digits get the same brush, so the scheme does not alternate digit colours.
    editor.SetForeOddBrushHex(solid(scheme.Digits));
    editor.SetForeEvenBrushHex(solid(scheme.Digits));
    editor.SetForeBrushText(solid(scheme.CharText));
    // the selection and active line keep the pattern they have
    QBrush select = editor.BackBrushSelect(), line = editor.BackBrushLine();
    select.setColor(QColor::fromRgba(scheme.Selection));
    line.setColor(QColor::fromRgba(scheme.ActiveLine));
    editor.SetBackBrushSelect(select);
    editor.SetBackBrushLine(line);
    editor.SetCaretColor(QColor::fromRgba(scheme.Caret));
    editor.SetBackgroundColor(QColor::fromRgba(scheme.Background));
    editor.SetBorderColor(QColor::fromRgba(scheme.Border));
}

} // namespace octaro
