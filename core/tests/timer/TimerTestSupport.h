#pragma once
// A recording host, a hand-moved monotonic clock and a peek at the timer's
// internal deadline, shared by the live timer's tests.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/foundation/Clock.h"
#include "core/timer/BexoTimer.h"

namespace bexo {

class BexoTimerInspector {
public:
    static std::optional<MonotonicInstant> deadline(const BexoTimer& timer) { return timer.runDeadline_; }
    static std::optional<Instant> boundary(const BexoTimer& timer) { return timer.phaseBoundary_; }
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

class RecordingHost final : public BexoTimerHost {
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
    void timerDidFinish(BexoTimer& timer, Instant endedAt) override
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
    std::function<void(BexoTimer&, Instant)> onFinish;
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
        , timer(std::make_shared<BexoTimer>(Uuid::random(), armed))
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
        host->onFinish = [this](BexoTimer& t, Instant) {
            if (t.pomodoroActive) t.advancePomodoro(*clock, "advance");
        };
    }

    std::shared_ptr<TestClock> clock;
    std::shared_ptr<ManualMonotonicClock> monotonic;
    std::shared_ptr<RecordingHost> host;
    std::shared_ptr<BexoTimer> timer;
};

} // namespace testing_support
} // namespace bexo
