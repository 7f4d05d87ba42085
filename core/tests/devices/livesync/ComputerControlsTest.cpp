/*
 * Checks how a list of timer slots decides where a new timer starts, what the timers page shows
 * and which slot a control acts on. The functions get the whole list on each call, and Pomodoro
 * slots are kept apart from ordinary timers throughout.
 */
#include <gtest/gtest.h>

#include "core/devices/livesync/ComputerControls.h"

using namespace bexo;
using Slot = ComputerControls::Slot;
using Control = ComputerControls::Control;

namespace {

// Takes one digit only: the last group has room for just one more, and a longer text would leave
// no id to dereference.
Uuid id(int n)
{
    return *Uuid::fromText("00000000-0000-0000-0000-00000000000" + std::to_string(n));
}

// The flags are positional: Pomodoro, running, paused, focused, idle, finished.
Slot idle(int n, bool focused = false)
{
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
// markedIdle builds a Pomodoro that looks free, to show that it is still not reused for a timer.
Slot pomodoro(int n, bool isRunning = false, bool markedIdle = false)
{
    return { id(n), true, isRunning, false, false, markedIdle, false };
}

} // namespace

TEST(ComputerControls, TimersStart)
{
    EXPECT_TRUE(ComputerControls::timersStart({}).newSlot());
    EXPECT_EQ(ComputerControls::timersStart({ idle(1) }).idleSlot, id(1));
    // An idle slot is reused only while nothing else is busy; a running Pomodoro or a finished
    // timer forces a new one.
    EXPECT_TRUE(ComputerControls::timersStart({ idle(1), pomodoro(2, true) }).newSlot());
    EXPECT_TRUE(ComputerControls::timersStart({ idle(1), finished(2) }).newSlot());
    EXPECT_TRUE(ComputerControls::timersStart({ pomodoro(1, false, true) }).newSlot());
    EXPECT_EQ(ComputerControls::timersStart({ pomodoro(1, false, true), idle(2) }).idleSlot, id(2));
}

TEST(ComputerControls, TimersPage)
{
    EXPECT_TRUE(ComputerControls::timersPage({ pomodoro(1, true), idle(2) }).empty());
    EXPECT_EQ(ComputerControls::timersPage({ finished(1) }), (ComputerControls::TimersPage { id(1), {} }));
    // The focused timer leads whatever its place in the list. Without focus the first one that is
    // not idle does, and idle slots are left out.
    EXPECT_EQ(ComputerControls::timersPage({ running(1), paused(2, true) }), (ComputerControls::TimersPage { id(2), { id(1) } }));
    EXPECT_EQ(ComputerControls::timersPage({ running(1), idle(2), finished(3) }),
        (ComputerControls::TimersPage { id(1), { id(3) } }));
}

TEST(ComputerControls, TimersPageHero)
{
    EXPECT_EQ(ComputerControls::timersPageHero({ running(1), running(2, true) }), id(2));
    // A running timer beats a focused idle one; focus decides between slots of equal standing.
    EXPECT_EQ(ComputerControls::timersPageHero({ idle(1, true), running(2) }), id(2));
    EXPECT_EQ(ComputerControls::timersPageHero({ idle(1), idle(2, true) }), id(2));
    EXPECT_EQ(ComputerControls::timersPageHero({ pomodoro(1, true), idle(2) }), id(2));
    EXPECT_EQ(ComputerControls::timersPageHero({ pomodoro(1, true) }), std::nullopt);
    EXPECT_EQ(ComputerControls::timersPageHero({}), std::nullopt);
}

TEST(ComputerControls, Target)
{
    using K = Control::Kind;
    const std::vector<Slot> slots { finished(1), pomodoro(2), running(3, true) };
    EXPECT_EQ(ComputerControls::target(Control::row(K::rowStop, id(1)), slots), id(1));
    EXPECT_EQ(ComputerControls::target(Control::row(K::rowStop, id(9)), slots), std::nullopt);
    EXPECT_EQ(ComputerControls::target(Control::shortcut(K::shortcutToggle), slots), id(3));
    EXPECT_EQ(ComputerControls::target(Control::shortcut(K::shortcutPomodoro), slots), id(2));
    // Stopping the alarm by shortcut goes to the focused slot, although slot 1 is the finished
    // one. With no focus there is no target, as the next check shows.
    EXPECT_EQ(ComputerControls::target(Control::shortcut(K::shortcutStopAlarm), slots), id(3));
    EXPECT_EQ(ComputerControls::target(Control::shortcut(K::shortcutStopAlarm), { finished(1) }), std::nullopt);
}
