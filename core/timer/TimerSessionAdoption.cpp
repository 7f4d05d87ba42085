// Taking over a session from another device, and the local corrections of a
// timer's times (a custom length, a changed wall clock, a restored deadline).

#include <algorithm>
#include <cmath>

#include "core/sync/SessionSnapshot.h"
#include "core/timer/PhaseOrder.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerLengths.h"

namespace bexo {

namespace {

// Numbers from another device are bounded before they reach the timer: no
// length or time left beyond the longest phase.
double clampedPreset(const SessionSnapshot& remote)
{
    return timerlengths::clamp(remote.presetSeconds, Timer::kMinimumPhase, Timer::kMaximumLength);
}

double boundedRemaining(double seconds)
{
    if (std::isnan(seconds) || seconds < 0) return 0;
    return std::min(seconds, Timer::kMaximumLength);
}

int boundedRound(int round)
{
    return std::max(1, round);
}

PomodoroLengths boundedLengths(const PomodoroLengths& lengths)
{
    auto bound = [](double seconds) {
        return timerlengths::clamp(seconds, Timer::kMinimumPhase, Timer::kMaximumLength);
    };
    PomodoroLengths bounded(bound(lengths.work), bound(lengths.shortBreak), bound(lengths.longBreak), lengths.rounds);
    // The rounds stay as the other device stored them (a set of 12 stays 12):
    // they are only compared, and a catch-up never runs more than 64 phases.
    bounded.rounds = lengths.rounds;
    return bounded;
}

} // namespace

void Timer::applySyncedSession(const SessionSnapshot& remote, const Clock& clock)
{
    const Instant now = clock.now();
    if (!remote.pomodoroActive && !remote.clearsPomodoro && !pomodoroActive) {
        adoptPlain(remote, clock);
        return;
    }
    switch (PhaseOrder::decide(remote, *this)) {
    case PhaseDecision::adopt:
        adoptPomodoro(remote, clock);
        break;
    case PhaseDecision::stop:
        stopForRemote(remote, now);
        break;
    case PhaseDecision::ignore:
        break;
    }
}

void Timer::applyLiveSession(const SessionSnapshot& remote, const Clock& clock)
{
    const Instant now = clock.now();
    if (remote.clearsPomodoro && remote.phase == TimerPhase::idle) {
        stopForRemote(remote, now);
        alarming = false;
        return;
    }
    // Adopting an end that has passed finishes the timer, and the host may
    // drop it from inside that call.
    const std::shared_ptr<bool> alive = alive_;
    if (remote.pomodoroActive || pomodoroActive)
        adoptPomodoro(remote, clock);
    else
        adoptPlain(remote, clock);
    if (!*alive) return;
    if (remote.phase != TimerPhase::finished) alarming = false;
}

void Timer::stopForRemote(const SessionSnapshot& remote, Instant now)
{
    const double preset = clampedPreset(remote);
    armed = preset;
    if (remote.runID) runID = remote.runID;
    if (remote.runOrigin) runOrigin = remote.runOrigin;
    phaseIndex_ = remote.phaseIndex;
    reset();
    arm(preset);
    revision_ = remote.updatedAt.value_or(now);
}

void Timer::adoptPomodoro(const SessionSnapshot& remote, const Clock& clock)
{
    if (remote.runID) runID = remote.runID;
    if (remote.runOrigin) runOrigin = remote.runOrigin;
    if (remote.intention) journalIntention = remote.intention;
    if (remote.lengths) runLengths_ = boundedLengths(*remote.lengths);

    phaseIndex_ = remote.phaseIndex;
    phaseStart_ = remote.phaseStart;
    phaseBoundary_.reset();
    revision_ = remote.updatedAt ? *remote.updatedAt : clock.now();

    pomodoroActive = remote.pomodoroActive;
    pomodoroPhase = remote.pomodoroPhase;
    alarming = remote.alarming;
    pomodoroRound = boundedRound(remote.pomodoroRound);
    waitsFor.reset();

    const double preset = clampedPreset(remote);
    armed = preset;
    runLength_ = preset;

    switch (remote.phase) {
    case TimerPhase::idle:
        endsAt_.reset();
        phaseEnd_.reset();
        runDeadline_.reset();
        remaining = preset;
        phase = TimerPhase::idle;
        pomodoroActive = false;
        break;
    case TimerPhase::running: {
        const Instant now = clock.now();
        Instant end;
        if (remote.phaseEnd)
            end = *remote.phaseEnd;
        else if (remote.endsAt)
            end = *remote.endsAt;
        else
            end = now + boundedRemaining(remote.remaining);
        endsAt_ = end;
        phaseEnd_ = end;
        // Counted from the new end; a remaining of 0 is left to the next tick.
        const double left = std::max(0.0, end - now);
        remaining = left;
        phase = TimerPhase::running;
        runDeadline_ = MonotonicInstant { monotonicNow().seconds + left };
        break;
    }
    case TimerPhase::paused:
        endsAt_.reset();
        phaseEnd_.reset();
        runDeadline_.reset();
        remaining = boundedRemaining(remote.remaining);
        phase = TimerPhase::paused;
        break;
    case TimerPhase::finished:
        endsAt_.reset();
        phaseEnd_ = remote.phaseEnd;
        runDeadline_.reset();
        remaining = 0.0;
        phase = TimerPhase::finished;
        break;
    case TimerPhase::next:
        break;
    }
}

void Timer::adoptPlain(const SessionSnapshot& remote, const Clock& clock)
{
    if (remote.runID) runID = remote.runID;
    if (remote.runOrigin) runOrigin = remote.runOrigin;
    if (remote.intention) journalIntention = remote.intention;
    phaseIndex_ = remote.phaseIndex;

    const double preset = clampedPreset(remote);
    auto copyPomodoroFields = [&] {
        pomodoroActive = remote.pomodoroActive;
        pomodoroPhase = remote.pomodoroPhase;
        pomodoroRound = boundedRound(remote.pomodoroRound);
    };

    switch (remote.phase) {
    case TimerPhase::idle:
        armed = preset;
        reset();
        arm(preset);
        break;
    case TimerPhase::running: {
        copyPomodoroFields();
        alarming = false;
        waitsFor.reset();
        armed = preset;
        runLength_ = preset;
        const Instant now = clock.now();
        const Instant end = remote.endsAt ? *remote.endsAt : now + boundedRemaining(remote.remaining);
        endsAt_ = end;
        phaseEnd_ = end;
        const double left = std::max(0.0, end - now);
        remaining = left;
        if (left <= 0) {
            finish();
            return;
        }
        phase = TimerPhase::running;
        runDeadline_ = MonotonicInstant { monotonicNow().seconds + left };
        break;
    }
    case TimerPhase::paused:
        copyPomodoroFields();
        alarming = false;
        waitsFor.reset();
        armed = preset;
        runLength_ = preset;
        endsAt_.reset();
        phaseEnd_.reset();
        runDeadline_.reset();
        remaining = boundedRemaining(remote.remaining);
        phase = TimerPhase::paused;
        break;
    case TimerPhase::finished:
        copyPomodoroFields();
        armed = preset;
        runLength_ = preset;
        endsAt_.reset();
        phaseEnd_.reset();
        runDeadline_.reset();
        waitsFor.reset();
        if (remote.alarming) {
            const bool wasRinging = phase == TimerPhase::finished && alarming;
            remaining = 0.0;
            phase = TimerPhase::finished;
            alarming = true;
            if (!wasRinging) {
                // The host handles the other device's end as a local finish.
                if (auto host = owner.lock()) host->timerDidFinish(*this, clock.now());
            }
        } else {
            // The other device's alarm was stopped.
            alarming = false;
            phase = TimerPhase::idle;
            remaining = preset;
        }
        break;
    case TimerPhase::next:
        break;
    }
}

bool Timer::applyCustomLength(double seconds)
{
    if (pomodoroActive || (phase != TimerPhase::idle && phase != TimerPhase::paused)) return false;
    armed = seconds;
    remaining = seconds;
    if (phase == TimerPhase::paused) return true;
    endsAt_.reset();
    runDeadline_.reset();
    alarming = false;
    runLength_ = 0;
    return true;
}

void Timer::rebaseWallEnd(Instant now)
{
    if (phase != TimerPhase::running) return;
    const double left = remainingAt(now);
    remaining = left;
    endsAt_ = now + left;
}

void Timer::adoptRestoredDeadline(Instant now)
{
    if (phase != TimerPhase::running) {
        runDeadline_.reset();
        return;
    }
    const double length = std::max(0.0, runLength_ > 0 ? runLength_ : armed.get());
    const double timeLeft = std::max(0.0, endsAt_ ? *endsAt_ - now : remaining.get());
    const double left = std::min(length, timeLeft);
    remaining = left;
    if (length < timeLeft) {
        // The stored end lay beyond the whole run (the clock was set back).
        // The phase end moves with it: finishing reports the phase end, and a
        // stale one would start followers and the next phase late.
        endsAt_ = now + left;
        phaseEnd_ = endsAt_;
    }
    runDeadline_ = MonotonicInstant { monotonicNow().seconds + left };
}

} // namespace bexo
