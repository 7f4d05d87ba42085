#pragma once
// Which system alarms were dismissed between two looks at them, what a stop
// must do, and when a timer's Live Activity should end.

#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

enum class AlarmPresence { alerting, quiet, gone };

struct AlarmDismiss {
    std::vector<Uuid> stops; // their timers are to stop
    std::vector<Uuid> chimes; // phase chimes

    bool operator==(const AlarmDismiss&) const = default;
};

struct AlarmStopEffect {
    bool endActivityImmediately = false;
    bool publishStop = false;
    bool silenceOnly = false;

    bool operator==(const AlarmStopEffect&) const = default;
};

struct AlarmWatch {
    AlarmWatch() = delete;

    // Alarms that sounded before and do not now, except those this device
    // ended itself (`ours`); each list in identifier text order.
    static AlarmDismiss dismissed(const std::map<Uuid, AlarmPresence>& previous,
        const std::map<Uuid, AlarmPresence>& current, const std::set<Uuid>& ours, const std::set<Uuid>& chimes);
};

struct AlarmStopRouting {
    AlarmStopRouting() = delete;

    static AlarmStopEffect effect(bool dismissTimer);
};

struct ActivityReconcile {
    ActivityReconcile() = delete;

    static bool shouldEnd(TimerPhase phase, bool alarming);
    static bool shouldEnd(const std::optional<Instant>& phaseEnd, Instant now, bool alerting);
};

// A diagnostic hook with no effect.
struct AlarmLog {
    AlarmLog() = delete;

    static void step(std::string_view) { }
};

} // namespace bexo
