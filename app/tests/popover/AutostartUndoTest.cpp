/*
 * Checks the short period in which timers started by autostart can be taken back. Finishing an
 * entry stores the new ids in the popover state and schedules a clear, which also calls the close
 * callback; undo removes those timers and cancels the clear. The tests move time by hand through
 * the rig's clock and scheduler.
 */
#include <gtest/gtest.h>

#include "app/popover/AutostartUndo.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

class AutostartUndoTest : public ModelFixture {
protected:
    PopoverState state;
    int closed = 0;
    std::optional<AutostartUndo> window;
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Built only after the base set-up, since it takes the rig's scheduler; it also works on
        // this fixture's state and counter.
        window.emplace(*rig.scheduler, state, [this] { ++closed; });
    }
    void wait(double seconds)
    {
        // The clock must move first, because the scheduler runs what is due at the clock's time.
        rig.clock->advance(seconds);
        rig.scheduler->runDue();
    }
};

TEST_F(AutostartUndoTest, NothingWithoutAutostartOrTimers)
{
    const Uuid id = Uuid::random();
    EXPECT_EQ(window->finish(false, false, { id }), AutostartUndo::Outcome::nothing);
    EXPECT_EQ(window->finish(true, false, {}), AutostartUndo::Outcome::nothing);
    EXPECT_TRUE(state.undoIDs.empty());
}

TEST_F(AutostartUndoTest, TheWindowLastsFourSecondsAfterTheLatestStart)
{
    const Uuid a = Uuid::random(), b = Uuid::random();
    EXPECT_EQ(window->finish(true, false, { a }), AutostartUndo::Outcome::undoShown);
    wait(3);
    EXPECT_EQ(window->finish(true, false, { b }), AutostartUndo::Outcome::undoShown);
    // By now 6.5 s have passed since the first start, but the second one replaced its ids and
    // restarted the four seconds. Another 0.6 s makes 4.1 and ends them.
    wait(3.5);
    EXPECT_EQ(state.undoIDs, (std::vector<Uuid> { b }));
    wait(0.6);
    EXPECT_TRUE(state.undoIDs.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(AutostartUndoTest, ANotchedScreenClosesThePopoverInstead)
{
    state.undoIDs = { Uuid::random() };
    EXPECT_EQ(window->finish(true, true, { Uuid::random() }), AutostartUndo::Outcome::dismiss);
    EXPECT_TRUE(state.undoIDs.empty());
}

TEST_F(AutostartUndoTest, UndoTakesTheStartedTimersBackAndCancelsTheClear)
{
    auto idle = first();
    auto tea = plain(TimerPhase::running, 180);
    auto eggs = plain(TimerPhase::running, 420);
    window->finish(true, false, { tea->id, eggs->id });
    window->undo(*model);
    EXPECT_TRUE(state.undoIDs.empty());
    EXPECT_FALSE(holds(tea->id));
    EXPECT_FALSE(holds(eggs->id));
    EXPECT_TRUE(holds(idle->id));
    EXPECT_TRUE(model->activeTimers().empty());
    // Five seconds would have run the clear; a count of 0 shows it was cancelled.
    wait(5);
    EXPECT_EQ(closed, 0);
}

TEST(AutostartUndo, ThePillInkFollowsTheAccent)
{
    EXPECT_EQ(AutostartUndo::pillInk(Accent::lime), 0x1C2800u);
    EXPECT_EQ(AutostartUndo::pillInk(Accent::cyan), 0x002E2Cu);
    EXPECT_EQ(AutostartUndo::pillInk(Accent::coral), 0x2B2320u);
    // Only coral is checked with the second argument false, which gives another ink than its
    // default.
    EXPECT_EQ(AutostartUndo::pillInk(Accent::coral, false), 0x3B0F0Au);
    EXPECT_EQ(AutostartUndo::pillInk(Accent::violet), 0x2A083Du);
}
