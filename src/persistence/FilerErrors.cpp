/*
 * Makes stream names printable for error messages.
 */
#include "FilerErrors.h"

#include <cstdio>

namespace octaro {

std::string PrintableName(QByteArrayView name) {
    constexpr qsizetype Shown = 64;
    std::string text;
    for (qsizetype i = 0; i < name.size() && i < Shown; ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // A backslash is escaped too, so "\x0A" in a message always stands for one escaped byte
        // and never for literal text.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += char(byte);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    if (name.size() > Shown) text += "...";
    return text;
}

} // namespace octaro
