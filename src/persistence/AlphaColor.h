// A colour as streams hold it: 32 bits, alpha first, written as the string "#AARRGGBB".
// Kept apart from QColor so that the persistence library needs no GUI module.
#pragma once

#include <QMetaType>
#include <QString>
#include <cstdint>
#include <optional>

namespace octaro {

struct TAlphaColor {
    uint32_t Argb = 0;
    bool operator==(const TAlphaColor&) const = default;
};

// "#FF505050": upper-case hexadecimal digits, always eight.
QString AlphaColorText(TAlphaColor color);
// Only the form AlphaColorText gives (either case of the digits).
std::optional<TAlphaColor> AlphaColorFromText(const QString& text);

} // namespace octaro

Q_DECLARE_METATYPE(octaro::TAlphaColor)
