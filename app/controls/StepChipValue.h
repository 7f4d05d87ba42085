#pragma once
// The numeric well's value rule: every change is clamped into the range, and
// only a change that moves the value writes it and ticks.

#include <optional>

#include "app/controls/Binding.h"

namespace bexo {

struct StepRange {
    int lower = 0;
    int upper = 0;
    constexpr int clamp(int v) const { return v < lower ? lower : (v > upper ? upper : v); }
};

struct StepChipValue {
    StepChipValue() = delete;

    // The value to write when `proposed` is asked of a well showing
    // `current`, or none when the clamped value equals it.
    static std::optional<int> change(int current, int proposed, StepRange range);

    // set(v): writes the clamped value and plays the generic haptic when it
    // differs; true when it wrote.
    static bool set(const Binding<int>& value, int proposed, StepRange range);

    enum class Adjustment { increment, decrement, other };
    // An assistive adjustment: one up or one down, anything else nothing.
    static bool adjust(const Binding<int>& value, Adjustment adjustment, StepRange range);
};

} // namespace bexo
