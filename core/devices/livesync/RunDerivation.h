#pragma once
// The state of a run, computed from its plan and its events at a moment.
// Every device replays the same events in the same order with this one pure
// function, so devices holding the same events agree without a server.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/foundation/EnumText.h"
#include "core/foundation/Instant.h"
#include "core/devices/livesync/RunEvent.h"
#include "core/devices/livesync/RunPlan.h"

namespace bexo {

// Raw texts equal those of PomodoroPhase; convert between the two by text.
enum class DerivedPhase { work, shortBreak, longBreak };

template <> struct EnumTexts<DerivedPhase> {
    static constexpr std::array<std::pair<DerivedPhase, std::string_view>, 3> table { {
        { DerivedPhase::work, "work" },
        { DerivedPhase::shortBreak, "shortBreak" },
        { DerivedPhase::longBreak, "longBreak" },
    } };
};

struct DerivedRun {
    DerivedPhase phase = DerivedPhase::work;
    std::int64_t phaseIndex = 0;
    Instant phaseStart;
    std::optional<Instant> phaseEnd;
    bool running = false;
    bool paused = false;
    double remaining = 0;
    bool finished = false;
    bool stopped = false;
    bool dismissed = false;
    std::vector<std::int64_t> rang; // phases whose end was passed, in order

    bool operator==(const DerivedRun&) const = default;
};

// The expanded phases of a plan, worked out by index rather than built as a
// list: one work phase for a run that is not a Pomodoro run; for a Pomodoro
// run of n rounds work and short break in turn, the long break last.
class RunSchedule {
public:
    explicit RunSchedule(const RunPlan& plan);

    std::int64_t count() const { return count_; }
    DerivedPhase name(std::int64_t index) const;
    // At least 0; a length that is not a number counts as 0.
    double seconds(std::int64_t index) const;
    // The lengths of the phases before `index`, added in order.
    double secondsBefore(std::int64_t index) const;

    // Rounds past LiveRunLimits count as that limit, so no run expands
    // without bound.
    static std::int64_t roundsOf(TimerRunKind kind, std::int64_t rounds);

private:
    bool pomodoro_ = false;
    std::int64_t count_ = 1;
    double work_ = 0;
    double shortBreak_ = 0;
    double longBreak_ = 0;
};

struct RunDerivation {
    RunDerivation() = delete;

    // Never fails. Events may come in any order and with repeats.
    static DerivedRun derive(const RunPlan& plan, const std::vector<RunEvent>& events, Instant now);
    // The same for events already in replay order without repeats (what
    // ordered() returns), skipping the sort.
    static DerivedRun deriveOrdered(const RunPlan& plan, const std::vector<RunEvent>& orderedEvents, Instant now);
    // Both lists joined, in replay order, repeats removed.
    static std::vector<RunEvent> unionEvents(const std::vector<RunEvent>& first, const std::vector<RunEvent>& second);
    // Replay order: by moment, then device, then counter (stable); of events
    // sharing an identity the first in that order is kept.
    static std::vector<RunEvent> ordered(std::vector<RunEvent> events);
};

// Length that counts: negative and not-a-number lengths are 0.
double countedSeconds(double seconds);

} // namespace bexo
