/*
 * Checks the step between releasing a pull and starting its timer. The pull leaves an idle slot
 * whose id the model keeps as waiting; the start call looks up that slot, names it and runs it, or
 * reports the step as cancelled. The focused timer plays no part in it.
 */
#include <gtest/gtest.h>

#include "app/popover/ConfirmRelease.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct ConfirmTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // A pull that asks for confirmation: it leaves an idle slot of the
    // pulled length waiting for it.
    TimerModel::Slot pulled(double seconds)
    {
        // The setting must be on before the pull ends, or no slot would be left waiting for
        // confirmation.
        model->settings().confirmOnRelease = true;
        model->beginPull();
        model->pull(seconds);
        EXPECT_EQ(model->endPull(true), EndPullResult::confirm(seconds));
        const auto waiting = model->confirmSlot();
        return waiting ? model->slot(*waiting) : nullptr;
    }
};

} // namespace

TEST_F(ConfirmTest, StartNamesAndStartsThePulledTimerNotTheFocusedOne)
{
    const auto slot = pulled(420);
    // The helper returns null when nothing waits, so each test stops here before using the slot.
    ASSERT_TRUE(slot);
    // The focus moved on to another timer meanwhile.
    const auto focused = model->spawnSlot(300);
    model->focusedID = focused->id;
    EXPECT_EQ(ConfirmRelease::start(*model, "  Tea \n"), ConfirmRelease::Outcome::started);
    EXPECT_EQ(slot->phase.get(), TimerPhase::running);
    EXPECT_EQ(slot->name.get(), "Tea");
    EXPECT_EQ(slot->remaining.get(), 420);
    EXPECT_FALSE(model->confirmSlot());
    EXPECT_NE(focused->phase.get(), TimerPhase::running);
}

TEST_F(ConfirmTest, WhenNothingStartsTheStepIsCancelled)
{
    // No pull waiting.
    const auto focused = model->focused();
    // With no slot waiting, the focused timer is not started in its place.
    EXPECT_EQ(ConfirmRelease::start(*model, "x"), ConfirmRelease::Outcome::cancelled);
    EXPECT_EQ(focused->phase.get(), TimerPhase::idle);
    // The pulled timer is gone.
    auto slot = pulled(60);
    ASSERT_TRUE(slot);
    // The waiting slot is removed, so its id no longer leads to a timer.
    model->removeSlot(slot->id, false);
    EXPECT_EQ(ConfirmRelease::start(*model, "x"), ConfirmRelease::Outcome::cancelled);
    EXPECT_FALSE(model->anyRunning());
    // It already runs: Start starts nothing.
    slot = pulled(60);
    ASSERT_TRUE(slot);
    // Started on the slot itself, not through the model, so the model still has it as waiting. The
    // refused start must not name it either.
    slot->start(model->clock());
    ASSERT_EQ(model->confirmSlot(), slot->id);
    EXPECT_EQ(ConfirmRelease::start(*model, "x"), ConfirmRelease::Outcome::cancelled);
    EXPECT_EQ(slot->name.get(), "");
}

TEST(ConfirmReleaseText, TheHeaderShowsTheLiveLength)
{
    // Below a minute the length reads as seconds, here 45s; 300 reads as minutes and seconds.
    EXPECT_EQ(ConfirmRelease::lengthText(45), "45s");
    EXPECT_EQ(ConfirmRelease::lengthText(300), "5:00");
}
