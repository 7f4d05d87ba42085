#pragma once
// What the companion phone's Live Activity shows of a running timer: the
// kind of run and its phase, when the phase ends or what was left when it
// paused, the round, the mascot's line, pose and expression, the name,
// accent and origin, what is queued next and the phase that follows. Pure
// values; every rule that depends on the time takes it as an argument.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/sync/SessionSnapshot.h"

namespace bexo {

class Timer;
struct TimerStack;

enum class ActivityMode { pomodoro, timer };
enum class ActivityPhase { work, shortBreak, longBreak, timer };
enum class ActivityOrigin { companion, computer };

template <> struct EnumTexts<ActivityMode> {
    static constexpr std::array<std::pair<ActivityMode, std::string_view>, 2> table { {
        { ActivityMode::pomodoro, "pomodoro" },
        { ActivityMode::timer, "timer" },
    } };
};

template <> struct EnumTexts<ActivityPhase> {
    static constexpr std::array<std::pair<ActivityPhase, std::string_view>, 4> table { {
        { ActivityPhase::work, "work" },
        { ActivityPhase::shortBreak, "break" }, // not "shortBreak"
        { ActivityPhase::longBreak, "longBreak" },
        { ActivityPhase::timer, "timer" },
    } };
};

template <> struct EnumTexts<ActivityOrigin> {
    static constexpr std::array<std::pair<ActivityOrigin, std::string_view>, 2> table { {
        { ActivityOrigin::companion, "iPhone" },
        { ActivityOrigin::computer, "Mac" },
    } };
};

struct ActivityRange {
    Instant start;
    Instant end;

    bool operator==(const ActivityRange&) const = default;
};

struct ActivitySnapshot {
    ActivityMode mode = ActivityMode::pomodoro;
    ActivityPhase phase = ActivityPhase::work;
    std::optional<Instant> phaseEnd; // while running
    bool paused = false;
    std::optional<double> pausedRemaining; // while paused; 0 for a finished timer
    std::int64_t cycleIndex = 1;
    std::int64_t cycleTotal = 4;
    std::optional<std::string> lineKey;
    std::string poseKey = "default";
    std::string expressionKey = "work";
    std::optional<std::string> timerName;
    std::string accentID = "default";
    ActivityOrigin startedOn = ActivityOrigin::computer;
    double phaseLength = 0;
    std::optional<std::string> nextName;
    std::optional<double> nextDuration;
    std::int64_t otherCount = 0;
    std::optional<Uuid> timerID;
    std::optional<ActivityPhase> followPhase;
    std::optional<double> followLength;

    ActivitySnapshot() = default;
    // Sets the expression from mode and phase, drops name and timer of a
    // Pomodoro, and has no following phase.
    ActivitySnapshot(ActivityMode mode, ActivityPhase phase, std::optional<Instant> phaseEnd, bool paused,
        std::optional<double> pausedRemaining, std::int64_t cycleIndex, std::int64_t cycleTotal,
        std::optional<std::string> lineKey, std::string poseKey, std::string accentID, ActivityOrigin startedOn,
        double phaseLength, std::optional<std::string> timerName, std::optional<std::string> nextName,
        std::optional<double> nextDuration, std::int64_t otherCount, std::optional<Uuid> timerID);

    static std::string expression(ActivityMode mode, ActivityPhase phase);

    // None for a timer that is not running or paused (or finished, when
    // `includeFinished`).
    static std::optional<ActivitySnapshot> make(const Timer& timer, bool pomodoroMode,
        const std::optional<std::string>& lineKey, const std::string& accentID, ActivityOrigin startedOn,
        std::int64_t cycleTotal, Instant now, const std::optional<std::string>& timerName, bool includeFinished,
        const std::optional<std::string>& nextName, const std::optional<double>& nextDuration);
    // The stack's current row, if it runs or is paused.
    static std::optional<ActivitySnapshot> make(
        const TimerStack& stack, const std::string& accentID, ActivityOrigin startedOn);

    // One phase on, when a running Pomodoro phase's end has passed unseen.
    std::optional<ActivitySnapshot> rolledOver(Instant now) const;
    std::optional<ActivityRange> countdownRange() const;
    std::optional<Instant> staleDate() const;
    std::string bannerTitleKey(bool stale) const;
    std::string phaseTitleKey(bool stale) const;
    bool showsCycle() const;
    // The part of the phase still to run: 1 at its start, 0 at its end.
    double remainingFraction(Instant at) const;
    SessionSnapshot sessionSnapshot(Instant now) const;

    Json toJson() const;
    // Every key may be missing; a key of the wrong type or an unknown text
    // fails the snapshot, except the two date keys, read leniently.
    static std::optional<ActivitySnapshot> fromJson(const Json& json);

    bool operator==(const ActivitySnapshot&) const = default;
};

} // namespace bexo

template <> struct std::hash<bexo::ActivitySnapshot> {
    std::size_t operator()(const bexo::ActivitySnapshot& snapshot) const noexcept;
};
