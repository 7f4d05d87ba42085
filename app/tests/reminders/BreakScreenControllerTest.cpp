/*
 * Checks the controller that shows reminder and break screens and hands back what the user chose.
 * Recording panels stand in for the real ones, so taps and keys are sent by calling them, and a
 * manual scheduler drives the countdown. A reminder answers through the handler given to
 * showReminder; a break screen answers through onContinue with the timer's id. Both kinds share
 * the same panels, so showing one takes the place of the other.
 */
#include <gtest/gtest.h>

#include "app/reminders/BreakScreenController.h"
#include "core/timer/Timer.h"
#include "platform/memory/ManualScheduler.h"
#include "reminders/RecordingBreakScreenPanels.h"

using namespace bexo;

namespace {

using B = ReminderScreenButton;

// Declaration order matters here: the scheduler takes the clock, and the controller is built from
// the panels and a reference to the scheduler. Destruction runs in reverse, so the controller goes
// before both.
struct Rig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<RecordingBreakScreenPanels> panels;
    std::unique_ptr<BreakScreenController> screen;
    std::vector<B> answers;

    // screens is the number of displays the panels pretend to have; 0 gives a controller with
    // nowhere to draw.
    explicit Rig(std::size_t screens = 2)
        : panels(std::make_shared<RecordingBreakScreenPanels>(screens))
        , screen(std::make_unique<BreakScreenController>(panels, *scheduler))
    {
    }

    void showWater()
    {
        ReminderScreenContent content;
        content.still = "bexo-water-glass";
        content.sentence = "Time for a glass of water.";
        content.buttons = { B::done, B::later };
        // No seconds are given, so this reminder has no countdown and waits for an answer. The
        // handler captures this, so a Rig must stay where it was built while a screen is up.
        screen->showReminder(content, std::nullopt, [this](B b) { answers.push_back(b); });
    }
    void showEyes(int seconds = 20)
    {
        ReminderScreenContent content;
        content.buttons = { B::skip };
        // The seconds start a countdown that answers skip by itself when it reaches zero.
        screen->showReminder(content, seconds, [this](B b) { answers.push_back(b); });
    }
};

} // namespace

TEST(BreakScreenControllerTest, ReminderKeysTable)
{
    const std::vector<B> water { B::done, B::later }, eyes { B::skip }, none {};
    const struct {
        ScreenKey key;
        // This is a reference, so the vectors above must outlive the table.
        const std::vector<B>& buttons;
        // No value means the key does nothing. Return looks only for done, while Escape takes
        // later or skip, whichever the screen offers.
        std::optional<B> expected;
    } cases[] = {
        { ScreenKey::returnKey, water, B::done },
        { ScreenKey::escape, water, B::later },
        { ScreenKey::escape, eyes, B::skip },
        { ScreenKey::returnKey, eyes, std::nullopt },
        { ScreenKey::other, water, std::nullopt },
        { ScreenKey::escape, none, std::nullopt },
    };
    for (const auto& c : cases) EXPECT_EQ(reminderKey(c.key, c.buttons), c.expected);
}

// Closing the screen clears its handler, so the answer must be taken first:
// Done, Later and the countdown each reach the handler once and close.
TEST(BreakScreenControllerTest, EveryWayOfAnsweringReachesTheHandlerOnceAndCloses)
{
    {
        // Each way of answering gets its own Rig, so answers starts empty and an extra call would
        // show up in the comparison.
        Rig rig;
        rig.showWater();
        rig.panels->tap(B::done);
        EXPECT_EQ(rig.answers, std::vector<B> { B::done });
    }
    {
        Rig rig;
        rig.showWater();
        rig.panels->press(ScreenKey::returnKey);
        rig.panels->press(ScreenKey::escape); // already closed: nothing more
        EXPECT_EQ(rig.answers, std::vector<B> { B::done });
        EXPECT_FALSE(rig.screen->visible());
        EXPECT_FALSE(rig.panels->readingKeys);
    }
    {
        Rig rig;
        rig.showWater();
        rig.panels->press(ScreenKey::escape);
        EXPECT_EQ(rig.answers, std::vector<B> { B::later });
        EXPECT_TRUE(rig.screen->reminderButtons().empty());
    }
    {
        Rig rig;
        rig.showEyes();
        rig.panels->press(ScreenKey::returnKey);
        EXPECT_TRUE(rig.answers.empty()) << "Return does nothing on the eye screen";
        rig.panels->press(ScreenKey::escape);
        EXPECT_EQ(rig.answers, std::vector<B> { B::skip });
        EXPECT_EQ(rig.scheduler->pendingCount(), 0u) << "the countdown stops with the screen";
    }
}

TEST(BreakScreenControllerTest, EyeCountdownRunsFromTwentyToZeroAndReportsSkip)
{
    Rig rig;
    rig.showEyes(20);
    EXPECT_EQ(rig.screen->countdown().remaining.get(), 20);
    std::vector<std::optional<int>> seen;
    // Connected after the countdown has started, so the initial 20 is not recorded. The changes
    // are 19 down to 0, which is 20 values, and then none at the close: 21 in all.
    auto s = rig.screen->countdown().remaining.changed.connect([&](const std::optional<int>& v) { seen.push_back(v); });
    rig.scheduler->advance(19);
    EXPECT_EQ(rig.screen->countdown().remaining.get(), 1);
    EXPECT_TRUE(rig.answers.empty());
    EXPECT_TRUE(rig.screen->visible());
    // The twentieth second brings the count to 0, and the answer and the close happen in that same
    // step.
    rig.scheduler->advance(1);
    EXPECT_EQ(rig.answers, std::vector<B> { B::skip });
    EXPECT_FALSE(rig.screen->visible());
    EXPECT_EQ(rig.screen->countdown().remaining.get(), std::nullopt);
    ASSERT_EQ(seen.size(), 21u); // 19 … 0, then none
    EXPECT_EQ(seen[0], 19);
    EXPECT_EQ(seen[19], 0);
    // More time must not bring a second answer from a countdown that has already ended.
    rig.scheduler->advance(5);
    EXPECT_EQ(rig.answers.size(), 1u);
}

TEST(BreakScreenControllerTest, CountdownStillAnswersWithoutAnyScreen)
{
    Rig rig(0);
    rig.showEyes(3);
    EXPECT_FALSE(rig.screen->visible());
    // Keys are read and the countdown runs even with no panel to show, so the handler is still
    // answered.
    EXPECT_TRUE(rig.panels->readingKeys);
    rig.scheduler->advance(3);
    EXPECT_EQ(rig.answers, std::vector<B> { B::skip });
}

TEST(BreakScreenControllerTest, ReplacedReminderNeverCallsItsFirstHandler)
{
    Rig rig;
    int first = 0;
    ReminderScreenContent content;
    content.buttons = { B::done, B::later };
    rig.screen->showReminder(content, std::nullopt, [&](B) { ++first; });
    // The second reminder is shown without hiding the first, so the replacement itself has to drop
    // the old handler without calling it.
    rig.showEyes();
    rig.panels->press(ScreenKey::escape);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(rig.answers, std::vector<B> { B::skip });

    rig.showWater();
    rig.screen->hide();
    EXPECT_EQ(rig.answers.size(), 1u) << "hide() answers nothing";
}

TEST(BreakScreenControllerTest, BreakScreenContinuesOnEscapeFromAnywhereAndIgnoresReturn)
{
    Rig rig;
    const Uuid id = Uuid::random();
    std::vector<Uuid> continued;
    // The handler gets the timer's id, which lets the caller continue the right timer.
    rig.screen->onContinue = [&](const Uuid& t) { continued.push_back(t); };
    rig.screen->show(id, PomodoroPhase::shortBreak, BreakScreenContent {});
    EXPECT_EQ(rig.panels->count(), 2u);
    EXPECT_TRUE(rig.panels->escapeHeld);
    rig.panels->press(ScreenKey::returnKey);
    EXPECT_TRUE(continued.empty());
    rig.panels->pressGlobalEscape();
    EXPECT_EQ(continued, std::vector<Uuid> { id });
    EXPECT_FALSE(rig.screen->visible());
    // Left in place, the grab would go on taking Escape system-wide with no screen to close.
    EXPECT_FALSE(rig.panels->escapeHeld) << "the grab goes with the screen";
    EXPECT_EQ(rig.screen->timerID(), std::nullopt);

    // A refused grab leaves the panels' own Escape.
    rig.panels->grantsEscape = false;
    rig.screen->show(id, PomodoroPhase::work, BreakScreenContent {});
    rig.panels->pressGlobalEscape();
    // Still one: without the grab, an Escape pressed elsewhere does not reach the controller.
    EXPECT_EQ(continued.size(), 1u);
    rig.panels->press(ScreenKey::escape);
    EXPECT_EQ(continued.size(), 2u);

    // A reminder screen takes no system-wide Escape.
    rig.panels->grantsEscape = true;
    rig.showWater();
    EXPECT_FALSE(rig.panels->escapeHeld);
}

// The screen is always opened for a short break, and each row then describes the timer as it is
// later. A running timer keeps the screen only while its phase is still shortBreak; with work it
// has moved on, so the screen goes. A finished timer keeps it even though its phase is work.
TEST(BreakScreenControllerTest, ShouldDismissTable)
{
    enum Phase { idle, running, finished };
    const struct {
        // With no screen up there is nothing to dismiss, so the first row expects false.
        bool hasScreen;
        bool hasTimer;
        bool pomodoro;
        Phase phase;
        PomodoroPhase pomodoroPhase;
        bool expected;
    } cases[] = {
        { false, true, true, running, PomodoroPhase::shortBreak, false },
        { true, false, true, running, PomodoroPhase::shortBreak, true },
        { true, true, false, running, PomodoroPhase::shortBreak, true },
        { true, true, true, idle, PomodoroPhase::shortBreak, true },
        { true, true, true, running, PomodoroPhase::shortBreak, false }, // still the announced phase
        { true, true, true, running, PomodoroPhase::work, true }, // skipped on from the popover
        { true, true, true, finished, PomodoroPhase::work, false }, // ringing keeps it
    };
    for (const auto& c : cases) {
        Rig rig;
        if (c.hasScreen) rig.screen->show(Uuid::random(), PomodoroPhase::shortBreak, BreakScreenContent {});
        Timer timer(Uuid::random(), 60);
        timer.pomodoroActive.set(c.pomodoro);
        timer.pomodoroPhase.set(c.pomodoroPhase);
        // For idle neither line applies, and the timer keeps the phase it was built with.
        if (c.phase == running) timer.phase.set(TimerPhase::running);
        if (c.phase == finished) timer.phase.set(TimerPhase::finished);
        EXPECT_EQ(rig.screen->shouldDismiss(c.hasTimer ? &timer : nullptr), c.expected)
            << c.hasScreen << c.hasTimer << c.pomodoro << c.phase << int(c.pomodoroPhase);
    }
}

TEST(BreakScreenControllerTest, ShowingReplacesTheOtherKindAndHideClosesAllScreensAtOnce)
{
    Rig rig(2);
    rig.showWater();
    rig.screen->show(Uuid::random(), PomodoroPhase::longBreak, BreakScreenContent {});
    // Two panels, one for each display: the water screen's panels are gone and not left
    // underneath.
    EXPECT_EQ(rig.panels->count(), 2u);
    // Return would have answered done on the water screen, so the empty list shows that its
    // buttons and handler went with it.
    rig.panels->press(ScreenKey::returnKey);
    EXPECT_TRUE(rig.answers.empty());
    rig.screen->hide();
    EXPECT_EQ(rig.panels->count(), 0u);
    // Hiding also forgets the phase the screen was opened for.
    EXPECT_EQ(rig.screen->handoffPhase(), std::nullopt);
}
