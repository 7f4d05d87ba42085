/*
 * Tests how the state of a timer run is worked out from its plan, its events and a moment, with no
 * stored state in between. derive puts the events in order, applies each identity once, ignores
 * those later than the given moment and lets the clock carry the run through its phases. Because
 * the result depends on these inputs alone, devices holding the same events reach the same state
 * in whatever order they received them. ordered and unionEvents expose the sorting and merging
 * steps.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/RunDerivation.h"

using namespace bexo;

namespace {

const Instant T = Instant::sinceReferenceDate(10000);

// Phases alternate work and break, with the long break in place of the last short one: four rounds
// give 8 phases and 4 * 1500 + 3 * 300 + 900 = 7800 seconds.
RunPlan pomodoro(std::int64_t rounds = 4)
{
    return RunPlan(Uuid(), TimerRunKind::pomodoro, T, RunLengths(1500, 300, 900), rounds, "Focus", "A");
}

RunPlan single(double seconds)
{
    return RunPlan(Uuid(), TimerRunKind::single, T, RunLengths(seconds, 0, 0), 1, "Tea", "A");
}

RunEvent event(double at, RunEventAction action, std::string device = "A", std::int64_t counter = 0)
{
    // Without a counter, an event takes the next number from 101 on, so two such events never
    // share an identity and none is dropped as a repeat. Tests about identity pass small counters
    // themselves.
    static std::int64_t next = 100;
    return RunEvent(RunEventID(std::move(device), counter ? counter : ++next), T + at, action);
}

std::vector<std::int64_t> upTo(std::int64_t n)
{
    std::vector<std::int64_t> all;
    for (std::int64_t i = 0; i < n; ++i) all.push_back(i);
    return all;
}

} // namespace

TEST(RunDerivation, ClockOnlyTable)
{
    // Times are seconds from T. A phase includes its start but not its end, so 1500 already
    // belongs to index 1. A finished run stays on its last phase: index 7 from 6900 to 7800, with
    // nothing remaining. Zero or negative rounds count as one, giving work to 1500 and a long
    // break to 2400, hence 800 left at 1600.
    struct Case {
        const char* what;
        RunPlan plan;
        double now;
        std::int64_t index;
        double remaining;
        std::optional<double> phaseStart;
        std::optional<double> phaseEnd;
        bool running;
        bool finished;
        std::vector<std::int64_t> rang;
    } cases[] = {
        { "before start", pomodoro(), -10, 0, 1500, 0, 1500, false, false, {} },
        { "in the first break", pomodoro(), 1620, 1, 180, 1500, 1800, true, false, { 0 } },
        { "exactly at the first end", pomodoro(), 1500, 1, 300, 1500, 1800, true, false, { 0 } },
        { "long past the end", pomodoro(), 99999, 7, 0, 1500 * 4 + 300 * 3, 7800, false, true, upTo(8) },
        { "single at its end", single(300), 300, 0, 0, 0, 300, false, true, { 0 } },
        { "zero rounds is one round", pomodoro(0), 1600, 1, 800, 1500, 2400, true, false, { 0 } },
        { "negative rounds is one round", pomodoro(-4), 1600, 1, 800, 1500, 2400, true, false, { 0 } },
    };
    for (const auto& c : cases) {
        // Both phase times are dereferenced below, so a new row must give them.
        const DerivedRun run = RunDerivation::derive(c.plan, {}, T + c.now);
        EXPECT_EQ(run.phaseIndex, c.index) << c.what;
        EXPECT_DOUBLE_EQ(run.remaining, c.remaining) << c.what;
        EXPECT_EQ(run.phaseStart, T + *c.phaseStart) << c.what;
        EXPECT_EQ(run.phaseEnd, std::optional<Instant>(T + *c.phaseEnd)) << c.what;
        EXPECT_EQ(run.running, c.running) << c.what;
        EXPECT_EQ(run.finished, c.finished) << c.what;
        EXPECT_EQ(run.rang, c.rang) << c.what;
    }
    EXPECT_EQ(RunDerivation::derive(pomodoro(), {}, T + 1620).phase, DerivedPhase::shortBreak);
    EXPECT_EQ(RunDerivation::derive(pomodoro(), {}, T + 7000).phase, DerivedPhase::longBreak);
}

TEST(RunDerivation, PauseResumeSkipRestart)
{
    // The remaining time freezes at the pause: 1500 - 600 = 900, although the clock has moved on
    // to 800. With no known end, phaseEnd is empty.
    const auto paused = RunDerivation::derive(single(1500), { event(600, RunEventAction::pause()) }, T + 800);
    EXPECT_TRUE(paused.paused);
    EXPECT_FALSE(paused.running);
    EXPECT_FALSE(paused.phaseEnd);
    EXPECT_DOUBLE_EQ(paused.remaining, 900);

    // The events are listed backwards on purpose. After sorting, the pause lasts from 600 to 900
    // and moves the phase end from 1500 to 1800, so 600 seconds remain at 1200.
    const auto resumed = RunDerivation::derive(
        pomodoro(), { event(900, RunEventAction::resume()), event(600, RunEventAction::pause()) }, T + 1200);
    EXPECT_TRUE(resumed.running);
    EXPECT_DOUBLE_EQ(resumed.remaining, 600);
    EXPECT_EQ(resumed.phaseEnd, std::optional<Instant>(T + 1800));

    // The skip starts the break at 600 instead of 1500, so it ends at 900 and 200 seconds remain
    // at 700. The skipped phase still counts as rung.
    const auto skipped = RunDerivation::derive(pomodoro(), { event(600, RunEventAction::skip(0)) }, T + 700);
    EXPECT_EQ(skipped.phaseIndex, 1);
    EXPECT_EQ(skipped.phaseStart, T + 600);
    EXPECT_DOUBLE_EQ(skipped.remaining, 200);
    EXPECT_EQ(skipped.rang, (std::vector<std::int64_t> { 0 }));

    // The same skip at or after the natural end names a phase already gone.
    for (double at : { 1500.0, 1600.0 }) {
        const auto late = RunDerivation::derive(pomodoro(), { event(at, RunEventAction::skip(0)) }, T + 1700);
        EXPECT_EQ(late.phaseIndex, 1) << at;
        EXPECT_EQ(late.phaseStart, T + 1500) << at;
        EXPECT_EQ(late.rang, (std::vector<std::int64_t> { 0 })) << at;
    }

    // Skipping the last phase finishes the run, and its end becomes the moment of the skip, not
    // the planned 300.
    const auto lastSkipped = RunDerivation::derive(single(300), { event(100, RunEventAction::skip(0)) }, T + 200);
    EXPECT_TRUE(lastSkipped.finished);
    EXPECT_EQ(lastSkipped.remaining, 0);
    EXPECT_EQ(lastSkipped.phaseEnd, std::optional<Instant>(T + 100));

    // Restarting also lifts the pause: the phase begins anew at 1000 with its full 1500 seconds,
    // of which 100 have passed.
    const auto restarted = RunDerivation::derive(
        pomodoro(), { event(600, RunEventAction::pause()), event(1000, RunEventAction::restartPhase(0)) }, T + 1100);
    EXPECT_TRUE(restarted.running);
    EXPECT_EQ(restarted.phaseStart, T + 1000);
    EXPECT_DOUBLE_EQ(restarted.remaining, 1400);
}

TEST(RunDerivation, DismissStopAndFinish)
{
    // A dismissal is tied to the phase it names. At 2000 the run is in index 2, so nothing shows
    // yet; index 3 starts at 3300, and by 3400 the earlier event takes effect.
    const std::vector<RunEvent> dismissAhead { event(100, RunEventAction::dismiss(3)) };
    EXPECT_FALSE(RunDerivation::derive(pomodoro(), dismissAhead, T + 2000).dismissed);
    EXPECT_TRUE(RunDerivation::derive(pomodoro(), dismissAhead, T + 3400).dismissed);

    // Stop is final: the later resume and skip change nothing, and the remaining time stays at
    // 1500 - 600 = 900.
    const auto stopped = RunDerivation::derive(pomodoro(),
        { event(600, RunEventAction::stop()), event(700, RunEventAction::resume()),
            event(800, RunEventAction::skip(0)) },
        T + 5000);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_FALSE(stopped.running);
    EXPECT_FALSE(stopped.phaseEnd);
    EXPECT_DOUBLE_EQ(stopped.remaining, 900);
    EXPECT_EQ(stopped.phaseIndex, 0);

    const auto finishedThenDismissed
        = RunDerivation::derive(single(300), { event(400, RunEventAction::dismiss(0)) }, T + 500);
    EXPECT_TRUE(finishedThenDismissed.finished);
    EXPECT_FALSE(finishedThenDismissed.dismissed);
    // Unlike a dismissal, a stop still counts after the natural end at 300 and replaces the
    // finished state.
    const auto finishedThenStopped
        = RunDerivation::derive(single(300), { event(400, RunEventAction::stop()) }, T + 500);
    EXPECT_TRUE(finishedThenStopped.stopped);
    EXPECT_FALSE(finishedThenStopped.finished);
}

TEST(RunDerivation, EventOrderIdentityAndFuture)
{
    // Same identity: only the first in order applies.
    const auto repeated = RunDerivation::derive(single(1500),
        { event(600, RunEventAction::pause(), "A", 1), event(700, RunEventAction::stop(), "A", 1) }, T + 800);
    // Both events carry identity A/1; the pause at 600 comes first, so the stop at 700 is dropped.
    EXPECT_TRUE(repeated.paused);
    EXPECT_FALSE(repeated.stopped);

    // Same instant, two devices: "A" sorts first, so B's pause lands last.
    for (bool swapped : { false, true }) {
        std::vector<RunEvent> events { event(600, RunEventAction::resume(), "B"),
            event(600, RunEventAction::pause(), "A") };
        if (swapped) std::swap(events[0], events[1]);
        // A's pause is replayed before B's resume in both listings, so the run goes on.
        EXPECT_FALSE(RunDerivation::derive(single(1500), events, T + 700).paused) << swapped;
        const auto order = RunDerivation::ordered(events);
        EXPECT_EQ(order[0].id.deviceID, "A");
    }

    const std::vector<RunEvent> future { event(900, RunEventAction::pause()) };
    // An event counts from its own instant on: at 800 the pause at 900 is ignored, at exactly 900
    // it applies.
    EXPECT_TRUE(RunDerivation::derive(single(1500), future, T + 800).running);
    EXPECT_TRUE(RunDerivation::derive(single(1500), future, T + 900).paused);

    // Two copies of A/1 meet here, at 5 and at 3. The earlier one is kept, and the result is
    // sorted by time.
    const auto joined = RunDerivation::unionEvents({ event(5, RunEventAction::pause(), "A", 1) },
        { event(3, RunEventAction::pause(), "A", 1), event(4, RunEventAction::resume(), "B", 1) });
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_EQ(joined[0].at, T + 3);
    EXPECT_EQ(joined[1].id.deviceID, "B");
}

TEST(RunDerivation, ZeroLengthAndHugePlans)
{
    // Index 1 starts and ends at 60, so the clock passes straight through it to index 2, yet it is
    // listed as rung.
    const RunPlan noBreak(Uuid(), TimerRunKind::pomodoro, T, RunLengths(60, 0, -5), 2, "", "A");
    const auto run = RunDerivation::derive(noBreak, {}, T + 61);
    EXPECT_EQ(run.phaseIndex, 2);
    EXPECT_EQ(run.rang, (std::vector<std::int64_t> { 0, 1 }));

    const auto ten = RunDerivation::derive(pomodoro(10), {}, T + 1e9);
    EXPECT_EQ(ten.phaseIndex, 19);
    EXPECT_TRUE(ten.finished);

    // A plan built in memory with absurd rounds still derives at once.
    const RunPlan absurd(Uuid(), TimerRunKind::pomodoro, T, RunLengths(0, 0, 0), std::int64_t { 1 } << 40, "", "A");
    EXPECT_TRUE(RunDerivation::derive(absurd, {}, T + 1).finished);
}
