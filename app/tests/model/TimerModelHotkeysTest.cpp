#include <gtest/gtest.h>

#include "ModelTestRig.h"
#include "RecordingFinishSurfaces.h"
#include "app/hotkeys/HotkeyController.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct IntentActionsRig {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(true); // the app's own model listens to hot keys
    MemoryHotkeys keys;
    HotkeyController hotkeys { *rig.prefs, keys, *rig.appCentre };

    IntentActionsRig()
    {
        hotkeys.onToggleTimer = [this] { model->startOrPauseTopTimer(); };
        hotkeys.onStopAlarm = [this] { model->dismissTimesUp(); };
        hotkeys.onPomodoro = [this] { model->startPomodoro(); };
        hotkeys.registerAll();
    }
    void settle() { rig.scheduler->advance(0); }
};

} // namespace

TEST(TimerModelHotkeys, ATogglePressTellsWhatItDidOneTurnLater)
{
    IntentActionsRig r;
    r.model->focused()->name = "Tea";
    r.model->focused()->arm(300);
    r.model->startOrPauseTopTimer();
    r.rig.scheduler->advance(50);
    r.keys.press(HotkeyAction::toggle);
    EXPECT_TRUE(r.rig.toast->shown.empty()); // after the action has settled
    r.settle();
    ASSERT_EQ(r.rig.toast->shown.size(), 1u);
    EXPECT_EQ(r.rig.toast->shown[0], (std::pair<std::string, std::string> { "Tea paused.", "4:10 left." }));
    ASSERT_FALSE(r.rig.announcer->said.empty());
    EXPECT_EQ(r.rig.announcer->said.back(), (std::pair<std::string, int> { "Tea paused. 4:10 left.", 90 }));
}

TEST(TimerModelHotkeys, BehindTheBreakScreenTheCopyWaitsATurnAndTheToastStaysAway)
{
    IntentActionsRig r;
    const auto surfaces = RecordingFinishSurfaces::on(*r.model);
    surfaces->breakScreenUp = true;
    r.hotkeys.perform(4); // Start Pomodoro has no key by default
    EXPECT_TRUE(r.rig.announcer->said.empty()); // nothing before the action settles
    r.settle(); // one turn, then one more behind the break screen
    ASSERT_FALSE(r.rig.announcer->said.empty());
    EXPECT_EQ(r.rig.announcer->said.back().first, "Pomodoro started. 25 minutes of focus.");
    EXPECT_TRUE(r.rig.toast->shown.empty()); // the toast stays off the break screen
    surfaces->breakScreenUp = false;
    r.rig.scheduler->advance(10);
    EXPECT_TRUE(r.rig.toast->shown.empty()); // dropped, not kept for later

    r.rig.reminders->screenVisible = true;
    r.model->notices().showToast("Hi", "");
    EXPECT_TRUE(r.rig.toast->shown.empty());
    r.rig.reminders->screenVisible = false;
    r.model->notices().showToast("Hi", "");
    EXPECT_EQ(r.rig.toast->shown.back(), (std::pair<std::string, std::string> { "Hi", "" }));
}

TEST(TimerModelHotkeys, TheDictateKeysWindowLastsFiveSeconds)
{
    IntentActionsRig r;
    r.keys.press(HotkeyAction::dictate);
    r.rig.scheduler->advance(4.9);
    EXPECT_TRUE(r.model->hotKeyFeedback().consumeDictate());
    EXPECT_FALSE(r.model->hotKeyFeedback().consumeDictate());
    r.keys.press(HotkeyAction::dictate);
    r.rig.scheduler->advance(5.1);
    EXPECT_FALSE(r.model->hotKeyFeedback().consumeDictate());
    r.settle();
    EXPECT_TRUE(r.rig.toast->shown.empty()); // the dictate key never toasts
}

TEST(TimerModelHotkeys, ReleasingTheDictationSlot)
{
    IntentActionsRig r;
    ASSERT_TRUE(r.model->startNew(300));
    const Uuid running = r.model->focusedID.get();
    const auto has = [&](const Uuid& id) {
        const auto& slots = r.model->slots.get();
        return std::any_of(slots.begin(), slots.end(), [&](const auto& s) { return s->id == id; });
    };

    // Another slot runs: the reserved idle slot goes and the focus moves to the running one.
    r.model->presentIdleField();
    ASSERT_TRUE(r.model->dictationSlot());
    const Uuid reserved = *r.model->dictationSlot();
    EXPECT_EQ(r.model->focusedID.get(), reserved);
    r.model->releaseDictationIdle();
    EXPECT_FALSE(has(reserved));
    EXPECT_EQ(r.model->focusedID.get(), running);
    r.model->releaseDictationIdle(); // twice: nothing
    EXPECT_FALSE(r.model->dictationSlot());

    // The reserved slot was started meanwhile: it stays.
    r.model->presentIdleField();
    const Uuid started = *r.model->dictationSlot();
    r.model->start(started);
    r.model->releaseDictationIdle();
    EXPECT_FALSE(r.model->dictationSlot());
    EXPECT_TRUE(has(started));

    // Every slot idle: the reserved one stays, so the desk keeps a slot.
    IntentActionsRig fresh;
    const auto first = fresh.model->slots->front();
    first->start(fresh.model->clock());
    fresh.model->presentIdleField();
    ASSERT_TRUE(fresh.model->dictationSlot());
    const Uuid only = *fresh.model->dictationSlot();
    fresh.model->removeSlot(first->id, true);
    ASSERT_EQ(fresh.model->slots.get().size(), 1u);
    fresh.model->releaseDictationIdle();
    EXPECT_FALSE(fresh.model->dictationSlot());
    EXPECT_EQ(fresh.model->slots.get().size(), 1u);
    EXPECT_EQ(fresh.model->slots.get()[0]->id, only);
}
