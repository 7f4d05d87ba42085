/*
 * Checks the fixed attributes of a live activity, the commands that act on its timer and the host
 * record kept in preferences. Attributes are applied to sparse snapshots to see which gaps they
 * fill, commands are run on a real timer with a test clock, and the record makes a round trip
 * through an in-memory suite. The JSON cases show where a missing field gets a default and where
 * it makes the read fail.
 */
#include <gtest/gtest.h>

#include "core/devices/activity/ActivityAttributes.h"
#include "core/devices/activity/ActivityHostRecord.h"
#include "platform/memory/InMemoryPreferences.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

// Mode is derived from the phase so that the two never contradict each other; the fields not set
// here keep their defaults.
ActivitySnapshot withLength(ActivityPhase phase, double length)
{
    ActivitySnapshot s;
    s.phase = phase;
    s.mode = phase == ActivityPhase::timer ? ActivityMode::timer : ActivityMode::pomodoro;
    s.phaseLength = length;
    return s;
}

} // namespace

TEST(ActivityAttributes, FillsInTheLengthAndTheStartingDevice)
{
    const ActivityAttributes attributes("Work", "Mac", 1500, 300, 900, 4);
    // A length of 0 means unknown and takes the planned one: 300 for a short break, 1500 for work
    // and for a plain timer.
    EXPECT_EQ(attributes.applying(withLength(ActivityPhase::shortBreak, 0)).phaseLength, 300);
    EXPECT_EQ(attributes.applying(withLength(ActivityPhase::timer, 0)).phaseLength, 1500);
    EXPECT_EQ(attributes.applying(withLength(ActivityPhase::work, 1500)).phaseLength, 1500);
    // A planned length of 1 is not used as a substitute, so the snapshot keeps its 0.
    EXPECT_EQ(ActivityAttributes("W", "", 1500, 1, 900, 4).applying(withLength(ActivityPhase::shortBreak, 0)).phaseLength, 0);
    EXPECT_EQ(attributes.plannedLength(ActivityPhase::timer), attributes.plannedLength(ActivityPhase::work));

    ActivitySnapshot fromCompanion = withLength(ActivityPhase::work, 10);
    fromCompanion.startedOn = ActivityOrigin::companion;
    // The device text "Mac" overrides the origin in the snapshot. The match is exact, so "mac" and
    // an empty text leave it as it was.
    EXPECT_EQ(attributes.applying(fromCompanion).startedOn, ActivityOrigin::computer);
    for (const char* other : { "mac", "" })
        EXPECT_EQ(ActivityAttributes("W", other, 0, 0, 0, 1).applying(fromCompanion).startedOn, ActivityOrigin::companion);
}

TEST(ActivityAttributes, ReadsDefaultsAndRefusesWrongTypes)
{
    EXPECT_EQ(ActivityAttributes::fromJson(Json::object()), ActivityAttributes("Work", "", 0, 0, 0, 1));
    // A field of the wrong type refuses the whole object, while an absent one gets its default.
    EXPECT_FALSE(ActivityAttributes::fromJson(Json { { "rounds", "4" } }));
    const ActivityAttributes a("Focus", "iPhone", 1500, 300, 900, 4);
    EXPECT_EQ(ActivityAttributes::fromJson(a.toJson()), a);
}

TEST(ActivityCommands, PauseResumeAndSkipOnALiveTimer)
{
    TimerRig rig(300);
    rig.timer->start(*rig.clock);
    // The run ID is kept to show that pausing and resuming continue the same run and do not start
    // a new one.
    const auto run = rig.timer->runID;
    ActivityCommands::apply(ActivityCommand::pauseOrResume, *rig.timer, *rig.clock);
    EXPECT_EQ(rig.timer->phase.get(), TimerPhase::paused);
    ActivityCommands::apply(ActivityCommand::pauseOrResume, *rig.timer, *rig.clock);
    EXPECT_EQ(rig.timer->phase.get(), TimerPhase::running);
    EXPECT_EQ(rig.timer->runID, run);
    ActivityCommands::apply(ActivityCommand::skip, *rig.timer, *rig.clock); // a plain countdown
    EXPECT_EQ(rig.timer->phase.get(), TimerPhase::running);

    TimerRig idle;
    // The command only toggles a timer that is under way; it does not start an idle one.
    ActivityCommands::apply(ActivityCommand::pauseOrResume, *idle.timer, *idle.clock);
    EXPECT_EQ(idle.timer->phase.get(), TimerPhase::idle);

    TimerRig pomodoro;
    pomodoro.timer->startPomodoro(25, *pomodoro.clock);
    ActivityCommands::apply(ActivityCommand::skip, *pomodoro.timer, *pomodoro.clock);
    EXPECT_EQ(pomodoro.timer->pomodoroPhase.get(), PomodoroPhase::shortBreak);
}

TEST(ActivityHostRecord, WritesAndLoadsThroughTheSharedSuite)
{
    InMemoryPreferences suite;
    EXPECT_FALSE(ActivityHostRecord::load(suite));
    const ActivityHostRecord record("DEV", 25, 5, 15, 4, true);
    record.write(suite);
    EXPECT_EQ(ActivityHostRecord::load(suite), record);
    EXPECT_EQ(record.widgetDeviceID(), "DEV.live");
    // The suffix is added even to an empty device ID.
    EXPECT_EQ(ActivityHostRecord().widgetDeviceID(), ".live");

    Json partial = record.toJson();
    partial.erase("syncEnabled");
    const std::string text = dumpJson(partial);
    // The bytes are stored under the key directly because write would put in every field. One
    // missing field makes load return nothing, with no default filled in.
    suite.setData(ActivityHostRecord::key, Bytes(text.begin(), text.end()));
    EXPECT_FALSE(ActivityHostRecord::load(suite));
}
