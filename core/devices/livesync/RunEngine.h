#pragma once
// What a device does next for a run: the state to show, the rings due now,
// the coming Pomodoro phase ends with which device rings for each, and the
// record to publish. Pure functions of the plan, the events and a moment.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/devices/livesync/DeviceInfo.h"
#include "core/devices/livesync/RunDerivation.h"
#include "core/devices/livesync/RunEvent.h"
#include "core/devices/livesync/RunPlan.h"
#include "core/devices/livesync/TimerRun.h"
#include "core/timer/RingSound.h"
#include "core/timer/PomodoroSchedule.h"

namespace bexo {

// A user action has the cases and payloads of an event's action.
using RunUserAction = RunEventAction;

struct RunSound {
    RingSound kind = RingSound::alarm;
    bool companionRings = true;
    bool computerRings = true;

    bool operator==(const RunSound&) const = default;
};

struct ScheduledPhaseEnd {
    PomodoroUpcomingEnd end;
    bool companionRings = true;
    bool computerRings = true;

    bool silent() const { return !companionRings; }
    bool operator==(const ScheduledPhaseEnd&) const = default;
};

struct RunEffect {
    DerivedRun state;
    std::vector<RunSound> sounds; // due at exactly `now`
    std::vector<ScheduledPhaseEnd> schedule; // at most scheduleLimit
    std::optional<TimerRun> record; // none when nothing changed

    bool operator==(const RunEffect&) const = default;
};

struct RunEngineResult {
    std::vector<RunEvent> events;
    RunEffect effect;
};

struct RunEngine {
    RunEngine() = delete;

    static constexpr int scheduleLimit = 8;

    static RunEngineResult open(const RunPlan& plan, Instant now, const std::optional<DeviceInfo>& computer);
    // With an action, one event (deviceID, counter) at `now` is added and the
    // list comes back in replay order; without one the events come back as
    // given and no record is made. The caller owns the counter.
    static RunEngineResult receive(const RunPlan& plan, const std::vector<RunEvent>& events, Instant now,
        const std::optional<RunUserAction>& action, const std::string& deviceID, std::int64_t counter,
        const std::optional<DeviceInfo>& computer);

    static TimerRun snapshot(const RunPlan& plan, const std::vector<RunEvent>& events, const DerivedRun& state,
        Instant now);
    static std::vector<double> durations(const RunPlan& plan);
    // Where each phase ends if nobody acts: running sums from the start.
    static std::vector<Instant> phaseEndDates(const RunPlan& plan);
    static std::vector<RunSound> sounds(const RunPlan& plan, Instant now, const std::optional<DeviceInfo>& computer);
    static std::vector<ScheduledPhaseEnd> schedule(const RunPlan& plan, const DerivedRun& state, Instant now,
        const std::optional<DeviceInfo>& computer);
};

} // namespace bexo
