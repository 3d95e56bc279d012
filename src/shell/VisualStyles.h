// The visual styles by number: the number is the style's place in the options widget's list.
#pragma once

#include <QString>
#include <array>

namespace octaro {

inline constexpr std::array<const char*, 6> VisualStyleNames{
    "Style_Air", "Style_Extreme", "Style_Bee", "Style_Modern", "Style_Blend", "Style_Vista"};

// The number of the style of that name, compared without regard to case; -1 for none.
inline int VisualStyleIndex(const QString& name) {
    for (size_t i = 0; i < VisualStyleNames.size(); ++i)
        if (name.compare(QLatin1String(VisualStyleNames[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace octaro
