#pragma once
// Rebuilds the event-sourced form of a run from a flat live record: a plan,
// plus at most one event for the record's pause or stop, from which the
// derivation gives the record's phase and remainder again. The record's own
// events are not read here.

#include "core/devices/livesync/PlannedRun.h"
#include "core/devices/livesync/TimerRun.h"

namespace bexo {

struct LegacyRunSnapshot {
    LegacyRunSnapshot() = delete;

    // Never fails: missing dates fall back, missing lengths are 0 and an
    // out-of-range phase index is clamped into the schedule.
    static PlannedSnapshot plannedRun(const TimerRun& record);

    static RunLengths runLengths(const TimerRun& record);
    static std::int64_t runRounds(const TimerRun& record);
    // When the record's current phase began, for a phase of `duration`.
    static Instant phaseBegan(const TimerRun& record, double duration);
    static std::vector<RunEvent> events(const TimerRun& record, Instant phaseBegan, double duration);
};

} // namespace bexo
