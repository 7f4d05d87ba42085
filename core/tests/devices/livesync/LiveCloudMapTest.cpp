/*
 * Checks the mapping from sessions, stack rows and settings to the records that are synced, and
 * from a run back to a session. The builders stamp everything relative to T, so expected ends and
 * times are plain offsets. The last tests cover version numbers, the merges that must not depend
 * on argument order, and when a subscription has to be saved again.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/LiveCloudMap.h"

using namespace bexo;
using namespace bexo::fixtures;

namespace {

// Remaining is set to 600 in every phase, so a run that carries a paused remainder without being
// paused would show up in the table.
SessionSnapshot session(TimerPhase phase, bool active, bool clears = false)
{
    SessionSnapshot s;
    s.phase = phase;
    s.presetSeconds = 1500;
    s.pomodoroActive = active;
    s.clearsPomodoro = clears;
    s.runID = runA();
    s.remaining = 600;
    s.updatedAt = T;
    return s;
}

// End date and remainder are both filled whatever the phase; the mapping has to choose which of
// them counts. Identifiers are random, so two rows never stand for the same run.
SyncedTimer stackRow(std::string name, TimerPhase phase, bool removed = false)
{
    SyncedTimer timer;
    timer.id = Uuid::random();
    timer.name = std::move(name);
    timer.duration = 300;
    timer.phase = phase;
    timer.endDate = T + 300;
    timer.remaining = 120;
    timer.updatedAt = T;
    timer.removed = removed;
    timer.runID = Uuid::random();
    return timer;
}

} // namespace

TEST(LiveCloudMap, SwitchesAndNames)
{
    EXPECT_FALSE(LiveCloudRead::enabled);
    EXPECT_FALSE(LiveCloudWrite::enabled);
    // The first argument overrules the second: true there turns iCloud off, and false still needs
    // the second to be true.
    EXPECT_FALSE(SyncSwitch::iCloudOn(true, true));
    EXPECT_TRUE(SyncSwitch::iCloudOn(false, true));
    EXPECT_FALSE(SyncSwitch::iCloudOn(false, false));
    EXPECT_EQ(LiveCloudMap::waterRecordName("2026-12-31", "MAC"), "2026-12-31|MAC");
    // The separator stays even when the device name is empty.
    EXPECT_EQ(LiveCloudMap::waterRecordName("2026-12-31", ""), "2026-12-31|");
}

TEST(LiveCloudMap, SessionStatesTable)
{
    struct Case {
        const char* what;
        SessionSnapshot s;
        TimerRunKind kind;
        TimerRunState state;
    };
    // A phase does not map to a state by itself. Finished means running while a Pomodoro is
    // active, because the next phase follows, and finished for a single timer. Idle and next both
    // become stopped, and the clearing flag makes the run a Pomodoro although none is active.
    const Case cases[] = {
        { "clearing is a Pomodoro run, idle stops it", session(TimerPhase::idle, false, true), TimerRunKind::pomodoro,
            TimerRunState::stopped },
        { "a finished Pomodoro phase runs on", session(TimerPhase::finished, true), TimerRunKind::pomodoro,
            TimerRunState::running },
        { "a finished single timer", session(TimerPhase::finished, false), TimerRunKind::single, TimerRunState::finished },
        { "next is stopped", session(TimerPhase::next, false), TimerRunKind::single, TimerRunState::stopped },
        { "paused", session(TimerPhase::paused, true), TimerRunKind::pomodoro, TimerRunState::paused },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto run = LiveCloudMap::run(c.s, std::nullopt, "MAC", T + 9);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->kind, c.kind);
        EXPECT_EQ(run->state, c.state);
        EXPECT_EQ(run->pausedRemaining.has_value(), c.state == TimerRunState::paused);
    }
    // Without a run identifier there is nothing to file the record under, so no run comes back.
    SessionSnapshot noRun = session(TimerPhase::running, true);
    noRun.runID.reset();
    EXPECT_FALSE(LiveCloudMap::run(noRun, std::nullopt, "MAC", T));
}

TEST(LiveCloudMap, SessionFieldsEndsAndDeskPhases)
{
    SessionSnapshot s = session(TimerPhase::running, true);
    s.pomodoroPhase = PomodoroPhase::shortBreak;
    s.presetSeconds = 120;
    s.endsAt = T + 120;
    s.updatedAt.reset();
    s.pomodoroRound = 2;
    // Without lengths in the session the phases come from the desk's minutes, 25 * 60 = 1500 and
    // 15 * 60 = 900. The phase now running takes the preset instead: 120, not 5 * 60 = 300.
    SyncedDesk desk;
    desk.workMinutes = 25;
    desk.breakMinutes = 5;
    desk.longBreakMinutes = 15;
    const auto run = *LiveCloudMap::run(s, desk, "MAC", T + 9);
    EXPECT_EQ(run.phases, (std::vector<TimerRunPhase> { { "work", 1500 }, { "shortBreak", 120 }, { "longBreak", 900 } }));
    EXPECT_EQ(run.phaseEnd, T + 120);
    // The session has no time of its own here, so the fallback argument T + 9 is used.
    EXPECT_EQ(run.updatedAt, T + 9);
    EXPECT_EQ(run.label, "shortBreak");
    EXPECT_EQ(run.round, 2);
    EXPECT_FALSE(run.rounds);
    EXPECT_EQ(run.originDevice, "MAC");
    EXPECT_EQ(run.version, 0);

    s.intention = "Write";
    // Lengths carried by the session win over both desk and preset: the short break is 300 again,
    // and the number of rounds becomes known.
    s.lengths = PomodoroLengths(1500, 300, 900, 4);
    const auto withLengths = *LiveCloudMap::run(s, desk, "MAC", T);
    EXPECT_EQ(withLengths.label, "Write");
    EXPECT_EQ(withLengths.rounds, 4);
    EXPECT_EQ(withLengths.phases[1], TimerRunPhase("shortBreak", 300));

    SessionSnapshot plain = session(TimerPhase::running, false);
    plain.intention = "Tea";
    const auto single = *LiveCloudMap::run(plain, desk, "MAC", T);
    // A single timer ignores the desk. Its phase list names the preset "work", while the current
    // phase carries the intention as its name.
    EXPECT_EQ(single.phases, (std::vector<TimerRunPhase> { { "work", 1500 } }));
    EXPECT_EQ(single.phase, TimerRunPhase("Tea", 1500));
}

TEST(LiveCloudMap, StackRowsToRuns)
{
    StackSync one;
    one.timers = { stackRow("", TimerPhase::running) };
    const auto single = LiveCloudMap::runs(one, "MAC");
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].kind, TimerRunKind::single);
    EXPECT_EQ(single[0].label, "Timer");
    EXPECT_EQ(single[0].phaseEnd, T + 300);

    StackSync queued;
    // Waiting rows are dropped before the rows are counted, so one running row beside a waiting
    // one is still a single timer.
    queued.timers = { stackRow("Next", TimerPhase::next), stackRow("Now", TimerPhase::running) };
    EXPECT_EQ(LiveCloudMap::runs(queued, "MAC").size(), 1u);
    EXPECT_EQ(LiveCloudMap::runs(queued, "MAC")[0].kind, TimerRunKind::single);

    StackSync two;
    // The removed row still counts, which makes both runs stack runs. It is sent as stopped, not
    // left out, so other devices learn of the removal, and its paused remainder of 120 is dropped.
    two.timers = { stackRow("A", TimerPhase::running), stackRow("B", TimerPhase::paused, true) };
    const auto runs = LiveCloudMap::runs(two, "MAC");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].kind, TimerRunKind::stack);
    EXPECT_EQ(runs[1].state, TimerRunState::stopped);
    EXPECT_FALSE(runs[1].pausedRemaining);
}

TEST(LiveCloudMap, RunToSession)
{
    TimerRun stopped = pomodoroRecord(2);
    stopped.state = TimerRunState::stopped;
    const auto s = LiveCloudMap::session(stopped);
    EXPECT_TRUE(s.clearsPomodoro);
    EXPECT_FALSE(s.pomodoroActive);
    EXPECT_EQ(s.phase, TimerPhase::idle);
    EXPECT_EQ(s.lengths, PomodoroLengths(1500, 300, 900, 4));
    EXPECT_FALSE(s.endsAt);

    TimerRun tiny = singleRecord();
    // A phase of half a second gives a preset of 1, as a preset is whole seconds and must not be
    // 0, while the remainder stays 0.5. The missing round becomes 1, and the end is taken from the
    // record, not worked out from the phase.
    tiny.phase.seconds = 0.5;
    tiny.round.reset();
    const auto t = LiveCloudMap::session(tiny);
    EXPECT_EQ(t.presetSeconds, 1);
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_EQ(t.endsAt, T + 300);
    EXPECT_EQ(t.remaining, 0.5);
    EXPECT_EQ(t.intention, "Tea");
}

TEST(LiveCloudMap, ContentBumpAndSettingsVersions)
{
    TimerRun a = pomodoroRecord(1, 3);
    TimerRun b = a;
    // Version and time say when a record was written, not what it holds, so they are left out of
    // the comparison; a changed label counts.
    b.version = 9;
    b.updatedAt = T + 50;
    EXPECT_TRUE(LiveCloudMap::sameContent(a, b));
    b.label = "Other";
    EXPECT_FALSE(LiveCloudMap::sameContent(a, b));
    // The new version is one above the 7 passed in, not above the record's own 3. At the largest
    // 64-bit value it stays put, because adding 1 would overflow.
    EXPECT_EQ(LiveCloudMap::bumped(a, 7).version, 8);
    EXPECT_EQ(LiveCloudMap::bumped(a, std::numeric_limits<std::int64_t>::max()).version,
        std::numeric_limits<std::int64_t>::max());

    // Rounds is still 4, so the field keeps version 3 and its device; a fresh stamp would let an
    // unchanged value beat a real edit made elsewhere. Fields with no previous entry start at
    // version 1.
    const SettingsGroup previous({ { "rounds", SettingsField(SettingsValue::integer(4), 3, "PHONE") } });
    LiveSettingsSnapshot four { 25, 5, 15, 4, false };
    const auto kept = LiveCloudMap::settings(four, previous, "MAC", {});
    EXPECT_EQ(kept.fields.at("rounds"), previous.fields.at("rounds"));
    EXPECT_EQ(kept.fields.at("workMinutes"), SettingsField(SettingsValue::integer(25), 1, "MAC"));
    EXPECT_EQ(kept.fields.at("autoStart"), SettingsField(SettingsValue::flag(false), 1, "MAC"));

    LiveSettingsSnapshot five = four;
    five.rounds = 5;
    // The value changed, and the highest version known is the 7 passed in, not the stored 3, so
    // the new one is 8.
    const auto raised = LiveCloudMap::settings(five, previous, "MAC", { { "rounds", 7 } });
    EXPECT_EQ(raised.fields.at("rounds"), SettingsField(SettingsValue::integer(5), 8, "MAC"));
}

TEST(LiveCloudMap, MergeEntryPointsAndSubscription)
{
    const WaterShare later("2026-12-31", "MAC", 200, T + 5);
    const WaterShare earlier("2026-12-31", "MAC", 900, T);
    // For one day and device the later time wins, not the larger amount: 200 at T + 5 beats 900 at
    // T.
    EXPECT_EQ(LiveCloudMap::mergedWater(earlier, later), later);
    const WaterShare otherDay("2026-12-30", "MAC", 900, T);
    EXPECT_EQ(LiveCloudMap::mergedWater(later, otherDay), otherDay); // the smaller day first

    const DeviceInfo a("AAA", "mac", "A", "production", T, true);
    const DeviceInfo b("BBB", "mac", "B", "production", T, true);
    // Both were seen at T, and the tie goes to b in either order, so two devices merging the same
    // pair agree. One second later is enough for the other to win.
    EXPECT_EQ(LiveCloudMap::mergedDevice(a, b), b);
    EXPECT_EQ(LiveCloudMap::mergedDevice(b, a), b);
    const DeviceInfo seenLater("AAA", "mac", "A", "production", T + 1, true);
    EXPECT_EQ(LiveCloudMap::mergedDevice(b, seenLater), seenLater);

    EXPECT_FALSE(LiveDatabaseSubscription::needsResave(LiveDatabaseSubscription::notificationInfo()));
    EXPECT_TRUE(LiveDatabaseSubscription::needsResave(std::nullopt));
    // Any difference from the wanted settings calls for a new save, as does a missing
    // subscription.
    LiveNotificationInfo loud = LiveDatabaseSubscription::notificationInfo();
    loud.soundName = "ding";
    EXPECT_TRUE(LiveDatabaseSubscription::needsResave(loud));
}
