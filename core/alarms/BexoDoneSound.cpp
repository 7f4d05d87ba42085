/*
 * Turns stored preferences into a finish sound and a volume, then maps the sound to its file and a
 * finished timer to its ring.
 */
#include "core/alarms/BexoDoneSound.h"

#include <cmath>

#include "platform/Preferences.h"

namespace bexo {

BexoDoneSound BexoDoneSounds::resolve(std::optional<std::string_view> stored)
{
    if (!stored) return BexoDoneSound::pulse;
    // Three stored texts stand for sounds of another name and are mapped by hand; text that
    // fromText does not know ends as pulse.
    if (*stored == "settle") return BexoDoneSound::pulse;
    if (*stored == "knot") return BexoDoneSound::tug;
    if (*stored == "pluck") return BexoDoneSound::ring;
    return fromText<BexoDoneSound>(*stored).value_or(BexoDoneSound::pulse);
}

double BexoDoneSounds::volume(const Preferences& store)
{
    if (!store.hasStoredValue(volumeKey)) return defaultVolume;
    const double stored = store.number(volumeKey, std::nan(""));
    // NaN compares false with everything, so it needs its own test to end at the minimum.
    const double raised = std::isnan(stored) || stored < minimumVolume ? minimumVolume : stored;
    return raised > maximumVolume ? maximumVolume : raised;
}

std::optional<std::string_view> fileName(BexoDoneSound sound)
{
    switch (sound) {
    case BexoDoneSound::off:
        return std::nullopt;
    case BexoDoneSound::pulse:
        return "Pulse.caf";
    case BexoDoneSound::tug:
        return "Tug.caf";
    case BexoDoneSound::ring:
        return "Ring.caf";
    }
    return std::nullopt;
}

BexoRingSound ringSoundForFinish(bool pomodoro, PomodoroPhase ended)
{
    if (!pomodoro) return BexoRingSound::alarm;
    return ended == PomodoroPhase::shortBreak ? BexoRingSound::pulseToFocus : BexoRingSound::pulseToBreak;
}

} // namespace bexo
