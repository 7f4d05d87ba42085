/*
 * Checks what the popover's home stack shows for the timers in a model: the big card, the list of
 * others and the composer area. The fixture tests add timers through plain() and pomodoro(), move
 * focusedID where focus matters, and then ask the static HomeStack functions. The plain tests at
 * the end need no model and pass flags and heights straight in. Slots keep the order in which they
 * were added, so the expected lists follow the order of those calls.
 */
#include <gtest/gtest.h>

#include "app/popover/PopoverState.h"
#include "app/popover/HomeStack.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

// The suite needs its own name because GoogleTest does not let TEST and TEST_F share one; the
// tests without a model use HomeStack instead.
class HomeStackTest : public ModelFixture { };

TEST_F(HomeStackTest, NoTimersLeaveTheComposerWithThePomodoroSetUp)
{
    // Having no big slot is a normal state, so otherTimers and bigCard both accept a null slot.
    EXPECT_FALSE(HomeStack::bigSlot(*model));
    EXPECT_TRUE(HomeStack::otherTimers(*model, nullptr).empty());
    EXPECT_EQ(HomeStack::bigCard(nullptr), HomeStack::BigCard::none);
    EXPECT_EQ(HomeStack::composerArea(false, true), HomeStack::ComposerArea::composer);
    EXPECT_TRUE(HomeStack::showsPomodoroSetUp(*model));
    // The model still has no timers here; idleOnce alone is enough to hide the Pomodoro set-up.
    model->onboarding().idleOnce = true;
    EXPECT_FALSE(HomeStack::showsPomodoroSetUp(*model));
}

TEST_F(HomeStackTest, TheBigCardGoesToAFinishedTimerFirstThenThePomodoroThenTheFocus)
{
    auto running = plain(TimerPhase::running);
    auto pomo = pomodoro(TimerPhase::running);
    auto paused = plain(TimerPhase::paused);
    model->focusedID = paused->id;
    // A running Pomodoro wins over the focused plain timer.
    EXPECT_EQ(HomeStack::bigSlot(*model), pomo);
    EXPECT_EQ(HomeStack::bigCard(pomo), HomeStack::BigCard::running);

    // A finished plain timer wins over the Pomodoro; of two, the focused one.
    auto doneFirst = plain(TimerPhase::finished);
    auto doneSecond = plain(TimerPhase::finished);
    // Focus is still on the paused timer, so neither finished one is preferred and the earlier
    // slot wins.
    EXPECT_EQ(HomeStack::bigSlot(*model), doneFirst);
    model->focusedID = doneSecond->id;
    EXPECT_EQ(HomeStack::bigSlot(*model), doneSecond);
    EXPECT_EQ(HomeStack::bigCard(doneSecond), HomeStack::BigCard::timesUp);

    // The others keep slot order and leave the big one and idle timers out.
    const auto others = HomeStack::otherTimers(*model, doneSecond);
    EXPECT_EQ(others, (TimerModel::Slots { running, pomo, paused, doneFirst }));
    EXPECT_EQ(HomeStack::pomodoroSlot(*model), pomo);
}

TEST_F(HomeStackTest, AQueuedTimerIsListedButNeverTakesTheBigCard)
{
    auto queued = plain(TimerPhase::next);
    EXPECT_FALSE(HomeStack::bigSlot(*model));
    auto running = plain(TimerPhase::running);
    // Focus on the queued timer would lift it to the big card if its phase were eligible; the
    // running timer wins all the same.
    model->focusedID = queued->id;
    EXPECT_EQ(HomeStack::bigSlot(*model), running);
    EXPECT_EQ(HomeStack::otherTimers(*model, running), (TimerModel::Slots { queued }));
    EXPECT_EQ(HomeStack::listNumber(0), 2);
}

TEST(HomeStack, TheComposerAreaFollowsTheBigCardAndTheOpenFlag)
{
    EXPECT_EQ(HomeStack::composerArea(true, false), HomeStack::ComposerArea::newTimerLink);
    EXPECT_EQ(HomeStack::composerArea(true, true), HomeStack::ComposerArea::openComposer);
}

TEST(HomeStack, TheListIsAsTallAsItsRowsUpToTheLimit)
{
    struct Case {
        // No value means the visible height is unknown. The limit is the room less what stands
        // outside: 600 - 300 = 300, 160 - 140 = 20 raised to 64, and 600 - 100 = 500 when the
        // height is unknown.
        std::optional<double> visible;
        double outside;
        double expectedLimit;
    };
    // 700 visible, 300 outside: 300; a 150-point frame caps at 160; never below 64.
    for (const Case& c : { Case { 700, 300, 300 }, Case { 150, 0, 160 }, Case { 150, 140, 64 },
             Case { std::nullopt, 100, 500 } }) {
        PopoverState state;
        state.listOutside = c.outside;
        EXPECT_DOUBLE_EQ(state.timerListLimit(c.visible), c.expectedLimit);
    }
    // A height of 1 gives no value at all instead of a one-point list.
    EXPECT_FALSE(HomeStack::listHeight(1, 300));
    EXPECT_EQ(HomeStack::listHeight(200, 300), 200);
    EXPECT_EQ(HomeStack::listHeight(400, 300), 300);
    // Rows of 200 under a limit of 200.3 do not scroll.
    EXPECT_FALSE(HomeStack::listScrolls(200, 200.3));
    // 201 is only 0.7 over the limit, and that already scrolls.
    EXPECT_TRUE(HomeStack::listScrolls(201, 200.3));
}
