/*
 * Checks the attributes, commands and host record of the Bexo-named activity types, whose origins
 * are mac and iPhone. Sparse snapshots go through applying to show which values are filled in,
 * commands drive a timer on a test clock, and the host record is written to and loaded from
 * in-memory preferences. Attributes tolerate absent JSON fields, while the host record does not.
 */
#include <gtest/gtest.h>

#include "core/devices/activity/BexoActivityAttributes.h"
#include "core/devices/activity/BexoActivityHostRecord.h"
#include "platform/memory/InMemoryPreferences.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

// Only the timer phase gets the timer mode; the other phases belong to a Pomodoro.
BexoActivitySnapshot withLength(BexoActivityPhase phase, double length)
{
    BexoActivitySnapshot s;
    s.phase = phase;
    s.mode = phase == BexoActivityPhase::timer ? BexoActivityMode::timer : BexoActivityMode::pomodoro;
    s.phaseLength = length;
    return s;
}

} // namespace

TEST(BexoActivityAttributes, FillsInTheLengthAndTheStartingDevice)
{
    const BexoActivityAttributes attributes("Work", "Mac", 1500, 300, 900, 4);
    // Only an unknown length, given as 0, is looked up in the plan. A plain timer shares the entry
    // for work, hence 1500.
    EXPECT_EQ(attributes.applying(withLength(BexoActivityPhase::shortBreak, 0)).phaseLength, 300);
    EXPECT_EQ(attributes.applying(withLength(BexoActivityPhase::timer, 0)).phaseLength, 1500);
    EXPECT_EQ(attributes.applying(withLength(BexoActivityPhase::work, 1500)).phaseLength, 1500);
    // The plan says 1 second here, which is not taken over: the result stays 0.
    EXPECT_EQ(BexoActivityAttributes("W", "", 1500, 1, 900, 4).applying(withLength(BexoActivityPhase::shortBreak, 0)).phaseLength, 0);
    EXPECT_EQ(attributes.plannedLength(BexoActivityPhase::timer), attributes.plannedLength(BexoActivityPhase::work));

    BexoActivitySnapshot fromPhone = withLength(BexoActivityPhase::work, 10);
    fromPhone.startedOn = BexoActivityOrigin::iPhone;
    // Attributes that name "Mac" as the starting device replace the phone origin carried by the
    // snapshot. The comparison minds capitals, so with "mac" or an empty text the phone remains.
    EXPECT_EQ(attributes.applying(fromPhone).startedOn, BexoActivityOrigin::mac);
    for (const char* other : { "mac", "" })
        EXPECT_EQ(BexoActivityAttributes("W", other, 0, 0, 0, 1).applying(fromPhone).startedOn, BexoActivityOrigin::iPhone);
}

TEST(BexoActivityAttributes, ReadsDefaultsAndRefusesWrongTypes)
{
    // The defaults are the name "Work", no device, lengths of 0 and a single round.
    EXPECT_EQ(BexoActivityAttributes::fromJson(Json::object()), BexoActivityAttributes("Work", "", 0, 0, 0, 1));
    // The text "4" is not converted to a number; the whole read fails.
    EXPECT_FALSE(BexoActivityAttributes::fromJson(Json { { "rounds", "4" } }));
    const BexoActivityAttributes a("Focus", "iPhone", 1500, 300, 900, 4);
    EXPECT_EQ(BexoActivityAttributes::fromJson(a.toJson()), a);
}

TEST(BexoActivityCommands, PauseResumeAndSkipOnALiveTimer)
{
    TimerRig rig(300);
    rig.timer->start(*rig.clock);
    const auto run = rig.timer->runID;
    BexoActivityCommands::apply(BexoActivityCommand::pauseOrResume, *rig.timer, *rig.clock);
    EXPECT_EQ(rig.timer->phase.get(), TimerPhase::paused);
    BexoActivityCommands::apply(BexoActivityCommand::pauseOrResume, *rig.timer, *rig.clock);
    EXPECT_EQ(rig.timer->phase.get(), TimerPhase::running);
    // An unchanged run ID shows that resuming went on with the paused run.
    EXPECT_EQ(rig.timer->runID, run);
    BexoActivityCommands::apply(BexoActivityCommand::skip, *rig.timer, *rig.clock); // a plain countdown
    // A plain countdown has no next phase, so skip leaves it running.
    EXPECT_EQ(rig.timer->phase.get(), TimerPhase::running);

    TimerRig idle;
    // Neither half of the toggle applies to an idle timer, which therefore stays idle.
    BexoActivityCommands::apply(BexoActivityCommand::pauseOrResume, *idle.timer, *idle.clock);
    EXPECT_EQ(idle.timer->phase.get(), TimerPhase::idle);

    TimerRig pomodoro;
    pomodoro.timer->startPomodoro(25, *pomodoro.clock);
    BexoActivityCommands::apply(BexoActivityCommand::skip, *pomodoro.timer, *pomodoro.clock);
    // Skipping the first work phase leads straight to the short break, with no need to advance the
    // clock.
    EXPECT_EQ(pomodoro.timer->pomodoroPhase.get(), PomodoroPhase::shortBreak);
}

TEST(BexoActivityHostRecord, WritesAndLoadsThroughTheSharedSuite)
{
    InMemoryPreferences suite;
    EXPECT_FALSE(BexoActivityHostRecord::load(suite));
    const BexoActivityHostRecord record("DEV", 25, 5, 15, 4, true);
    record.write(suite);
    EXPECT_EQ(BexoActivityHostRecord::load(suite), record);
    EXPECT_EQ(record.widgetDeviceID(), "DEV.live");
    // A default record has an empty device ID, which leaves the suffix alone.
    EXPECT_EQ(BexoActivityHostRecord().widgetDeviceID(), ".live");

    Json partial = record.toJson();
    // Removing one key and storing the bytes by hand gives a record that write cannot produce, and
    // load must refuse it.
    partial.erase("syncEnabled");
    const std::string text = dumpJson(partial);
    suite.setData(BexoActivityHostRecord::key, Bytes(text.begin(), text.end()));
    EXPECT_FALSE(BexoActivityHostRecord::load(suite));
}
