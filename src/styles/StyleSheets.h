// The six styles' sheets, read once, and the switch of the whole application to one of them.
#pragma once

#include "VisualStyles.h"

#include <QString>
#include <array>

namespace octaro {

class TStyleSheets {
public:
    TStyleSheets();
    const QString& Sheet(int index) const { return FSheets.at(size_t(index)); }
    // The palette and sheet of the style on every control, windows and menus of their own
    // included: one sheet for the application is parsed once, not once per control.
    void Apply(int index) const;

private:
    std::array<QString, VisualStyleNames.size()> FSheets;
};

} // namespace octaro
