/*
 * Plays through the pull gesture: begin, pull to a length, then release or cancel. Beginning a
 * pull adds a slot of its own and gives it the focus, so a running timer is left alone, and the
 * model remembers the former focus to give it back. A release starts the pulled timer, leaves it
 * waiting for confirmation, keeps a live one or removes an unused one, depending on the movement,
 * the confirmOnRelease setting and the state of the focused slot.
 */
#include <gtest/gtest.h>

#include "ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct TimerModelPullTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    TimerModel::Slot first() const { return model->slots->front(); }
    std::size_t count() const { return model->slots->size(); }
};

} // namespace

TEST_F(TimerModelPullTest, BeginTakesTheFocusWithATenSecondSlotOncePerPull)
{
    const Uuid before = model->focusedID.get();
    model->beginPull();
    ASSERT_TRUE(model->pullSlot());
    EXPECT_NE(*model->pullSlot(), before);
    EXPECT_EQ(model->focusedID.get(), *model->pullSlot());
    EXPECT_EQ(model->focused()->armed.get(), 10);
    // The timers are stored on a later turn, so the due work has to run before the settings are
    // checked.
    rig.scheduler->runDue();
    EXPECT_TRUE(rig.prefs->hasStoredValue("vesk.timers"));
    const std::size_t slots = count();
    const Uuid pulled = *model->pullSlot();
    // A second begin during the same pull changes nothing: it adds no slot, and the first pull
    // slot stays the current one.
    model->beginPull();
    EXPECT_EQ(count(), slots);
    EXPECT_EQ(*model->pullSlot(), pulled);
}

TEST_F(TimerModelPullTest, APullArmsThePresentedLength)
{
    model->beginPull();
    model->pull(62.5);
    // The armed value is the presented length, not the raw one: 62.5 becomes 65, and 3 is raised
    // to 10.
    EXPECT_EQ(model->focused()->armed.get(), 65);
    model->pull(3);
    EXPECT_EQ(model->focused()->armed.get(), 10);
}

TEST_F(TimerModelPullTest, ReleaseWithoutMovingRemovesThePullSlotAndGivesTheFocusBack)
{
    const Uuid before = model->focusedID.get();
    const std::size_t slots = count();
    model->beginPull();
    // The argument tells whether the pull moved. Without movement the slot goes, even though it
    // was already armed with ten seconds.
    EXPECT_EQ(model->endPull(false), EndPullResult::cancelled());
    EXPECT_EQ(count(), slots);
    EXPECT_EQ(model->focusedID.get(), before);
    EXPECT_FALSE(model->pullSlot());
}

TEST_F(TimerModelPullTest, PullOverARunningTimerMakesAPullSlotInstead)
{
    model->settings().confirmOnRelease = false;
    model->start(first()->id);
    const auto running = first();
    const double armed = running->armed.get();
    // There is no beginPull here. The focused timer is running and must not be rearmed, so the
    // pull itself makes the slot it needs.
    model->pull(600);
    ASSERT_TRUE(model->pullSlot());
    EXPECT_NE(*model->pullSlot(), running->id);
    EXPECT_EQ(running->armed.get(), armed);
    EXPECT_EQ(running->phase.get(), TimerPhase::running);
    EXPECT_EQ(model->focused()->armed.get(), 600);
    EXPECT_EQ(model->endPull(true), EndPullResult::started());
    EXPECT_EQ(model->focused()->phase.get(), TimerPhase::running);
    EXPECT_EQ(running->phase.get(), TimerPhase::running);
}

TEST_F(TimerModelPullTest, PullOverARingingTimerSilencesAndRearmsIt)
{
    const auto ringing = addSlot(*model, *rig.clock, TimerPhase::finished, 300);
    model->focusedID = ringing->id;
    // A finished timer has nothing left to protect, so the pull rearms it in place and makes no
    // extra slot.
    model->pull(900);
    EXPECT_FALSE(ringing->alarming.get());
    EXPECT_EQ(ringing->armed.get(), 900);
    EXPECT_FALSE(model->pullSlot());
}

TEST_F(TimerModelPullTest, ReleaseStartsOrWaitsForConfirmation)
{
    model->settings().confirmOnRelease = false;
    model->beginPull();
    model->pull(300);
    const Uuid pulled = *model->pullSlot();
    EXPECT_EQ(model->endPull(true), EndPullResult::started());
    EXPECT_EQ(model->slot(pulled)->phase.get(), TimerPhase::running);
    EXPECT_EQ(model->focusedID.get(), pulled);

    model->settings().confirmOnRelease = true;
    model->beginPull();
    model->pull(120);
    const Uuid waiting = *model->pullSlot();
    EXPECT_EQ(model->endPull(true), EndPullResult::confirm(120));
    // The release only reports the length to confirm; the timer stays idle and is remembered as
    // the confirm slot until it is started or discarded.
    EXPECT_EQ(model->slot(waiting)->phase.get(), TimerPhase::idle);
    EXPECT_EQ(model->confirmSlot(), waiting);
    // Closing the popover drops the timer that still waits.
    model->discardPullConfirm();
    EXPECT_FALSE(model->slot(waiting));
    EXPECT_FALSE(model->confirmSlot());
}

TEST_F(TimerModelPullTest, ReleaseOnALiveTimerKeepsIt)
{
    model->start(first()->id);
    model->beginPull();
    const Uuid pulled = *model->pullSlot();
    // Leaves a pull under way without its slot, and the next line puts the focus on a running
    // timer. The release must then neither start nor remove anything.
    model->removeSlot(pulled, true); // the pull slot went away meanwhile
    model->focusedID = first()->id;
    EXPECT_EQ(model->endPull(true), EndPullResult::kept());
    EXPECT_EQ(first()->phase.get(), TimerPhase::running);
}

TEST_F(TimerModelPullTest, CancelRemovesThePullAndRestoresTheFocus)
{
    const Uuid before = model->focusedID.get();
    model->cancelPull(); // nothing to cancel
    EXPECT_EQ(model->focusedID.get(), before);
    model->beginPull();
    const Uuid pulled = *model->pullSlot();
    model->cancelPull();
    EXPECT_FALSE(model->slot(pulled));
    EXPECT_EQ(model->focusedID.get(), before);
    EXPECT_FALSE(model->pullSlot());
}

TEST_F(TimerModelPullTest, DiscardLeavesAConfirmedTimerThatAlreadyRuns)
{
    model->settings().confirmOnRelease = true;
    model->beginPull();
    model->pull(60);
    const Uuid waiting = *model->pullSlot();
    model->endPull(true);
    ASSERT_EQ(model->confirmSlot(), waiting);
    // Starts the slot directly rather than through the model, so the model still has it noted as
    // waiting. The discard then has to look at the timer's phase: it drops the note but keeps the
    // running timer.
    model->slot(waiting)->start(model->clock());
    model->discardPullConfirm();
    EXPECT_TRUE(model->slot(waiting));
    EXPECT_FALSE(model->confirmSlot());
}
