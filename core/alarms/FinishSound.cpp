/*
 * Reads the finish sound and alarm volume from what the preferences hold, falling back to fixed
 * defaults, and picks the file and ring to play.
 */
#include "core/alarms/FinishSound.h"

#include <cmath>

#include "platform/Preferences.h"

namespace bexo {

FinishSound FinishSounds::resolve(std::optional<std::string_view> stored)
{
    if (!stored) return FinishSound::pulse;
    if (*stored == "settle") return FinishSound::pulse;
    if (*stored == "knot") return FinishSound::tug;
    if (*stored == "pluck") return FinishSound::ring;
    return fromText<FinishSound>(*stored).value_or(FinishSound::pulse);
}

double FinishSounds::volume(const Preferences& store)
{
    if (!store.hasStoredValue(volumeKey)) return defaultVolume;
    const double stored = store.number(volumeKey, std::nan(""));
    // A stored 0.05 is raised to 0.1, 0.7 stays, and 3 is cut to 1.0 on the next line; NaN also
    // becomes 0.1.
    const double raised = std::isnan(stored) || stored < minimumVolume ? minimumVolume : stored;
    return raised > maximumVolume ? maximumVolume : raised;
}

std::optional<std::string_view> fileName(FinishSound sound)
{
    switch (sound) {
    case FinishSound::off:
        return std::nullopt;
    case FinishSound::pulse:
        return "Pulse.caf";
    case FinishSound::tug:
        return "Tug.caf";
    case FinishSound::ring:
        return "Ring.caf";
    }
    return std::nullopt;
}

RingSound ringSoundForFinish(bool pomodoro, PomodoroPhase ended)
{
    // ended counts only for a Pomodoro; a plain timer rings the alarm whatever is passed.
    if (!pomodoro) return RingSound::alarm;
    return ended == PomodoroPhase::shortBreak ? RingSound::pulseToFocus : RingSound::pulseToBreak;
}

} // namespace bexo
