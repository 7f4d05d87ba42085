/*
 * Checks what a preset chip does when it is shown, tapped or set to the current time. Selecting
 * writes the length to the popover state and, depending on what runs, also arms a timer in the
 * model. The tests therefore look at both sides after each call.
 */
#include <gtest/gtest.h>

#include "app/popover/PresetChips.h"
#include "core/presets/PresetStore.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

TimerPreset preset(double seconds)
{
    return { Uuid::random(), "", seconds };
}

} // namespace

TEST(PresetChips, SelectedWithinHalfASecond)
{
    EXPECT_TRUE(PresetChips::selected(preset(300), 299.6));
    EXPECT_FALSE(PresetChips::selected(preset(300), 299.4));
    // A difference of exactly 0.5 still counts as selected; 299.4 above is 0.6 away and does not.
    EXPECT_TRUE(PresetChips::selected(preset(300), 300.5));
}

TEST(PresetChips, WithNothingActiveTheFocusedTimerTakesTheLength)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    PopoverState state;
    PresetChips::select(state, *model, preset(600));
    EXPECT_DOUBLE_EQ(state.queuedSeconds, 600);
    EXPECT_TRUE(state.lengthFromPreset);
    // localArm remembers that the composer armed this length itself, so that the change coming
    // back from the model keeps the preset mark.
    EXPECT_EQ(state.localArm, 600);
    EXPECT_DOUBLE_EQ(model->focused()->armed.get(), 600);
}

// While a Pomodoro runs the composer shows an idle plain timer: the chip
// sets its length too, so the card and Start agree.
TEST(PresetChips, WhileTimersRunTheShownIdleTimerFollowsButNoOtherChanges)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    auto pomodoro = addSlot(*model, *rig.clock, TimerPhase::running, 1500, true);
    model->focus(*pomodoro);
    auto shown = addSlot(*model, *rig.clock, TimerPhase::idle, 300);
    auto running = addSlot(*model, *rig.clock, TimerPhase::running, 900);
    PopoverState state;
    PresetChips::select(state, *model, preset(600), shown->id);
    EXPECT_DOUBLE_EQ(state.queuedSeconds, 600);
    // The focused timer is the running Pomodoro, so its length is not armed and no local arming is
    // recorded.
    EXPECT_FALSE(state.localArm);
    EXPECT_DOUBLE_EQ(shown->armed.get(), 600);
    EXPECT_DOUBLE_EQ(running->armed.get(), 900);
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::running);
    // A running or focused timer named as shown is left alone.
    PresetChips::select(state, *model, preset(120), running->id);
    EXPECT_DOUBLE_EQ(running->armed.get(), 900);
    PresetChips::select(state, *model, preset(120), pomodoro->id);
    EXPECT_EQ(pomodoro->phase.get(), TimerPhase::running);
    // The queued length still follows the chip, even though neither named timer was changed.
    EXPECT_DOUBLE_EQ(state.queuedSeconds, 120);
}

TEST(PresetChips, SetToCurrentTimeTakesTheArmedLengthOfAnEmptyClock)
{
    ModelTestRig rig;
    auto model = rig.build(false);
    // This is a copy, so it keeps the old length; the check at the end reads the store again.
    const TimerPreset first = model->presets().presets.get().front();
    model->setLength(model->focusedID.get(), 420);
    PresetChips::setToCurrentTime(*model, first);
    EXPECT_DOUBLE_EQ(model->presets().presets.get().front().seconds, 420);
}
