#pragma once
// The sound that marks the end of a phase: a short pulse between Pomodoro
// phases, or the looping alarm of a finished plain timer.

#include <array>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"

namespace bexo {

enum class RingSound { pulseToBreak, pulseToFocus, alarm };

template <> struct EnumTexts<RingSound> {
    static constexpr std::array<std::pair<RingSound, std::string_view>, 3> table { {
        { RingSound::pulseToBreak, "pulseToBreak" },
        { RingSound::pulseToFocus, "pulseToFocus" },
        { RingSound::alarm, "alarm" },
    } };
};

constexpr bool loops(RingSound sound)
{
    return sound == RingSound::alarm;
}

} // namespace bexo
