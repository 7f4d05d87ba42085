#pragma once
// Bringing a timer in line when its alarm is stopped, claiming a finish
// once, choosing the route by which finished timers ring, and the mailbox
// of stops waiting to be applied.

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "core/alarms/AlarmRequest.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class Preferences;

enum class AlarmStopPlan { dismissFinished, finishThenDismiss, silenceOnly, ignore };

struct AlarmStops {
    AlarmStops() = delete;

    static AlarmStopPlan plan(AlarmKind kind, std::optional<TimerPhase> phase, bool finishClaimed);
};

// The timers whose finish has been claimed.
struct FinishOnce {
    std::set<Uuid> seen;

    // True the first time an id is claimed.
    bool claim(const Uuid& id) { return seen.insert(id).second; }
    void release(const Uuid& id) { seen.erase(id); }
    bool contains(const Uuid& id) const { return seen.count(id) > 0; }

    bool operator==(const FinishOnce&) const = default;
};

struct AlarmGate {
    AlarmGate() = delete;

    // Linux offers no system alarms to apps: callers pass false.
    static constexpr bool systemAvailableOnLinux = false;

    static AlarmPath path(bool systemAvailable, AlarmAuthorization authorization, bool postponed);
    static bool showsSettingsRow(bool systemAvailable, AlarmAuthorization authorization, bool postponed);
};

struct AlarmStop {
    Uuid id;
    bool dismiss = false; // dismiss the timer, or only silence its alarm

    Json toJson() const;
    static std::optional<AlarmStop> fromJson(const Json& json);

    bool operator==(const AlarmStop&) const = default;
};

// Stops waiting to be applied, oldest first, as a JSON array under one key
// of a preferences store the caller chooses. Enqueue and drain read and
// write without a lock: call them on the main thread only.
struct AlarmMailbox {
    AlarmMailbox() = delete;

    static constexpr std::string_view key = "bexo.alarm.pendingStops";

    static void enqueue(const AlarmStop& stop, Preferences& defaults);
    // Empties the mailbox; an unreadable value reads as empty and stays.
    static std::vector<AlarmStop> drain(Preferences& defaults);
};

} // namespace bexo
