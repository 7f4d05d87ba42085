/*
 * Checks keep awake through a whole timer model built on a test rig, with a manual clock and
 * scheduler and recorded toasts and announcements. A test picks a mode through choose or the hot
 * key, moves time or changes timers, then compares the mode, the hold on the desktop and what the
 * user was told. Moving the scheduler runs what falls due, while moving only the clock imitates a
 * computer asleep. Time and messages come from the rig, so a test must call build before it uses
 * the model or the toasts.
 */
#include <gtest/gtest.h>

#include "ModelActionRig.h"
#include "app/services/HotkeyGlyphs.h"
#include "core/text/TextLookup.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

using Toasts = std::vector<std::pair<std::string, std::string>>;

// The expected texts are in English, so the language is switched for each test and the former one
// is put back in the destructor, even when a test changes it again.
struct KeepAwakeTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    MemoryToastController* toast = nullptr;
    TextLanguage language = TextTables::currentLanguage();

    KeepAwakeTest() { TextTables::setCurrentLanguage(TextLanguage::english); }
    ~KeepAwakeTest() override { TextTables::setCurrentLanguage(language); }

    // The toast pointer comes from the rig and is fetched again after each build, so that it
    // belongs to the current model.
    void build(bool autoTick)
    {
        model = rig.build(autoTick);
        toast = rig.toast;
    }
    // The default of 3000 seconds is the armed length of the timer.
    TimerModel::Slot running(double armed = 3000) { return addSlot(*model, *rig.clock, TimerPhase::running, armed); }
    std::vector<std::string> spoken() const
    {
        std::vector<std::string> texts;
        for (const auto& [text, priority] : rig.announcer->said) texts.push_back(text);
        return texts;
    }
    // Both sides must agree: the desktop is really held, and the model says so to the views.
    bool held() const { return rig.sleepless->isHeld() && model->keepAwake().held.get(); }
};

} // namespace

TEST_F(KeepAwakeTest, ATimedChoiceHoldsSaysSoAndCountsDownByTheMinute)
{
    build(true);
    model->settings().keepAwakeOption1Minutes = 45;
    // choose takes the hold and sets the deadline but says nothing when it succeeds. noteChoice is
    // the step that shows and speaks the line, so tests that skip it see no opening toast.
    model->keepAwake().choose(KeepAwakeMode::timedOption1);
    model->keepAwake().noteChoice(KeepAwakeMode::timedOption1);
    EXPECT_TRUE(held());
    EXPECT_EQ(toast->shown, (Toasts { { "Keeping your computer awake for 45 minutes", "" } }));
    EXPECT_EQ(spoken(), std::vector<std::string> { "Keeping your computer awake for 45 minutes" });
    EXPECT_EQ(model->keepAwake().tileValue(), "45m left");
    EXPECT_EQ(model->keepAwake().accessibilityLabel(), "Keep Awake, For 45 min, 45 minutes left");

    // 45 whole minutes: the first refresh comes a full minute later, then
    // one every minute.
    const Instant start = rig.clock->now();
    // The refresh is due at 60 seconds, so at 59.9 the tick still has its starting value.
    rig.scheduler->advance(59.9);
    EXPECT_EQ(model->keepAwake().tick.get(), ModelTestRig::kStart);
    rig.scheduler->advance(0.1);
    EXPECT_EQ(model->keepAwake().tick.get(), start + 60);
    rig.scheduler->advance(60);
    EXPECT_EQ(model->keepAwake().tick.get(), start + 120);

    // This brings the total to 901 seconds, leaving 1799 of the 2700. That is 29 minutes and 59
    // seconds, shown as 30m, so the minutes left are rounded up.
    rig.scheduler->advance(15 * 60 + 1 - 120);
    EXPECT_EQ(model->keepAwake().tileValue(), "30m left");

    // At the deadline: off, released, one toast.
    rig.scheduler->advance(45 * 60);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(rig.sleepless->isHeld());
    EXPECT_FALSE(model->keepAwake().held.get());
    EXPECT_EQ(toast->shown.back(), (std::pair<std::string, std::string> { "Keep awake ended", "" }));
    // One toast for the choice and one for the end; the time that ran on past the deadline added
    // no other.
    EXPECT_EQ(toast->shown.size(), 2u);
    EXPECT_EQ(spoken().back(), "Keep awake ended");
}

TEST_F(KeepAwakeTest, ADeadlinePassedInSleepEndsAtWakeWithOneToast)
{
    build(true);
    model->keepAwake().choose(KeepAwakeMode::timedOption1); // 60 minutes
    // Only the clock moves, so the scheduled expiry has not run and the wake event has to notice
    // the passed deadline.
    rig.clock->advance(2 * 3600); // asleep: nothing ran
    rig.events->wake();
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(rig.sleepless->isHeld());
    // Running the scheduler afterwards must not let the old expiry show a second toast.
    rig.scheduler->advance(3600);
    EXPECT_EQ(toast->shown, (Toasts { { "Keep awake ended", "" } }));
}

TEST_F(KeepAwakeTest, AnotherTimedChoiceLeavesOnlyItsOwnExpiry)
{
    build(false);
    model->settings().keepAwakeOption1Minutes = 45;
    model->keepAwake().choose(KeepAwakeMode::timedOption1);
    rig.scheduler->advance(10 * 60);
    model->keepAwake().choose(KeepAwakeMode::timedOption2); // 120 minutes
    // 50 minutes have passed in total. The first choice would have ended at 45, so its expiry must
    // have been dropped, while the second lasts until 10 + 120 = 130.
    rig.scheduler->advance(40 * 60); // past the first choice's end
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::timedOption2);
    EXPECT_TRUE(held());
    EXPECT_TRUE(toast->shown.empty());
    // This reaches minute 130 exactly, and the deadline itself already counts as passed.
    rig.scheduler->advance(80 * 60);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_EQ(toast->shown, (Toasts { { "Keep awake ended", "" } }));
    // The toast comes once per choice.
    model->keepAwake().mode = KeepAwakeMode::timedOption2;
    // The mode and a deadline of now are set directly, without choose, so apply finds a deadline
    // already over but no new choice to announce.
    model->keepAwake().setDeadline(rig.clock->now());
    model->keepAwake().apply();
    EXPECT_EQ(toast->shown.size(), 1u);
}

TEST_F(KeepAwakeTest, WhileThisTimerRunsFollowsOneTimer)
{
    build(false);
    // Nothing runs: the choice changes nothing and says nothing.
    model->keepAwake().choose(KeepAwakeMode::whileTimer);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    // A choice that could not be made is not remembered either, so the hot key would not bring it
    // back.
    EXPECT_EQ(model->keepAwake().remembered(), KeepAwakeMode::untilOff);

    const auto tea = running();
    model->keepAwake().choose(KeepAwakeMode::whileTimer);
    EXPECT_EQ(model->keepAwake().followed(), tea->id);
    EXPECT_TRUE(held());
    // A paused timer still counts as under way and keeps the hold; stopping it ends both the hold
    // and the mode.
    model->pause(tea->id);
    EXPECT_TRUE(held());
    model->stop(tea->id);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(held());

    model->start(tea->id);
    model->keepAwake().choose(KeepAwakeMode::whileTimer);
    const auto other = addSlot(*model, *rig.clock, TimerPhase::idle);
    // Starting another timer ends the mode even though the followed one is still running. The mode
    // does not move over to the new timer.
    model->start(other->id);
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(held());
    // Endings that come from timers are silent, unlike the end of a timed choice.
    EXPECT_TRUE(toast->shown.empty());
}

TEST_F(KeepAwakeTest, DuringAPomodoroHoldsOnlyWhileOneRuns)
{
    build(false);
    model->keepAwake().choose(KeepAwakeMode::duringPomodoro);
    // Unlike whileTimer, this mode can be chosen with nothing running. It stays chosen and takes
    // the hold once a Pomodoro starts.
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::duringPomodoro);
    EXPECT_FALSE(held());
    model->startPomodoro();
    EXPECT_TRUE(held());

    // A Pomodoro that finished its long break holds no longer; one between
    // phases still does.
    for (const auto& [ended, holds] : { std::pair { PomodoroPhase::longBreak, false },
             std::pair { PomodoroPhase::work, true } }) {
        // The old model is let go before the rig it was built on is replaced.
        model.reset();
        rig = ModelTestRig {}; // no stored Pomodoro from above
        build(false);
        model->keepAwake().choose(KeepAwakeMode::duringPomodoro);
        Timer::Restored r;
        r.id = Uuid::random();
        r.armed = 900;
        // Both cases restore a finished, alarming phase of 900 seconds and differ only in which
        // phase ended. After work the Pomodoro still has a break to come, while the long break was
        // its last phase.
        r.phase = TimerPhase::finished;
        r.runLength = 900;
        r.pomodoroActive = true;
        r.pomodoroPhase = ended;
        r.alarming = true;
        addRestored(*model, r);
        // The restored timer was added from outside, so apply is called to work out the hold
        // again. The mode stays chosen in both cases; only the hold differs.
        model->keepAwake().apply();
        EXPECT_EQ(held(), holds) << toText(ended);
        EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::duringPomodoro);
    }
}

TEST_F(KeepAwakeTest, TheHotkeyTurnsOffOrBackToTheLastChoice)
{
    build(false);
    // The remembered mode needs a running timer and there is none, so the hot key falls back to
    // holding until turned off.
    model->keepAwake().remember(KeepAwakeMode::whileTimer);
    model->keepAwake().toggleFromHotkey(); // nothing runs: until turned off
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::untilOff);
    EXPECT_TRUE(held());
    model->keepAwake().toggleFromHotkey();
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(held());
    EXPECT_EQ(toast->shown,
        (Toasts { { "Keeping your computer awake", "" }, { "Keep awake is off.", "Your computer can sleep again." } }));
    // The toast keeps title and detail apart, while the announcement joins them with a space.
    EXPECT_EQ(spoken().back(), "Keep awake is off. Your computer can sleep again.");

    // With a timer running the remembered mode comes back, with its line.
    running();
    // The mode is remembered again here, now with a timer for it to follow, so the hot key can
    // restore it instead of falling back.
    model->keepAwake().remember(KeepAwakeMode::whileTimer);
    model->keepAwake().toggleFromHotkey();
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::whileTimer);
    EXPECT_EQ(toast->shown.back(),
        (std::pair<std::string, std::string> { "Keeping your computer awake.", "Press the shortcut again to turn it off." }));

    // With a combination set, the line names it.
    struct Glyphs final : HotkeyGlyphs {
        std::string symbols(HotkeyAction action) const override
        {
            return action == HotkeyAction::keepAwake ? "Ctrl+Alt+K" : "";
        }
    };
    auto glyphs = std::make_shared<Glyphs>();
    HotkeyGlyphs::installed() = glyphs;
    // The first press turns the mode off and the second turns it on again, so the last toast is
    // the one naming the shortcut.
    model->keepAwake().toggleFromHotkey();
    model->keepAwake().toggleFromHotkey();
    EXPECT_EQ(toast->shown.back().second, "Press Ctrl+Alt+K again to turn it off.");
    // The installed glyphs are shared by the process, so they are removed before other tests look
    // at the line.
    HotkeyGlyphs::installed().reset();
}

TEST_F(KeepAwakeTest, QuitReleasesWithoutAToast)
{
    build(false);
    model->keepAwake().choose(KeepAwakeMode::timedOption1);
    model->keepAwake().release(); // as the application delegate does at termination
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_FALSE(held());
    // Two hours go well past the 60 minutes chosen, so an expiry left behind by release would have
    // shown its toast by now.
    rig.scheduler->advance(2 * 3600);
    EXPECT_TRUE(toast->shown.empty());
}

TEST_F(KeepAwakeTest, ADesktopThatCannotHoldMakesNoChoiceAndSaysSo)
{
    build(true);
    // From here on the desktop turns down each request for a hold.
    rig.sleepless->refuses = true;
    const std::string none = "This desktop offers no way to keep the screen awake.";
    for (KeepAwakeMode mode : { KeepAwakeMode::untilOff, KeepAwakeMode::timedOption1 }) {
        toast->shown.clear();
        model->keepAwake().choose(mode);
        model->keepAwake().noteChoice(mode);
        EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
        EXPECT_FALSE(model->keepAwake().held.get());
        EXPECT_EQ(model->keepAwake().tileValue(), "Off");
        // choose and noteChoice together give exactly one toast, the refusal; the usual opening
        // line must not follow it.
        EXPECT_EQ(toast->shown, (Toasts { { none, "" } }));
    }
    // No expiry is left behind to end a choice that was never made.
    toast->shown.clear();
    rig.scheduler->advance(3 * 3600);
    EXPECT_TRUE(toast->shown.empty());

    // The hot key tries again, and says the same.
    model->keepAwake().toggleFromHotkey();
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_EQ(toast->shown, (Toasts { { none, "" } }));
    EXPECT_EQ(spoken().back(), none);

    // A Pomodoro that asks for a hold it cannot get turns the mode off too.
    model->keepAwake().choose(KeepAwakeMode::duringPomodoro);
    // The choice is accepted because no hold is needed yet. The refusal comes when the Pomodoro
    // starts and asks for one, and that turns the mode off.
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::duringPomodoro);
    model->startPomodoro();
    EXPECT_EQ(model->keepAwake().mode.get(), KeepAwakeMode::off);
    EXPECT_EQ(rig.sleepless->holds, 0);

    TextTables::setCurrentLanguage(TextLanguage::spanish);
    model->keepAwake().choose(KeepAwakeMode::untilOff);
    // The line is looked up when it is shown, so the change of language takes effect without a new
    // model. The fixture's destructor restores the language.
    EXPECT_EQ(toast->shown.back().first, "Este escritorio no ofrece ninguna forma de mantener la pantalla encendida.");
}
