#pragma once
// Bringing a timer in line when its alarm is stopped, claiming a finish
// once, choosing the route by which finished timers ring, and the mailbox
// of stops waiting to be applied.

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/alarms/BexoAlarmRequest.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class Preferences;

enum class BexoAlarmStopPlan { dismissFinished, finishThenDismiss, silenceOnly, ignore };

struct BexoAlarmStops {
    BexoAlarmStops() = delete;

    static BexoAlarmStopPlan plan(BexoAlarmKind kind, std::optional<TimerPhase> phase, bool finishClaimed);
};

// The timers whose finish has been claimed.
struct BexoFinishOnce {
    std::set<Uuid> seen;

    // True the first time an id is claimed.
    bool claim(const Uuid& id) { return seen.insert(id).second; }
    void release(const Uuid& id) { seen.erase(id); }
    bool contains(const Uuid& id) const { return seen.count(id) > 0; }

    bool operator==(const BexoFinishOnce&) const = default;
};

struct BexoAlarmGate {
    BexoAlarmGate() = delete;

    // Linux offers no system alarms to apps: callers pass false.
    static constexpr bool systemAvailableOnLinux = false;

    static BexoAlarmPath path(bool systemAvailable, BexoAlarmAuthorization authorization, bool postponed);
    static bool showsSettingsRow(bool systemAvailable, BexoAlarmAuthorization authorization, bool postponed);
};

struct BexoAlarmStop {
    Uuid id;
    bool dismiss = false; // dismiss the timer, or only silence its alarm

    Json toJson() const;
    static std::optional<BexoAlarmStop> fromJson(const Json& json);

    bool operator==(const BexoAlarmStop&) const = default;
};

// Stops waiting to be applied, oldest first, as a JSON array under one key
// of a preferences store the caller chooses. Enqueue and drain read and
// write without a lock: call them on the main thread only.
struct BexoAlarmMailbox {
    BexoAlarmMailbox() = delete;

    static constexpr std::string_view key = "bexo.alarm.pendingStops";

    static void enqueue(const BexoAlarmStop& stop, Preferences& defaults);
    // Empties the mailbox; an unreadable value reads as empty and stays.
    static std::vector<BexoAlarmStop> drain(Preferences& defaults);
};

} // namespace bexo
