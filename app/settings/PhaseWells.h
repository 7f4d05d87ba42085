#pragma once
// The Pomodoro length wells' rules: reading typed text, writing a stepped or
// typed number within the well's range (a tap only when it changed), and
// what a screen reader says of a well.

#include <optional>
#include <string>
#include <string_view>

#include "app/controls/Binding.h"

namespace bexo {

class SettingsHaptics;

struct WellRange {
    int lower = 1;
    int upper = 120;
    bool operator==(const WellRange&) const = default;
};

struct PhaseWells {
    PhaseWells() = delete;

    // Whitespace anywhere is dropped; then only decimal digits making a
    // number inside the range are read ("2 5" is 25, "025" is 25). A sign, a
    // letter, a decimal point, an empty text or a number outside the range
    // is refused, never limited.
    static std::optional<double> minuteCount(std::string_view text, WellRange range);

    // Limits `minutes` to the range and writes it; taps when the stored
    // value changed. Answers the value written.
    static int changeSettingsPhase(const Binding<int>& value, WellRange range, int minutes, SettingsHaptics* haptics);
    // A step of the minus (-1) or plus (+1) button.
    static int step(const Binding<int>& value, WellRange range, int by, SettingsHaptics* haptics);

    // Spoken texts; `count` is the focus-blocks well.
    static std::string spokenLabel(std::string_view title, bool count);
    static std::string spokenValue(int value, bool count);
    // The count well's hint and tooltip; empty for the minute wells.
    static std::string spokenHint(bool count);
};

} // namespace bexo
