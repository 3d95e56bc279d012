// Colours as the options show them: "#" and eight upper-case hexadecimal digits, alpha first.
#pragma once

#include <QColor>
#include <QString>

namespace octaro {

inline QString ColorText(const QColor& color) {
    return color.name(QColor::HexArgb).toUpper();
}

// A name of the platform's colour list or a "#" value; anything else is transparent black.
inline QColor TextColor(const QString& text) {
    const QColor color = QColor::fromString(text.trimmed());
    return color.isValid() ? color : QColor::fromRgba(0);
}

} // namespace octaro
