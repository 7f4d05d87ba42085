#pragma once
// The sound that marks a finished timer, and the alarm volume, as the
// preferences store them.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"
#include "core/timer/RingSound.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class Preferences;

enum class FinishSound { off, pulse, tug, ring };

template <> struct EnumTexts<FinishSound> {
    static constexpr std::array<std::pair<FinishSound, std::string_view>, 4> table { {
        { FinishSound::off, "off" },
        { FinishSound::pulse, "pulse" },
        { FinishSound::tug, "tug" },
        { FinishSound::ring, "ring" },
    } };
};

struct FinishSounds {
    FinishSounds() = delete;

    static constexpr std::string_view storageKey = "vesk.doneSound";
    static constexpr std::string_view volumeKey = "vesk.alarmVolume";
    static constexpr double defaultVolume = 0.48;
    static constexpr double minimumVolume = 0.1;
    static constexpr double maximumVolume = 1.0;

    // The stored text, with the older names "settle", "knot" and "pluck";
    // anything else, or nothing, is `pulse`.
    static FinishSound resolve(std::optional<std::string_view> stored);
    // The stored volume within 0.1 and 1.0; 0.48 when nothing is stored.
    static double volume(const Preferences& store);
};

// The sound file of a finish sound; none for `off`.
std::optional<std::string_view> fileName(FinishSound sound);

// The ring of a finished timer: the alarm for a plain timer, a pulse between
// Pomodoro phases.
RingSound ringSoundForFinish(bool pomodoro, PomodoroPhase ended);

} // namespace bexo
