// What the status item hands the model and the other panels: the break
// screen at the end of a Pomodoro phase, time's up in the notch, the hot
// keys, dictation's way back and the journal's in-app notices.

#include <gtest/gtest.h>

#include "app/dictation/FieldDictationSession.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/reminders/BreakScreenController.h"
#include "app/reminders/BreakScreenCopy.h"
#include "app/rope/RopeOverlayController.h"
#include "app/services/AppNotificationCenter.h"
#include "app/shell/ShellFinishSurfaces.h"
#include "app/tray/StatusItemController.h"
#include "core/design/Accent.h"
#include "core/text/TextLookup.h"
#include "dictation/DictationFakes.h"
#include "model/ModelActionRig.h"
#include "reminders/RecordingBreakScreenPanels.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Joins a real model, hot key controller and status item, with recording panels in place of the
// break screens. A phase's end travels from the model through the surfaces object to the item,
// which offers it to the notch and otherwise shows a break screen; the tests answer through the
// panels' events.
struct StatusItemHandOffsTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<RopeOverlayController> overlay;
    // Two screens, so one announcement is recorded once in breaks but counts two panels shown.
    std::shared_ptr<RecordingBreakScreenPanels> panels = std::make_shared<RecordingBreakScreenPanels>(2);
    std::shared_ptr<AppNotificationCenter> notices = std::make_shared<AppNotificationCenter>();
    // Records which keys are registered. It is declared before the hot key controller that refers
    // to it, and so outlives it.
    MemoryHotkeys keys;
    std::shared_ptr<HotkeyController> hotkeys;
    std::shared_ptr<FieldDictationSession> dictation;
    std::unique_ptr<StatusItemController> item;
    // As the shell installs them: the item's screens while it lives.
    std::shared_ptr<ShellFinishSurfaces> surfaces = std::make_shared<ShellFinishSurfaces>();

    enum class Popover { closed, menu, confirm } popover = Popover::closed;
    int menusShown = 0;
    int reveals = 0;
    int activations = 0;
    int journalRefreshes = 0;
    // The answer the fake notch gives when it is offered a finished timer: true means it takes it,
    // and no break screen is shown.
    bool notchTakes = false;
    std::vector<Uuid> offeredToNotch;

    void SetUp() override
    {
        // The tests compare the screens' wording with English text, so the language is fixed
        // before anything is built.
        TextTables::setCurrentLanguage(TextLanguage::english);
        model = rig.build(false);
        // The model gets this object once and keeps it. build() only changes which item is
        // attached behind it, so the item can be replaced or removed while the model goes on
        // calling the same surfaces.
        model->useFinishSurfaces(surfaces);
        model->onboarding().welcomeSeen = true;
        model->settings().breakScreen = true;
        model->settings().showBexo = true;
        model->settings().bexoTalks = false;
        RopeOverlayController::Surface rope;
        rope.visibleFrame = [](const std::optional<ScreenRect>&) { return ScreenRect { 0, 0, 1440, 876 }; };
        rope.pointer = [] { return ScreenPoint {}; };
        rope.orderFront = [](const ScreenRect&) {};
        rope.orderOut = [] {};
        overlay = std::make_unique<RopeOverlayController>(std::make_shared<OverlaySession>(), *model, rope);
        hotkeys = std::make_shared<HotkeyController>(*rig.prefs, keys, *notices);
        build();
    }
    // Rebuilds the item with a dictation session over fakes that grant access.
    void buildWithDictation(std::shared_ptr<FakeAudioInput> audio = std::make_shared<FakeAudioInput>())
    {
        FieldDictationSession::Dependencies deps;
        // The session shares the rig's scheduler and clock, so its delayed work runs only when a
        // test lets it.
        deps.scheduler = rig.scheduler;
        deps.clock = rig.clock;
        deps.access = std::make_shared<FakeSpeechAccess>();
        deps.recognizers = std::make_shared<FakeRecognizerFactory>();
        deps.assets = std::make_shared<FakeSpeechAssets>();
        deps.audio = std::move(audio);
        // Assigned before build(), so that the new item's dictation port already has a session to
        // return.
        dictation = FieldDictationSession::make(deps);
        build();
    }
    void TearDown() override
    {
        // The surfaces hold a plain pointer to the item, so it is detached before the item is
        // destroyed; the other way round would leave the pointer dangling.
        surfaces->attach(nullptr);
        item.reset();
        // This registration is shared by the whole process, so it is cleared to keep one test's
        // hot key controller out of the next.
        HotkeyGlyphs::installed().reset();
    }

    // Builds the item, or replaces it, and attaches it to the surfaces. It reads panels, hotkeys,
    // notices and overlay, so those must exist by then.
    void build()
    {
        surfaces->attach(nullptr);
        // The old item has to be gone before the new one is made. A plain assignment would build
        // the new one first and then run the old one's destructor, which lets go of the hot keys
        // and clears dictation's hook after the new item had set them up.
        item.reset();
        StatusItemController::Ports ports;
        ports.hasButton = [] { return true; };
        ports.buttonFrame = [] { return std::optional<ScreenRect>(ScreenRect { 700, 876, 22, 24 }); };
        // Outside the item's frame, since nothing in these tests presses the item.
        ports.pointer = [] { return ScreenPoint { -10, -10 }; };
        ports.leftButtonHeld = [] { return false; };
        ports.showMenu = [this] {
            ++menusShown;
            popover = Popover::menu;
        };
        ports.showConfirm = [this](double) { popover = Popover::confirm; };
        ports.hidePopover = [this] { popover = Popover::closed; };
        ports.popoverVisible = [this] { return popover != Popover::closed; };
        ports.popoverInMenu = [this] { return popover == Popover::menu; };
        ports.breakScreenPanels = panels;
        ports.hotkeys = hotkeys;
        // Counted apart from showMenu, so a test can tell the popover being brought back for
        // dictation from an ordinary opening.
        ports.revealMenu = [this] {
            ++reveals;
            popover = Popover::menu;
        };
        ports.activate = [this] { ++activations; };
        ports.refreshJournalNotch = [this] { ++journalRefreshes; };
        // Notes the timer before answering, so a refused offer is recorded as well.
        ports.presentTimesUp = [this](const Uuid& id) {
            offeredToNotch.push_back(id);
            return notchTakes;
        };
        ports.notices = notices;
        ports.dictation = [this] { return dictation; };
        TrayIcon::Surface drawing;
        drawing.draw = [](const TrayIconDrawing&) {};
        item = std::make_unique<StatusItemController>(*model, *overlay, ports, drawing);
        surfaces->attach(item.get());
    }

    void settle() { rig.scheduler->advance(0); }
    // A Pomodoro of `rounds` rounds with one-minute phases, started now.
    TimerModel::Slot pomodoro(int rounds)
    {
        // The settings are written before the start because a run keeps the number of rounds it
        // began with. The long break gets two minutes so that it differs from the short one.
        model->settings().pomodoroRounds = rounds;
        model->settings().workMinutes = 1;
        model->settings().breakMinutes = 1;
        model->settings().longBreakMinutes = 2;
        model->startPomodoro();
        return model->focused();
    }
    // Runs the current phase out and ticks once.
    void endPhase(const TimerModel::Slot& s)
    {
        // Goes 0.1 s beyond the end, so the tick that follows finds the phase over and not exactly
        // at its limit. With 60 s left the clock moves 60.1 s.
        rig.clock->advance(s->remainingAt(rig.clock->now()) + 0.1);
        model->tick();
    }
    // Needs at least one recorded screen, as back() on an empty vector is undefined; the tests
    // check the count first.
    const BreakScreenContent& lastScreen() const { return panels->breaks.back(); }
};

} // namespace

TEST_F(StatusItemHandOffsTest, AWorkPhaseEndAnnouncesTheShortBreakAndTheLastRoundTheLongOne)
{
    // With four rounds the first work phase leads to a short break, and only the fourth to the
    // long one.
    const auto s = pomodoro(4);
    endPhase(s); // round 1 work
    ASSERT_EQ(panels->breaks.size(), 1u);
    EXPECT_EQ(panels->shownCount, 2u) << "every screen";
    EXPECT_EQ(item->breakScreen()->handoffPhase(), PomodoroPhase::shortBreak);
    EXPECT_EQ(item->breakScreen()->timerID(), s->id);
    EXPECT_EQ(lastScreen().line, "Take a break.");
    EXPECT_EQ(lastScreen().still, "bexo-break");
    EXPECT_EQ(lastScreen().nextLabel, BreakScreenCopy::nextLabel(PomodoroPhase::shortBreak, 1, 1, 2));
    EXPECT_EQ(lastScreen().accent, accentColor(Accent::coral));
    EXPECT_EQ(lastScreen().ink, accentCardInk(Accent::coral));
    EXPECT_TRUE(lastScreen().showsBexo);

    // Skip on to the last round's work and let it end.
    panels->events.continueTapped();
    while (s->pomodoroRound.get() < 4 || s->pomodoroPhase.get() != PomodoroPhase::work) model->skipPhase(s->id);
    // Skipping may leave the work phase waiting, and it has to run before its end can be played
    // out.
    if (s->phase.get() != TimerPhase::running) model->start(s->id);
    endPhase(s);
    // At least two and not exactly two, because the skips on the way may have shown screens of
    // their own; only the last one is examined.
    ASSERT_GE(panels->breaks.size(), 2u);
    EXPECT_EQ(item->breakScreen()->handoffPhase(), PomodoroPhase::longBreak);
    EXPECT_EQ(lastScreen().line, "Long break. Unclench.");
    EXPECT_EQ(lastScreen().still, "bexo-long-break");
}

TEST_F(StatusItemHandOffsTest, ABreaksScreenShowsTheTimeLeftAndItsPlusFiveMinutesExtendsTheBreak)
{
    model->settings().pomodoroAutoStart = true; // the break runs, so its time left moves
    const auto s = pomodoro(4);
    endPhase(s);
    ASSERT_EQ(panels->breaks.size(), 1u);
    EXPECT_EQ(lastScreen().moreTime, std::optional<std::string>("+5 min"));
    EXPECT_EQ(lastScreen().timeLeft, BreakScreenCopy::timeLeft(s->displayedSeconds()));
    EXPECT_EQ(lastScreen().timeLeft, "1:00 left");

    // "+5 min" adds five minutes to the break and the screen stays.
    panels->events.moreTimeTapped();
    EXPECT_EQ(s->pomodoroPhase.get(), PomodoroPhase::shortBreak);
    // The one-minute break had 60 s left, and 60 + 300 = 360 s, which the next redraw shows as
    // 6:00.
    EXPECT_GT(s->remainingAt(rig.clock->now()), 300);
    EXPECT_TRUE(item->breakScreen()->visible());
    // The time on an open screen is sent along with the button's redraw, so the test redraws by
    // hand before it looks.
    item->button().refreshButton();
    ASSERT_FALSE(panels->timesLeft.empty());
    EXPECT_EQ(panels->timesLeft.back(), "6:00 left");
    // A redraw on the same second sends nothing new.
    const std::size_t sent = panels->timesLeft.size();
    item->button().refreshButton();
    EXPECT_EQ(panels->timesLeft.size(), sent);
    // 360 - 30 = 330 s, so the next redraw has a new text to send: 5:30.
    rig.clock->advance(30);
    model->tick();
    item->button().refreshButton();
    EXPECT_EQ(panels->timesLeft.back(), "5:30 left");

    // The screen of a focus round starting offers no more time.
    panels->events.continueTapped();
    // Leaves the break for the next work phase, whose content must carry no time left.
    model->skipPhase(s->id);
    if (s->phase.get() != TimerPhase::running) model->start(s->id);
    EXPECT_FALSE(BreakScreenCopy::moreTime(PomodoroPhase::work));
    EXPECT_EQ(StatusItemController::breakContent(*model, PomodoroPhase::work, s.get()).timeLeft, "");
}

TEST_F(StatusItemHandOffsTest, TheAnnouncedBreakFollowsTheRunsOwnRoundsNotTheChangedSetting)
{
    // In the first case the run has four rounds, so after round 1 a short break follows although
    // the setting now says one. In the second the run's only round is over, so the long break
    // follows although the setting says four.
    struct Case {
        const char* what;
        int runRounds;
        int settingAfterStart;
        PomodoroPhase announced;
    } cases[] = {
        { "fewer rounds set mid-run", 4, 1, PomodoroPhase::shortBreak },
        { "more rounds set mid-run", 1, 4, PomodoroPhase::longBreak },
        { "unchanged", 1, 1, PomodoroPhase::longBreak },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so the recorded screens, the open screen and the timers of
        // the case before are cleared; otherwise the count of one below would not hold.
        panels->breaks.clear();
        item->breakScreen()->hide();
        for (const auto& slot : model->slots.get()) model->stop(slot->id);
        const auto s = pomodoro(c.runRounds);
        // Changed only after the run has started, which is the point of the case.
        model->settings().pomodoroRounds = c.settingAfterStart;
        endPhase(s);
        ASSERT_EQ(panels->breaks.size(), 1u);
        EXPECT_EQ(item->breakScreen()->handoffPhase(), c.announced);
        // Takes the phase that has just ended and returns the one to announce: work in, a short or
        // long break out.
        EXPECT_EQ(StatusItemController::screenPhase(PomodoroPhase::work, *s), c.announced);
        // The next redraw keeps a screen that matches the phase the timer is in.
        item->button().refreshButton();
        // The redraw closes a screen that no longer fits its timer, so a wrongly announced phase
        // would vanish here.
        EXPECT_TRUE(item->breakScreen()->visible());
    }
}

TEST_F(StatusItemHandOffsTest, ABreakEndShowsBackToItOnlyOnceTheWorkPhaseRuns)
{
    model->settings().pomodoroAutoStart = true;
    const auto s = pomodoro(4);
    endPhase(s); // work → break, which auto-starts
    panels->events.continueTapped();
    // Forgets the break's own screen, so that the one counted next can only come from the break's
    // end.
    panels->breaks.clear();
    endPhase(s); // the break ends; work runs on by itself
    ASSERT_EQ(s->pomodoroPhase.get(), PomodoroPhase::work);
    ASSERT_EQ(panels->breaks.size(), 1u);
    EXPECT_EQ(lastScreen().line, "Back to it.");
    EXPECT_EQ(lastScreen().still, "bexo-work");
    EXPECT_EQ(item->breakScreen()->handoffPhase(), PomodoroPhase::work);

    // A hand-off after a break whose work phase did not start shows nothing.
    item->breakScreen()->hide();
    panels->breaks.clear();
    // Takes the timer out of its running state, so the call below finds no running work phase to
    // announce.
    model->pause(s->id);
    model->stop(s->id);
    // The phase passed here is the one that ended, the short break, and not the one a screen would
    // announce.
    model->finishSurfaces().showBreakScreen(s->id, PomodoroPhase::shortBreak);
    EXPECT_TRUE(panels->breaks.empty());
}

// With "Keep going on its own" off the phase the screen announces waits for
// the user: going on from the screen starts it.
TEST_F(StatusItemHandOffsTest, ContinueFromTheBreakScreenStartsThePhaseThatWaits)
{
    model->settings().pomodoroAutoStart = false;
    const auto s = pomodoro(4);
    // The screen is up but the break is paused with its full minute, so 60 s are left right after
    // going on.
    endPhase(s); // work → the break, which waits
    ASSERT_EQ(panels->breaks.size(), 1u);
    EXPECT_EQ(lastScreen().line, "Take a break.");
    EXPECT_EQ(s->phase.get(), TimerPhase::paused);
    panels->events.continueTapped();
    EXPECT_EQ(s->phase.get(), TimerPhase::running);
    EXPECT_EQ(s->remainingAt(rig.clock->now()), 60);

    panels->breaks.clear();
    // The same holds in the other direction: the second round's work phase waits until the user
    // goes on from its screen.
    endPhase(s); // the break ends; focus 2 waits
    ASSERT_EQ(panels->breaks.size(), 1u);
    EXPECT_EQ(lastScreen().line, "Back to it.");
    EXPECT_EQ(s->phase.get(), TimerPhase::paused);
    panels->events.continueTapped();
    EXPECT_EQ(s->phase.get(), TimerPhase::running);
    EXPECT_EQ(s->pomodoroRound.get(), 2);
}

TEST_F(StatusItemHandOffsTest, TimesUpInTheNotchHidesTheBreakScreenAndKeepsItAway)
{
    const auto s = pomodoro(4);
    // Put up by hand so that there is a screen for the notch to hide. It is recorded too, which is
    // why the count stays at one afterwards.
    item->breakScreen()->show(s->id, PomodoroPhase::shortBreak, {});
    notchTakes = true;
    endPhase(s);
    // Offered exactly once for one finished phase.
    EXPECT_EQ(offeredToNotch, (std::vector<Uuid> { s->id }));
    EXPECT_FALSE(item->breakScreen()->visible());
    EXPECT_EQ(panels->breaks.size(), 1u) << "only the one shown by hand";
    // The surfaces pass the port's answer back to the model, first true and then, with notchTakes
    // off, false.
    EXPECT_TRUE(model->finishSurfaces().showTimesUpInNotch(s->id));
    notchTakes = false;
    EXPECT_FALSE(model->finishSurfaces().showTimesUpInNotch(s->id));
}

TEST_F(StatusItemHandOffsTest, AnUnknownTimerFallsBackToTheFocusedOneAndContinueDismissesOnlyAFinishedTimer)
{
    const auto s = pomodoro(4);
    // No timer has this random id, so the screen can only come from falling back to the focused
    // Pomodoro.
    model->finishSurfaces().showBreakScreen(Uuid::random(), PomodoroPhase::work);
    ASSERT_EQ(panels->breaks.size(), 1u) << "the focused Pomodoro's screen";

    // Continue on a timer that is gone only closes the screen.
    item->breakScreen()->show(Uuid::random(), PomodoroPhase::shortBreak, {});
    panels->events.continueTapped();
    EXPECT_FALSE(item->breakScreen()->visible());
    // The focused Pomodoro must not be touched: the fallback applies to showing a screen, not to
    // going on from one.
    EXPECT_EQ(s->phase.get(), TimerPhase::running);

    // Continue on a finished timer dismisses it.
    const auto plain = addSlot(*model, *rig.clock, TimerPhase::finished);
    item->breakScreen()->show(plain->id, PomodoroPhase::shortBreak, {});
    // Escape on the screen has the same effect as continuing: the timer leaves its finished state
    // and the screen closes.
    panels->press(ScreenKey::escape);
    EXPECT_NE(plain->phase.get(), TimerPhase::finished);
    EXPECT_FALSE(item->breakScreen()->visible());
}

TEST_F(StatusItemHandOffsTest, TheRedrawClosesABreakScreenWhoseTimerMovedOn)
{
    const auto s = pomodoro(4);
    endPhase(s);
    ASSERT_TRUE(item->breakScreen()->visible());
    // The screen announced the short break and the timer is now in work, so the two no longer
    // match and the redraw takes the screen down.
    model->skipPhase(s->id); // out of the announced break
    item->button().refreshButton();
    EXPECT_FALSE(item->breakScreen()->visible());
    EXPECT_FALSE(model->finishSurfaces().breakScreenVisible());
}

TEST_F(StatusItemHandOffsTest, HotkeysOpenOrCloseThePopoverAndReachTheModel)
{
    // One key, three starting points: closed opens the menu, the menu closes, and the confirm step
    // changes to the menu.
    hotkeys->onOpen();
    EXPECT_EQ(popover, Popover::menu);
    hotkeys->onOpen();
    EXPECT_EQ(popover, Popover::closed) << "the menu closes";
    popover = Popover::confirm;
    hotkeys->onOpen();
    EXPECT_EQ(popover, Popover::menu) << "the confirm step gives way to the menu";

    hotkeys->onPomodoro();
    const auto s = model->focused();
    EXPECT_TRUE(s->pomodoroActive.get());
    // The Pomodoro just started is the focused timer and is running, so the toggle pauses it.
    hotkeys->onToggleTimer();
    EXPECT_EQ(s->phase.get(), TimerPhase::paused);
    // The registration does not own the controller, so it is locked first; it must lead to the
    // very controller the item was given.
    EXPECT_EQ(HotkeyGlyphs::installed().lock(), hotkeys);
}

TEST_F(StatusItemHandOffsTest, TheDictateKeyWithoutDictationOnlyActivates)
{
    // The fixture's first build has no session, so the dictation port returns null. The app still
    // comes to the front, but no popover opens.
    hotkeys->onDictate();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(popover, Popover::closed);
}

TEST_F(StatusItemHandOffsTest, TheDictateKeyWhileNotDictatingOpensThePopoverAndAsksForTimers)
{
    buildWithDictation();
    int asked = 0;
    auto watch = notices->observe(AppNotificationNames::dictateTimers, [&](const AppNotification&) { ++asked; });
    hotkeys->onDictate();
    EXPECT_EQ(popover, Popover::menu);
    EXPECT_EQ(asked, 1);
    EXPECT_GE(activations, 1);

    // Dictation brings the popover back in menu mode.
    popover = Popover::closed;
    ASSERT_TRUE(dictation->reopenIfHidden);
    // Called as the session would do it. It goes through revealMenu, so the counter for reveals
    // moves and the popover is in menu mode.
    dictation->reopenIfHidden();
    EXPECT_EQ(reveals, 1);
    // The session lives on in the fixture, so the item has to clear its hook as it goes, or a
    // later call would reach a destroyed object.
    item.reset();
    EXPECT_FALSE(dictation->reopenIfHidden) << "nothing reaches a controller that is gone";
}

TEST_F(StatusItemHandOffsTest, TheDictateKeyPressedAgainWhileListeningStopsAndKeepsThePopoverOpen)
{
    // Kept by the test as well as the session, because the token of the started run has to be read
    // from it.
    const auto audio = std::make_shared<FakeAudioInput>();
    buildWithDictation(audio);
    int asked = 0;
    auto watch = notices->observe(AppNotificationNames::dictateTimers, [&](const AppNotification&) { ++asked; });
    hotkeys->onDictate();
    ASSERT_EQ(popover, Popover::menu);
    // The composer comes up and the engine starts.
    dictation->noteFieldPresent();
    dictation->begin([] { return std::string(); }, [](std::string) {});
    rig.scheduler->runDue();
    // Dereferenced on the next line, so the test stops here if the engine was never asked to run.
    ASSERT_TRUE(audio->runToken);
    dictation->engineStarted(*audio->runToken);
    ASSERT_TRUE(dictation->listening());
    // The count before the second press; the popover is already open, so it must not rise.
    const int shown = menusShown;

    hotkeys->onDictate();
    EXPECT_FALSE(dictation->listening()) << "the second press stops listening";
    EXPECT_EQ(popover, Popover::menu) << "the popover stays open";
    EXPECT_EQ(menusShown, shown) << "an open popover is not shown again";
    EXPECT_EQ(asked, 1) << "timers are asked for only when dictation starts";
}

TEST_F(StatusItemHandOffsTest, JournalNoticesOpenAndCloseThePopoverAndRefreshTheNotchCard)
{
    notices->post(AppNotificationNames::showJournal);
    EXPECT_EQ(popover, Popover::menu);
    popover = Popover::confirm;
    notices->post(AppNotificationNames::closeJournal);
    EXPECT_EQ(popover, Popover::closed) << "also from the confirm step";
    notices->post(AppNotificationNames::showJournalNotch);
    notices->post(AppNotificationNames::hideJournalNotch);
    // Showing and hiding both lead to the same refresh, one for each notice.
    EXPECT_EQ(journalRefreshes, 2);
}

TEST_F(StatusItemHandOffsTest, AControllerThatIsGoneLeavesTheModelsSurfacesHarmless)
{
    // Makes sure there are keys to let go, as otherwise the empty list at the end would prove
    // nothing.
    EXPECT_FALSE(keys.registered.empty());
    const auto s = pomodoro(4);
    endPhase(s);
    ASSERT_TRUE(model->finishSurfaces().breakScreenVisible());
    // The notch would now accept a timer, so a call that still got through would return true and
    // leave an id in the list.
    notchTakes = true;
    // Ending the phase already offered the timer once; that entry is removed so that only later
    // offers can appear.
    offeredToNotch.clear();
    surfaces->attach(nullptr);
    item.reset();
    // The model still holds the same surfaces object, which with no item attached answers false
    // and ignores the show and pulse calls.
    EXPECT_FALSE(model->finishSurfaces().breakScreenVisible());
    EXPECT_FALSE(model->finishSurfaces().showTimesUpInNotch(s->id));
    model->finishSurfaces().showBreakScreen(s->id, PomodoroPhase::work);
    model->finishSurfaces().playPomodoroPulse(RingSound::pulseToBreak);
    EXPECT_TRUE(offeredToNotch.empty());
    EXPECT_TRUE(keys.registered.empty()) << "the hot keys are let go";
}
