/*
 * Checks which timer slot a button, page or shortcut acts on, given a plain list of slots. Small
 * builders make slots in one state each, and the tests mix them to show which one wins. Pomodoro
 * slots are kept apart from ordinary timers throughout, and focus usually breaks the choice
 * between several candidates.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/MacControls.h"

using namespace bexo;
using Slot = MacControls::Slot;
using Control = MacControls::Control;

namespace {

// n must be a single digit, because it completes the last group of twelve; a longer number would
// not parse and the result is dereferenced unchecked.
Uuid id(int n)
{
    return *Uuid::fromText("00000000-0000-0000-0000-00000000000" + std::to_string(n));
}

Slot idle(int n, bool focused = false)
{
    // The values are positional: identifier, Pomodoro, running, paused, focused, idle, finished.
    // The other builders depend on the same order.
    return { id(n), false, false, false, focused, true, false };
}
Slot running(int n, bool focused = false)
{
    return { id(n), false, true, false, focused, false, false };
}
Slot paused(int n, bool focused = false)
{
    return { id(n), false, false, true, focused, false, false };
}
Slot finished(int n, bool focused = false)
{
    return { id(n), false, false, false, focused, false, true };
}
// Can be marked idle as well, to show that an idle Pomodoro slot is not taken for an idle timer.
Slot pomodoro(int n, bool isRunning = false, bool markedIdle = false)
{
    return { id(n), true, isRunning, false, false, markedIdle, false };
}

} // namespace

// An idle timer is reused when the other slots are idle too. A running Pomodoro or a finished
// timer beside it leads to a new slot, and an idle Pomodoro is not reused but does not stand in
// the way of slot 2.
TEST(MacControls, TimersStart)
{
    EXPECT_TRUE(MacControls::timersStart({}).newSlot());
    EXPECT_EQ(MacControls::timersStart({ idle(1) }).idleSlot, id(1));
    EXPECT_TRUE(MacControls::timersStart({ idle(1), pomodoro(2, true) }).newSlot());
    EXPECT_TRUE(MacControls::timersStart({ idle(1), finished(2) }).newSlot());
    EXPECT_TRUE(MacControls::timersStart({ pomodoro(1, false, true) }).newSlot());
    EXPECT_EQ(MacControls::timersStart({ pomodoro(1, false, true), idle(2) }).idleSlot, id(2));
}

// The page holds one main timer and a list of the rest. Idle and Pomodoro slots are left out,
// while finished ones stay, so slots 1, 2 and 3 in the last case give 1 and { 3 }.
TEST(MacControls, TimersPage)
{
    EXPECT_TRUE(MacControls::timersPage({ pomodoro(1, true), idle(2) }).empty());
    EXPECT_EQ(MacControls::timersPage({ finished(1) }), (MacControls::TimersPage { id(1), {} }));
    // Focus outweighs both list order and running state: the paused slot 2 leads and the running
    // slot 1 follows.
    EXPECT_EQ(MacControls::timersPage({ running(1), paused(2, true) }), (MacControls::TimersPage { id(2), { id(1) } }));
    EXPECT_EQ(MacControls::timersPage({ running(1), idle(2), finished(3) }),
        (MacControls::TimersPage { id(1), { id(3) } }));
}

TEST(MacControls, TimersPageHero)
{
    EXPECT_EQ(MacControls::timersPageHero({ running(1), running(2, true) }), id(2));
    // An active timer beats a focused idle one; focus decides between idle timers only when there
    // is nothing active.
    EXPECT_EQ(MacControls::timersPageHero({ idle(1, true), running(2) }), id(2));
    EXPECT_EQ(MacControls::timersPageHero({ idle(1), idle(2, true) }), id(2));
    EXPECT_EQ(MacControls::timersPageHero({ pomodoro(1, true), idle(2) }), id(2));
    EXPECT_EQ(MacControls::timersPageHero({ pomodoro(1, true) }), std::nullopt);
    EXPECT_EQ(MacControls::timersPageHero({}), std::nullopt);
}

TEST(MacControls, Target)
{
    using K = Control::Kind;
    const std::vector<Slot> slots { finished(1), pomodoro(2), running(3, true) };
    EXPECT_EQ(MacControls::target(Control::row(K::rowStop, id(1)), slots), id(1));
    // A row names its slot by identifier, so a slot that no longer exists gives no target instead
    // of falling back to another.
    EXPECT_EQ(MacControls::target(Control::row(K::rowStop, id(9)), slots), std::nullopt);
    EXPECT_EQ(MacControls::target(Control::shortcut(K::shortcutToggle), slots), id(3));
    EXPECT_EQ(MacControls::target(Control::shortcut(K::shortcutPomodoro), slots), id(2));
    // The alarm shortcut follows focus, not the finished state: slot 3 is chosen over the finished
    // slot 1, which gives no target even when it is alone.
    EXPECT_EQ(MacControls::target(Control::shortcut(K::shortcutStopAlarm), slots), id(3));
    EXPECT_EQ(MacControls::target(Control::shortcut(K::shortcutStopAlarm), { finished(1) }), std::nullopt);
}
