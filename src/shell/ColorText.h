// Colours as the options show them: "#" and eight upper-case hexadecimal digits, alpha first.
#pragma once

#include <QColor>
#include <QColorDialog>
#include <QLineEdit>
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

// The platform's colour dialog, starting from the box's colour; true when a colour was chosen,
// which the box then shows.
inline bool PickColorInto(QLineEdit* box) {
    const QColor color = QColorDialog::getColor(TextColor(box->text()), box->window(), {},
                                                QColorDialog::ShowAlphaChannel);
    if (!color.isValid()) return false;
    box->setText(ColorText(color));
    return true;
}

} // namespace octaro
