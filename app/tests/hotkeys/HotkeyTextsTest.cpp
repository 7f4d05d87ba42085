/*
 * Pins the words shown or spoken for hotkeys: a table of lengths, the title and detail of each
 * action's feedback, and the lines for keep-awake and finished timers. Feedback comes from
 * comparing a slot snapshot taken before an action with one taken after it, and nullopt means
 * there is nothing to tell. The snapshots are filled in by hand, so no timer model or clock runs
 * here.
 */
#include <gtest/gtest.h>

#include "app/model/HotkeyTexts.h"
#include "app/model/TimerModel.h"
#include "app/services/memory/MemoryHotkeyGlyphs.h"

using namespace bexo;

namespace {

// The default 250 s left of 300 s is the 4:10 expected in the pause case. The id is fixed, so a
// before and after pair counts as the same timer unless a test replaces it.
HotkeySlotSnapshot shot(std::string name, bool running, bool paused = false, double remaining = 250, double full = 300)
{
    HotkeySlotSnapshot s;
    s.id = *Uuid::fromText("11111111-0000-0000-0000-000000000000");
    s.name = std::move(name);
    s.fullLength = full;
    s.remaining = remaining;
    s.running = running;
    s.paused = paused;
    return s;
}

} // namespace

TEST(HotkeyTexts, StartedLengthLineTable)
{
    // Parts that are zero are left out, and whole minutes that are not whole hours stay in
    // minutes: 5400 s is 90 minutes, while 3725 s splits into 3600 + 120 + 5.
    const std::pair<double, const char*> cases[] = { { 3600, "1 hour." }, { 7200, "2 hours." }, { 5400, "90 minutes." },
        { 60, "1 minute." }, { 59, "59 seconds." }, { 1, "1 second." }, { 0.4, "0 seconds." }, { -5, "0 seconds." },
        { 3601, "1 hour, 1 second." }, { 7230, "2 hours, 30 seconds." }, { 3725, "1 hour, 2 minutes, 5 seconds." },
        { 61, "1 minute, 1 second." }, { 300, "5 minutes." } };
    for (const auto& [seconds, line] : cases) EXPECT_EQ(HotkeyTexts::startedLengthLine(seconds), line) << seconds;
}

TEST(HotkeyTexts, FeedbackOfEachHotkey)
{
    const auto paused = HotkeyTexts::copy(HotkeyAction::toggle, shot("Tea", true), shot("Tea", false, true), 25);
    ASSERT_TRUE(paused);
    EXPECT_EQ(paused->title, "Tea paused.");
    EXPECT_EQ(paused->detail, "4:10 left.");
    EXPECT_EQ(paused->spoken(), "Tea paused. 4:10 left.");

    EXPECT_EQ(HotkeyTexts::copy(HotkeyAction::toggle, shot("Tea", false, true), shot("Tea", true), 25)->title,
        "Tea resumed.");
    // A blank name falls back to Timer, and a start tells the full 300 s, not the 250 s left.
    const auto started = HotkeyTexts::copy(HotkeyAction::toggle, shot("   ", false), shot("   ", true), 25);
    EXPECT_EQ(*started, (HotkeyFeedbackText { "Timer started.", "5 minutes." }));
    EXPECT_EQ(HotkeyTexts::copy(HotkeyAction::toggle, shot("Tea", false), shot("Tea", false), 25), std::nullopt);

    HotkeySlotSnapshot idlePomodoro = shot("Focus", false);
    idlePomodoro.pomodoroActive = true;
    HotkeySlotSnapshot runningPomodoro = idlePomodoro;
    runningPomodoro.running = true;
    EXPECT_EQ(HotkeyTexts::copy(HotkeyAction::toggle, idlePomodoro, runningPomodoro, 25), std::nullopt);

    // The focus may have moved to another timer, so the name comes from the after snapshot.
    HotkeySlotSnapshot other = shot("Pasta", true, false, 600, 660);
    other.id = *Uuid::fromText("22222222-0000-0000-0000-000000000000");
    EXPECT_EQ(HotkeyTexts::copy(HotkeyAction::toggle, shot("Tea", false), other, 25)->title, "Pasta started.");

    // The last argument is the focus length in minutes, which is told instead of the snapshot's
    // own 300 s.
    EXPECT_EQ(*HotkeyTexts::copy(HotkeyAction::pomodoro, shot("", false), runningPomodoro, 25),
        (HotkeyFeedbackText { "Pomodoro started.", "25 minutes of focus." }));
    EXPECT_EQ(HotkeyTexts::copy(HotkeyAction::pomodoro, shot("", false), runningPomodoro, 1)->detail, "1 minute of focus.");

    HotkeySlotSnapshot ringing = shot("Tea", false);
    ringing.finished = true;
    ringing.alarmRinging = true;
    EXPECT_EQ(*HotkeyTexts::copy(HotkeyAction::stopAlarm, ringing, shot("Tea", false), 25),
        (HotkeyFeedbackText { "Alarm stopped.", "" }));
    // Only alarmRinging differs from the case above, so finished alone gives no text.
    HotkeySlotSnapshot quiet = ringing;
    quiet.alarmRinging = false;
    EXPECT_EQ(HotkeyTexts::copy(HotkeyAction::stopAlarm, quiet, shot("Tea", false), 25), std::nullopt);
}

TEST(HotkeyTexts, KeepAwakeLineAndFinishAnnouncement)
{
    EXPECT_EQ(HotkeyTexts::keepAwakeAgainLine(nullptr), "Press the shortcut again to turn it off.");
    MemoryHotkeyGlyphs glyphs;
    EXPECT_EQ(HotkeyTexts::keepAwakeAgainLine(&glyphs), "Press the shortcut again to turn it off.");
    glyphs.table[HotkeyAction::keepAwake] = "Ctrl+Alt+K";
    EXPECT_EQ(HotkeyTexts::keepAwakeAgainLine(&glyphs), "Press Ctrl+Alt+K again to turn it off.");
    EXPECT_EQ(HotkeyTexts::shortcutTitle("  ", "paused", false), "Timer paused.");
    EXPECT_EQ(HotkeyTexts::shortcutTitle("Tea", "resumed", true), "Pomodoro resumed.");
    // Once trimmed, a name that is just the word timer is not doubled.
    EXPECT_EQ(HotkeyTexts::finishAnnouncement(" timer ", false), "Timer finished");
    EXPECT_EQ(HotkeyTexts::finishAnnouncement("Tea", false), "Tea timer finished");
    EXPECT_EQ(HotkeyTexts::finishAnnouncement("Tea", true), "Break finished");
}
