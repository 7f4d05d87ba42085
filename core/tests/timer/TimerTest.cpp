/*
 * Checks the life of a single timer through its idle, running, paused and finished phases, and
 * what it tells its host. A start or resume sets a wall end, a phase end and a monotonic deadline
 * together; tick() then stores the time left and, once the end is reached, finishes the timer and
 * calls the host. That call has to be the last thing the timer does, because the host may reset or
 * even destroy it from there. Restored timers begin with their stored fields and have no deadline
 * until adoptRestoredDeadline() gives them one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/sync/SessionSnapshot.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

const Instant kNow = at(10, 0);

} // namespace

TEST(Timer, FreshTimerKeepsItsLengthUnclampedUntilItStarts)
{
    TimerRig rig(5);
    Timer& t = *rig.timer;
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_EQ(t.armed, 5);
    EXPECT_EQ(t.remaining, 5);
    EXPECT_FALSE(t.pomodoroActive);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_EQ(t.name.get(), "");
    EXPECT_EQ(t.runLength(), 0);
    EXPECT_EQ(t.phaseIndex(), 0);
    EXPECT_FALSE(t.runID || t.endsAt() || t.phaseEnd() || t.revision() || t.waitsFor);

    t.start(*rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(t.runLength(), 5); // a phase clamps into 1..86400, not 10..86400
    EXPECT_EQ(*t.endsAt(), rig.clock->now() + 5);
    EXPECT_EQ(*t.phaseEnd(), *t.endsAt());
    EXPECT_EQ(*t.phaseStart(), rig.clock->now());
    EXPECT_EQ(*t.revision(), rig.clock->now());
    EXPECT_EQ(TimerInspector::deadline(t)->seconds, rig.monotonic->seconds + 5);
}

TEST(Timer, FinishReportsThePhaseEndBeforeTheWallClockEnd)
{
    // A stored state may carry a phase end that differs from its wall-clock
    // end; the tick follows the wall-clock end, the report the phase end.
    struct Case {
        Instant endsAt;
        std::optional<Instant> phaseEnd;
        Instant tickAt;
        Instant reported;
    } cases[] = {
        { at(10, 5), at(10, 4), at(10, 6), at(10, 4) }, { at(10, 5), at(10, 7), at(10, 5, 30), at(10, 7) },
        { at(10, 5), std::nullopt, at(10, 6), at(10, 5) }, // restored without one: the end is taken
    };
    for (const auto& c : cases) {
        TimerRig rig(300, at(10, 0));
        // A restored timer has no monotonic deadline yet, so the wall end alone decides when this
        // one finishes.
        auto timer = std::make_shared<Timer>(Timer::Restored { .id = Uuid::random(),
            .armed = 300,
            .phase = TimerPhase::running,
            .remaining = 300,
            .endsAt = c.endsAt,
            .runLength = 300,
            .runID = Uuid::random(),
            .phaseEnd = c.phaseEnd });
        timer->owner = rig.host;
        timer->useMonotonicClock(rig.monotonic);
        // In the second row the clock reads 10:05:30, past the end at 10:05 but short of the phase
        // end at 10:07. The timer still finishes, and reports an instant that has yet to come.
        rig.clock->date = c.tickAt;
        timer->tick(*rig.clock);
        EXPECT_EQ(timer->phase, TimerPhase::finished);
        ASSERT_EQ(rig.host->calls.size(), 1u);
        EXPECT_EQ(rig.host->calls[0].endedAt, c.reported);
        EXPECT_EQ(*TimerInspector::boundary(*timer), c.reported);
        EXPECT_EQ(*timer->phaseEnd(), c.reported); // kept: it describes the phase that ended
    }
}

TEST(Timer, ArmClampsAndResetsOnlyAtRest)
{
    // NaN compares false with both bounds, so a plain range check would let it through; arm() has
    // to turn it into the minimum of 10, like -3 and 5.
    struct Case {
        double seconds;
        double armed;
    } cases[] = { { 5, 10 }, { 10, 10 }, { 100000, 86400 }, { 600, 600 }, { -3, 10 },
        { std::numeric_limits<double>::quiet_NaN(), 10 } };
    for (const auto& c : cases) {
        TimerRig rig(300);
        rig.timer->arm(c.seconds);
        EXPECT_EQ(rig.timer->armed, c.armed) << c.seconds;
        EXPECT_EQ(rig.timer->remaining, c.armed) << c.seconds;
        EXPECT_EQ(rig.timer->phase, TimerPhase::idle);
    }

    TimerRig rig(300);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    const Instant end = *t.endsAt();
    // Arming a running timer changes the length for later runs only; the current run still ends
    // 300 s after its start, which the advance below reaches exactly.
    t.arm(600);
    EXPECT_EQ(t.armed, 600);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(*t.endsAt(), end);
    rig.advance(300);
    t.tick(*rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::finished);

    // A finished timer goes back to rest with the new length and its ring off.
    t.arm(120);
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_EQ(t.remaining, 120);
    EXPECT_FALSE(t.alarming);
}

TEST(Timer, FinishReportsTheScheduledEndToTheHostOnce)
{
    TimerRig rig(30);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    // Kept in a copy because finishing empties endsAt(). The tick comes 40 s after the start of a
    // 30 s run, so a report of the tick's time would be 10 s off.
    const Instant end = *t.endsAt();
    EXPECT_EQ(t.remainingAt(rig.clock->now()), 30);

    rig.advance(40);
    t.tick(*rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::finished);
    EXPECT_EQ(t.remaining, 0);
    EXPECT_TRUE(t.alarming);
    EXPECT_FALSE(t.endsAt());
    EXPECT_FALSE(TimerInspector::deadline(t));
    EXPECT_EQ(*t.phaseEnd(), end);
    EXPECT_EQ(*TimerInspector::boundary(t), end);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, end); // not the tick's time
    // The host sees a timer that has finished its own step.
    EXPECT_EQ(rig.host->calls[0].phaseAtCall, TimerPhase::finished);
    EXPECT_TRUE(rig.host->calls[0].alarmingAtCall);
    EXPECT_EQ(rig.host->calls[0].remainingAtCall, 0);
    EXPECT_FALSE(rig.host->calls[0].endsAtAtCall);

    t.tick(*rig.clock);
    rig.advance(5);
    t.tick(*rig.clock);
    EXPECT_EQ(rig.host->calls.size(), 1u);
}

TEST(Timer, TickStoresTheTimeLeftEvenWhenUnchanged)
{
    TimerRig rig(60);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    int heard = 0;
    // Connected after start() so that its writes are not counted. The clock stands still, so both
    // ticks store 60 over 60, and the observers have to hear of it even so.
    Subscription s = t.remaining.changed.connect([&](const double&) { ++heard; });
    t.tick(*rig.clock);
    t.tick(*rig.clock);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(t.remaining, 60);
}

TEST(Timer, PauseAndResumeKeepTheRunAndItsProgress)
{
    TimerRig rig(100);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    const Uuid run = *t.runID;
    rig.advance(10);
    t.pause(*rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::paused);
    EXPECT_EQ(t.remaining, 90);
    EXPECT_FALSE(t.endsAt() || t.phaseEnd() || TimerInspector::deadline(t));
    EXPECT_EQ(*t.revision(), rig.clock->now());
    EXPECT_DOUBLE_EQ(t.countdownProgress(rig.clock->now()), 0.9);

    // Time spent paused does not count: the end is set anew from the clock at the resume, 90 s
    // ahead, and the run keeps its id and its length of 100.
    rig.advance(600);
    t.resume(*rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(*t.endsAt(), rig.clock->now() + 90);
    EXPECT_EQ(*t.phaseEnd(), *t.endsAt());
    EXPECT_EQ(TimerInspector::deadline(t)->seconds, rig.monotonic->seconds + 90);
    EXPECT_EQ(*t.runID, run);
    EXPECT_EQ(t.runLength(), 100);
    EXPECT_DOUBLE_EQ(t.countdownProgress(rig.clock->now()), 0.9);

    // start on a paused timer resumes the same run.
    t.pause(*rig.clock);
    t.start(*rig.clock);
    EXPECT_EQ(*t.runID, run);
    EXPECT_EQ(t.phase, TimerPhase::running);
}

TEST(Timer, PauseWhoseCatchUpTickFinishesTheTimerDoesNothingMore)
{
    TimerRig rig(60);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    rig.advance(61);
    // pause() first catches up with the clock. At 61 s of 60 that tick finishes the timer and
    // calls the host, so there is nothing left to pause.
    t.pause(*rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::finished);
    EXPECT_TRUE(t.alarming);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    // Not paused, so a resume cannot ring it a second time.
    t.resume(*rig.clock);
    t.tick(*rig.clock);
    EXPECT_EQ(rig.host->calls.size(), 1u);

    // In a Pomodoro the host moves on to the break inside that tick; the
    // pause must not stop the break that just began.
    TimerRig pomodoro;
    // Makes the host start the next phase from within the finish call. The phase then reads
    // running again after the tick, so that value alone cannot tell pause() that its own phase is
    // over.
    pomodoro.advanceOnFinish();
    pomodoro.timer->startPomodoro(25, *pomodoro.clock);
    pomodoro.advance(25 * 60 + 1);
    pomodoro.timer->pause(*pomodoro.clock);
    EXPECT_EQ(pomodoro.timer->phase, TimerPhase::running);
    EXPECT_EQ(pomodoro.timer->pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(pomodoro.host->calls.size(), 1u);
}

TEST(Timer, ExtendAddsTimeOnlyToARunningOrPausedTimer)
{
    TimerRig rig(100);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    const Uuid run = *t.runID;
    rig.advance(10);
    t.pause(*rig.clock);
    rig.advance(5);
    // 90 s were left at the pause, so 60 more make 150, and the run length grows with it from 100
    // to 160. The armed length keeps its 100 for the next run.
    t.extend(60, *rig.clock);
    EXPECT_EQ(t.remaining, 150);
    EXPECT_EQ(t.phase, TimerPhase::paused);
    EXPECT_EQ(t.runLength(), 160);
    EXPECT_EQ(*t.revision(), rig.clock->now());
    EXPECT_EQ(t.armed, 100);

    t.resume(*rig.clock);
    rig.advance(50);
    // No tick has run since the resume, so extend() has to work out the time left itself: 150 - 50
    // + 30 = 130. The length goes from 160 to 190.
    t.extend(30, *rig.clock);
    EXPECT_EQ(t.remaining, 130);
    EXPECT_EQ(*t.endsAt(), rig.clock->now() + 130);
    EXPECT_EQ(*t.phaseEnd(), *t.endsAt());
    EXPECT_EQ(TimerInspector::deadline(t)->seconds, rig.monotonic->seconds + 130);
    EXPECT_EQ(t.runLength(), 190);
    EXPECT_EQ(*t.runID, run);

    // No amount, or a timer at rest or finished: nothing changes.
    for (double amount : { 0.0, -20.0, std::numeric_limits<double>::quiet_NaN() }) {
        t.extend(amount, *rig.clock);
        EXPECT_EQ(t.remaining, 130);
        EXPECT_EQ(t.runLength(), 190);
    }
    TimerRig idle(100);
    idle.timer->extend(60, *idle.clock);
    EXPECT_EQ(idle.timer->remaining, 100);
    EXPECT_EQ(idle.timer->runLength(), 0);
    EXPECT_FALSE(idle.timer->revision());
    TimerRig done(10);
    done.timer->start(*done.clock);
    done.advance(10);
    done.timer->tick(*done.clock);
    done.timer->extend(60, *done.clock);
    EXPECT_EQ(done.timer->remaining, 0);
    EXPECT_EQ(done.timer->phase, TimerPhase::finished);
}

TEST(Timer, StartAndRestartBeginNewRuns)
{
    TimerRig rig(100);
    Timer& t = *rig.timer;
    t.runOrigin = "iphone";
    t.waitsFor = Uuid::random();
    t.start(*rig.clock);
    const Uuid first = *t.runID;
    EXPECT_FALSE(t.runOrigin);
    EXPECT_FALSE(t.waitsFor);

    rig.advance(30);
    t.start(*rig.clock); // running: a new run from the armed length
    EXPECT_NE(*t.runID, first);
    EXPECT_EQ(t.remaining, 100);
    EXPECT_EQ(*t.endsAt(), rig.clock->now() + 100);

    const Uuid second = *t.runID;
    rig.advance(100);
    t.tick(*rig.clock);
    ASSERT_EQ(t.phase, TimerPhase::finished);
    EXPECT_EQ(*t.runID, second); // finishing keeps the run
    t.start(*rig.clock);
    EXPECT_NE(*t.runID, second);
    // The boundary recorded by the finish belongs to the run that ended, so the new start clears
    // it.
    EXPECT_FALSE(TimerInspector::boundary(t));

    const Uuid third = *t.runID;
    rig.advance(40);
    t.pause(*rig.clock);
    t.runOrigin = "mac";
    // start() would resume the paused run with its 60 s left; restart() drops it and runs the full
    // 100 s under a new id.
    t.restart(*rig.clock);
    EXPECT_NE(*t.runID, third);
    EXPECT_FALSE(t.runOrigin);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(t.remaining, 100);
    EXPECT_EQ(*t.endsAt(), rig.clock->now() + 100);

    // Restart does nothing at rest.
    TimerRig idle(100);
    idle.timer->restart(*idle.clock);
    EXPECT_FALSE(idle.timer->runID);
    EXPECT_EQ(idle.timer->phase, TimerPhase::idle);
}

TEST(Timer, ResetEndsEverythingButTheLengthRunAndAccent)
{
    TimerRig rig(100);
    Timer& t = *rig.timer;
    t.accentOverride = Accent::coral;
    t.startPomodoro(25, *rig.clock);
    t.name = "Essay";
    t.journalIntention = "draft";
    // Moves from work to the short break, so the reset meets phase index 1 and an armed length of
    // 300 instead of the starting values.
    t.skipPhase(*rig.clock);
    const Uuid run = *t.runID;
    rig.advance(12);
    // reset() takes no clock, so the revision comes from the host's. The 12 s step tells it apart
    // from the one set before.
    t.reset();
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_EQ(t.armed, 300); // the short break's length stays armed
    EXPECT_EQ(t.remaining, 300);
    EXPECT_EQ(*t.runID, run);
    EXPECT_EQ(t.phaseIndex(), 1);
    EXPECT_EQ(t.accentOverride.get(), Accent::coral);
    EXPECT_EQ(t.name.get(), "");
    EXPECT_FALSE(t.journalIntention);
    EXPECT_FALSE(t.pomodoroActive);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_FALSE(t.runLengths());
    EXPECT_FALSE(t.endsAt() || t.phaseEnd() || t.phaseStart() || TimerInspector::deadline(t));
    EXPECT_EQ(t.runLength(), 0);
    EXPECT_EQ(*t.revision(), rig.clock->now()); // the host's clock
}

TEST(Timer, DismissFinishedActsOnlyOnAFinishedTimer)
{
    TimerRig rig(20);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    // The result is empty here because the timer is not finished, and below because it is no
    // Pomodoro; a finished Pomodoro returns the phase that ended.
    EXPECT_FALSE(t.dismissFinished(*rig.clock));
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(t.runLength(), 20);

    rig.advance(20);
    t.tick(*rig.clock);
    const Instant end = *t.phaseEnd();
    EXPECT_FALSE(t.dismissFinished(*rig.clock));
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_FALSE(t.alarming);
    EXPECT_EQ(t.remaining, 20);
    EXPECT_EQ(t.runLength(), 0);
    EXPECT_EQ(*t.phaseEnd(), end); // kept until a reset
}

TEST(Timer, NotePublishedNeverMovesRevisionBack)
{
    TimerRig rig(100);
    Timer& t = *rig.timer;
    t.notePublished(at(9, 0));
    EXPECT_EQ(*t.revision(), at(9, 0));
    // An older instant is ignored: 8:00 leaves 9:00 in place, while 9:30 moves it on. The rig's
    // clock plays no part.
    t.notePublished(at(8, 0));
    EXPECT_EQ(*t.revision(), at(9, 0));
    t.notePublished(at(9, 30));
    EXPECT_EQ(*t.revision(), at(9, 30));
}

TEST(Timer, ProgressAndDerivedValuesByPhase)
{
    TimerRig rig(90);
    Timer& t = *rig.timer;
    struct Expect {
        TimerPhase phase;
        double progress;
        double displayed;
        bool active, showsTime, keepAwake;
    };
    auto check = [&](const Expect& e) {
        ASSERT_EQ(t.phase, e.phase);
        EXPECT_DOUBLE_EQ(t.countdownProgress(rig.clock->now()), e.progress) << toText(e.phase);
        EXPECT_EQ(t.displayedSeconds(), e.displayed) << toText(e.phase);
        EXPECT_EQ(t.isActive(), e.active) << toText(e.phase);
        EXPECT_EQ(t.trayShowsTime(), e.showsTime) << toText(e.phase);
        EXPECT_EQ(t.holdsKeepAwake(), e.keepAwake) << toText(e.phase);
    };
    check({ TimerPhase::idle, 1, 90, false, false, false });
    t.start(*rig.clock);
    rig.advance(45);
    t.tick(*rig.clock);
    check({ TimerPhase::running, 0.5, 45, true, true, true });
    t.pause(*rig.clock);
    check({ TimerPhase::paused, 0.5, 45, true, true, true });
    t.resume(*rig.clock);
    rig.advance(50);
    t.tick(*rig.clock);
    check({ TimerPhase::finished, 0, 0, true, false, false });
    t.queue(Uuid::random());
    check({ TimerPhase::next, 0, 90, true, false, false });

    // A running phase with no length counts as done; an idle one as full.
    TimerPhase phase = TimerPhase::running;
    // No run length is given, so there is nothing to divide the 30 s left by; the progress has to
    // come out as 0, not as infinity.
    Timer restored(Timer::Restored { .armed = 90, .phase = phase, .remaining = 30, .endsAt = at(10, 1) });
    EXPECT_EQ(restored.countdownProgress(at(10, 0)), 0);
    Timer idle(Uuid::random(), 90);
    EXPECT_EQ(idle.countdownProgress(at(10, 0)), 1);

    // A finished Pomodoro phase keeps the machine awake for the next one.
    TimerRig pomodoro;
    pomodoro.timer->startPomodoro(1, *pomodoro.clock);
    pomodoro.advance(60);
    pomodoro.timer->tick(*pomodoro.clock);
    ASSERT_EQ(pomodoro.timer->phase, TimerPhase::finished);
    EXPECT_TRUE(pomodoro.timer->holdsKeepAwake());
}

TEST(Timer, RestoringTakesTheStoredFieldsAsTheyStand)
{
    const Uuid id = Uuid::random(), run = Uuid::random(), predecessor = Uuid::random();
    Timer t(Timer::Restored {
        .id = id,
        .name = "Tea",
        .armed = 180,
        .phase = TimerPhase::running,
        .remaining = 100,
        .endsAt = at(10, 2),
        .runLength = 180,
        .pomodoroActive = false,
        .pomodoroPhase = PomodoroPhase::work,
        .pomodoroRound = 3,
        .alarming = false,
        .accentOverride = Accent::violet,
        .waitsFor = predecessor,
        .runID = run,
        .journalIntention = "focus",
        .runOrigin = "iphone",
        .phaseIndex = 5,
        .phaseStart = at(9, 59),
        .phaseEnd = std::nullopt,
        .revision = at(9, 59, 30),
    });
    EXPECT_EQ(t.id, id);
    EXPECT_EQ(t.name.get(), "Tea");
    EXPECT_EQ(t.remaining, 100);
    EXPECT_EQ(*t.phaseEnd(), at(10, 2)); // a running timer's phase end is its end
    EXPECT_EQ(t.pomodoroRound, 3);
    EXPECT_EQ(*t.waitsFor, predecessor);
    EXPECT_EQ(*t.runOrigin, "iphone");
    EXPECT_EQ(t.phaseIndex(), 5);
    EXPECT_EQ(*t.revision(), at(9, 59, 30));
    EXPECT_FALSE(TimerInspector::deadline(t));
    EXPECT_FALSE(t.runLengths());
    // The stored time left stays at 100, while remainingAt() works from the end: 10:02 less 10:01
    // gives 60.
    EXPECT_EQ(t.remainingAt(at(10, 1)), 60);

    Timer paused(Timer::Restored { .phase = TimerPhase::paused, .endsAt = at(10, 2) });
    EXPECT_FALSE(paused.phaseEnd());
}

TEST(Timer, ObserversOfThePhaseSeeTheEndAndTimeLeftInPlace)
{
    TimerRig rig(120);
    Timer& t = *rig.timer;
    struct Seen {
        TimerPhase phase;
        std::optional<Instant> endsAt;
        double remaining;
    };
    std::vector<Seen> seen;
    // This runs inside the call that changes the phase, so what it records shows that the end and
    // the time left were written first. A phase written too early would be seen with the old end.
    Subscription s = t.phase.changed.connect([&](const TimerPhase& p) {
        seen.push_back({ p, t.endsAt(), t.remaining });
    });
    t.start(*rig.clock);
    rig.advance(20);
    t.pause(*rig.clock);
    t.resume(*rig.clock);
    rig.advance(100);
    t.tick(*rig.clock);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].endsAt, at(10, 2));
    EXPECT_EQ(seen[0].remaining, 120);
    EXPECT_FALSE(seen[1].endsAt);
    EXPECT_EQ(seen[1].remaining, 100);
    EXPECT_EQ(seen[2].endsAt, at(10, 0, 20) + 100);
    EXPECT_EQ(seen[3].phase, TimerPhase::finished);
    EXPECT_FALSE(seen[3].endsAt);
    EXPECT_EQ(seen[3].remaining, 0);
}

TEST(Timer, HostMayDropTheTimerFromItsFinishCall)
{
    TimerRig rig(10);
    // Only a weak and a raw pointer are held, since another shared one would keep the timer alive
    // through the host's call and hide a late access.
    std::weak_ptr<Timer> weak = rig.timer;
    Timer* raw = rig.timer.get();
    // The host lets go of its only reference: the tick must not touch the
    // timer after the call (the sanitizer build catches it).
    rig.host->onFinish = [&](Timer&, Instant) { rig.timer.reset(); };
    raw->start(*rig.clock);
    rig.advance(10);
    raw->tick(*rig.clock);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(rig.host->calls.size(), 1u);
}

TEST(Timer, OutlivesItsHostWithBuiltInValues)
{
    TimerRig rig(30);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    // The timer does not keep its host alive, so from here on it works without one and has to use
    // its own fallbacks.
    rig.host.reset();
    EXPECT_EQ(t.roundsPerSet(), 4);
    rig.advance(31);
    t.tick(*rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::finished);
    EXPECT_TRUE(t.alarming);
    EXPECT_EQ(*TimerInspector::boundary(t), at(10, 0, 30));

    // Without a host a reset reads the system's clock.
    const Instant before = SystemClock().now();
    t.reset();
    EXPECT_GE(*t.revision(), before);

    // A Pomodoro without a host runs 25/5/15 in sets of 4.
    t.startPomodoro(25, *rig.clock);
    ASSERT_TRUE(t.runLengths());
    EXPECT_EQ(*t.runLengths(), PomodoroLengths(1500, 300, 900, 4));
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.remaining, 300);

    // A restored Pomodoro has no run lengths: without a host its phases take
    // 25, 5 and 15 minutes in sets of 4, and its end is counted all the same.
    Timer restored(Timer::Restored { .armed = 1500,
        .phase = TimerPhase::running,
        .remaining = 10,
        .endsAt = at(10, 0, 10),
        .pomodoroActive = true,
        .pomodoroPhase = PomodoroPhase::work,
        .pomodoroRound = 3,
        .runID = Uuid::random() });
    EXPECT_EQ(restored.followingPhase(), (FollowingPhase { PomodoroPhase::shortBreak, 300 }));
    EXPECT_EQ(restored.pomodoroStatusText(), "Focus · 3/4");
    TestClock late(at(10, 1));
    restored.tick(late);
    EXPECT_EQ(restored.phase, TimerPhase::finished);
    // The tick came 50 s after the end at 10:00:10. The dismissal returns the work phase and
    // starts the break from that end, not from the late clock, so it runs until 10:00:10 + 300 s =
    // 10:05:10.
    EXPECT_EQ(restored.dismissFinished(late), PomodoroPhase::work);
    EXPECT_EQ(restored.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(*restored.phaseStart(), at(10, 0, 10));
    EXPECT_EQ(*restored.endsAt(), at(10, 5, 10));
    // From the short break after round 3 the two skips lead to work in round 4 and then to the
    // long break, as 4 closes the set. The skip after that ends the Pomodoro and arms the work
    // length of 1500 again.
    restored.skipPhase(late);
    restored.skipPhase(late);
    EXPECT_EQ(restored.pomodoroPhase, PomodoroPhase::longBreak);
    EXPECT_EQ(restored.runLength(), 900);
    restored.skipPhase(late);
    EXPECT_FALSE(restored.pomodoroActive);
    EXPECT_EQ(restored.armed, 1500);
}

TEST(Timer, RoundsPerSetFollowTheHostClampedWithoutRunLengths)
{
    struct Case {
        int hostRounds;
        int expected;
    } cases[] = { { 0, 1 }, { 12, 8 }, { -2, 1 }, { 6, 6 } };
    for (const auto& c : cases) {
        TimerRig rig;
        // Changed after the rig is built, so the value must be read from the host at the call. It
        // is held to 1..8: 12 gives 8, and 0 and -2 give 1.
        rig.host->rounds = c.hostRounds;
        EXPECT_EQ(rig.timer->roundsPerSet(), c.expected) << c.hostRounds;
    }
    Timer orphan(Uuid::random(), 60);
    EXPECT_EQ(orphan.roundsPerSet(), 4);
}

TEST(Timer, ResetKeepsTheRunOrigin)
{
    TimerRig rig;
    rig.timer->start(*rig.clock);
    // Set after start(), which would clear it. A reset leaves it in place, unlike start() and
    // restart().
    rig.timer->runOrigin = "iphone";
    rig.timer->reset();
    EXPECT_EQ(rig.timer->runOrigin, "iphone");
}

TEST(Timer, ProgressEdgeRows)
{
    // Progress is time left over run length, held to at most 1: 180 / 90 gives 1. NaN must not
    // come out, as it compares equal to nothing; a length that is no number gives 0 when paused
    // and 1 when idle.
    struct Case {
        const char* what;
        TimerPhase phase;
        double remaining, runLength;
        double progress;
    } cases[] = {
        { "paused beyond its length", TimerPhase::paused, 180, 90, 1 },
        { "paused, length not a number", TimerPhase::paused, 45, std::nan(""), 0 },
        { "idle, length not a number", TimerPhase::idle, 45, std::nan(""), 1 },
        { "next with a length", TimerPhase::next, 90, 90, 0 },
        { "running counts from its wall end", TimerPhase::running, 90, 120, 0.25 },
    };
    TimerRig rig;
    for (const auto& c : cases) {
        auto s = stored(c.phase, 90);
        s.remaining = c.remaining;
        s.runLength = c.runLength;
        // The end outranks the stored time left: 30 s to go of 120 is 0.25, where the stored 90
        // would give 0.75.
        if (c.phase == TimerPhase::running) s.endsAt = kNow + 30;
        EXPECT_DOUBLE_EQ(onRig(rig, s)->countdownProgress(kNow), c.progress) << c.what;
    }
}

TEST(Timer, RemainingFromTheMonotonicDeadlineAlone)
{
    TimerRig rig;
    auto s = stored(TimerPhase::running, 1500);
    s.remaining = 700;
    s.runLength = 1500;
    auto t = onRig(rig, s);
    EXPECT_EQ(t->remainingAt(kNow + 9999), 700); // no end on either clock: the stored time left
    t->adoptRestoredDeadline(kNow);
    rig.monotonic->seconds += 100;
    EXPECT_EQ(t->remainingAt(kNow - 9999), 600); // the deadline, whatever instant is asked
    // Rebuilds the wall end from what the deadline still holds: 600 s left at kNow + 100 ends at
    // kNow + 700. The time left is stored as 600 too.
    t->rebaseWallEnd(kNow + 100);
    EXPECT_EQ(t->endsAt(), kNow + 700);
    EXPECT_EQ(t->remaining, 600);
}

TEST(Timer, FinishWithoutAnyEndReportsTheHostClock)
{
    TimerRig rig;
    auto s = stored(TimerPhase::running);
    // Nothing left and no end on either clock: the tick finishes at once, and with neither a phase
    // end nor a wall end to report it falls back to the clock.
    s.remaining = 0;
    auto t = onRig(rig, s);
    rig.clock->date = kNow + 77;
    t->tick(*rig.clock);
    EXPECT_EQ(t->phase, TimerPhase::finished);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, kNow + 77);
}

TEST(Timer, HostMayChangeOrDropTheTimerFromItsFinish)
{
    {
        TimerRig rig(30);
        // Timer::reset() puts the timer back to idle in the middle of its own tick. If the tick
        // wrote phase, alarm or time left after the call, the checks below would find finished
        // values.
        rig.host->onFinish = [](Timer& t, Instant) { t.reset(); };
        rig.timer->start(*rig.clock);
        rig.advance(31);
        rig.timer->tick(*rig.clock);
        EXPECT_EQ(rig.timer->phase, TimerPhase::idle);
        EXPECT_FALSE(rig.timer->alarming);
        EXPECT_EQ(rig.timer->remaining, 30);
    }
    // Every path that finishes leaves the timer alone after the call (the
    // sanitizer build catches a touch).
    const std::vector<std::function<void(Timer&, TimerRig&)>> finishers = {
        [](Timer& t, TimerRig& rig) { t.pause(*rig.clock); },
        [](Timer& t, TimerRig& rig) {
            t.reset();
            t.queue(Uuid::random());
            t.beginQueued(kNow - 1000, *rig.clock);
        },
        [](Timer& t, TimerRig& rig) {
            SessionSnapshot s;
            s.phase = TimerPhase::running;
            s.presetSeconds = 300;
            s.endsAt = kNow - 20;
            t.reset();
            t.applySyncedSession(s, *rig.clock);
        },
        [](Timer& t, TimerRig& rig) {
            // The live path clears the alarm after adopting: not on a dropped timer.
            SessionSnapshot s;
            s.phase = TimerPhase::running;
            s.presetSeconds = 300;
            s.endsAt = kNow - 20;
            t.reset();
            t.applyLiveSession(s, *rig.clock);
        },
    };
    for (std::size_t i = 0; i < finishers.size(); ++i) {
        TimerRig rig(30);
        Timer* raw = rig.timer.get();
        // Captured by reference because the callback has to drop the rig's own pointer; raw is
        // dangling once the finisher returns.
        rig.host->onFinish = [&rig](Timer&, Instant) { rig.timer.reset(); };
        raw->start(*rig.clock);
        rig.advance(40);
        finishers[i](*raw, rig);
        EXPECT_FALSE(rig.timer) << i;
        EXPECT_EQ(rig.host->calls.size(), 1u) << i;
    }
}

TEST(Timer, RestoredDeadlineWithItsEndPassed)
{
    TimerRig rig;
    auto s = stored(TimerPhase::running, 1500);
    s.runLength = 1500;
    s.endsAt = kNow - 60;
    auto t = onRig(rig, s);
    // The end passed a minute ago, so the time left stops at 0 instead of -60 and the deadline is
    // the present moment. The stored end is kept, and the tick reports it.
    t->adoptRestoredDeadline(kNow);
    EXPECT_EQ(t->remaining, 0);
    EXPECT_EQ(t->endsAt(), kNow - 60);
    EXPECT_EQ(deadlineLeft(rig, *t), 0);
    t->tick(*rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, kNow - 60);
}
