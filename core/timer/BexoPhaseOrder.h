#pragma once
// Which of two devices' views of one running session wins, and the small
// rules beside it: the payload of a dismissed alarm and the catch-up gate.

#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/sync/BexoSessionSnapshot.h"

namespace bexo {

class BexoTimer;

enum class BexoPhaseDecision {
    adopt, // take the incoming session over
    stop, // the other device stopped the Pomodoro: stop the local one
    ignore, // keep the local state
};

struct BexoPhaseOrder {
    BexoPhaseOrder() = delete;

    // An incoming end this much sooner than the local one still counts as
    // the same end.
    static constexpr double kEndTolerance = 0.5;

    static BexoPhaseDecision decide(const BexoSessionSnapshot& remote, const BexoTimer& local);
};

struct BexoAlarmDismissSync {
    BexoAlarmDismissSync() = delete;
    // The session with its alarm silenced, stamped `at`.
    static BexoSessionSnapshot payload(const BexoSessionSnapshot& session, Instant at);
};

struct BexoAlarmPhaseGate {
    BexoAlarmPhaseGate() = delete;
    // A timer catches up missed phases exactly when it is a row of the stack.
    static bool catchesUp(bool isStackTimer) { return isStackTimer; }
};

// Hook for a diagnostic record of one Pomodoro transition; records nothing.
struct BexoPomodoroLog {
    BexoPomodoroLog() = delete;
    static void transition(std::string_view /*trigger*/, std::string_view /*from*/, std::string_view /*to*/,
        const std::optional<Uuid>& /*runID*/, const std::optional<std::string>& /*origin*/,
        const std::optional<Instant>& /*end*/, Instant /*now*/, std::int64_t /*phaseIndex*/)
    {
    }
};

} // namespace bexo
