/*
 * Drives a countdown timer through its queue: queue() parks it behind another run in the next
 * phase, and beginQueued() later releases it as if it had started at the instant passed in. Each
 * test builds a TimerRig with a wall clock set by hand, a monotonic clock behind the deadline and
 * a host that records finish calls. The end, the time left and the end reported to the host must
 * agree after each step.
 */
#include <gtest/gtest.h>

#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

TEST(BexoTimerQueue, QueueWaitsWithTheArmedLengthAndKeepsTheRun)
{
    TimerRig rig(300);
    BexoTimer& t = *rig.timer;
    t.name = "Break";
    t.runID = Uuid::random();
    const Uuid run = *t.runID;
    const Uuid predecessor = Uuid::random();
    t.queue(predecessor);
    EXPECT_EQ(t.phase, TimerPhase::next);
    EXPECT_EQ(t.remaining, 300);
    EXPECT_EQ(*t.waitsFor, predecessor);
    EXPECT_EQ(*t.runID, run);
    EXPECT_EQ(t.name.get(), "Break");
    EXPECT_EQ(t.runLength(), 0);

    // A running Pomodoro queued behind another becomes a plain countdown.
    TimerRig pomodoro;
    pomodoro.timer->startPomodoro(25, *pomodoro.clock);
    pomodoro.timer->queue(predecessor);
    EXPECT_FALSE(pomodoro.timer->pomodoroActive);
    EXPECT_FALSE(pomodoro.timer->endsAt());
    EXPECT_FALSE(BexoTimerInspector::deadline(*pomodoro.timer));
    // 25 minutes are 1500 seconds: queueing drops the end and the deadline but keeps the whole
    // phase as the time left.
    EXPECT_EQ(pomodoro.timer->remaining, 1500);

    // Started directly, it leaves the queue; a release then does nothing.
    t.start(*rig.clock);
    const Uuid started = *t.runID;
    EXPECT_FALSE(t.waitsFor);
    // The release instant lies 100 seconds back, so acting on it would put the end 200 seconds
    // ahead. The same run and the full 300 show that it was ignored.
    t.beginQueued(rig.clock->now() - 100, *rig.clock);
    EXPECT_EQ(*t.runID, started);
    EXPECT_EQ(*t.endsAt(), rig.clock->now() + 300);
}

TEST(BexoTimerQueue, ReleasedLateRunsAsIfStartedAtThePredecessorsEnd)
{
    TimerRig rig(300, at(10, 0));
    BexoTimer& t = *rig.timer;
    t.runOrigin = "iphone";
    t.queue(Uuid::random());
    // 300 seconds from 9:58 end at 10:03, which leaves 180 at 10:00. The run length stays 300,
    // because it measures the whole run and not the rest.
    t.beginQueued(at(9, 58), *rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(*t.endsAt(), at(10, 3));
    EXPECT_EQ(*t.phaseEnd(), at(10, 3));
    EXPECT_EQ(t.remaining, 180);
    EXPECT_EQ(t.runLength(), 300);
    EXPECT_EQ(t.phaseIndex(), 0);
    EXPECT_TRUE(t.runID);
    EXPECT_FALSE(t.runOrigin);
    EXPECT_FALSE(t.waitsFor);
    EXPECT_EQ(BexoTimerInspector::deadline(t)->seconds, rig.monotonic->seconds + 180);
    EXPECT_TRUE(rig.host->calls.empty());

    rig.clock->date = at(10, 4);
    // The tick comes a minute after the end, yet the host hears the planned 10:03.
    t.tick(*rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, at(10, 3));
}

TEST(BexoTimerQueue, AFollowerAlreadyOverFinishesAtOnceFromTheRelease)
{
    TimerRig rig(300, at(10, 0));
    BexoTimer& t = *rig.timer;
    t.queue(Uuid::random());
    // 300 seconds from 9:54 end at 9:59, already past at 10:00, so the timer finishes inside this
    // call, without a tick.
    t.beginQueued(at(9, 54), *rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::finished);
    EXPECT_TRUE(t.alarming);
    EXPECT_EQ(t.remaining, 0);
    EXPECT_FALSE(t.endsAt());
    EXPECT_FALSE(BexoTimerInspector::deadline(t));
    ASSERT_EQ(rig.host->calls.size(), 1u);
    // Its own followers are counted from the moment of the release.
    EXPECT_EQ(rig.host->calls[0].endedAt, at(10, 0));

    // The length clamps into 1..86400 on release.
    TimerRig tiny(0.2, at(10, 0));
    tiny.timer->queue(Uuid::random());
    tiny.timer->beginQueued(at(10, 0), *tiny.clock);
    EXPECT_EQ(tiny.timer->armed, 1);
    EXPECT_EQ(*tiny.timer->endsAt(), at(10, 0, 1));
}

TEST(BexoTimerQueue, ReleaseDropsAPhaseEndLeftFromAnEarlierRun)
{
    // A timer that ran before keeps its old phase end through a plain
    // dismissal and through queueing; it must not report that as its end.
    TimerRig rig(60, at(9, 0));
    BexoTimer& t = *rig.timer;
    t.start(*rig.clock);
    rig.clock->date = at(9, 1);
    t.tick(*rig.clock);
    t.dismissFinished(*rig.clock);
    // The stale 9:01 must be there, or the checks below would prove nothing.
    ASSERT_EQ(*t.phaseEnd(), at(9, 1));
    t.queue(Uuid::random());

    rig.clock->date = at(10, 0);
    t.beginQueued(at(10, 0), *rig.clock);
    EXPECT_EQ(*t.phaseEnd(), at(10, 1));
    rig.clock->date = at(10, 2);
    t.tick(*rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 2u);
    EXPECT_EQ(rig.host->calls[1].endedAt, at(10, 1));

    // Already over on release: the release instant, not the stale end.
    t.dismissFinished(*rig.clock);
    t.queue(Uuid::random());
    rig.clock->date = at(11, 0);
    // The 60 seconds from 10:30 ran out at 10:31, before the clock's 11:00.
    t.beginQueued(at(10, 30), *rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 3u);
    EXPECT_EQ(rig.host->calls[2].endedAt, at(11, 0));
    EXPECT_FALSE(t.phaseEnd());
}

TEST(BexoTimerQueue, ObserversOfAReleasedFollowerSeeItsEndFirst)
{
    TimerRig rig(300, at(10, 0));
    BexoTimer& t = *rig.timer;
    t.queue(Uuid::random());
    std::optional<Instant> seenEnd;
    double seenRemaining = -1;
    // The handler runs while the phase changes, so the end and the time left must be set before
    // the phase.
    Subscription s = t.phase.changed.connect([&](const TimerPhase&) {
        seenEnd = t.endsAt();
        seenRemaining = t.remaining;
    });
    t.beginQueued(at(10, 0), *rig.clock);
    EXPECT_EQ(seenEnd, at(10, 5));
    EXPECT_EQ(seenRemaining, 300);
}
