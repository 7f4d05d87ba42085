/*
 * Checks how the computer matches an incoming run record to the timers it shows: update the same
 * one, replace another, create a new one or ignore the record. The table passes each case the
 * shown timers, the record and two kinds of retirement, by date and by run. A second test covers
 * the start time of a run, on which the comparison between a record and an occupied slot rests.
 */
#include <gtest/gtest.h>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/ComputerRead.h"

using namespace bexo;
using namespace bexo::fixtures;

namespace {

// A slot identity, carried by records and shown timers alike. The expected choices name the
// timer's own id instead, such as timer1.
const Uuid slotK = *Uuid::fromText("5107A000-0000-0000-0000-000000000000");
const Uuid timer1 = *Uuid::fromText("11111111-1111-1111-1111-111111111111");
const Uuid timer2 = *Uuid::fromText("22222222-2222-2222-2222-222222222222");
const Uuid otherRun = *Uuid::fromText("33333333-3333-3333-3333-333333333333");

// The order differs from the constructor's: changedAt comes last here but fifth there, so that
// most cases can omit the times.
ComputerShownTimer slot(Uuid id, std::optional<Uuid> run, bool pomodoro, bool live, std::optional<Uuid> slotID = {},
    std::optional<Instant> startedAt = {}, std::optional<Instant> changedAt = {})
{
    return ComputerShownTimer(id, run, pomodoro, live, changedAt, slotID, startedAt);
}

// Starts from a fixture for the kind and then overwrites the fields that decide the choice, with
// `began` as the start of the run.
TimerRun record(TimerRunKind kind, TimerRunState state, std::optional<Uuid> slotID, Instant began)
{
    TimerRun run = kind == TimerRunKind::pomodoro ? pomodoroRecord(0, 1, "PHONE") : singleRecord(1, "PHONE");
    run.kind = kind;
    run.state = state;
    run.slotID = slotID;
    run.runStartedAt = began;
    return run;
}

} // namespace

TEST(ComputerRead, SlotChoiceTable)
{
    using K = TimerRunKind;
    using S = TimerRunState;
    // Retires one run by its id, so a start at T + 100, after any date used here, does not bring
    // it back.
    const ComputerRead::RetiredRuns retiredThisRun { { slotK, { runA() } } };
    // Retires by date, the date included: a run that began at T is ignored, one from T + 1 creates
    // a timer.
    const ComputerRead::RetiredUntil retiredUntilT { { slotK, T } };
    struct Case {
        const char* what;
        // Order matters little where a better match exists: a live Pomodoro slot wins from second
        // place.
        std::vector<ComputerShownTimer> shown;
        TimerRun remote;
        ComputerRead::RetiredUntil until;
        ComputerRead::RetiredRuns runs;
        ComputerSlotChoice expected;
    };
    // Neighbouring cases mostly differ in one respect. With equal starts at T, a running record
    // loses to the slot's own run, while a stopped one replaces it. A slot that changed at T turns
    // down a record that began at T - 100, but a slot with neither time offers nothing to compare
    // and is replaced. Without a slot identity, a Pomodoro looks for a live Pomodoro slot, then
    // any Pomodoro slot, then an idle one, and a stop with no match is never turned into a new
    // timer.
    const Case cases[] = {
        { "shown run is same even when retired", { slot(timer1, runA(), false, true) },
            record(K::single, S::running, slotK, T), retiredUntilT, retiredThisRun, ComputerSlotChoice::same(timer1) },
        { "retired run", { slot(timer1, std::nullopt, false, false) }, record(K::single, S::running, slotK, T + 100),
            {}, retiredThisRun, ComputerSlotChoice::ignore() },
        { "a stop for an occupied slot passes the retirement",
            { slot(timer1, otherRun, false, true, slotK, T - 10) }, record(K::single, S::stopped, slotK, T), {},
            retiredThisRun, ComputerSlotChoice::replace(timer1) },
        { "began at the retirement date", {}, record(K::single, S::running, slotK, T), retiredUntilT, {},
            ComputerSlotChoice::ignore() },
        { "began a second later", {}, record(K::single, S::running, slotK, T + 1), retiredUntilT, {},
            ComputerSlotChoice::create() },
        { "same start, running", { slot(timer1, otherRun, false, true, slotK, T) },
            record(K::single, S::running, slotK, T), {}, {}, ComputerSlotChoice::ignore() },
        { "same start, stopped", { slot(timer1, otherRun, false, true, slotK, T) },
            record(K::single, S::stopped, slotK, T), {}, {}, ComputerSlotChoice::replace(timer1) },
        { "slot changed at the record's time", { slot(timer1, otherRun, false, true, slotK, {}, T) },
            record(K::single, S::running, slotK, T - 100), {}, {}, ComputerSlotChoice::ignore() },
        { "slot without times is replaced", { slot(timer1, otherRun, false, true, slotK) },
            record(K::single, S::running, slotK, T - 100), {}, {}, ComputerSlotChoice::replace(timer1) },
        { "a single stop without a slot", { slot(timer1, std::nullopt, false, false) },
            record(K::single, S::stopped, std::nullopt, T), {}, {}, ComputerSlotChoice::ignore() },
        { "a Pomodoro stop takes an earlier Pomodoro slot", { slot(timer1, otherRun, true, true, {}, T - 10) },
            record(K::pomodoro, S::stopped, std::nullopt, T), {}, {}, ComputerSlotChoice::replace(timer1) },
        { "a Pomodoro prefers a live Pomodoro slot",
            { slot(timer2, std::nullopt, true, false), slot(timer1, otherRun, true, true) },
            record(K::pomodoro, S::running, std::nullopt, T), {}, {}, ComputerSlotChoice::replace(timer1) },
        { "else the first Pomodoro slot",
            { slot(timer1, otherRun, false, true), slot(timer2, otherRun, true, false) },
            record(K::pomodoro, S::running, std::nullopt, T), {}, {}, ComputerSlotChoice::replace(timer2) },
        { "no Pomodoro slot: an idle one", { slot(timer1, otherRun, false, true), slot(timer2, std::nullopt, false, false) },
            record(K::pomodoro, S::running, std::nullopt, T), {}, {}, ComputerSlotChoice::replace(timer2) },
        { "nothing free", { slot(timer1, otherRun, false, true) }, record(K::single, S::running, std::nullopt, T), {},
            {}, ComputerSlotChoice::create() },
        { "no slots, running", {}, record(K::single, S::running, std::nullopt, T), {}, {}, ComputerSlotChoice::create() },
        { "no slots, stopped", {}, record(K::single, S::stopped, std::nullopt, T), {}, {}, ComputerSlotChoice::ignore() },
    };
    for (const auto& c : cases) {
        // All cases share one EXPECT, so the text is what tells in a failure which case broke.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ComputerRead::target(c.shown, c.remote, c.until, c.runs), c.expected);
    }
}

TEST(ComputerRead, RunBeganFallsBackToThePhaseStartThenThePlan)
{
    TimerRun run = pomodoroRecord(0);
    // A recorded start wins over everything else; it is cleared below to reach the fallbacks.
    run.runStartedAt = T - 5;
    EXPECT_EQ(ComputerRead::runBegan(run), T - 5);
    run.runStartedAt.reset();
    // In the first phase the start of the phase is also the start of the run.
    run.phaseStart = T + 7;
    EXPECT_EQ(ComputerRead::runBegan(run), T + 7);
    TimerRun later = pomodoroRecord(2);
    // At index 2 the phase start is not the run's: 1500 of focus and 300 of break came before, so
    // T + 1800 leads back to T.
    later.phaseStart = T + 1800;
    later.phaseEnd = T + 3300;
    EXPECT_EQ(ComputerRead::runBegan(later), T); // the rebuilt plan's start
}
