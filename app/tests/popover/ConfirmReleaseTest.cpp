#include <gtest/gtest.h>

#include "app/popover/ConfirmRelease.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct ConfirmTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // What a pull that asks for confirmation leaves: an idle slot of the
    // pulled length, marked as awaiting confirmation.
    TimerModel::Slot pulled(double seconds)
    {
        auto slot = model->spawnSlot(seconds);
        model->confirmSlotID = slot->id;
        return slot;
    }
};

} // namespace

TEST_F(ConfirmTest, StartNamesAndStartsThePulledTimerNotTheFocusedOne)
{
    const auto focused = model->focused();
    const auto slot = pulled(420);
    ASSERT_NE(slot->id, focused->id);
    EXPECT_EQ(ConfirmRelease::start(*model, "  Tea \n"), ConfirmRelease::Outcome::started);
    EXPECT_EQ(slot->phase.get(), TimerPhase::running);
    EXPECT_EQ(slot->name.get(), "Tea");
    EXPECT_EQ(slot->remaining.get(), 420);
    EXPECT_FALSE(model->confirmSlotID);
    EXPECT_NE(focused->phase.get(), TimerPhase::running);
}

TEST_F(ConfirmTest, WhenNothingStartsTheStepIsCancelled)
{
    // No pull waiting.
    const auto focused = model->focused();
    EXPECT_EQ(ConfirmRelease::start(*model, "x"), ConfirmRelease::Outcome::cancelled);
    EXPECT_EQ(focused->phase.get(), TimerPhase::idle);
    // The pulled timer is gone.
    auto slot = pulled(60);
    model->removeSlot(slot->id, false);
    EXPECT_EQ(ConfirmRelease::start(*model, "x"), ConfirmRelease::Outcome::cancelled);
    EXPECT_EQ(focused->phase.get(), TimerPhase::idle);
    // It already runs: Start starts nothing.
    slot = pulled(60);
    model->start(slot->id);
    model->confirmSlotID = slot->id;
    EXPECT_EQ(ConfirmRelease::start(*model, "x"), ConfirmRelease::Outcome::cancelled);
    EXPECT_EQ(slot->name.get(), "");
}

TEST(ConfirmReleaseText, TheHeaderShowsTheLiveLength)
{
    EXPECT_EQ(ConfirmRelease::lengthText(45), "45s");
    EXPECT_EQ(ConfirmRelease::lengthText(300), "5:00");
}
