#pragma once
// Silencing one Pomodoro phase across devices: which phase a moment falls
// in, which copy of a run takes the silence, and the copy stamped with it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/devices/livesync/TimerRun.h"

namespace bexo {

struct PomodoroPlace {
    std::int64_t phaseIndex = 0;
    std::string name;
    Instant phaseStart;
    Instant phaseEnd;

    bool operator==(const PomodoroPlace&) const = default;
};

struct PomodoroPhaseMath {
    PomodoroPhaseMath() = delete;

    // `phaseStart` is when the first of `phases` began. The search starts at
    // `floor` and never goes more than one phase past it.
    static std::optional<PomodoroPlace> place(
        Instant at, Instant phaseStart, const std::vector<TimerRunPhase>& phases, std::int64_t floor);
};

struct LiveSilence {
    LiveSilence() = delete;

    // The copy of run `runID` a silence goes on; none for a run that is over.
    static std::optional<TimerRun> base(
        const std::optional<TimerRun>& stored, const std::optional<TimerRun>& current, const Uuid& runID);
    // The copy with its phase silenced, by this device, at `at`; the version
    // stays.
    static TimerRun marking(TimerRun run, std::int64_t phaseIndex, Instant at, const std::string& deviceID);
};

} // namespace bexo
