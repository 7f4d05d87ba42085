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
#include "core/sync/BexoSessionSnapshot.h"

namespace bexo {

class BexoTimer;
struct BexoStack;

enum class BexoActivityMode { pomodoro, timer };
enum class BexoActivityPhase { work, shortBreak, longBreak, timer };
enum class BexoActivityOrigin { iPhone, mac };

template <> struct EnumTexts<BexoActivityMode> {
    static constexpr std::array<std::pair<BexoActivityMode, std::string_view>, 2> table { {
        { BexoActivityMode::pomodoro, "pomodoro" },
        { BexoActivityMode::timer, "timer" },
    } };
};

template <> struct EnumTexts<BexoActivityPhase> {
    static constexpr std::array<std::pair<BexoActivityPhase, std::string_view>, 4> table { {
        { BexoActivityPhase::work, "work" },
        { BexoActivityPhase::shortBreak, "break" }, // not "shortBreak"
        { BexoActivityPhase::longBreak, "longBreak" },
        { BexoActivityPhase::timer, "timer" },
    } };
};

template <> struct EnumTexts<BexoActivityOrigin> {
    static constexpr std::array<std::pair<BexoActivityOrigin, std::string_view>, 2> table { {
        { BexoActivityOrigin::iPhone, "iPhone" },
        { BexoActivityOrigin::mac, "Mac" },
    } };
};

struct BexoActivityRange {
    Instant start;
    Instant end;

    bool operator==(const BexoActivityRange&) const = default;
};

struct BexoActivitySnapshot {
    BexoActivityMode mode = BexoActivityMode::pomodoro;
    BexoActivityPhase phase = BexoActivityPhase::work;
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
    BexoActivityOrigin startedOn = BexoActivityOrigin::mac;
    double phaseLength = 0;
    std::optional<std::string> nextName;
    std::optional<double> nextDuration;
    std::int64_t otherCount = 0;
    std::optional<Uuid> timerID;
    std::optional<BexoActivityPhase> followPhase;
    std::optional<double> followLength;

    BexoActivitySnapshot() = default;
    // Sets the expression from mode and phase, drops name and timer of a
    // Pomodoro, and has no following phase.
    BexoActivitySnapshot(BexoActivityMode mode, BexoActivityPhase phase, std::optional<Instant> phaseEnd, bool paused,
        std::optional<double> pausedRemaining, std::int64_t cycleIndex, std::int64_t cycleTotal,
        std::optional<std::string> lineKey, std::string poseKey, std::string accentID, BexoActivityOrigin startedOn,
        double phaseLength, std::optional<std::string> timerName, std::optional<std::string> nextName,
        std::optional<double> nextDuration, std::int64_t otherCount, std::optional<Uuid> timerID);

    static std::string expression(BexoActivityMode mode, BexoActivityPhase phase);

    // None for a timer that is not running or paused (or finished, when
    // `includeFinished`).
    static std::optional<BexoActivitySnapshot> make(const BexoTimer& timer, bool pomodoroMode,
        const std::optional<std::string>& lineKey, const std::string& accentID, BexoActivityOrigin startedOn,
        std::int64_t cycleTotal, Instant now, const std::optional<std::string>& timerName, bool includeFinished,
        const std::optional<std::string>& nextName, const std::optional<double>& nextDuration);
    // The stack's current row, if it runs or is paused.
    static std::optional<BexoActivitySnapshot> make(
        const BexoStack& stack, const std::string& accentID, BexoActivityOrigin startedOn);

    // One phase on, when a running Pomodoro phase's end has passed unseen.
    std::optional<BexoActivitySnapshot> rolledOver(Instant now) const;
    std::optional<BexoActivityRange> countdownRange() const;
    std::optional<Instant> staleDate() const;
    std::string bannerTitleKey(bool stale) const;
    std::string phaseTitleKey(bool stale) const;
    bool showsCycle() const;
    // The part of the phase still to run: 1 at its start, 0 at its end.
    double remainingFraction(Instant at) const;
    BexoSessionSnapshot sessionSnapshot(Instant now) const;

    Json toJson() const;
    // Every key may be missing; a key of the wrong type or an unknown text
    // fails the snapshot, except the two date keys, read leniently.
    static std::optional<BexoActivitySnapshot> fromJson(const Json& json);

    bool operator==(const BexoActivitySnapshot&) const = default;
};

} // namespace bexo

template <> struct std::hash<bexo::BexoActivitySnapshot> {
    std::size_t operator()(const bexo::BexoActivitySnapshot& snapshot) const noexcept;
};
