/*
 * Drives a real StatusItemController, TimerModel and RopeOverlayController through presses, drags,
 * releases and Escape, with the desktop replaced by lambdas over the fixture's plain fields. A
 * test changes the pointer, the button or the popover, calls the item, then reads back those
 * fields, the model and the overlay session. Input reaches the item in two ways: through event
 * calls such as itemDragged(), or through the item's own sampler, which runs only when a test
 * advances the rig's scheduler. A tracked press needs the pointer inside the item's frame, so a
 * test that presses again after a drag first puts the pointer back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/rope/RopeOverlayController.h"
#include "app/tray/StatusItemController.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// A status item at the top of a 1440 × 900 desktop (y up), a fake pointer
// and button, and a popover that only records what it was asked.
struct StatusItemControllerTest : ::testing::Test {
    // The item refers to the overlay and the model, and the overlay to the model, so they are
    // declared in the order they are built. Members are destroyed in reverse, which takes the item
    // down first.
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<RopeOverlayController> overlay;
    std::unique_ptr<StatusItemController> item;

    ScreenRect itemFrame { 700, 876, 22, 24 };
    // The centre of itemFrame: 700 + 22 / 2 = 711 and 876 + 24 / 2 = 888. The rope overlay and the
    // item read this same field, so both see one pointer.
    ScreenPoint pointer { 711, 888 };
    bool held = false;
    bool reduceMotion = false;
    // Stands in for the real popover. The show and hide ports write it and the two query ports
    // read it, so the item sees the effect of its own calls; a test may also set it by hand to
    // start from a given state.
    enum class Popover { closed, menu, confirm } popover = Popover::closed;
    int menusShown = 0;
    int hides = 0;
    int activations = 0;
    std::vector<double> confirms;
    bool keyboardTaken = false;
    int overlayShows = 0;

    void SetUp() override
    {
        model = rig.build(false);
        // With the welcome or a note still unseen, the item answers a click differently, so all
        // three are marked seen here and single tests turn them back on.
        model->onboarding().welcomeSeen = true;
        model->onboarding().newLookNoteSeen = true;
        model->onboarding().featuresNoteSeen = true;
        model->settings().ropeEnabled = true;
        // A release then starts the timer directly; the tests of the confirm step switch this on
        // themselves.
        model->settings().confirmOnRelease = false;
        RopeOverlayController::Surface rope;
        // The usable area ends at y = 876, exactly where the item's frame begins, so the item sits
        // in a 24 point bar above it.
        rope.visibleFrame = [](const std::optional<ScreenRect>&) { return ScreenRect { 0, 0, 1440, 876 }; };
        rope.pointer = [this] { return pointer; };
        rope.reduceMotion = [this] { return reduceMotion; };
        rope.orderFront = [this](const ScreenRect&) { ++overlayShows; };
        rope.orderOut = [] {};
        overlay = std::make_unique<RopeOverlayController>(std::make_shared<OverlaySession>(), *model, rope);

        StatusItemController::Ports ports;
        ports.hasButton = [] { return true; };
        ports.buttonFrame = [this] { return std::optional<ScreenRect>(itemFrame); };
        ports.pointer = [this] { return pointer; };
        ports.leftButtonHeld = [this] { return held; };
        ports.reduceMotion = [this] { return reduceMotion; };
        ports.trackKeyboard = [this](bool on) { keyboardTaken = on; };
        ports.showMenu = [this] {
            ++menusShown;
            popover = Popover::menu;
        };
        ports.showConfirm = [this](double seconds) {
            confirms.push_back(seconds);
            popover = Popover::confirm;
        };
        ports.hidePopover = [this] {
            ++hides;
            popover = Popover::closed;
        };
        ports.popoverVisible = [this] { return popover != Popover::closed; };
        ports.popoverInMenu = [this] { return popover == Popover::menu; };
        ports.activate = [this] { ++activations; };
        TrayIcon::Surface drawing;
        drawing.draw = [](const TrayIconDrawing&) {};
        item = std::make_unique<StatusItemController>(*model, *overlay, ports, drawing);
    }

    double now() const { return rig.clock->now().secondsSinceReferenceDate(); }
    // Sets held before the call, because a left click that arrives with the button already up is
    // handled as a plain click. The time is the press's own stamp, which the item uses to tell a
    // repeat from a new press; it does not move the rig's clock.
    void press(double t)
    {
        held = true;
        item->pressOnItem(t);
    }
    // Moves relative to where the pointer is now, so two calls add up: -120 and then -400 leaves
    // it 520 points below the press.
    void moveBy(double dx, double dy)
    {
        pointer = { pointer.x + dx, pointer.y + dy };
        item->itemDragged();
    }
    // The button is up before the item hears of the release, the reverse of press().
    void release()
    {
        held = false;
        item->itemReleased();
    }
    void tick(double seconds) { rig.scheduler->advance(seconds); }
};

} // namespace

TEST_F(StatusItemControllerTest, AClickTogglesTheMenuAndOpensItOverTheConfirmStep)
{
    // The presses are stamped a whole second apart, since one that follows too closely while the
    // popover shows is ignored.
    press(1);
    EXPECT_TRUE(item->pullGestureOpen());
    EXPECT_TRUE(item->sampling());
    EXPECT_TRUE(keyboardTaken);
    release();
    EXPECT_FALSE(item->pullGestureOpen());
    EXPECT_FALSE(item->sampling());
    EXPECT_FALSE(keyboardTaken);
    EXPECT_EQ(popover, Popover::menu);

    press(2);
    release();
    EXPECT_EQ(popover, Popover::closed);

    // Set by hand, as no pull led here: a click on the confirm step switches to the menu where a
    // click on the menu would close it.
    popover = Popover::confirm;
    press(3);
    release();
    EXPECT_EQ(popover, Popover::menu);
    EXPECT_FALSE(model->pullSlot());
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u) << "nothing ticks once the press is over";
}

// A popover the what's-new note keeps up may have opened by itself while
// another app had the keyboard: the item's click, the tray's activation and
// the hot key hand it the keyboard instead of a close that would not come.
TEST_F(StatusItemControllerTest, TheItemGivesThePopoverTheKeyboardWhileTheNotesKeepItUp)
{
    struct Way {
        const char* name;
        std::function<void()> act;
    };
    // Grows by five for each click, giving 6, 11 and 16, so that none is taken for a repeat of the
    // one before.
    double t = 1;
    const Way ways[] = {
        { "click", [&] { press(t += 5); release(); } },
        { "tray activation", [&] { item->trayActivated(); } },
        { "hot key", [&] { item->toggleFromHotkey(); } },
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // The unseen note is what keeps the popover up, so each way of acting has to activate the
        // app and leave the menu open.
        model->onboarding().newLookNoteSeen = false;
        ASSERT_TRUE(model->onboarding().showsWhatsNew());
        popover = Popover::menu;
        hides = activations = 0;
        way.act();
        EXPECT_EQ(popover, Popover::menu);
        EXPECT_EQ(hides, 0);
        EXPECT_EQ(activations, 1);

        // A replayed intro closes as the menu does.
        model->onboarding().replayingIntro = true;
        way.act();
        EXPECT_EQ(popover, Popover::closed);
        model->onboarding().replayingIntro = false;

        // With the note seen the same act is an ordinary toggle again: it closes the menu and does
        // not activate.
        model->onboarding().newLookNoteSeen = true;
        popover = Popover::menu;
        activations = 0;
        way.act();
        EXPECT_EQ(popover, Popover::closed);
        EXPECT_EQ(activations, 0);
    }
}

TEST_F(StatusItemControllerTest, MoreThanEightPointsFromThePressIsAPull)
{
    // The straight-line distance counts, not each axis alone: (6, -5.4) is about 8.07 points and
    // pulls though both parts are under 8, while (4.8, 6.4) is exactly 8 and does not.
    struct Case {
        double dx, dy;
        bool pulls;
    } cases[] = { { 0, -8, false }, { 0, -8.01, true }, { 8, 0, false }, { 6, -5.4, true }, { 4.8, 6.4, false } };
    double t = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        pointer = { 711, 888 };
        popover = Popover::menu;
        // The counter runs on through all the cases, so each one compares against its own starting
        // value.
        const int shows = overlayShows;
        press(t += 1);
        moveBy(c.dx, c.dy);
        EXPECT_EQ(item->pulling(), c.pulls);
        EXPECT_EQ(model->pullSlot().has_value(), c.pulls);
        EXPECT_EQ(overlayShows - shows, c.pulls ? 1 : 0);
        EXPECT_EQ(popover == Popover::closed, c.pulls) << "a pull hides the popover first";
        // Escape comes before the release so that no case leaves anything behind: a pull is
        // cancelled instead of starting a timer, and a press that stayed within 8 points does not
        // count as a click on the menu.
        item->escapePressed();
        release();
    }
}

TEST_F(StatusItemControllerTest, APullSagsTheSmileAndItsReleaseStartsTheTimer)
{
    press(1);
    moveBy(0, -120);
    // The sag is the pull distance over 240 and stops at 1. A drag of 120 points has to give more
    // than 0.4, that is a pull distance above 96; the further 400 points take it past the cap.
    EXPECT_NEAR(item->barSag(), overlay->session().pullDistance / 240, 1e-12);
    EXPECT_GT(item->barSag(), 0.4);
    moveBy(0, -400);
    EXPECT_EQ(item->barSag(), 1);
    // Copied while the pull is open, because the model names a pull slot only for as long as there
    // is a pull.
    const Uuid pulled = *model->pullSlot();
    release();
    EXPECT_FALSE(item->pulling());
    EXPECT_EQ(model->slot(pulled)->phase.get(), TimerPhase::running);
    // Started at once: the smile is flat without settling.
    EXPECT_EQ(item->barSag(), 0);
    EXPECT_FALSE(item->settling());
    EXPECT_EQ(popover, Popover::closed);
    EXPECT_TRUE(overlay->session().engine.releasing);
}

TEST_F(StatusItemControllerTest, AskingBeforeStartingOpensTheConfirmStepWhileTheSmileSettles)
{
    model->settings().confirmOnRelease = true;
    press(1);
    moveBy(0, -400);
    const Uuid pulled = *model->pullSlot();
    // Read before the release, so that the seconds passed to the confirm step can be compared with
    // what the pull had set.
    const double armed = model->slot(pulled)->armed.get();
    release();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0], armed);
    EXPECT_EQ(model->slot(pulled)->phase.get(), TimerPhase::idle);
    EXPECT_EQ(model->confirmSlot(), pulled);

    // From the full sag the smile is back in nine steps of 0.05 s.
    EXPECT_TRUE(item->settling());
    std::vector<double> sags;
    for (int i = 0; i < 9; ++i) {
        tick(0.05);
        sags.push_back(item->barSag());
    }
    // Each step takes off 0.12: the first leaves 1 - 0.12 = 0.88, the eighth 1 - 0.96 = 0.04, and
    // the ninth would fall below zero, so it ends at exactly 0.
    EXPECT_NEAR(sags[0], 0.88, 1e-9);
    EXPECT_NEAR(sags[7], 0.04, 1e-9);
    EXPECT_EQ(sags[8], 0);
    EXPECT_FALSE(item->settling());
}

TEST_F(StatusItemControllerTest, WithReduceMotionTheSmileIsFlatAtOnce)
{
    model->settings().confirmOnRelease = true;
    // The same release as with the confirm step above, but no settling steps are run: the sag must
    // already be 0 without any tick.
    reduceMotion = true;
    press(1);
    moveBy(0, -300);
    release();
    EXPECT_EQ(item->barSag(), 0);
    EXPECT_FALSE(item->settling());
}

TEST_F(StatusItemControllerTest, EscapeCancelsAPullAndMarksAMereTrackingAsNoClick)
{
    // The focus and the number of slots before the press. A pull brings in a slot of its own, and
    // cancelling has to take it away and give the focus back.
    const Uuid before = model->focusedID.get();
    const std::size_t slots = model->slots.get().size();
    press(1);
    moveBy(0, -150);
    ASSERT_TRUE(item->pulling());
    item->escapePressed();
    EXPECT_FALSE(item->pullGestureOpen());
    EXPECT_FALSE(item->pulling());
    EXPECT_FALSE(model->pullSlot());
    EXPECT_EQ(model->slots.get().size(), slots);
    EXPECT_EQ(model->focusedID.get(), before);
    EXPECT_EQ(popover, Popover::closed);
    EXPECT_TRUE(item->settling());
    release(); // the gesture is over: the release does nothing more
    EXPECT_EQ(menusShown, 0);

    // Escape while only tracking: no pull can begin, and the release opens nothing.
    tick(1);
    // The drag left the pointer 150 points below the item, where a press would not be taken.
    pointer = { 711, 888 };
    press(5);
    item->escapePressed();
    // Unlike a cancelled pull, the gesture stays open until the button goes up; it has only lost
    // the right to become a pull or a click.
    EXPECT_TRUE(item->pullGestureOpen());
    moveBy(0, -100);
    EXPECT_FALSE(item->pulling());
    // Back on the press point, so that the release would be a click and open the menu if Escape
    // had not ruled that out.
    pointer = { 711, 888 };
    release();
    EXPECT_EQ(menusShown, 0);
}

TEST_F(StatusItemControllerTest, TheSamePressIsTakenOnce)
{
    press(1);
    // The same press again as the item's action: ignored.
    item->handleClick(StatusItemController::Click::left, 1.0);
    // The stamp is 0.02 s later than the first, still close enough to be the same press. The
    // gesture stays open and the one release shows the menu once.
    item->pressOnItem(1.02);
    EXPECT_TRUE(item->pullGestureOpen());
    release();
    EXPECT_EQ(menusShown, 1);
    // A new press 0.2 s later while the popover shows is ignored.
    press(1.2);
    EXPECT_FALSE(item->pullGestureOpen());
    release();
    EXPECT_EQ(popover, Popover::menu);
    // Later it counts.
    press(1.5);
    // This press, stamped 1.5, is taken as new, so its release closes the menu that the first
    // click opened.
    release();
    EXPECT_EQ(popover, Popover::closed);
}

TEST_F(StatusItemControllerTest, TheSamplerEndsAPressWhoseReleaseWasNotSeen)
{
    // Seen held, then up for two ticks in a row.
    press(1);
    // One tick with the button down lets the sampler see it held. After that a single tick with it
    // up is not enough; the second one ends the press, and it counts as a click.
    tick(1.0 / 60);
    held = false;
    tick(1.0 / 60);
    EXPECT_TRUE(item->pullGestureOpen());
    tick(1.0 / 60);
    EXPECT_FALSE(item->pullGestureOpen());
    EXPECT_EQ(popover, Popover::menu);

    // Never seen held and no event: over after 0.15 s.
    tick(1);
    // Calls the item directly instead of press(), so held stays false and no tick ever sees the
    // button down. The gesture must survive 0.14 s and be over by 0.17 s.
    item->pressOnItem(now());
    tick(0.14);
    EXPECT_TRUE(item->pullGestureOpen());
    tick(0.03);
    EXPECT_FALSE(item->pullGestureOpen());

    // A sampled drag moves the rope without any mouse event.
    tick(1);
    press(now());
    // Moves the pointer 188 points down without calling itemDragged(), so only the sampler can
    // notice it.
    pointer = { 711, 700 };
    tick(1.0 / 60);
    EXPECT_TRUE(item->pulling());
    held = false;
    // Long enough for two ticks with the button up, which end the pull just as a release does and
    // start the timer.
    tick(2.0 / 60);
    EXPECT_FALSE(item->pulling());
    EXPECT_EQ(model->focused()->phase.get(), TimerPhase::running);
}

TEST_F(StatusItemControllerTest, APressOutsideTheItemOrAfterTheButtonWentUp)
{
    // The action without the button held is a plain click.
    item->handleClick(StatusItemController::Click::left, 1.0);
    EXPECT_FALSE(item->pullGestureOpen());
    EXPECT_EQ(popover, Popover::menu);
    // A right or control click opens the menu at once, without tracking.
    popover = Popover::closed;
    item->handleClick(StatusItemController::Click::right, 2.0);
    EXPECT_EQ(popover, Popover::menu);
    popover = Popover::closed;
    item->handleClick(StatusItemController::Click::controlLeft, 3.0);
    EXPECT_EQ(popover, Popover::menu);
    EXPECT_FALSE(item->pullGestureOpen());
    // The pointer off the item: nothing.
    popover = Popover::closed;
    pointer = { 100, 100 };
    // The button is held here, so it is the pointer's place alone that keeps the press from being
    // tracked.
    press(5);
    EXPECT_FALSE(item->pullGestureOpen());
    // The tray's activation toggles the menu.
    item->trayActivated();
    EXPECT_EQ(popover, Popover::menu);
    item->trayActivated();
    EXPECT_EQ(popover, Popover::closed);
}

TEST_F(StatusItemControllerTest, PullsRefusedStayPlainDrags)
{
    // A pull is refused with the rope switched off or the welcome card showing, but allowed when
    // that card is there because the intro is being replayed.
    struct Case {
        bool rope, welcome, replaying, pulls;
    } cases[] = {
        { false, false, false, false },
        { true, true, false, false },
        { true, true, true, true },
    };
    double t = 1;
    for (const Case& c : cases) {
        model->settings().ropeEnabled = c.rope;
        model->onboarding().welcomeSeen = !c.welcome;
        model->onboarding().replayingIntro = c.replaying;
        // Checks that the flags really produce the card the case is about, as otherwise a refused
        // pull could have another cause.
        ASSERT_EQ(model->onboarding().showsWelcomeCard(), c.welcome);
        popover = Popover::closed;
        pointer = { 711, 888 };
        press(t += 1);
        moveBy(0, -100);
        EXPECT_EQ(item->pulling(), c.pulls);
        release(); // away from the press
        if (!c.pulls) {
            EXPECT_EQ(popover, Popover::closed) << "the drag's release opens nothing";
        }
    }
}

TEST_F(StatusItemControllerTest, ARunningPullRedrawsTheSmileAsItSags)
{
    std::vector<double> sags;
    TrayIcon& button = item->button();
    press(1);
    moveBy(0, -60);
    // The sag of the picture last drawn, not barSag(), so this fails if the item changes its state
    // without redrawing.
    sags.push_back(button.lastDrawing()->image.sag);
    moveBy(0, -60);
    sags.push_back(button.lastDrawing()->image.sag);
    EXPECT_GT(sags[1], sags[0]);
    EXPECT_TRUE(button.pulseRunning());
    item->escapePressed();
    // Well past the nine settling steps of 0.05 s, 0.45 s in all, after which the pulse has to
    // stop and the last picture is flat.
    tick(1);
    EXPECT_FALSE(button.pulseRunning());
    EXPECT_EQ(button.lastDrawing()->image.sag, 0);
}

TEST_F(StatusItemControllerTest, AWelcomeRunOpensTheMenuOnceTheItemIsAnchored)
{
    // The fixture's item was built with the welcome already seen, so this test needs its own rig,
    // model, overlay and controller.
    ModelTestRig fresh; // nothing seen yet
    auto welcomeModel = fresh.build(false);
    ASSERT_TRUE(welcomeModel->onboarding().offersWelcome());
    RopeOverlayController::Surface rope;
    rope.visibleFrame = [](const std::optional<ScreenRect>&) { return ScreenRect { 0, 0, 1440, 876 }; };
    rope.pointer = [this] { return pointer; };
    rope.reduceMotion = [] { return false; };
    rope.orderFront = [](const ScreenRect&) {};
    rope.orderOut = [] {};
    RopeOverlayController welcomeOverlay(std::make_shared<OverlaySession>(), *welcomeModel, rope);
    bool anchored = false;
    int shown = 0;
    StatusItemController::Ports ports;
    ports.hasButton = [] { return true; };
    ports.buttonFrame = [this] { return std::optional<ScreenRect>(itemFrame); };
    ports.pointer = [this] { return pointer; };
    ports.leftButtonHeld = [] { return false; };
    ports.reduceMotion = [] { return false; };
    ports.trackKeyboard = [](bool) {};
    ports.showMenu = [&shown] { ++shown; };
    ports.showConfirm = [](double) {};
    ports.hidePopover = [] {};
    ports.popoverVisible = [] { return false; };
    ports.popoverInMenu = [] { return false; };
    ports.welcomeAnchored = [&anchored] { return anchored; };
    TrayIcon::Surface drawing;
    drawing.draw = [](const TrayIconDrawing&) {};
    StatusItemController welcomeItem(*welcomeModel, welcomeOverlay, ports, drawing);
    fresh.scheduler->advance(0);
    // Half a second passes while the item has no anchor, and the menu must stay shut all that
    // time.
    for (int i = 0; i < 10; ++i) fresh.scheduler->advance(0.05);
    EXPECT_EQ(shown, 0);
    anchored = true;
    // One more step of 0.05 s is enough for the waiting poll to see the anchor and show the menu,
    // once.
    fresh.scheduler->advance(0.05);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(welcomeItem.welcome().opened());
    EXPECT_FALSE(welcomeItem.welcome().pollPending()) << "no poll is left once the welcome opened";
}
