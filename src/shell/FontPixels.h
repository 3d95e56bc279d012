// The editor font's size in pixels, which may be fractional: whole sizes stay pixel sizes, other
// sizes go through points at the 96 dots per inch the pixel sizes assume.
#pragma once

#include <QFont>
#include <cmath>

namespace octaro {

inline double FontPixels(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

inline void SetFontPixels(QFont& font, double pixels) {
    if (pixels == std::floor(pixels))
        font.setPixelSize(int(pixels));
    else
        font.setPointSizeF(pixels * 72.0 / 96.0);
}

} // namespace octaro
