#pragma once
// Making a device's local timers follow the shared desk: one desk row as a
// session snapshot the Pomodoro timer adopts, the plain rows as the stack of
// named timers, and which desk identifier stands for a local timer. Time is
// read only through the clock passed in.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/foundation/Clock.h"
#include "core/devices/livesync/LiveDesk.h"
#include "core/stack/TimerStack.h"
#include "core/sync/SessionSnapshot.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct LiveDeskRow {
    LiveDeskRow() = delete;

    // A remote end closer than this to the local one keeps the local end.
    static constexpr double rounding = 2;

    static void apply(const LiveDeskTimer& row, Timer& timer, const Clock& clock);
    // The snapshot apply() hands the timer.
    static SessionSnapshot snapshot(const LiveDeskTimer& row, const Timer& timer, const Clock& clock);
    static bool overwrites(std::string_view remoteState, TimerPhase localPhase);
    // "running", "paused" and "finished" as such; every other word is idle.
    static TimerPhase phaseOf(std::string_view state);
};

struct ComputerDesk {
    ComputerDesk() = delete;

    // The first live Pomodoro row, else the first Pomodoro row; a desk
    // without one leaves the timer alone.
    static void adopt(const LiveDeskState& desk, Timer& timer, const Clock& clock);
};

struct CompanionDesk {
    CompanionDesk() = delete;

    static void adopt(const LiveDeskState& desk, Timer& timer, const Clock& clock)
    {
        ComputerDesk::adopt(desk, timer, clock);
    }
};

struct LiveDeskList {
    LiveDeskList() = delete;

    static constexpr double longestNewTimer = 43200; // seconds
    static constexpr std::size_t longestNewName = 80; // characters

    // `adopted`: the desk row identifiers the stack mirrors, kept by the
    // caller across calls.
    static void apply(const LiveDeskState& desk, TimerStack& stack, const Clock& clock, std::set<std::string>& adopted);
};

struct LiveDeskAddress {
    LiveDeskAddress() = delete;

    static std::string id(const std::string& local, const std::optional<std::string>& runID,
        const std::set<std::string>& adopted);
};

} // namespace bexo
