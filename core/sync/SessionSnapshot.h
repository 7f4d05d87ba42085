#pragma once
// The running timer session (a Pomodoro cycle or a plain countdown) in the
// form exchanged between devices.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/timer/PomodoroLengths.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class Timer;

struct SessionSnapshot {
    TimerPhase phase = TimerPhase::idle;
    double presetSeconds = 0;
    bool pomodoroActive = false;
    PomodoroPhase pomodoroPhase = PomodoroPhase::work;
    int pomodoroRound = 1;
    std::optional<Instant> endsAt;
    double remaining = 0;
    bool alarming = false;
    bool clearsPomodoro = false;
    std::optional<Uuid> runID;
    std::optional<std::string> intention;
    std::optional<std::string> runOrigin;
    std::int64_t phaseIndex = 0;
    std::optional<Instant> phaseStart;
    std::optional<Instant> phaseEnd;
    std::optional<Instant> updatedAt;
    std::optional<PomodoroLengths> lengths;

    // The live timer's state at `now`; none for a timer queued behind another.
    static std::optional<SessionSnapshot> fromTimer(const Timer& timer, Instant now);

    // The snapshot that stops this session everywhere.
    static SessionSnapshot stopSession(const SessionSnapshot& session, Instant at);

    // Dates in the form of the coder writing the enclosing document.
    // The form is the enclosing document's: a record read in another form
    // gives wrong instants without any error, so it is always named.
    Json toJson(InstantForm form) const;
    // "phase", "presetSeconds", "pomodoroActive", "pomodoroPhase",
    // "pomodoroRound" and "remaining" are required; the rest may be missing.
    // A round beyond the integer range saturates; non-finite numbers and
    // dates outside any calendar make the snapshot unreadable.
    static std::optional<SessionSnapshot> fromJson(const Json& json, InstantForm form);

    bool operator==(const SessionSnapshot&) const = default;
};

} // namespace bexo
