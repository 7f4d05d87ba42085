#pragma once
// A recording host, a hand-moved monotonic clock and a peek at the timer's
// internal deadline, shared by the live timer's tests.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/foundation/Clock.h"
#include "core/sync/SessionSnapshot.h"
#include "core/timer/Timer.h"

namespace bexo {

class TimerInspector {
public:
    static std::optional<MonotonicInstant> deadline(const Timer& timer) { return timer.runDeadline_; }
    static std::optional<Instant> boundary(const Timer& timer) { return timer.phaseBoundary_; }
};

namespace testing_support {

class ManualMonotonicClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override { return { seconds }; }
    double seconds = 1000;
};

struct FinishCall {
    Uuid timer;
    Instant endedAt;
    TimerPhase phaseAtCall;
    bool alarmingAtCall;
    double remainingAtCall;
    std::optional<Instant> endsAtAtCall;
};

class RecordingHost final : public TimerHost {
public:
    explicit RecordingHost(std::shared_ptr<TestClock> clock)
        : testClock(std::move(clock))
    {
    }

    int workMinutes() const override { return work; }
    int breakMinutes() const override { return shortBreak; }
    int longBreakMinutes() const override { return longBreak; }
    int pomodoroRounds() const override { return rounds; }
    const Clock& clock() const override { return *testClock; }
    void timerDidFinish(Timer& timer, Instant endedAt) override
    {
        calls.push_back({ timer.id, endedAt, timer.phase, timer.alarming, timer.remaining, timer.endsAt() });
        if (onFinish) onFinish(timer, endedAt);
    }

    int work = 25;
    int shortBreak = 5;
    int longBreak = 15;
    int rounds = 4;
    std::shared_ptr<TestClock> testClock;
    std::vector<FinishCall> calls;
    std::function<void(Timer&, Instant)> onFinish;
};

// 2026-03-02 at the given local time in UTC.
inline Instant at(int hour, int minute, double second = 0)
{
    return Instant::fromSecondsSince1970(1772409600.0 + hour * 3600.0 + minute * 60.0 + second);
}

// A timer with its own monotonic clock, a host and a test clock.
struct TimerRig {
    explicit TimerRig(double armed = 300, Instant start = at(10, 0))
        : clock(std::make_shared<TestClock>(start))
        , monotonic(std::make_shared<ManualMonotonicClock>())
        , host(std::make_shared<RecordingHost>(clock))
        , timer(std::make_shared<Timer>(Uuid::random(), armed))
    {
        timer->owner = host;
        timer->useMonotonicClock(monotonic);
    }

    // Moves both clocks, as real time would.
    void advance(double seconds)
    {
        clock->advance(seconds);
        monotonic->seconds += seconds;
    }

    // What the app model does when a Pomodoro phase ends.
    void advanceOnFinish()
    {
        host->onFinish = [this](Timer& t, Instant) {
            if (t.pomodoroActive) t.advancePomodoro(*clock, "advance");
        };
    }

    std::shared_ptr<TestClock> clock;
    std::shared_ptr<ManualMonotonicClock> monotonic;
    std::shared_ptr<RecordingHost> host;
    std::shared_ptr<Timer> timer;
};

// A stored timer on a rig's clocks and host.
inline std::shared_ptr<Timer> onRig(TimerRig& rig, const Timer::Restored& stored)
{
    auto t = std::make_shared<Timer>(stored);
    t->owner = rig.host;
    t->useMonotonicClock(rig.monotonic);
    return t;
}

inline Timer::Restored stored(TimerPhase phase, double armed = 300)
{
    Timer::Restored s;
    s.id = Uuid::random();
    s.armed = armed;
    s.phase = phase;
    s.remaining = armed;
    return s;
}

inline double deadlineLeft(const TimerRig& rig, const Timer& t)
{
    return TimerInspector::deadline(t)->seconds - rig.monotonic->seconds;
}

// Rounds beyond the constructor's 1 to 8, as a decoded record keeps them.
inline PomodoroLengths decodedLengths(int rounds, double seconds)
{
    return *PomodoroLengths::fromJson(
        Json { { "work", seconds }, { "shortBreak", seconds }, { "longBreak", seconds }, { "rounds", rounds } });
}

inline SessionSnapshot runningPomodoro(std::int64_t phaseIndex, const PomodoroLengths& lengths)
{
    SessionSnapshot s;
    s.phase = TimerPhase::running;
    s.presetSeconds = lengths.work;
    s.pomodoroActive = true;
    s.phaseEnd = at(10, 0) + lengths.work;
    s.runID = Uuid::random();
    s.phaseIndex = phaseIndex;
    s.updatedAt = at(10, 0);
    s.lengths = lengths;
    return s;
}

} // namespace testing_support
} // namespace bexo
