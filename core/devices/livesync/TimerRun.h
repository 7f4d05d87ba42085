#pragma once
// The flat, self-contained description of one live run as the devices of a
// group store and exchange it: what the run is, where it stands, which
// device wrote this copy and when, and the run's event history.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/devices/livesync/LiveDecoded.h"
#include "core/devices/livesync/RunEvent.h"
#include "core/devices/livesync/TimerRunKind.h"
#include "core/timer/PomodoroLengths.h"

namespace bexo {

// One phase of a run: "work", "shortBreak" or "longBreak", or the label in
// the one entry of a run that is not a Pomodoro run.
struct TimerRunPhase {
    std::string name;
    double seconds = 0;

    TimerRunPhase() = default;
    TimerRunPhase(std::string name, double seconds);

    std::optional<Json> toJson() const;
    static Decoded<TimerRunPhase> fromJson(const Json& json);

    bool operator==(const TimerRunPhase&) const = default;
};

struct TimerRun {
    Uuid runID;
    TimerRunKind kind = TimerRunKind::single;
    std::optional<Uuid> presetRef;
    std::string label;
    std::vector<TimerRunPhase> phases;
    std::int64_t phaseIndex = 0;
    TimerRunPhase phase;
    std::optional<Instant> phaseStart;
    std::optional<Instant> phaseEnd;
    std::optional<double> pausedRemaining;
    std::optional<std::int64_t> silencedPhaseIndex;
    TimerRunState state = TimerRunState::running;
    std::int64_t version = 0;
    std::string originDevice;
    Instant updatedAt;
    std::optional<std::int64_t> rounds;
    std::optional<std::int64_t> round;
    std::vector<RunEvent> events;
    std::optional<Uuid> slotID;
    std::optional<Instant> runStartedAt;

    TimerRun() = default;
    TimerRun(Uuid runID, TimerRunKind kind, std::optional<Uuid> presetRef, std::string label,
        std::vector<TimerRunPhase> phases, std::int64_t phaseIndex, TimerRunPhase phase,
        std::optional<Instant> phaseStart, std::optional<Instant> phaseEnd, std::optional<double> pausedRemaining,
        std::optional<std::int64_t> silencedPhaseIndex, TimerRunState state, std::int64_t version,
        std::string originDevice, Instant updatedAt, std::optional<std::int64_t> rounds,
        std::optional<std::int64_t> round, std::vector<RunEvent> events, std::optional<Uuid> slotID,
        std::optional<Instant> runStartedAt);

    bool isTerminal() const { return bexo::isTerminal(state); }
    // The Pomodoro lengths from the first "work", "shortBreak" and
    // "longBreak" phases with the rounds clamped to 1 to 8; none for another
    // kind, without rounds, or with a phase missing.
    std::optional<PomodoroLengths> pomodoroLengths() const;

    // Keys in field order; optionals only when present, "events" only when
    // not empty, "phases" always. A number that is not finite gives no value.
    std::optional<Json> toJson(InstantForm form) const;
    // A missing required key, a wrong type, an unknown kind or state, a bad
    // phase entry, or numbers past LiveRunLimits make the record unreadable;
    // an event entry that does not read is dropped.
    static Decoded<TimerRun> fromJson(const Json& json, InstantForm form);

    bool operator==(const TimerRun&) const = default;
};

} // namespace bexo
