#pragma once
// Which of two devices' views of one running session wins, and the small
// rules beside it: the payload of a dismissed alarm and the catch-up gate.

#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/sync/SessionSnapshot.h"

namespace bexo {

class Timer;

enum class PhaseDecision {
    adopt, // take the incoming session over
    stop, // the other device stopped the Pomodoro: stop the local one
    ignore, // keep the local state
};

struct PhaseOrder {
    PhaseOrder() = delete;

    // An incoming end this much sooner than the local one still counts as
    // the same end.
    static constexpr double kEndTolerance = 0.5;

    static PhaseDecision decide(const SessionSnapshot& remote, const Timer& local);
};

struct AlarmDismissSync {
    AlarmDismissSync() = delete;
    // The session with its alarm silenced, stamped `at`.
    static SessionSnapshot payload(const SessionSnapshot& session, Instant at);
};

struct AlarmPhaseGate {
    AlarmPhaseGate() = delete;
    // A timer catches up missed phases exactly when it is a row of the stack.
    static bool catchesUp(bool isStackTimer) { return isStackTimer; }
};

// Hook for a diagnostic record of one Pomodoro transition; records nothing.
struct PomodoroLog {
    PomodoroLog() = delete;
    static void transition(std::string_view /*trigger*/, std::string_view /*from*/, std::string_view /*to*/,
        const std::optional<Uuid>& /*runID*/, const std::optional<std::string>& /*origin*/,
        const std::optional<Instant>& /*end*/, Instant /*now*/, std::int64_t /*phaseIndex*/)
    {
    }
};

} // namespace bexo
