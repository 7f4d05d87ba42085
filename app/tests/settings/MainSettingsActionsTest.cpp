/*
 * Runs two settings actions, choosing the finish sound and replaying the intro, on a TimerModel
 * built by the shared test rig. The effects are read back from the stored preference, the sound
 * counters, the open menus, the recording and the callback count. Each action runs once with no
 * timer finished and once with a finished one, because that state changes what it does.
 */
#include <gtest/gtest.h>

#include "model/ModelActionRig.h"
#include "app/alerts/DoneSound.h"
#include "app/settings/MainSettingsActions.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Members are initialised in the order they are declared, so rig has to stay above model and
// haptics, which are built from it. The haptics lambdas capture this, so a rig must be used where
// it was created and not copied.
struct ActionsRig {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build();
    int taps = 0;
    SettingsHaptics haptics { [this] { return model->settings().pullHaptics.get(); }, rig.scheduler,
        [this](HapticPattern) { ++taps; } };
    PopoverState state;
};

} // namespace

TEST(MainSettingsActionsTest, SelectSoundStoresRestartsARingingAlarmAndTapsOnlyOnAChange)
{
    ActionsRig a;
    int changes = 0;
    Subscription watch = a.model->objectWillChange.connect([&] { ++changes; });
    a.state.alarmMenu = true;
    MainSettingsActions::selectSound(*a.model, FinishSound::ring, a.haptics, a.state);
    EXPECT_EQ(a.rig.prefs->text("vesk.doneSound"), "ring");
    EXPECT_EQ(a.taps, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(a.state.anyMenuOpen());
    // Nothing is ringing yet, so choosing a sound stores it without starting the alarm.
    EXPECT_EQ(a.rig.sound->alarmStarts, 0);

    // The same sound again while a timer rings: restarted, no tap, menus closed.
    addSlot(*a.model, *a.rig.clock, TimerPhase::finished);
    ASSERT_TRUE(a.model->anyAlarming());
    a.state.stopMenu = true;
    // Taken after the finished slot is added, so only the restart caused by selectSound is
    // measured, whatever the alarm did before.
    const int starts = a.rig.sound->alarmStarts;
    MainSettingsActions::selectSound(*a.model, FinishSound::ring, a.haptics, a.state);
    EXPECT_EQ(a.taps, 1);
    EXPECT_EQ(a.rig.sound->alarmStarts, starts + 1);
    EXPECT_TRUE(a.rig.sound->lastRestart);
    EXPECT_FALSE(a.state.anyMenuOpen());
}

TEST(MainSettingsActionsTest, ReplayIntroEndsARecordingAndIsRefusedWhileATimerIsFinished)
{
    ActionsRig a;
    HotkeyRecording recording { HotkeyAction::open, true, 3 };
    int resumed = 0;
    EXPECT_TRUE(MainSettingsActions::replayIntro(*a.model, recording, [&] { ++resumed; }));
    EXPECT_TRUE(a.model->onboarding().replayingIntro.get());
    EXPECT_EQ(recording.recordingHotkey, std::nullopt);
    EXPECT_EQ(resumed, 1);

    ActionsRig blocked;
    addSlot(*blocked.model, *blocked.rig.clock, TimerPhase::finished);
    // A refusal must leave everything as it was: this recording stays active, and resumed keeps
    // the 1 from the accepted replay above.
    HotkeyRecording still { HotkeyAction::open };
    EXPECT_FALSE(MainSettingsActions::replayIntro(*blocked.model, still, [&] { ++resumed; }));
    EXPECT_FALSE(blocked.model->onboarding().replayingIntro.get());
    EXPECT_EQ(still.recordingHotkey, HotkeyAction::open);
    EXPECT_EQ(resumed, 1);
}
