/*
 * Defines the keep-awake modes and pairs each with a fixed text through the EnumTexts template.
 */
#pragma once
// The keep-awake modes, stored as their raw text.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class KeepAwakeMode { off, untilOff, timedOption1, timedOption2, whileTimer, duringPomodoro };

template <> struct EnumTexts<KeepAwakeMode> {
    // The row count is written out, so a new mode needs a row and a larger count. Changing a text
    // would leave values already stored under the old one without a match.
    static constexpr std::array<std::pair<KeepAwakeMode, std::string_view>, 6> table { {
        { KeepAwakeMode::off, "off" },
        { KeepAwakeMode::untilOff, "untilOff" },
        { KeepAwakeMode::timedOption1, "timedOption1" },
        { KeepAwakeMode::timedOption2, "timedOption2" },
        { KeepAwakeMode::whileTimer, "whileTimer" },
        { KeepAwakeMode::duringPomodoro, "duringPomodoro" },
    } };
};

} // namespace bexo
