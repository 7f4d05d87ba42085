// A live timer's state as an exchangeable session.

#include "core/sync/SessionSnapshot.h"
#include "core/timer/Timer.h"

namespace bexo {

// The switch fills what depends on the phase, and the lines after it copy what every phase shares.
// The end date is set only while running, so it stays empty for an idle, paused or finished timer.
std::optional<SessionSnapshot> SessionSnapshot::fromTimer(const Timer& timer, Instant now)
{
    SessionSnapshot s;
    switch (timer.phase.get()) {
    case TimerPhase::idle:
        s.phase = TimerPhase::idle;
        s.remaining = timer.armed;
        s.alarming = false;
        break;
    case TimerPhase::running:
        s.phase = TimerPhase::running;
        s.endsAt = timer.endsAt();
        // Measured at the same `now` that becomes updatedAt, so the time left and the stamp belong
        // together.
        s.remaining = timer.remainingAt(now);
        s.alarming = false;
        break;
    case TimerPhase::paused:
        s.phase = TimerPhase::paused;
        s.remaining = timer.remaining;
        s.alarming = false;
        break;
    case TimerPhase::finished:
        s.phase = TimerPhase::finished;
        s.remaining = 0;
        s.alarming = timer.alarming;
        break;
    case TimerPhase::next:
        return std::nullopt;
    }
    s.presetSeconds = timer.armed;
    s.pomodoroActive = timer.pomodoroActive;
    s.pomodoroPhase = timer.pomodoroPhase;
    s.pomodoroRound = timer.pomodoroRound;
    s.clearsPomodoro = false;
    s.runID = timer.runID;
    s.runOrigin = timer.runOrigin;
    s.phaseIndex = timer.phaseIndex();
    s.phaseStart = timer.phaseStart();
    s.intention = timer.journalIntention;
    // A running timer without a phase end of its own uses its end date; in the other phases that
    // fallback is empty too.
    s.phaseEnd = timer.phaseEnd() ? timer.phaseEnd() : s.endsAt;
    s.updatedAt = now;
    if (timer.pomodoroActive) s.lengths = timer.runLengths();
    return s;
}

} // namespace bexo
