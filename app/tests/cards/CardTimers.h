/*
 * Builds a Timer straight in a chosen phase, without the actions that would lead there. Tests name
 * the fields they need with designated initialisers, which must follow the order of declaration,
 * and make() copies them into a Restored record with a new random id.
 */
#pragma once
// Timers in a chosen state for the card tests, built from stored fields.

#include <memory>
#include <string>

#include "core/timer/Timer.h"

namespace bexo::testing {

struct CardTimer {
    TimerPhase phase = TimerPhase::idle;
    std::string name;
    bool pomodoro = false;
    PomodoroPhase pomodoroPhase = PomodoroPhase::work;
    int round = 1;
    double armed = 600;
    double remaining = 600;
    std::optional<Uuid> waitsFor;

    std::shared_ptr<Timer> make() const
    {
        Timer::Restored r;
        r.id = Uuid::random();
        r.name = name;
        r.armed = armed;
        r.phase = phase;
        // A finished timer has nothing left, whatever remaining was set to.
        r.remaining = phase == TimerPhase::finished ? 0 : remaining;
        // An idle or queued timer has no run yet, so its run length is 0 instead of armed.
        r.runLength = phase == TimerPhase::idle || phase == TimerPhase::next ? 0 : armed;
        r.pomodoroActive = pomodoro;
        r.pomodoroPhase = pomodoroPhase;
        r.pomodoroRound = round;
        r.alarming = phase == TimerPhase::finished;
        r.waitsFor = waitsFor;
        return std::make_shared<Timer>(r);
    }
};

} // namespace bexo::testing
