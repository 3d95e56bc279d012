// The ranges of the options' sliders: a value given to one snaps to its step and is clamped.
#pragma once

#include <algorithm>
#include <cstdint>

namespace octaro {

struct TSliderRange {
    int Min, Max, Step;
    // The nearest multiple of the step, within the range.
    constexpr int Snap(int value) const {
        const int rounded = int((int64_t(value) + Step / 2) / Step * Step);
        return std::clamp(value < 0 ? Min : rounded, Min, Max);
    }
};

inline constexpr TSliderRange HistoryLimitSlider{512, 51712, 256};
inline constexpr TSliderRange GroupThreshSlider{16, 1616, 16};

} // namespace octaro
