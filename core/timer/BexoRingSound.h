#pragma once
// The sound that marks the end of a phase: a short pulse between Pomodoro
// phases, or the looping alarm of a finished plain timer.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class BexoRingSound { pulseToBreak, pulseToFocus, alarm };

template <> struct EnumTexts<BexoRingSound> {
    static constexpr std::array<std::pair<BexoRingSound, std::string_view>, 3> table { {
        { BexoRingSound::pulseToBreak, "pulseToBreak" },
        { BexoRingSound::pulseToFocus, "pulseToFocus" },
        { BexoRingSound::alarm, "alarm" },
    } };
};

constexpr bool loops(BexoRingSound sound)
{
    return sound == BexoRingSound::alarm;
}

} // namespace bexo
