#pragma once
// The desk: the shared, versioned list of running timers a desk service
// keeps for all of a user's devices, the action a device sends to change it,
// and why an action failed. Numbers are whole seconds; "phaseEnd" counts
// from 1970.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/foundation/Json.h"
#include "core/devices/livesync/LiveDecoded.h"

namespace bexo {

struct LiveDeskTimer {
    std::string id;
    std::string kind; // "pomodoro", or a plain timer
    std::string state; // "ready", "running", "paused", "finished" or "stopped"
    std::string phase; // "work", "shortBreak", "longBreak"; "timer" reads as work
    std::int64_t round = 1;
    std::int64_t phaseIndex = 0;
    std::optional<std::int64_t> phaseEnd;
    std::optional<std::int64_t> pausedRemaining;
    std::string origin;
    std::optional<std::string> label;
    std::int64_t workSeconds = 0;
    std::int64_t shortBreakSeconds = 0;
    std::int64_t longBreakSeconds = 0;
    std::int64_t rounds = 0;
    std::string startedOn; // "computer" for the computer
    std::optional<std::int64_t> run;

    Json toJson() const;
    static Decoded<LiveDeskTimer> fromJson(const Json& json);

    bool operator==(const LiveDeskTimer&) const = default;
};

struct LiveDeskState {
    std::int64_t version = 0;
    std::string deskID; // empty when the service gave none
    std::vector<LiveDeskTimer> timers;

    Json toJson() const;
    // One row that does not read fails the whole desk.
    static Decoded<LiveDeskState> fromJson(const Json& json);

    bool operator==(const LiveDeskState&) const = default;
};

struct LiveDeskAction {
    std::string actionId;
    std::string type;
    std::string timerId;
    std::string kind;
    std::optional<std::string> label;
    std::int64_t workSeconds = 0;
    std::int64_t shortBreakSeconds = 0;
    std::int64_t longBreakSeconds = 0;
    std::int64_t rounds = 0;
    std::string startedOn;
    std::int64_t baseVersion = 0;
    // Set by the desk session where needed; a new action has none.
    std::optional<std::int64_t> expectRun;
    std::optional<std::int64_t> expectPhase;
    std::optional<std::int64_t> at;

    bool operator==(const LiveDeskAction&) const = default;
};

// Why a desk request failed: refused (with the service's desk where it sent
// one), the service unavailable for now, or no connection.
struct LiveDeskError {
    struct Rejected {
        int status = 0;
        std::optional<LiveDeskState> desk;
    };
    struct Unavailable {
        int status = 0;
    };
    struct Offline { };

    std::variant<Rejected, Unavailable, Offline> reason;

    static LiveDeskError rejected(int status, std::optional<LiveDeskState> desk = std::nullopt)
    {
        return { Rejected { status, std::move(desk) } };
    }
    static LiveDeskError unavailable(int status) { return { Unavailable { status } }; }
    static LiveDeskError offline() { return { Offline {} }; }
};

} // namespace bexo
