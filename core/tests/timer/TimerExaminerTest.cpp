// Outside checks of the live timer that the other timer tests leave open:
// edge rows of the countdown, the cycle, queueing and session adoption.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "core/sync/BexoSessionSnapshot.h"
#include "core/timer/BexoPhaseOrder.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

// The wall time at which the rigs' clocks begin, so an expected end can be written as kNow plus
// seconds.
const Instant kNow = at(10, 0);

// A stored timer on a rig's clocks and host.
std::shared_ptr<BexoTimer> onRig(TimerRig& rig, const BexoTimer::Restored& stored)
{
    // The host and the rig's monotonic clock are attached after construction. No deadline is set
    // here, so a running timer built this way has none until a test calls adoptRestoredDeadline.
    auto t = std::make_shared<BexoTimer>(stored);
    t->owner = rig.host;
    t->useMonotonicClock(rig.monotonic);
    return t;
}

// A record with its whole length still left. It sets no end, run length or run identifier, so each
// test adds just the fields its case depends on.
BexoTimer::Restored stored(TimerPhase phase, double armed = 300)
{
    BexoTimer::Restored s;
    s.id = Uuid::random();
    s.armed = armed;
    s.phase = phase;
    s.remaining = armed;
    return s;
}

// Seconds left by the monotonic clock, whatever the wall date says. The deadline is dereferenced
// unchecked, so the timer must already hold one.
double deadlineLeft(const TimerRig& rig, const BexoTimer& t)
{
    return BexoTimerInspector::deadline(t)->seconds - rig.monotonic->seconds;
}

// Rounds beyond the constructor's 1 to 8, as a decoded record keeps them.
PomodoroLengths decodedLengths(int rounds, double seconds)
{
    // Decoding gets past the constructor, which would cut 12 rounds to 8. The result is
    // dereferenced unchecked, so the values passed in must form a record that decodes.
    return *PomodoroLengths::fromJson(
        Json { { "work", seconds }, { "shortBreak", seconds }, { "longBreak", seconds }, { "rounds", rounds } });
}

// The end goes into phaseEnd and not endsAt, because adoption reads a Pomodoro's end from there.
// Phase and round keep their defaults, which show up after adoption as work in round 1.
BexoSessionSnapshot runningPomodoro(std::int64_t phaseIndex, const PomodoroLengths& lengths)
{
    BexoSessionSnapshot s;
    s.phase = TimerPhase::running;
    s.presetSeconds = lengths.work;
    s.pomodoroActive = true;
    s.phaseEnd = kNow + lengths.work;
    s.runID = Uuid::random();
    s.phaseIndex = phaseIndex;
    s.updatedAt = kNow;
    s.lengths = lengths;
    return s;
}

} // namespace

// ---- lengths and rounds ----

TEST(TimerExaminer, LengthsOfTheWrongTypeDoNotDecode)
{
    // Each text is valid JSON with one fault: a null, a boolean, a number written as a string, or
    // an array in place of the object. parseJson therefore yields a value to dereference, and the
    // refusal has to come from fromJson.
    for (const char* text : {
             R"({"work":1500,"shortBreak":null,"longBreak":900,"rounds":4})",
             R"({"work":1500,"shortBreak":300,"longBreak":true,"rounds":4})",
             R"({"work":1500,"shortBreak":300,"longBreak":900,"rounds":"4"})",
             R"([1500,300,900,4])",
         })
        EXPECT_FALSE(PomodoroLengths::fromJson(*parseJson(text))) << text;
}

TEST(TimerExaminer, AdoptedLengthsKeepTheirStoredRounds)
{
    TimerRig rig;
    BexoTimer& t = *rig.timer;
    t.applyLiveSession(runningPomodoro(0, decodedLengths(12, 1500)), *rig.clock);
    EXPECT_EQ(t.runLengths()->rounds, 12);
    EXPECT_EQ(t.roundsPerSet(), 12);
    EXPECT_EQ(t.pomodoroStatusText(), "Work · 1/12");
    // Sixteen skips from work 1 end at work 9. Had adoption cut the rounds to 8, the set would
    // have just 16 phases and the last skip would end the session instead.
    for (int i = 0; i < 16; ++i) t.skipPhase(*rig.clock); // eight rounds of work and break
    EXPECT_EQ(t.pomodoroRound, 9);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.followingPhase(), (BexoFollowingPhase { PomodoroPhase::shortBreak, 1500 }));
}

TEST(TimerExaminer, CatchUpStopsAfter64AdvancesOfALongSet)
{
    // 100 stored rounds are 200 phases: more than one catch-up runs.
    TimerRig rig;
    BexoTimer& t = *rig.timer;
    t.applyLiveSession(runningPomodoro(0, decodedLengths(100, 60)), *rig.clock);
    // All 200 phases together last 12000 seconds, so the whole set is overdue and nothing but the
    // limit stops the loop before the session ends.
    rig.advance(100000);
    EXPECT_EQ(t.catchUpPomodoro(*rig.clock), 64);
    EXPECT_EQ(t.phaseIndex(), 64);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    // 64 phases are 32 pairs of work and break, so the next one is work in round 33, due 3840
    // seconds after kNow.
    EXPECT_EQ(t.pomodoroRound, 33);
    EXPECT_EQ(t.phaseStart(), kNow + 64 * 60);
    EXPECT_TRUE(rig.host->calls.empty());
}

TEST(TimerExaminer, PhaseIndexFromAnotherDeviceNeverOverflows)
{
    TimerRig rig;
    BexoTimer& t = *rig.timer;
    t.applyLiveSession(
        runningPomodoro(std::numeric_limits<std::int64_t>::max(), PomodoroLengths(1500, 300, 900, 4)), *rig.clock);
    // Adding one to the largest int64 is undefined behaviour in C++, so the index has to stay at
    // its maximum while the phase itself still moves on.
    t.skipPhase(*rig.clock);
    EXPECT_EQ(t.phaseIndex(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
}

// The round grows when a short break gives way to work, and then no further than the host's set of
// 4: 3 becomes 4, but 4 stays 4. A stored work round past the set leads to the long break and is
// kept, so 6 is neither cut to 4 nor raised to 7.
TEST(TimerExaminer, RoundsBeyondTheSetDoNotGrow)
{
    struct Case {
        PomodoroPhase from;
        int round;
        PomodoroPhase to;
        int roundAfter;
    } cases[] = {
        { PomodoroPhase::shortBreak, 4, PomodoroPhase::work, 4 },
        { PomodoroPhase::shortBreak, 3, PomodoroPhase::work, 4 },
        { PomodoroPhase::work, 6, PomodoroPhase::longBreak, 6 },
        { PomodoroPhase::work, 3, PomodoroPhase::shortBreak, 3 },
    };
    TimerRig rig;
    for (const auto& c : cases) {
        auto s = stored(TimerPhase::running);
        s.endsAt = kNow;
        s.pomodoroActive = true;
        s.pomodoroPhase = c.from;
        s.pomodoroRound = c.round;
        auto t = onRig(rig, s);
        t->advancePomodoro(*rig.clock, "advance");
        EXPECT_EQ(t->pomodoroPhase, c.to) << c.round;
        EXPECT_EQ(t->pomodoroRound, c.roundAfter) << c.round;
        EXPECT_EQ(t->phaseIndex(), 1);
    }
}

TEST(TimerExaminer, PhaseLengthsClampToADay)
{
    TimerRig rig;
    // 2000 minutes are 120000 seconds, above the 86400 of a day. With one round the long break
    // follows the first work phase, so two phases are enough to see both lengths clamped.
    rig.host->longBreak = 2000;
    rig.host->rounds = 1;
    BexoTimer& t = *rig.timer;
    t.startPomodoro(2000, *rig.clock);
    EXPECT_EQ(t.armed, 86400);
    EXPECT_EQ(t.endsAt(), kNow + 86400);
    EXPECT_EQ(t.followingPhase(), (BexoFollowingPhase { PomodoroPhase::longBreak, 86400 }));
    t.advancePomodoro(*rig.clock, "advance");
    EXPECT_EQ(t.runLength(), 86400);
    t.advancePomodoro(*rig.clock, "advance"); // the session ends on one work length
    EXPECT_EQ(t.armed, 86400);
    EXPECT_EQ(t.remaining, 86400);
}

TEST(TimerExaminer, CaughtUpPhaseHasLessLeftOnBothClocks)
{
    TimerRig rig;
    rig.timer->startPomodoro(25, *rig.clock);
    // Only the wall date is moved. Work ended at 10:25 and the break at 10:30, so the second work
    // phase is 3 minutes old with 22 left. The new deadline must lie that far ahead of the
    // monotonic clock, since a full 25 minutes would run past the wall end.
    rig.clock->date = at(10, 33);
    ASSERT_EQ(rig.timer->catchUpPomodoro(*rig.clock), 2);
    EXPECT_EQ(deadlineLeft(rig, *rig.timer), 22 * 60);
    EXPECT_EQ(rig.timer->runLength(), 1500);
    // The stamp is the moment of the catch-up, not 10:30, when the phase was due to begin.
    EXPECT_EQ(rig.timer->revision(), at(10, 33));
}

// ---- countdown ----

TEST(TimerExaminer, ResetKeepsTheRunOrigin)
{
    TimerRig rig;
    rig.timer->start(*rig.clock);
    // Set after the start, so that reset is the one call that could change it before the check.
    rig.timer->runOrigin = "iphone";
    rig.timer->reset();
    EXPECT_EQ(rig.timer->runOrigin, "iphone");
}

// Progress is the share of time still left, held within 0 and 1: 180 of 90 seconds would be 2 and
// becomes 1. Without a usable length the phase decides, giving 0 when paused and 1 when idle.
TEST(TimerExaminer, ProgressEdgeRows)
{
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
        // The stored 90 of 120 seconds would give 0.75. The end 30 seconds ahead gives 30 / 120 =
        // 0.25, which shows that a running timer ignores its stored time left.
        if (c.phase == TimerPhase::running) s.endsAt = kNow + 30;
        // NaN compares unequal to everything, itself included, so a NaN that reached the result
        // would fail this check.
        EXPECT_DOUBLE_EQ(onRig(rig, s)->countdownProgress(kNow), c.progress) << c.what;
    }
}

TEST(TimerExaminer, RemainingFromTheMonotonicDeadlineAlone)
{
    TimerRig rig;
    auto s = stored(TimerPhase::running, 1500);
    s.remaining = 700;
    s.runLength = 1500;
    auto t = onRig(rig, s);
    EXPECT_EQ(t->remainingAt(kNow + 9999), 700); // no end on either clock: the stored time left
    // Puts the deadline 700 seconds ahead on the monotonic clock, taken from the stored time left
    // because there is no wall end to count from.
    t->adoptRestoredDeadline(kNow);
    rig.monotonic->seconds += 100;
    EXPECT_EQ(t->remainingAt(kNow - 9999), 600); // the deadline, whatever instant is asked
    // The deadline still has 600 seconds, so the wall end becomes kNow + 100 + 600. The deadline
    // is the source here and the wall end is derived from it.
    t->rebaseWallEnd(kNow + 100);
    EXPECT_EQ(t->endsAt(), kNow + 700);
    EXPECT_EQ(t->remaining, 600);
}

TEST(TimerExaminer, FinishWithoutAnyEndReportsTheHostClock)
{
    TimerRig rig;
    auto s = stored(TimerPhase::running);
    s.remaining = 0;
    auto t = onRig(rig, s);
    // Moved off kNow so that the reported end can be told apart from the time the test began.
    rig.clock->date = kNow + 77;
    t->tick(*rig.clock);
    EXPECT_EQ(t->phase, TimerPhase::finished);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, kNow + 77);
}

TEST(TimerExaminer, HostMayChangeOrDropTheTimerFromItsFinish)
{
    {
        TimerRig rig(30);
        // The host resets the timer in the middle of tick. The idle state checked below survives
        // only if tick writes nothing, such as the alarm, after calling the host.
        rig.host->onFinish = [](BexoTimer& t, Instant) { t.reset(); };
        rig.timer->start(*rig.clock);
        rig.advance(31);
        rig.timer->tick(*rig.clock);
        EXPECT_EQ(rig.timer->phase, TimerPhase::idle);
        EXPECT_FALSE(rig.timer->alarming);
        EXPECT_EQ(rig.timer->remaining, 30);
    }
    // Every path that finishes leaves the timer alone after the call (the
    // sanitizer build catches a touch).
    const std::vector<std::function<void(BexoTimer&, TimerRig&)>> finishers = {
        [](BexoTimer& t, TimerRig& rig) { t.pause(*rig.clock); },
        [](BexoTimer& t, TimerRig& rig) {
            // Reset first, so that the finish comes from the release: the predecessor ended 1000
            // seconds before kNow and the 30 armed seconds ran out long ago.
            t.reset();
            t.queue(Uuid::random());
            t.beginQueued(kNow - 1000, *rig.clock);
        },
        [](BexoTimer& t, TimerRig& rig) {
            BexoSessionSnapshot s;
            s.phase = TimerPhase::running;
            s.presetSeconds = 300;
            s.endsAt = kNow - 20;
            t.reset();
            t.applySyncedSession(s, *rig.clock);
        },
        [](BexoTimer& t, TimerRig& rig) {
            // The live path clears the alarm after adopting: not on a dropped timer.
            BexoSessionSnapshot s;
            s.phase = TimerPhase::running;
            s.presetSeconds = 300;
            s.endsAt = kNow - 20;
            t.reset();
            t.applyLiveSession(s, *rig.clock);
        },
    };
    for (std::size_t i = 0; i < finishers.size(); ++i) {
        TimerRig rig(30);
        BexoTimer* raw = rig.timer.get();
        // This resets the rig's pointer, not the timer's own state, so the timer is released
        // during its own callback. The raw pointer taken above must not be used once the finisher
        // has returned.
        rig.host->onFinish = [&rig](BexoTimer&, Instant) { rig.timer.reset(); };
        raw->start(*rig.clock);
        rig.advance(40);
        finishers[i](*raw, rig);
        EXPECT_FALSE(rig.timer) << i;
        EXPECT_EQ(rig.host->calls.size(), 1u) << i;
    }
}

// ---- queueing ----

TEST(TimerExaminer, QueueingARingingTimerSilencesItAndKeepsItsPhaseEnd)
{
    TimerRig rig(30);
    BexoTimer& t = *rig.timer;
    t.start(*rig.clock);
    rig.advance(40);
    t.tick(*rig.clock);
    t.queue(Uuid::random());
    EXPECT_EQ(t.phase, TimerPhase::next);
    EXPECT_FALSE(t.alarming);
    EXPECT_EQ(t.remaining, 30);
    // The end on schedule, 30 seconds after the start, and not the tick 10 seconds later.
    EXPECT_EQ(t.phaseEnd(), kNow + 30);
}

TEST(TimerExaminer, ReleaseEdgeRows)
{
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
        BexoTimer& t = *rig.timer;
        // Written straight to the field, so a length above a day reaches beginQueued as it is and
        // has to be clamped there.
        t.armed = c.armed;
        t.queue(Uuid::random());
        // The countdown runs from the predecessor's end, not from the release. An end 300 seconds
        // ago leaves 300 - 300 = 0, which counts as over; an end 60 seconds in the future leaves
        // 300 + 60 = 360.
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
        // Unlike start, a release from the queue sets neither the stamp nor the phase start.
        EXPECT_FALSE(t.revision() || t.phaseStart()) << c.what;
    }
}

// ---- session order and adoption ----

TEST(TimerExaminer, TwoMissingStampsAreEqualAndIgnored)
{
    const Uuid run = Uuid::random();
    auto local = stored(TimerPhase::running, 1500);
    local.pomodoroActive = true;
    local.endsAt = kNow + 600;
    local.runID = run;
    BexoTimer timer(local);
    BexoSessionSnapshot remote = runningPomodoro(0, PomodoroLengths(1500, 300, 900, 4));
    // With the same run and the same phase index, the stamps are left to decide. The two ends
    // differ, 600 against 1500 seconds, so a tie that was adopted would move the local end.
    remote.runID = run;
    remote.updatedAt.reset();
    EXPECT_EQ(BexoPhaseOrder::decide(remote, timer), BexoPhaseDecision::ignore);
}

TEST(TimerExaminer, PlainAdoptionClampsThePreset)
{
    struct Case {
        double preset, armed;
    } cases[] = { { 0, 1 }, { -5, 1 }, { 100000, 86400 } };
    for (const auto& c : cases) {
        for (TimerPhase phase : { TimerPhase::running, TimerPhase::paused, TimerPhase::finished }) {
            TimerRig rig;
            BexoSessionSnapshot s;
            s.phase = phase;
            s.presetSeconds = c.preset;
            s.remaining = 50;
            s.alarming = true;
            // An end still ahead keeps the timer running; one already passed would finish it
            // during adoption.
            if (phase == TimerPhase::running) s.endsAt = kNow + 50;
            rig.timer->applySyncedSession(s, *rig.clock);
            EXPECT_EQ(rig.timer->phase, phase) << c.preset << toText(phase);
            EXPECT_EQ(rig.timer->armed, c.armed) << c.preset << toText(phase);
            EXPECT_EQ(rig.timer->runLength(), c.armed) << c.preset << toText(phase);
        }
    }
}

TEST(TimerExaminer, PlainAdoptionReadsTheWallEndOnly)
{
    TimerRig rig;
    BexoTimer& t = *rig.timer;
    t.start(*rig.clock);
    rig.advance(10);
    BexoSessionSnapshot s;
    s.phase = TimerPhase::running;
    s.presetSeconds = 600;
    s.phaseEnd = kNow + 100; // not a plain countdown's end
    s.phaseStart = kNow - 500;
    s.updatedAt = kNow + 5;
    // With no endsAt in the snapshot, the end is the present plus this value: kNow + 10 + 50 =
    // kNow + 60. The phaseEnd of kNow + 100 plays no part.
    s.remaining = 50;
    s.pomodoroPhase = PomodoroPhase::shortBreak;
    s.pomodoroRound = -3;
    t.applyLiveSession(s, *rig.clock);
    EXPECT_EQ(t.endsAt(), kNow + 60);
    EXPECT_EQ(t.phaseEnd(), kNow + 60);
    EXPECT_EQ(t.remaining, 50);
    EXPECT_EQ(deadlineLeft(rig, t), 50);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    // A round below 1 is raised to 1, even though no Pomodoro is active.
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_EQ(t.revision(), kNow); // its own stamp and start stay
    EXPECT_EQ(t.phaseStart(), kNow);
}

TEST(TimerExaminer, RestoredDeadlineWithItsEndPassed)
{
    TimerRig rig;
    auto s = stored(TimerPhase::running, 1500);
    s.runLength = 1500;
    // The stored time left is still 1500, so the 0 expected below can come only from this end.
    s.endsAt = kNow - 60;
    auto t = onRig(rig, s);
    t->adoptRestoredDeadline(kNow);
    EXPECT_EQ(t->remaining, 0);
    EXPECT_EQ(t->endsAt(), kNow - 60);
    // The deadline is set at the present, not 60 seconds back, while the wall end keeps its true
    // time for the report that tick makes.
    EXPECT_EQ(deadlineLeft(rig, *t), 0);
    t->tick(*rig.clock);
    ASSERT_EQ(rig.host->calls.size(), 1u);
    EXPECT_EQ(rig.host->calls[0].endedAt, kNow - 60);
}
