/*
 * Pins the rules by which copies of the same data from several devices become one: timer runs,
 * settings fields and water shares. Runs without events are chosen whole by a ranking, while runs
 * with events are rebuilt from the union of their events. Many checks swap the arguments, because
 * devices receive copies in different orders and must still agree. Ties therefore end in a
 * comparison of texts, and sums and versions stop at the largest integer instead of wrapping.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/LiveMerge.h"
#include "core/devices/livesync/LiveTextOrder.h"

using namespace bexo;
using namespace bexo::fixtures;

namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();

// The time is given in seconds after T, and the device and counter together form the event's
// identifier.
RunEvent event(std::string device, std::int64_t counter, double at, RunEventAction action)
{
    return RunEvent(RunEventID(std::move(device), counter), T + at, action);
}

} // namespace

// Three and seven give eight in either order. At the largest integer there is no next value, so
// the result stays there; wrapping would make the newest version look like the oldest.
TEST(LiveVersion, NextIsOnePastTheLargerAndSaturates)
{
    EXPECT_EQ(LiveVersion::next(3, 7), 8);
    EXPECT_EQ(LiveVersion::next(7, 3), 8);
    EXPECT_EQ(LiveVersion::next(kLargest, 1), kLargest);
}

// Devices may hold the same name in different Unicode forms. Without composition first, they would
// order equal names differently and pick different winners.
TEST(LiveTextOrder, ComparesCodePointsAfterComposition)
{
    EXPECT_LT(liveTextCompare("A", "B"), 0);
    EXPECT_EQ(liveTextCompare("caf\u00e9", "cafe\u0301"), 0); // composed and decomposed é
    EXPECT_GT(liveTextCompare("\u00e9", "z"), 0); // U+00E9 after U+007A
    EXPECT_LT(liveTextCompare("Z", "a"), 0); // by code point, not by case
}

TEST(LiveTimerMerge, PreferredWithoutEventsFollowsItsRuleOrder)
{
    // A stop at version 3 beats a running copy at version 5, so a stopped run is not revived by a
    // copy with a higher version.
    TimerRun stopped = pomodoroRecord(0, 3);
    stopped.state = TimerRunState::stopped;
    const TimerRun running5 = pomodoroRecord(0, 5);
    EXPECT_EQ(LiveTimerMerge::preferred(stopped, running5), stopped);
    EXPECT_EQ(LiveTimerMerge::preferred(running5, stopped), stopped);

    const TimerRun at2 = pomodoroRecord(2, 4);
    TimerRun at3 = pomodoroRecord(3, 4);
    at3.updatedAt = T - 100; // older, still preferred for its later phase
    EXPECT_EQ(LiveTimerMerge::preferred(at2, at3), at3);
    EXPECT_EQ(LiveTimerMerge::preferred(at3, at2), at3);

    // State, phase, version and time are equal here, so the greater origin device decides,
    // whichever argument comes first.
    const TimerRun fromA = pomodoroRecord(2, 4, "AAA");
    const TimerRun fromB = pomodoroRecord(2, 4, "BBB");
    EXPECT_EQ(LiveTimerMerge::preferred(fromA, fromB), fromB);
    EXPECT_EQ(LiveTimerMerge::preferred(fromB, fromA), fromB);

    TimerRun same = fromA;
    EXPECT_EQ(LiveTimerMerge::preferred(fromA, same), fromA);
}

// Here the runs have different identifiers. Each change overturns the result before it, going from
// the weakest key to the strongest: the device favours b, a later update then favours a, and a
// higher version finally favours b although a is still the later one.
TEST(LiveTimerMerge, RankOfTwoRunsGoesByVersionThenUpdateThenDevice)
{
    TimerRun a = pomodoroRecord(0, 4, "AAA");
    TimerRun b = pomodoroRecord(0, 4, "BBB");
    b.runID = runB();
    EXPECT_EQ(LiveTimerMerge::preferred(a, b), b);
    EXPECT_EQ(LiveTimerMerge::preferred(b, a), b);
    a.updatedAt = T + 1;
    EXPECT_EQ(LiveTimerMerge::preferred(a, b), a);
    b.version = 5;
    EXPECT_EQ(LiveTimerMerge::preferred(a, b), b);
}

TEST(LiveTimerMerge, CopiesWithEventsAreRebuiltFromTheirUnion)
{
    // Neither copy tells the whole story: one knows only the pause at 100 s, the other only the
    // resume at 200 s. Merged, they give a 100 s pause, which moves the phase end from T + 1500 to
    // T + 1600.
    TimerRun companion = pomodoroRecord(0, 2, "PHONE");
    companion.runStartedAt = T;
    companion.events = { event("PHONE", 1, 100, RunEventAction::pause()) };
    companion.updatedAt = T + 100;
    TimerRun computer = pomodoroRecord(0, 6, "MAC");
    computer.runStartedAt = T;
    computer.events = { event("MAC", 1, 200, RunEventAction::resume()) };
    computer.updatedAt = T + 150;
    // Only this copy has a slot, so the merge must take it over even though the origin device
    // comes from the other copy.
    computer.slotID = runB();

    const TimerRun merged = LiveTimerMerge::preferred(computer, companion);
    EXPECT_EQ(merged.version, 6); // the highest, not one more
    EXPECT_EQ(merged.updatedAt, T + 200); // the latest event beats the copies' times
    EXPECT_EQ(merged.events.size(), 2u);
    EXPECT_EQ(merged.events[0].id.deviceID, "PHONE");
    EXPECT_EQ(merged.originDevice, "PHONE"); // greatest device text
    EXPECT_EQ(merged.state, TimerRunState::running);
    EXPECT_EQ(merged.phaseEnd, T + 1600); // 100 s paused
    EXPECT_EQ(merged.slotID, runB());
    EXPECT_EQ(merged.round, 1);
    // Swapping the copies must change nothing, or two devices would settle on different records.
    EXPECT_EQ(merged, LiveTimerMerge::preferred(companion, computer));
}

// a and a2 share one identifier, so four inputs give three runs. The result is sorted by
// identifier: 0000…CC, then AAAA…, then BBBB…, regardless of the input order.
TEST(LiveTimerMerge, MergeListsOneRunPerIdentifierInIdentifierOrder)
{
    TimerRun a = pomodoroRecord(0, 1);
    TimerRun a2 = pomodoroRecord(1, 1);
    TimerRun b = pomodoroRecord(0, 1);
    b.runID = runB();
    TimerRun c = pomodoroRecord(0, 1);
    c.runID = *Uuid::fromText("00000000-0000-0000-0000-0000000000CC");
    const auto merged = LiveTimerMerge::merge({ b, a, c, a2 });
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].runID, c.runID);
    EXPECT_EQ(merged[1], a2); // later phase of run A
    EXPECT_EQ(merged[2].runID, runB());
    EXPECT_TRUE(LiveTimerMerge::merge({}).empty());
    EXPECT_EQ(LiveTimerMerge::merge({ b }), std::vector<TimerRun> { b });
}

// Even indexes are work and odd ones short breaks, until the last index, rounds * 2 - 1, which is
// the long break. Four rounds end at index 7, and index 12 still gives the long break although it
// is even.
TEST(LiveTimerMerge, PhaseSecondsTable)
{
    struct Case {
        const char* what;
        RunPlan plan;
        std::int64_t index;
        double seconds;
    };
    RunPlan zeroRounds = pomodoroPlan(0);
    // A negative length counts as zero seconds, so a phase cannot end before it starts.
    RunPlan negative = pomodoroPlan();
    negative.lengths.work = -5;
    // Doubling this many rounds would overflow, so the last index cannot be computed directly;
    // index 3 must still come out as an ordinary short break.
    RunPlan huge = pomodoroPlan(kLargest);
    const Case cases[] = {
        { "index 6 of 4 rounds is work", pomodoroPlan(), 6, 1500 },
        { "index 5 is a short break", pomodoroPlan(), 5, 300 },
        { "index 7 is the long break", pomodoroPlan(), 7, 900 },
        { "beyond the last is the long break", pomodoroPlan(), 12, 900 },
        { "0 rounds: index 0 work", zeroRounds, 0, 1500 },
        { "0 rounds: index 1 long break", zeroRounds, 1, 900 },
        { "negative work length", negative, 0, 0 },
        { "single timer", singlePlan(420), 3, 420 },
        { "rounds that cannot double", huge, 3, 300 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LiveTimerMerge::phaseSeconds(c.plan, c.index), c.seconds);
    }
}

TEST(LiveTimerMerge, RecordOfADerivedStateNamesItsPhaseAndRound)
{
    const RunPlan plan = pomodoroPlan();
    // Phases end at 1500, 1800, 3300, 3600, 5100 and 5400 s, so 5200 s lies in index 5. Its round
    // is 5 / 2 + 1 = 3.
    const TimerRun atFive = LiveTimerMerge::record(
        RunDerivation::derive(plan, {}, T + 5200), plan, {}, { pomodoroRecord() }, T + 5200);
    EXPECT_EQ(atFive.phaseIndex, 5);
    EXPECT_EQ(atFive.round, 3);
    EXPECT_EQ(atFive.phase, TimerRunPhase("shortBreak", 300));

    // A single timer has no rounds. Its phase list carries the label, while the current phase is
    // still named "work", and with no copies the version is 0.
    const RunPlan single = singlePlan();
    const TimerRun tea = LiveTimerMerge::record(RunDerivation::derive(single, {}, T), single, {}, {}, T);
    EXPECT_FALSE(tea.rounds);
    EXPECT_FALSE(tea.round);
    EXPECT_EQ(tea.phases, (std::vector<TimerRunPhase> { { "Tea", 300 } }));
    EXPECT_EQ(tea.phase.name, "work");
    EXPECT_EQ(tea.version, 0);
    EXPECT_EQ(tea.originDevice, "MAC"); // the plan's origin without copies
}

TEST(LiveTimerMerge, PickersOverTheCopies)
{
    TimerRun a = pomodoroRecord(0, 1, "AAA");
    TimerRun b = pomodoroRecord(0, 1, "BBB");
    TimerRun c = pomodoroRecord(0, 1, "BBB");
    // The greatest preset text sits on the smaller device, so it must lose; b and c then tie on
    // the device and the preset text decides.
    a.presetRef = *Uuid::fromText("FFFFFFFF-0000-0000-0000-000000000000");
    b.presetRef = *Uuid::fromText("11111111-0000-0000-0000-000000000000");
    c.presetRef = *Uuid::fromText("22222222-0000-0000-0000-000000000000");
    EXPECT_EQ(LiveTimerMerge::pickPreset({ a, b, c }), c.presetRef); // device first, then preset text

    a.slotID = runA();
    b.slotID = runB();
    EXPECT_EQ(LiveTimerMerge::pickSlot({ a, b }), runB()); // equal times: greater device
    // One second is enough: the update time outranks the device, which decided the equal case
    // above.
    a.updatedAt = T + 1;
    EXPECT_EQ(LiveTimerMerge::pickSlot({ a, b }), runA());
    EXPECT_FALSE(LiveTimerMerge::pickSlot({ c }));

    // The larger index wins although a, with 2, was updated later. Copies without a value are
    // passed over, and without any value there is no result.
    a.silencedPhaseIndex = 2;
    b.silencedPhaseIndex = 4;
    EXPECT_EQ(LiveTimerMerge::pickSilence({ a, b, c }), 4);
    EXPECT_FALSE(LiveTimerMerge::pickSilence({ c }));
}

TEST(LiveTimerMerge, APlanTieKeepsTheEarliestCopysPlan)
{
    TimerRun first = pomodoroRecord(0, 1, "MAC");
    first.runStartedAt = T;
    first.events = { event("MAC", 1, 10, RunEventAction::pause()) };
    TimerRun second = first;
    // "Deep work" sorts before "Focus", so the equal start time leaves the first plan in place;
    // "Later" sorts after it and replaces it.
    second.label = "Deep work"; // a greater label takes over
    EXPECT_EQ(LiveTimerMerge::mergedGroup({ first, second }).label, "Focus");
    second.label = "Later";
    EXPECT_EQ(LiveTimerMerge::mergedGroup({ first, second }).label, "Later");
    second.runStartedAt = T + 5; // a later start never does
    EXPECT_EQ(LiveTimerMerge::mergedGroup({ first, second }).label, "Focus");
}

// The version decides first, so version 3 from AAA beats version 2 from BBB; the device matters
// only at equal versions.
TEST(LiveSettingsMerge, VersionThenDeviceDecides)
{
    const SettingsField a(SettingsValue::integer(25), 2, "AAA");
    const SettingsField b(SettingsValue::integer(30), 2, "BBB");
    const SettingsField newer(SettingsValue::integer(45), 3, "AAA");
    EXPECT_EQ(LiveSettingsMerge::preferred(a, b), b);
    EXPECT_EQ(LiveSettingsMerge::preferred(b, a), b);
    EXPECT_EQ(LiveSettingsMerge::preferred(b, newer), newer);

    // Fields merge one by one. The shared "work" goes to the newer side, while "sound" and "theme"
    // exist on one side each and must both survive.
    const SettingsGroup local({ { "work", a }, { "sound", SettingsField(SettingsValue::flag(true), 1, "AAA") } });
    const SettingsGroup remote({ { "work", newer }, { "theme", SettingsField(SettingsValue::text("dark"), 1, "BBB") } });
    const SettingsGroup merged = LiveSettingsMerge::merge(local, remote);
    ASSERT_EQ(merged.fields.size(), 3u);
    EXPECT_EQ(merged.fields.at("work"), newer);
    EXPECT_EQ(merged.fields.at("sound"), local.fields.at("sound"));
    EXPECT_EQ(merged.fields.at("theme"), remote.fields.at("theme"));
}

TEST(LiveWaterMerge, OneSharePerDayAndDeviceSortedAndTotalled)
{
    // At equal times the larger amount wins, so 750 beats 500 in both orders. A later time comes
    // first, however, so 250 at T + 60 replaces 750, which allows an amount to be lowered.
    const WaterShare less("2026-12-30", "MAC", 500, T);
    const WaterShare more("2026-12-30", "MAC", 750, T);
    const WaterShare laterButLess("2026-12-30", "MAC", 250, T + 60);
    const WaterShare companion("2026-12-30", "PHONE", 300, T);
    const WaterShare yesterday("2026-12-29", "PHONE", 1000, T);

    EXPECT_EQ(LiveWaterMerge::merge({ less }, { more }), std::vector<WaterShare> { more });
    EXPECT_EQ(LiveWaterMerge::merge({ more }, { less }), std::vector<WaterShare> { more });
    EXPECT_EQ(LiveWaterMerge::merge({ more }, { laterButLess }), std::vector<WaterShare> { laterButLess });
    const auto all = LiveWaterMerge::merge({ companion, less }, { yesterday });
    // Sorted by day and then device, so yesterday's share leads although it was passed last.
    EXPECT_EQ(all, (std::vector<WaterShare> { yesterday, less, companion }));

    // 500 + 300 from the two devices of that day; the 1000 of the day before is left out.
    EXPECT_EQ(LiveWaterMerge::total(all, "2026-12-30"), 800);
    EXPECT_EQ(LiveWaterMerge::total(all, "2026-12-31"), 0);
    // Adding these two would overflow, so the total stays at the largest integer.
    const WaterShare absurd("d", "X", kLargest, T);
    const WaterShare absurd2("d", "Y", kLargest, T);
    EXPECT_EQ(LiveWaterMerge::total({ absurd, absurd2 }, "d"), kLargest);
}
