#pragma once
// One named countdown of the stack: a plain value, changed only by the
// stack's operations, which hand it the current date.

#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct StackTimer {
    Uuid id;
    std::string name; // empty: an unnamed timer
    double armed = 0;
    TimerPhase phase = TimerPhase::idle;
    std::optional<Instant> endsAt;
    double remaining = 0; // frozen rest while paused; read a running row through remainingAt
    std::optional<Uuid> waitsFor;
    bool alarming = false;
    std::optional<Uuid> runID;
    std::optional<std::string> runOrigin; // "mac" or "iphone"

    StackTimer() = default;
    // The name passes through the name rule; an absent `remaining` becomes
    // `armed`. Nothing else is checked.
    StackTimer(Uuid id, std::string_view name, double armed, TimerPhase phase,
        std::optional<Instant> endsAt = std::nullopt, std::optional<double> remaining = std::nullopt,
        std::optional<Uuid> waitsFor = std::nullopt, bool alarming = false, std::optional<Uuid> runID = std::nullopt,
        std::optional<std::string> runOrigin = std::nullopt);

    // The name trimmed at both ends, without the length cut.
    std::string storedName() const;
    // Time left at `now`, by phase.
    double remainingAt(Instant now) const;

    // Dates are milliseconds since 1970, with a fraction when the date has
    // one (the stack archive's form). The reader keeps the name as read.
    Json toJson() const;
    static std::optional<StackTimer> fromJson(const Json& json);

    bool operator==(const StackTimer&) const = default;
};

} // namespace bexo
