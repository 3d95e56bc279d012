// The ranges and steps of the options widget's sliders. The settings file goes through the same
// snapping, so a value read from it ends up where the slider can show it.
#pragma once

#include <algorithm>
#include <cmath>

namespace octaro {

struct TSliderRange {
    double Min, Max, Step;
};

inline constexpr TSliderRange HistoryLimitRange{512, 51712, 256};
inline constexpr TSliderRange GroupThreshRange{16, 1616, 16};
// the editor font's size in pixels
inline constexpr TSliderRange FontSizeRange{6, 22, 0.2};

// Without the binary fraction a step of 0.2 leaves behind, so 65 steps make exactly 13.
inline double WithoutFraction(double value) {
    return std::round(value * 1e6) / 1e6;
}

// The nearest multiple of the step, clamped to the range.
inline double SnapToSlider(const TSliderRange& range, double value) {
    const double snapped = WithoutFraction(std::round(value / range.Step) * range.Step);
    return std::clamp(snapped, range.Min, range.Max);
}

// The slider's position of a value, and back: sliders count in steps from the minimum.
inline int SliderTicks(const TSliderRange& range, double value) {
    return int(std::lround((SnapToSlider(range, value) - range.Min) / range.Step));
}
inline int SliderTickCount(const TSliderRange& range) {
    return int(std::lround((range.Max - range.Min) / range.Step));
}
inline double SliderValue(const TSliderRange& range, int ticks) {
    return WithoutFraction(range.Min + ticks * range.Step);
}

} // namespace octaro
