/*
 * Runs a MenuBarButton on a model from the rig, with a surface that records each drawing instead
 * of painting it. Tests change the model or the flags, let the scheduler run, then read the last
 * recorded drawing and the button's own animation state. A model change is drawn by a scheduled
 * redraw, so it needs settle() or advance() before it can be seen; refreshButton() redraws at
 * once.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "app/statusbar/MenuBarButton.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

struct MenuBarButtonTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<MenuBarButton> button;
    std::vector<MenuBarDrawing> drawn;
    bool dark = true;
    bool keepDark = false;
    bool reduceMotion = false;
    int followUps = 0;

    // With autoTick the model ticks on the rig's scheduler, so a countdown can end by itself as
    // time advances. A second build keeps the drawings of the first in drawn, so tests that count
    // compare sizes before and after.
    void build(bool autoTick = false)
    {
        // The old button was made on the old model, so it goes before that model is replaced.
        button.reset();
        model = rig.build(autoTick);
        MenuBarButton::Surface surface;
        // The callbacks read the fixture's flags when called, so a test can flip one after the
        // build without making a new button.
        surface.barIsDark = [this] { return dark; };
        surface.keepsLastDarkness = [this] { return keepDark; };
        surface.reduceMotion = [this] { return reduceMotion; };
        surface.followUp = [this] { ++followUps; };
        surface.draw = [this](const MenuBarDrawing& d) { drawn.push_back(d); };
        button = std::make_unique<MenuBarButton>(*model, surface);
        button->subscribe();
        button->refreshButton();
        button->startPulseIfNeeded();
    }
    void SetUp() override { build(); }

    TimerModel::Slot focused() const { return model->focused(); }
    // Needs at least one drawing. The reference points into drawn, so a later drawing may
    // invalidate it; read it afresh after each step.
    const MenuBarImage& image() const { return drawn.back().image; }
    // Lets the scheduled redraws run; the clock stays put.
    void settle() { rig.scheduler->runDue(); }
    void advance(double seconds) { rig.scheduler->advance(seconds); }
};

} // namespace

TEST_F(MenuBarButtonTest, IdleShowsTheRestingSmileInTheChosenAccent)
{
    model->accent = BexoAccent::lime;
    settle();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(image().kind, MenuBarImage::Kind::mark);
    EXPECT_EQ(image().sag, 0);
    EXPECT_EQ(image().morph, 0);
    EXPECT_EQ(image().progress, 1);
    EXPECT_FALSE(image().awake);
    EXPECT_EQ(image().tint, accentMenuBarColor(BexoAccent::lime, true));
    EXPECT_EQ(drawn.back().toolTip, "Bexo");
    EXPECT_EQ(button->menuBarMark(), "icon|false|idle|300|false|0|lime|true");
    EXPECT_FALSE(button->pulseRunning());
    EXPECT_FALSE(button->secondTimerArmed());

    // On a light bar the bright accents switch to their ink.
    dark = false;
    // The flag is a plain bool that announces nothing, so the button has to be told to look again.
    button->refreshButton();
    EXPECT_EQ(image().tint, accentMenuBarColor(BexoAccent::lime, false));
    EXPECT_NE(accentMenuBarColor(BexoAccent::lime, false), accentMenuBarColor(BexoAccent::lime, true));
}

TEST_F(MenuBarButtonTest, IdenticalRedrawsAreSkippedAndDarknessHeldWhileThePopoverIsOpen)
{
    // The refresh in build() has already drawn this state, so a repeat must add nothing.
    const std::size_t before = drawn.size();
    button->refreshButton();
    model->pullSound = !model->pullSound.get(); // a change the button does not show
    settle();
    EXPECT_EQ(drawn.size(), before);
    EXPECT_GT(followUps, 1); // the follow-up runs on every redraw, drawn or not

    // The bar turns light here, but the held darkness leaves the image as it was and nothing is
    // drawn. Once the hold ends, the next refresh sees the light bar and draws exactly once.
    keepDark = true;
    dark = false;
    button->refreshButton();
    EXPECT_EQ(drawn.size(), before);
    EXPECT_TRUE(button->menuBarDark);
    keepDark = false;
    button->refreshButton();
    EXPECT_EQ(drawn.size(), before + 1);
    EXPECT_FALSE(button->menuBarDark);
}

TEST_F(MenuBarButtonTest, StartingMorphsTheSmileIntoAFullRingThenShowsThePartLeft)
{
    model->accent = BexoAccent::violet;
    model->start(focused()->id);
    settle();
    EXPECT_EQ(image().morph, 0);
    EXPECT_EQ(image().progress, 1);
    EXPECT_EQ(image().tint, accentMenuBarColor(BexoAccent::coral, true)); // running is always coral
    EXPECT_TRUE(button->pulseRunning());
    EXPECT_FALSE(button->secondTimerArmed());

    // The morph is about half done at 0.21 s and over by 0.46 s. Progress stays at 1 until then,
    // so the ring is complete before it begins to shrink.
    advance(0.21);
    EXPECT_NEAR(image().morph, 0.5, 0.05);
    EXPECT_EQ(image().progress, 1);

    advance(0.25);
    EXPECT_FALSE(button->introStarted);
    EXPECT_EQ(image().morph, 1);
    // 0.46 s of 300 are gone, which leaves 299.54 / 300, about 0.998. The tooltip rounds 299.54 to
    // 300 and still says 5:00.
    EXPECT_NEAR(image().progress, (300 - 0.46) / 300, 0.01);
    EXPECT_FALSE(button->pulseRunning());
    EXPECT_TRUE(button->secondTimerArmed());
    EXPECT_EQ(drawn.back().toolTip, "Bexo 5:00");
}

TEST_F(MenuBarButtonTest, ReduceMotionShowsAndDropsTheRingAtOnce)
{
    reduceMotion = true;
    model->start(focused()->id);
    settle();
    EXPECT_EQ(image().morph, 1);
    EXPECT_FALSE(button->pulseRunning());
    model->stop(focused()->id);
    settle();
    EXPECT_EQ(image().morph, 0);
    EXPECT_FALSE(button->outroStarted);
    EXPECT_FALSE(button->pulseRunning());
}

TEST_F(MenuBarButtonTest, PauseKeepsTheRingAndResumeStartsNoIntro)
{
    // Reduced motion brings the full ring without waiting for the intro. It is switched off again
    // before the resume, so that an intro started by mistake would show.
    reduceMotion = true;
    model->start(focused()->id);
    settle();
    reduceMotion = false;
    model->pause(focused()->id);
    settle();
    EXPECT_EQ(image().morph, 1);
    EXPECT_FALSE(button->secondTimerArmed()); // a paused clock does not tick
    model->resume(focused()->id);
    settle();
    EXPECT_FALSE(button->introStarted);
    EXPECT_EQ(image().morph, 1);
    EXPECT_TRUE(button->secondTimerArmed());
}

TEST_F(MenuBarButtonTest, TheEndOfACountdownMorphsBackToTheSmile)
{
    build(true);
    model->start(focused()->id);
    advance(300.2);
    ASSERT_EQ(focused()->phase.get(), TimerPhase::finished);
    // Nothing left is below 0.12, so the full ring shrinks back.
    EXPECT_TRUE(button->outroStarted);
    EXPECT_EQ(button->outroProgress, 1);
    EXPECT_NEAR(button->outroFrom, 1, 1e-9);
    EXPECT_TRUE(button->pulseRunning());
    // Half a second outlasts the outro, after which neither the pulse nor the second timer may be
    // left running.
    advance(0.5);
    EXPECT_FALSE(button->outroStarted);
    EXPECT_EQ(image().morph, 0);
    EXPECT_FALSE(button->pulseRunning());
    EXPECT_FALSE(button->secondTimerArmed());

    // Stopped half way through the intro: the outro falls from where the
    // morph had got to.
    model->dismissFinished(focused()->id);
    model->start(focused()->id);
    advance(0.21);
    // The outro must start from this value and not from 1, or the ring would jump to full before
    // shrinking.
    const double reached = button->displayedMorph;
    EXPECT_GT(reached, 0.3);
    model->stop(focused()->id);
    settle();
    EXPECT_TRUE(button->outroStarted);
    EXPECT_EQ(button->outroFrom, reached);
    advance(0.1);
    EXPECT_LT(image().morph, reached);
}

TEST_F(MenuBarButtonTest, TimerDisplayShowsTheClockUntilAPullSagsTheSmile)
{
    model->menuBarDisplay = MenuBarDisplay::timer;
    // 24 × 60 + 13 is 1453 seconds, shown as 24:13.
    focused()->arm(24 * 60 + 13);
    model->start(focused()->id);
    model->keepAwake = KeepAwakeMode::untilOff;
    model->applyKeepAwake();
    settle();
    EXPECT_EQ(image().kind, MenuBarImage::Kind::clock);
    EXPECT_EQ(image().clockText, "24:13");
    EXPECT_TRUE(image().awake);
    // The clock counts as a finished morph, so no intro plays in this display.
    EXPECT_EQ(button->displayedMorph, 1);
    EXPECT_FALSE(button->introStarted);
    EXPECT_EQ(drawn.back().toolTip, "Bexo 24:13 · " + localized("Keep Awake"));

    // A pull takes over from the clock: the smile comes back with the sag of the pull and a morph
    // of 0, though the timer still runs.
    button->pulling = true;
    button->barSag = 0.5;
    button->refreshButton();
    EXPECT_EQ(image().kind, MenuBarImage::Kind::mark);
    EXPECT_EQ(image().sag, 0.5);
    EXPECT_EQ(image().morph, 0);
    EXPECT_TRUE(button->pulseRunning());
    EXPECT_FALSE(button->lastMark);
}

TEST_F(MenuBarButtonTest, TooltipCountsActiveTimersAndNamesKeepAwake)
{
    focused()->arm(24 * 60 + 13);
    model->start(focused()->id);
    model->keepAwake = KeepAwakeMode::untilOff;
    model->applyKeepAwake();
    // The paused timer counts as active too, which makes 2. With a single timer the tooltip leaves
    // the count out, as in the test before.
    addSlot(*model, *rig.clock, TimerPhase::paused, 600);
    settle();
    EXPECT_EQ(drawn.back().toolTip, "Bexo 24:13 · 2 · " + localized("Keep Awake"));

    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(localized("Keep Awake"), "Mantener despierto");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST_F(MenuBarButtonTest, NextClockDelayFiresJustAfterTheShownSecondChanges)
{
    EXPECT_EQ(button->nextClockDelay(), 1); // idle
    focused()->arm(20);
    model->start(focused()->id);
    // The shown second is the time left rounded to the nearest, so it changes at each half, and
    // the delay adds 0.01 to land just past it. With 10.3 left the clock shows 10 until 9.5, so
    // the delay is 0.8 + 0.01; with 10.6 it shows 11 until 10.5, so 0.1 + 0.01.
    struct Case {
        double left, delay;
    } cases[] = { { 10.3, 0.81 }, { 10.6, 0.11 }, { 10.5, 0.01 }, { 10.49, 1.0 }, { 9.9, 0.41 }, { 0.2, 0.71 } };
    for (const Case& c : cases) {
        // The end stays fixed while the clock is moved to c.left seconds before it.
        rig.clock->date = *focused()->endsAt() - c.left;
        EXPECT_NEAR(button->nextClockDelay(), c.delay, 1e-6) << c.left;
    }
    model->pause(focused()->id);
    EXPECT_EQ(button->nextClockDelay(), 1);
}

TEST_F(MenuBarButtonTest, ARunningTimerRedrawsOncePerDisplayedSecond)
{
    build(true);
    // Without this the frames of the intro would be counted as well.
    reduceMotion = true;
    model->start(focused()->id);
    // Starting the count at 0.5 s keeps it clear of the changes, which come just after each half:
    // 0.51, 1.51 and so on to 9.51 make ten. At 10.5 s, 289.5 are left, which rounds up to 290, or
    // 4:50.
    advance(0.5);
    const std::size_t before = drawn.size();
    // The model ticks four times a second; the image changes once a second.
    advance(10);
    EXPECT_EQ(drawn.size() - before, 10u);
    EXPECT_EQ(drawn.back().toolTip, "Bexo 4:50");
}
