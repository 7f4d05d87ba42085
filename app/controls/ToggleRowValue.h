#pragma once
// The settings toggle row's action and the value it speaks to assistive
// technology.

#include <string>

#include "app/controls/Binding.h"

namespace bexo {

struct ToggleRowValue {
    ToggleRowValue() = delete;

    // Sets the flag to the opposite of its current value, then plays the
    // level-change haptic.
    static void flip(const Binding<bool>& isOn);

    // "On" or "Off" in the current language.
    static std::string spoken(bool isOn);
};

} // namespace bexo
