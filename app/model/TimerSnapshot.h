#pragma once
// The stored record of one timer slot inside "vesk.timers". The stamps and
// origin come from the slot's synced stack row, not from the timer; the
// timer itself never reads them back.

#include <cstdint>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/JsonTextWriter.h"
#include "core/foundation/Uuid.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct SyncedTimer;

struct TimerSnapshot {
    Uuid id;
    std::string name;
    double armed = 0;
    TimerPhase phase = TimerPhase::idle;
    double remaining = 0;
    std::optional<Instant> endsAt;
    double runLength = 0;
    bool pomodoroActive = false;
    PomodoroPhase pomodoroPhase = PomodoroPhase::work;
    int pomodoroRound = 1;
    bool alarming = false;
    // Raw accent text as stored; a text that names no accent means none.
    std::optional<std::string> accentOverride;
    // Only meaningful (and only written) while the phase is next.
    std::optional<Uuid> waitsFor;
    std::optional<Instant> createdAt;
    std::optional<Instant> updatedAt;
    std::optional<std::string> origin;
    std::optional<Uuid> runID;
    std::int64_t phaseIndex = 0;
    std::optional<Instant> phaseStart;
    std::optional<Instant> phaseEnd;
    std::optional<Instant> revision;

    // The slot as it stands at `now`: a running timer stores the time left
    // at that moment, not the value last published. `row` is the slot's
    // synced stack row, when it has one.
    static TimerSnapshot of(const Timer& timer, const SyncedTimer* row, Instant now);

    // The fields the timer's restoring constructor takes. Journal intention
    // and run origin start absent; the stamps and origin are not handed on.
    Timer::Restored restored() const;
    std::optional<Accent> accent() const;
    std::optional<Uuid> queuedBehind() const;

    Json toJson() const;
    // The same record written straight into a document's text.
    void writeJson(JsonTextWriter& out) const;
    // Strict: a missing required key, a wrong type or an unknown phase text
    // gives none. A missing "phaseIndex" reads as 0.
    static std::optional<TimerSnapshot> fromJson(const Json& json);

    bool operator==(const TimerSnapshot&) const = default;
};

} // namespace bexo
