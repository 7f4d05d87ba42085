/*
 * Runs one timer's countdown as a state machine over `phase`. Beginning a phase sets a wall-clock
 * end and a monotonic deadline, and a tick recomputes the time left from that end instead of
 * counting down, so late or missed ticks add no drift. A tick that finds nothing left calls
 * finish(), which tells the host. Pausing drops both ends and keeps `remaining`, from which
 * resuming builds new ones. Dismissing a finished timer returns a plain one to idle and hands a
 * Pomodoro to advancePomodoro().
 */
#include "core/timer/Timer.h"

#include <algorithm>
#include <cmath>

#include "core/foundation/Rounding.h"
#include "core/timer/FocusIdentity.h"
#include "core/timer/TimerLengths.h"

namespace bexo {

Timer::Timer(Uuid id, double armed)
    : id(id)
    , remaining(armed)
    , armed(armed)
{
}

Timer::Timer(const Restored& stored)
    : id(stored.id)
    , phase(stored.phase)
    , remaining(stored.remaining)
    , armed(stored.armed)
    , pomodoroActive(stored.pomodoroActive)
    , pomodoroPhase(stored.pomodoroPhase)
    , pomodoroRound(stored.pomodoroRound)
    , alarming(stored.alarming)
    , name(stored.name)
    , accentOverride(stored.accentOverride)
    , waitsFor(stored.waitsFor)
    , runID(stored.runID)
    , runOrigin(stored.runOrigin)
    , journalIntention(stored.journalIntention)
    , endsAt_(stored.endsAt)
    , runLength_(stored.runLength)
    , phaseIndex_(stored.phaseIndex)
    , phaseStart_(stored.phaseStart)
    , phaseEnd_(stored.phaseEnd)
    , revision_(stored.revision)
{
    if (!phaseEnd_ && stored.phase == TimerPhase::running) phaseEnd_ = endsAt_;
}

Timer::~Timer() { *alive_ = false; }

void Timer::useMonotonicClock(std::shared_ptr<const MonotonicClock> clock)
{
    monotonic_ = std::move(clock);
}

MonotonicInstant Timer::monotonicNow() const
{
    return monotonic_ ? monotonic_->now() : MonotonicClock::system().now();
}

Instant Timer::hostNow() const
{
    if (auto host = owner.lock()) return host->clock().now();
    return SystemClock().now();
}

void Timer::setRemaining(double value)
{
    // A tick stores the time left even when it is unchanged, so observers
    // hear from a running timer on every tick.
    if (remaining.get() == value)
        remaining.changed.emit(value);
    else
        remaining.set(value);
}

void Timer::beginPhase(Instant start, const Clock& clock)
{
    const double length = timerlengths::clamp(armed, kMinimumPhase, kMaximumLength);
    armed = length;
    remaining = length;
    runLength_ = length;
    phaseStart_ = start;
    phaseEnd_ = endsAt_ = start + length;
    alarming = false;
    const Instant now = clock.now();
    revision_ = now;
    // `start` may lie in the past, so the deadline covers only what is left: a phase of 300
    // seconds that began 100 seconds ago gets 200, and one already over gets 0.
    runDeadline_ = MonotonicInstant { monotonicNow().seconds + std::max(0.0, (start + length) - now) };
    phase = TimerPhase::running;
}

void Timer::finish()
{
    // The lock is taken before any state is published and held to the end, so the host cannot be
    // destroyed halfway through this step.
    auto host = owner.lock();
    Instant endedAt;
    if (phaseEnd_)
        endedAt = *phaseEnd_;
    else if (endsAt_)
        endedAt = *endsAt_;
    else
        endedAt = host ? host->clock().now() : SystemClock().now();
    // advancePomodoro() begins the next phase at this instant, not at the tick that noticed it. If
    // work ends at second 1500 and the tick comes at 1503, a break of 300 seconds still ends at
    // 1800.
    phaseBoundary_ = endedAt;
    remaining = 0.0;
    endsAt_.reset();
    runDeadline_.reset();
    alarming = true;
    phase = TimerPhase::finished;
    if (host) host->timerDidFinish(*this, endedAt);
}

void Timer::arm(double seconds)
{
    const double length = timerlengths::clamp(seconds, kMinimumArmed, kMaximumLength);
    armed = length;
    // A running, paused or queued timer takes only the new armed length; its time left and its
    // ends stay as they are.
    if (phase == TimerPhase::idle || phase == TimerPhase::finished) {
        remaining = length;
        endsAt_.reset();
        runDeadline_.reset();
        alarming = false;
        phase = TimerPhase::idle;
    }
}

void Timer::start(const Clock& clock)
{
    // Starting a paused timer continues the same run, so `runID` and the phase index survive; from
    // other states a new run begins.
    if (phase == TimerPhase::paused) {
        resume(clock);
        return;
    }
    phaseBoundary_.reset();
    runID = Uuid::random();
    runOrigin.reset();
    phaseIndex_ = 0;
    waitsFor.reset();
    beginPhase(clock.now(), clock);
}

void Timer::start(const Clock& clock, bool /*logging*/)
{
    start(clock);
}

bool Timer::tickFinishing(const Clock& clock)
{
    if (phase != TimerPhase::running) return false;
    const double left = remainingAt(clock.now());
    // Stored before finish(), because the timer must not be touched once the host has been told.
    setRemaining(left);
    if (left > 0) return false;
    finish();
    return true;
}

void Timer::tick(const Clock& clock)
{
    tickFinishing(clock);
}

double Timer::remainingAt(Instant at) const
{
    switch (phase.get()) {
    case TimerPhase::idle:
    case TimerPhase::next:
        return armed;
    case TimerPhase::paused:
    case TimerPhase::finished:
        return remaining;
    case TimerPhase::running:
        // The wall-clock end wins whenever there is one; the monotonic deadline counts only
        // without it.
        if (endsAt_) return std::max(0.0, *endsAt_ - at);
        if (runDeadline_) return std::max(0.0, runDeadline_->seconds - monotonicNow().seconds);
        return remaining;
    }
    return remaining;
}

void Timer::pause(const Clock& clock)
{
    if (phase != TimerPhase::running) return;
    // The catch-up tick may finish the timer and tell the host; the pause
    // then has nothing left to do (pausing on top would ring it twice).
    if (tickFinishing(clock)) return;
    // The tick above has just brought `remaining` up to date, so the ends can go without losing
    // time.
    endsAt_.reset();
    phaseEnd_.reset();
    runDeadline_.reset();
    revision_ = clock.now();
    phase = TimerPhase::paused;
}

void Timer::resume(const Clock& clock)
{
    if (phase != TimerPhase::paused) return;
    const double left = std::max(0.0, remaining.get());
    const Instant now = clock.now();
    // A phase that waited at its start begins now.
    if (waitsAtStart()) phaseStart_ = now;
    // The end moves later by the length of the pause, since it is counted from now: with 600
    // seconds left it lies 600 seconds ahead.
    endsAt_ = phaseEnd_ = now + left;
    revision_ = now;
    runDeadline_ = MonotonicInstant { monotonicNow().seconds + left };
    phase = TimerPhase::running;
}

void Timer::extend(double seconds, const Clock& clock)
{
    // Written as a negation so that a value that is not a number is turned away too.
    if (!(seconds > 0)) return;
    if (phase != TimerPhase::running && phase != TimerPhase::paused) return;
    const Instant now = clock.now();
    if (phase == TimerPhase::running) {
        const double left = seconds + remainingAt(now);
        endsAt_ = phaseEnd_ = now + left;
        remaining = left;
        runDeadline_ = MonotonicInstant { monotonicNow().seconds + std::max(0.0, left) };
    } else {
        remaining = remaining + seconds;
    }
    // The run length grows with the time left, which keeps the progress fraction in proportion:
    // 300 of 1500 seconds left, extended by 300, becomes 600 of 1800.
    runLength_ += seconds;
    revision_ = now;
}

void Timer::restart(const Clock& clock)
{
    if (phase != TimerPhase::running && phase != TimerPhase::paused) return;
    phaseBoundary_.reset();
    alarming = false;
    runID = Uuid::random();
    runOrigin.reset();
    // arm() can change `armed` in the middle of a run. A Pomodoro phase goes back to the length
    // fixed for its cycle, while a plain timer restarts with the newly armed one.
    if (pomodoroActive && runLengths_) armed = runLengths_->seconds(pomodoroPhase);
    armed = timerlengths::clamp(armed, kMinimumPhase, kMaximumLength);
    beginPhase(clock.now(), clock);
}

void Timer::reset()
{
    clearRun(hostNow());
    remaining = armed.get();
    phase = TimerPhase::idle;
}

void Timer::clearRun(Instant now)
{
    endsAt_.reset();
    phaseEnd_.reset();
    phaseStart_.reset();
    phaseBoundary_.reset();
    runDeadline_.reset();
    alarming = false;
    runLength_ = 0;
    name = std::string();
    waitsFor.reset();
    journalIntention.reset();
    revision_ = now;
    // Dropping the fixed lengths makes later lookups read the host's settings again.
    runLengths_.reset();
    pomodoroActive = false;
    pomodoroPhase = PomodoroPhase::work;
    pomodoroRound = 1;
}

std::optional<PomodoroPhase> Timer::dismissFinished(const Clock& clock)
{
    if (phase != TimerPhase::finished) return std::nullopt;
    alarming = false;
    if (pomodoroActive) {
        // Copied first, because advancing overwrites `pomodoroPhase`; after a long break it is
        // already back to work.
        const PomodoroPhase ended = pomodoroPhase;
        advancePomodoro(clock, "local-end");
        return ended;
    }
    remaining = armed.get();
    endsAt_.reset();
    runDeadline_.reset();
    runLength_ = 0;
    phase = TimerPhase::idle;
    return std::nullopt;
}

void Timer::notePublished(Instant at)
{
    // The revision only moves forward; an older instant is ignored.
    if (!revision_ || *revision_ < at) revision_ = at;
}

double Timer::countdownProgress(Instant at) const
{
    // Also keeps the divisions below from dividing by zero, as the run length is 0 after a reset,
    // a plain dismissal or queueing.
    if (!(runLength_ > 0)) return phase == TimerPhase::idle ? 1.0 : 0.0;
    double fraction = 0;
    switch (phase.get()) {
    case TimerPhase::idle:
        return 1.0;
    case TimerPhase::finished:
    case TimerPhase::next:
        return 0.0;
    case TimerPhase::running:
        fraction = remainingAt(at) / runLength_;
        break;
    case TimerPhase::paused:
        fraction = remaining / runLength_;
        break;
    }
    // Tested before the clamp, since comparisons with a value that is not a number are false and
    // cannot bring it into range.
    if (std::isnan(fraction)) return 0.0;
    return clampValue(fraction, 0.0, 1.0);
}

bool Timer::isActive() const
{
    return phase != TimerPhase::idle;
}

double Timer::displayedSeconds() const
{
    switch (phase.get()) {
    case TimerPhase::running:
    case TimerPhase::paused:
    case TimerPhase::finished:
        return remaining;
    case TimerPhase::idle:
    case TimerPhase::next:
        return armed;
    }
    return armed;
}

bool Timer::trayShowsTime() const
{
    return phase == TimerPhase::running || phase == TimerPhase::paused;
}

bool Timer::holdsKeepAwake() const
{
    switch (phase.get()) {
    case TimerPhase::running:
    case TimerPhase::paused:
        return true;
    case TimerPhase::finished:
        // A finished Pomodoro phase still has its cycle open, so it keeps holding; a finished
        // plain timer lets go.
        return pomodoroActive;
    case TimerPhase::idle:
    case TimerPhase::next:
        return false;
    }
    return false;
}

int Timer::roundsPerSet() const
{
    // The rounds fixed at the start of the cycle come first, so a changed setting does not move
    // the long break of a cycle under way.
    if (runLengths_) return runLengths_->rounds;
    if (auto host = owner.lock())
        return clampValue(host->pomodoroRounds(), PomodoroLengths::kMinimumRounds, PomodoroLengths::kMaximumRounds);
    return PomodoroDefaults::roundsPerSet;
}

std::optional<Uuid> Timer::journalEntryID() const
{
    if (!runID) return std::nullopt;
    // The phases of one Pomodoro share a `runID`, so the phase index goes into the identifier as
    // well; a plain run uses its `runID` directly.
    if (pomodoroActive) return FocusIdentity::entryID(*runID, phaseIndex_);
    return runID;
}

} // namespace bexo
