// The Pomodoro cycle of the live timer: work and short breaks alternate for a
// set of rounds, a long break closes the set, and each phase begins exactly
// where the previous one ended.

#include <algorithm>
#include <limits>

#include "core/foundation/Rounding.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerLengths.h"

namespace bexo {

namespace {

// Minutes to seconds in floating point, so no setting can overflow an int.
double minutesToSeconds(int minutes)
{
    // A setting of 0 or less counts as one minute, 60 seconds.
    return static_cast<double>(std::max(1, minutes)) * 60.0;
}

} // namespace

PomodoroLengths Timer::lengthsFromHost(int workMinutes) const
{
    const auto host = owner.lock();
    const double work = minutesToSeconds(workMinutes);
    const double shortBreak = host ? minutesToSeconds(host->breakMinutes()) : kDefaultBreakMinutes * 60.0;
    const double longBreak = host ? minutesToSeconds(host->longBreakMinutes()) : kDefaultLongBreakMinutes * 60.0;
    const int rounds = host ? host->pomodoroRounds() : PomodoroDefaults::roundsPerSet;
    return PomodoroLengths(work, shortBreak, longBreak, rounds); // clamps the rounds
}

PomodoroLengths Timer::currentRunLengths() const
{
    // startPomodoro() fixes the lengths for the whole cycle. A timer built from stored fields
    // begins without them and falls back to the host's present settings, or to the built-in
    // values.
    if (runLengths_) return *runLengths_;
    const auto host = owner.lock();
    return lengthsFromHost(host ? host->workMinutes() : kDefaultWorkMinutes);
}

void Timer::startPomodoro(int workMinutes, const Clock& clock)
{
    runLengths_ = lengthsFromHost(workMinutes);
    pomodoroActive = true;
    pomodoroPhase = PomodoroPhase::work;
    pomodoroRound = 1;
    endsAt_.reset();
    runDeadline_.reset();
    alarming = false;
    // Must be idle before the two calls below: arm() leaves `remaining` alone on a running or
    // paused timer, and start() would resume a paused one instead of beginning a new run.
    phase = TimerPhase::idle;
    arm(minutesToSeconds(workMinutes));
    start(clock);
}

void Timer::advancePomodoro(const Clock& clock, std::string_view /*trigger*/)
{
    endsAt_.reset();
    runDeadline_.reset();
    alarming = false;
    phase = TimerPhase::idle;

    const PomodoroLengths lengths = currentRunLengths();
    const int rounds = roundsPerSet();
    PomodoroPhase following = PomodoroPhase::work;
    switch (pomodoroPhase.get()) {
    case PomodoroPhase::longBreak:
        completeSession(lengths.work, clock);
        return;
    case PomodoroPhase::shortBreak:
        // The round rises when a short break ends, not when work ends. With 4 rounds, work in
        // rounds 1 to 3 leads to a short break, and work in round 4 to the long one.
        if (pomodoroRound < rounds) pomodoroRound = pomodoroRound + 1;
        following = PomodoroPhase::work;
        break;
    case PomodoroPhase::work:
        following = pomodoroRound < rounds ? PomodoroPhase::shortBreak : PomodoroPhase::longBreak;
        break;
    }
    pomodoroPhase = following;
    armed = timerlengths::clamp(lengths.seconds(following), kMinimumPhase, kMaximumLength);
    // After a finished phase or during catch-up the boundary is the old phase's end; without one
    // the phase starts now. It is cleared once used, so it cannot serve a later phase.
    const Instant start = phaseBoundary_.value_or(clock.now());
    phaseBoundary_.reset();
    // Stops at the largest value, because signed overflow is undefined.
    if (phaseIndex_ < std::numeric_limits<std::int64_t>::max()) ++phaseIndex_;
    beginPhase(start, clock);
}

void Timer::waitAtStart(const Clock& clock)
{
    if (!pomodoroActive || phase != TimerPhase::running) return;
    endsAt_.reset();
    phaseEnd_.reset();
    runDeadline_.reset();
    // Gives back any seconds that ticks have already taken, so that waitsAtStart() holds and
    // resume() moves the phase start.
    remaining = runLength_;
    revision_ = clock.now();
    phase = TimerPhase::paused;
}

bool Timer::waitsAtStart() const
{
    // Extending a waiting phase adds the same amount to both values, so it goes on waiting.
    return pomodoroActive && phase == TimerPhase::paused && runLength_ > 0 && remaining >= runLength_;
}

void Timer::completeSession(double workLength, const Clock& clock)
{
    // Runs first because it ends the Pomodoro and clears its lengths; the work length arrives as a
    // copy and is then armed on an idle plain timer.
    clearRun(clock.now());
    const double length = timerlengths::clamp(workLength, kMinimumPhase, kMaximumLength);
    armed = length;
    remaining = length;
    phase = TimerPhase::idle;
}

void Timer::skipPhase(const Clock& clock)
{
    if (!pomodoroActive) return;
    alarming = false;
    // Without this, skipping a phase that had finished a while ago would start the next one at
    // that past end instead of now.
    phaseBoundary_.reset();
    advancePomodoro(clock, "user-skip");
}

int Timer::catchUpPomodoro(const Clock& clock)
{
    if (!pomodoroActive) return 0;
    int advances = 0;
    // Each pass starts the next phase at the previous end. With work of 1500 seconds, breaks of
    // 300 and 1900 elapsed, it advances at 1500 and 1800, then stops because the second work phase
    // ends at 3300. Closing the cycle leaves the timer idle, which also ends the loop.
    while (advances < kCatchUpLimit) {
        if (phase != TimerPhase::running && phase != TimerPhase::finished) break;
        const std::optional<Instant> end = phaseEnd_ ? phaseEnd_ : endsAt_;
        if (!end) break;
        if (*end > clock.now()) break;
        phaseBoundary_ = *end;
        advancePomodoro(clock, "restore-catchup");
        ++advances;
    }
    return advances;
}

std::optional<FollowingPhase> Timer::followingPhase() const
{
    if (!pomodoroActive) return std::nullopt;
    const PomodoroLengths lengths = currentRunLengths();
    const int rounds = roundsPerSet();
    FollowingPhase following;
    // Makes the same choice as advancePomodoro() without changing state, so the two must stay in
    // step.
    switch (pomodoroPhase.get()) {
    case PomodoroPhase::longBreak:
        return std::nullopt;
    case PomodoroPhase::shortBreak:
        following = { PomodoroPhase::work, lengths.work };
        break;
    case PomodoroPhase::work:
        following = pomodoroRound < rounds ? FollowingPhase { PomodoroPhase::shortBreak, lengths.shortBreak }
                                           : FollowingPhase { PomodoroPhase::longBreak, lengths.longBreak };
        break;
    }
    following.seconds = timerlengths::clamp(following.seconds, kMinimumPhase, kMaximumLength);
    return following;
}

} // namespace bexo
