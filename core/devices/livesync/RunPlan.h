#pragma once
// What was started: the fixed plan of a live run. It never changes once the
// run has begun; what happened since is its list of events.

#include <cstdint>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/devices/livesync/LiveDecoded.h"
#include "core/devices/livesync/TimerRunKind.h"

namespace bexo {

// Phase lengths in seconds, stored as given; readers count a negative length
// as 0.
struct RunLengths {
    double work = 0;
    double shortBreak = 0;
    double longBreak = 0;

    RunLengths() = default;
    RunLengths(double work, double shortBreak, double longBreak);

    // A length that is not a finite number gives no value.
    std::optional<Json> toJson() const;
    static Decoded<RunLengths> fromJson(const Json& json);

    bool operator==(const RunLengths&) const = default;
};

struct RunPlan {
    Uuid runID;
    TimerRunKind kind = TimerRunKind::single;
    Instant startedAt;
    RunLengths lengths;
    std::int64_t rounds = 1; // work phases of a Pomodoro run; 1 otherwise
    std::string label;
    std::string origin; // device that made the plan

    RunPlan() = default;
    RunPlan(Uuid runID, TimerRunKind kind, Instant startedAt, RunLengths lengths, std::int64_t rounds,
        std::string label, std::string origin);

    std::optional<Json> toJson(InstantForm form) const;
    // Every key is required. More rounds than LiveRunLimits allows is unreadable.
    static Decoded<RunPlan> fromJson(const Json& json, InstantForm form);

    bool operator==(const RunPlan&) const = default;
};

} // namespace bexo
