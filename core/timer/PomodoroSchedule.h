#pragma once
// Looking ahead in a running Pomodoro: the coming phase ends with their
// times, and what each end means (its sound, its title, whether it closes
// the cycle or the session).

#include <cstdint>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/timer/RingSound.h"
#include "core/timer/PomodoroLengths.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct PomodoroUpcomingEnd {
    Instant fire;
    PomodoroPhase ended = PomodoroPhase::work;
    std::int64_t round = 1; // round of the phase that ends, from 1
    PomodoroPhase next = PomodoroPhase::shortBreak;

    bool completesPomodoro() const { return ended == PomodoroPhase::longBreak; }
    bool postsBanner() const { return completesPomodoro(); }
    RingSound sound() const;

    bool operator==(const PomodoroUpcomingEnd&) const = default;
};

struct PomodoroSchedule {
    PomodoroSchedule() = delete;

    // At most `limit` ends, earliest first, stopping after the long break's.
    // A round below 1 counts as 1; a phase of no length still takes a second.
    static std::vector<PomodoroUpcomingEnd> upcomingEnds(
        PomodoroPhase phase, std::int64_t round, Instant phaseEnd, const PomodoroLengths& lengths, int limit);
};

struct PomodoroPhaseEnd {
    PomodoroPhaseEnd() = delete;

    static RingSound sound(PomodoroPhase ended);
    static bool completesPomodoro(PomodoroPhase ended);
    // The last focus phase of the cycle is over.
    static bool endsSession(PomodoroPhase ended, std::int64_t round, std::int64_t rounds);
    static bool asksReflection(PomodoroPhase ended, std::int64_t round, std::int64_t rounds);
    // "Work", "Break", "Long break" in the current language.
    static std::string title(PomodoroPhase phase);
    // The mascot's name for the end that closes the cycle, else the title of
    // the phase that follows.
    static std::string title(const PomodoroUpcomingEnd& end);
};

} // namespace bexo
