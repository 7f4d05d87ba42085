/*
 * Checks how a timer waits behind another and what happens on its release. queue() puts it in the
 * next phase with its armed length, and beginQueued() takes the predecessor's end, so the follower
 * runs as if started at that instant, or finishes inside the call when its time is already used
 * up. The tests set the clocks by hand, then read the timer's wall end, phase end and monotonic
 * deadline and the finish calls collected by the recording host. A release has an effect only on a
 * timer that is still queued.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

const Instant kNow = at(10, 0);

// Several live timers on one host and one pair of clocks; A is the
// predecessor they wait for.
const Uuid A = Uuid::random(), B = Uuid::random(), C = Uuid::random();

// Members are initialised in the order they are declared, and host is built from wall, so wall has
// to stay above it.
struct LiveFixture {
    std::shared_ptr<TestClock> wall = std::make_shared<TestClock>(kNow);
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>(wall);
    std::shared_ptr<ManualMonotonicClock> mono = std::make_shared<ManualMonotonicClock>();
    std::unique_ptr<Timer> make(Uuid timerID, double armed)
    {
        auto t = std::make_unique<Timer>(timerID, armed);
        t->owner = host;
        t->useMonotonicClock(mono);
        return t;
    }
};

} // namespace

TEST(TimerQueue, QueueWaitsWithTheArmedLengthAndKeepsTheRun)
{
    TimerRig rig(300);
    Timer& t = *rig.timer;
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
    EXPECT_FALSE(TimerInspector::deadline(*pomodoro.timer));
    // The 25 minutes became the armed length when the Pomodoro started, and queueing fills the
    // time left from it: 25 * 60 = 1500.
    EXPECT_EQ(pomodoro.timer->remaining, 1500);

    // Started directly, it leaves the queue; a release then does nothing.
    t.start(*rig.clock);
    const Uuid started = *t.runID;
    EXPECT_FALSE(t.waitsFor);
    // If this release took effect, the end would move to 100 s ago plus 300, which is 200 s from
    // now; the checks below still find 300.
    t.beginQueued(rig.clock->now() - 100, *rig.clock);
    EXPECT_EQ(*t.runID, started);
    EXPECT_EQ(*t.endsAt(), rig.clock->now() + 300);
}

TEST(TimerQueue, ReleasedLateRunsAsIfStartedAtThePredecessorsEnd)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.runOrigin = "iphone";
    t.queue(Uuid::random());
    // The predecessor ended two minutes ago, so 9:58 plus 300 s gives 10:03 and leaves 180 s,
    // while the run length stays the full 300.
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
    EXPECT_EQ(TimerInspector::deadline(t)->seconds, rig.monotonic->seconds + 180);
    EXPECT_TRUE(rig.host->calls.empty());

    rig.clock->date = at(10, 4);
    t.tick(*rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, at(10, 3));
}

TEST(TimerQueue, AFollowerAlreadyOverFinishesAtOnceFromTheRelease)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.queue(Uuid::random());
    // 9:54 plus 300 s is 9:59, a minute before the clock, so the release itself finishes the timer
    // and calls the host; no tick is involved.
    t.beginQueued(at(9, 54), *rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::finished);
    EXPECT_TRUE(t.alarming);
    EXPECT_EQ(t.remaining, 0);
    EXPECT_FALSE(t.endsAt());
    EXPECT_FALSE(TimerInspector::deadline(t));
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

TEST(TimerQueue, ReleaseDropsAPhaseEndLeftFromAnEarlierRun)
{
    // A timer that ran before keeps its old phase end through a plain
    // dismissal and through queueing; it must not report that as its end.
    TimerRig rig(60, at(9, 0));
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    rig.clock->date = at(9, 1);
    t.tick(*rig.clock);
    t.dismissFinished(*rig.clock);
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
    // 10:30 plus the 60 s length is 10:31, long past at 11:00. The report is the release instant,
    // and no phase end is left behind, unlike after a finish by tick.
    t.beginQueued(at(10, 30), *rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 3u);
    EXPECT_EQ(rig.host->calls[2].endedAt, at(11, 0));
    EXPECT_FALSE(t.phaseEnd());
}

TEST(TimerQueue, ObserversOfAReleasedFollowerSeeItsEndFirst)
{
    TimerRig rig(300, at(10, 0));
    Timer& t = *rig.timer;
    t.queue(Uuid::random());
    std::optional<Instant> seenEnd;
    double seenRemaining = -1;
    Subscription s = t.phase.changed.connect([&](const TimerPhase&) {
        seenEnd = t.endsAt();
        seenRemaining = t.remaining;
    });
    // The phase observer runs inside this call, so the end and the time left have to be written
    // before the phase changes.
    t.beginQueued(at(10, 0), *rig.clock);
    EXPECT_EQ(seenEnd, at(10, 5));
    EXPECT_EQ(seenRemaining, 300);
}

TEST(TimerQueue, QueueingARingingTimerSilencesItAndKeepsItsPhaseEnd)
{
    TimerRig rig(30);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    rig.advance(40);
    t.tick(*rig.clock);
    // Queueing refills the time left to 30 but leaves the phase end of the finished run, 30 s
    // after its start.
    t.queue(Uuid::random());
    EXPECT_EQ(t.phase, TimerPhase::next);
    EXPECT_FALSE(t.alarming);
    EXPECT_EQ(t.remaining, 30);
    EXPECT_EQ(t.phaseEnd(), kNow + 30);
}

TEST(TimerQueue, ReleaseEdgeRows)
{
    // Time left is the length minus the lateness: 300 - 300 = 0 finishes, and 300 - (-60) = 360
    // leaves more than a full length. 100000 is first cut to 86400.
    struct Case {
        const char* what;
        double armed;
        double lateBy; // release minus the predecessor's end
        bool finished;
        double left, length;
    } cases[] = {
        { "ending exactly at the release is over", 300, 300, true, 0, 300 },
        { "clock set back: more than the length, uncapped", 300, -60, false, 360, 300 },
        { "length above a day", 100000, 0, false, 86400, 86400 },
    };
    for (const auto& c : cases) {
        TimerRig rig;
        Timer& t = *rig.timer;
        // Written straight into the field because arm() would already clamp 100000 and the release
        // would have nothing to cut.
        t.armed = c.armed;
        t.queue(Uuid::random());
        const Instant end = kNow - c.lateBy;
        t.beginQueued(end, *rig.clock);
        EXPECT_EQ(t.phase, c.finished ? TimerPhase::finished : TimerPhase::running) << c.what;
        EXPECT_EQ(t.armed, c.length) << c.what;
        EXPECT_EQ(t.runLength(), c.length) << c.what;
        EXPECT_EQ(t.remaining, c.left) << c.what;
        EXPECT_EQ(rig.host->calls.size(), c.finished ? 1u : 0u) << c.what;
        if (!c.finished) {
            EXPECT_EQ(t.endsAt(), end + c.length) << c.what;
            EXPECT_EQ(deadlineLeft(rig, t), c.left) << c.what;
        }
        EXPECT_FALSE(t.revision() || t.phaseStart()) << c.what;
    }
}

TEST(TimerQueue, LiveQueueKeepsPhaseFieldsAndReleaseClamps)
{
    LiveFixture f;
    auto t = f.make(B, 600);
    t->startPomodoro(25, *f.wall);
    // Set by hand so that queue() has an alarm to clear while the Pomodoro is still running.
    t->alarming = true;
    const auto phase = t->pomodoroPhase.get();
    const auto end = t->phaseEnd();
    t->queue(A);
    EXPECT_FALSE(t->alarming.get());
    EXPECT_EQ(t->pomodoroPhase.get(), phase);
    EXPECT_EQ(t->phaseEnd(), end);

    struct Case {
        double armed, startOffset, armedAfter, remaining;
    };
    const std::vector<Case> cases {
        { 100000, 0, 86400, 86400 }, { 60, 100, 60, 160 }, // start after now: more time than the length
    };
    for (const auto& c : cases) {
        auto q = f.make(C, c.armed);
        q->queue(A);
        // A start 100 s ahead of the clock with a 60 s length ends 160 s from now. The clamp
        // applies to the length, so the time left may exceed it.
        q->beginQueued(f.wall->now() + c.startOffset, *f.wall);
        EXPECT_EQ(q->phase.get(), TimerPhase::running);
        EXPECT_EQ(q->armed.get(), c.armedAfter);
        EXPECT_EQ(q->runLength(), c.armedAfter);
        EXPECT_EQ(q->remaining.get(), c.remaining);
    }
}
