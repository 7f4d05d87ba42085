/*
 * Drives a tray icon from a timer model on a hand-moved clock and checks the drawings it hands
 * out. The fixture builds model and icon together; the icon's surface callbacks read the fixture's
 * flags and append what is drawn to `drawn`. A test changes the model or a flag, runs scheduled
 * redraws with settle() or moves time with advance(), then reads the last drawing and the icon's
 * own state. A changed flag shows at the next refresh, so it has to be set before that. The tests
 * at the end use no fixture and check ink contrast and when two images count as alike.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/tray/TrayIcon.h"
#include "app/tray/TrayInk.h"
#include "core/design/SmileCurve.h"
#include "core/duration/DurationFormat.h"
#include "core/text/TextLookup.h"
#include "model/ModelActionRig.h"
#include "platform/SaveHealth.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Members are destroyed in reverse order, so the icon goes before the model it was made from and
// before the rig's clock and scheduler.
struct TrayIconTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    std::unique_ptr<TrayIcon> button;
    std::vector<TrayIconDrawing> drawn;
    bool dark = true;
    bool keepDark = false;
    bool reduceMotion = false;
    int followUps = 0;

    // Tests call this again when they need a ticking model. With autoTick false the test calls
    // model->tick() itself. The flags, followUps and `drawn` carry over from the earlier build, so
    // a test that counts drawings must take its starting size afterwards.
    void build(bool autoTick = false)
    {
        // The old icon was made from `*model`, so it has to go before that pointer is replaced and
        // the old model can be freed.
        button.reset();
        model = rig.build(autoTick);
        TrayIcon::Surface surface;
        // The callbacks capture the fixture and read its flags when called, so a test can flip a
        // flag without building a new icon.
        surface.barIsDark = [this] { return dark; };
        surface.keepsLastDarkness = [this] { return keepDark; };
        surface.reduceMotion = [this] { return reduceMotion; };
        surface.followUp = [this] { ++followUps; };
        surface.draw = [this](const TrayIconDrawing& d) { drawn.push_back(d); };
        button = std::make_unique<TrayIcon>(*model, surface);
        button->subscribe();
        button->refreshButton();
        button->startPulseIfNeeded();
    }
    void SetUp() override { build(); }

    TimerModel::Slot focused() const { return model->focused(); }
    // Needs at least one drawing, as back() on an empty vector is undefined. A later draw may
    // reallocate `drawn` and leave the reference dangling, so fetch it afresh after a redraw.
    const TrayIconImage& image() const { return drawn.back().image; }
    // Lets the scheduled redraws run; the clock stays put.
    void settle() { rig.scheduler->runDue(); }
    // Moves the clock and runs the work that falls due on the way, including pulse steps and the
    // second timer.
    void advance(double seconds) { rig.scheduler->advance(seconds); }
};

} // namespace

TEST_F(TrayIconTest, IdleShowsTheRestingSmileInTheChosenAccent)
{
    model->settings().accent = Accent::lime;
    settle();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(image().kind, TrayIconImage::Kind::mark);
    EXPECT_EQ(image().sag, 0);
    // Morph runs from 0, the smile, to 1, the ring. Progress stays at 1 while no timer runs.
    EXPECT_EQ(image().morph, 0);
    EXPECT_EQ(image().progress, 1);
    EXPECT_FALSE(image().awake);
    EXPECT_EQ(image().tint, accentTrayColor(Accent::lime, true));
    EXPECT_EQ(drawn.back().toolTip, "Bexo");
    EXPECT_EQ(button->trayMark(), "icon|false|idle|300|false|0|lime|true|false");
    EXPECT_FALSE(button->pulseRunning());
    EXPECT_FALSE(button->secondTimerArmed());

    // On a light bar the bright accents switch to their ink.
    dark = false;
    button->refreshButton();
    EXPECT_EQ(image().tint, accentTrayColor(Accent::lime, false));
    EXPECT_NE(accentTrayColor(Accent::lime, false), accentTrayColor(Accent::lime, true));
}

TEST_F(TrayIconTest, IdenticalRedrawsAreSkippedAndDarknessHeldWhileThePopoverIsOpen)
{
    const std::size_t before = drawn.size();
    button->refreshButton();
    model->settings().pullSound = !model->settings().pullSound.get(); // a change the button does not show
    settle();
    EXPECT_EQ(drawn.size(), before);
    EXPECT_GT(followUps, 1); // the follow-up runs on every redraw, drawn or not

    // The bar turns light, but the icon holds its last darkness, so the picture is unchanged and
    // nothing is drawn. Once the hold ends, the same refresh picks up the light bar and draws
    // exactly once.
    keepDark = true;
    dark = false;
    button->refreshButton();
    EXPECT_EQ(drawn.size(), before);
    EXPECT_TRUE(button->trayDark);
    keepDark = false;
    button->refreshButton();
    EXPECT_EQ(drawn.size(), before + 1);
    EXPECT_FALSE(button->trayDark);
}

TEST_F(TrayIconTest, StartingMorphsTheSmileIntoAFullRingThenShowsThePartLeft)
{
    // Violet is chosen so that the coral tint below cannot come from the accent setting.
    model->settings().accent = Accent::violet;
    model->start(focused()->id);
    settle();
    EXPECT_EQ(image().morph, 0);
    EXPECT_EQ(image().progress, 1);
    EXPECT_EQ(image().tint, accentTrayColor(Accent::coral, true)); // running is always coral
    EXPECT_TRUE(button->pulseRunning());
    EXPECT_FALSE(button->secondTimerArmed());

    // Half way through the intro the progress is still held at 1, so the arc does not shrink while
    // it is forming.
    advance(0.21);
    EXPECT_NEAR(image().morph, 0.5, 0.05);
    EXPECT_EQ(image().progress, 1);

    // 0.46 s have now passed and the intro is over: the ring shows 299.54 / 300, about 0.998,
    // while the tooltip rounds 299.54 up to 300 and still reads 5:00. The pulse stops and the
    // second timer takes over the redraws.
    advance(0.25);
    EXPECT_FALSE(button->introStarted);
    EXPECT_EQ(image().morph, 1);
    EXPECT_NEAR(image().progress, (300 - 0.46) / 300, 0.01);
    EXPECT_FALSE(button->pulseRunning());
    EXPECT_TRUE(button->secondTimerArmed());
    EXPECT_EQ(drawn.back().toolTip, "Bexo 5:00");
}

TEST_F(TrayIconTest, ReduceMotionShowsAndDropsTheRingAtOnce)
{
    reduceMotion = true;
    model->start(focused()->id);
    settle();
    EXPECT_EQ(image().morph, 1);
    EXPECT_FALSE(button->pulseRunning());
    // settle() moves no time, so the ring must be gone in the very first redraw, with no outro
    // begun.
    model->stop(focused()->id);
    settle();
    EXPECT_EQ(image().morph, 0);
    EXPECT_FALSE(button->outroStarted);
    EXPECT_FALSE(button->pulseRunning());
}

TEST_F(TrayIconTest, PauseKeepsTheRingAndResumeStartsNoIntro)
{
    // Reduced motion brings the ring out in full without passing time. It is switched off again
    // before the pause, so that a resume which wrongly began an intro would show up here.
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

TEST_F(TrayIconTest, TheEndOfACountdownMorphsBackToTheSmile)
{
    // A ticking model is needed for the countdown to reach `finished` during advance() with no
    // tick() from the test.
    build(true);
    model->start(focused()->id);
    advance(300.2);
    ASSERT_EQ(focused()->phase.get(), TimerPhase::finished);
    // Nothing left is below 0.12, so the full ring shrinks back.
    EXPECT_TRUE(button->outroStarted);
    EXPECT_EQ(button->outroProgress, 1);
    EXPECT_NEAR(button->outroFrom, 1, 1e-9);
    EXPECT_TRUE(button->pulseRunning());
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
    // The morph is read just before the stop. settle() leaves the clock where it is, so outroFrom
    // can be compared with it exactly, and an outro that began at 1 instead would make the ring
    // jump.
    const double reached = button->displayedMorph;
    EXPECT_GT(reached, 0.3);
    model->stop(focused()->id);
    settle();
    EXPECT_TRUE(button->outroStarted);
    EXPECT_EQ(button->outroFrom, reached);
    advance(0.1);
    EXPECT_LT(image().morph, reached);
}

TEST_F(TrayIconTest, TimerDisplayShowsTheClockUntilAPullSagsTheSmile)
{
    model->settings().trayDisplay = TrayDisplay::timer;
    focused()->arm(24 * 60 + 13);
    model->start(focused()->id);
    model->keepAwake().mode = KeepAwakeMode::untilOff;
    model->keepAwake().apply();
    settle();
    EXPECT_EQ(image().kind, TrayIconImage::Kind::clock);
    EXPECT_EQ(image().clockText, "24:13");
    EXPECT_TRUE(image().awake);
    // The digits take the ring's place, so the morph goes straight to 1 with no intro.
    EXPECT_EQ(button->displayedMorph, 1);
    EXPECT_FALSE(button->introStarted);
    EXPECT_EQ(drawn.back().toolTip, "Bexo 24:13 · " + localized("Keep Awake"));

    // These are plain fields set from outside, so the refresh is asked for by hand. The pull wins
    // over the clock display: the mark comes back as a smile, with morph 0 even though the timer
    // is running.
    button->pulling = true;
    button->barSag = 0.5;
    button->refreshButton();
    EXPECT_EQ(image().kind, TrayIconImage::Kind::mark);
    EXPECT_EQ(image().sag, 0.5);
    EXPECT_EQ(image().morph, 0);
    EXPECT_TRUE(button->pulseRunning());
    EXPECT_FALSE(button->lastMark);
}

TEST_F(TrayIconTest, TooltipCountsActiveTimersAndNamesKeepAwake)
{
    focused()->arm(24 * 60 + 13);
    model->start(focused()->id);
    model->keepAwake().mode = KeepAwakeMode::untilOff;
    model->keepAwake().apply();
    // The paused slot counts as active, which makes 2. With a single active timer the tooltip
    // leaves the count out.
    addSlot(*model, *rig.clock, TimerPhase::paused, 600);
    settle();
    EXPECT_EQ(drawn.back().toolTip, "Bexo 24:13 · 2 · " + localized("Keep Awake"));

    // The language is shared by the whole process, so English must be put back for later tests.
    // EXPECT carries on after a failure, where ASSERT would return before the reset.
    TextTables::setCurrentLanguage(TextLanguage::spanish);
    EXPECT_EQ(localized("Keep Awake"), "Mantener despierto");
    TextTables::setCurrentLanguage(TextLanguage::english);
}

TEST_F(TrayIconTest, WhileASaveFailsTheTooltipSaysWhyAndTheWarningGoesWhenItLands)
{
    settle();
    ASSERT_EQ(drawn.back().toolTip, "Bexo");
    // The tooltip drops the path and the "write: " prefix and keeps the reason.
    SaveHealth::shared().failed("/test/preferences.json", "write: No space left on device");
    settle();
    EXPECT_EQ(
        drawn.back().toolTip, "Bexo\nBexo could not save your changes: No space left on device. It keeps trying.");
    // The same path has to be reported as landed. SaveHealth is shared, so a failure left standing
    // would show in the tooltips of later tests.
    SaveHealth::shared().landed("/test/preferences.json");
    settle();
    EXPECT_EQ(drawn.back().toolTip, "Bexo");
}

TEST_F(TrayIconTest, NextClockDelayFiresOnceTheTickThatShowsTheNewSecondIsLate)
{
    EXPECT_EQ(button->nextClockDelay(), 1); // idle
    focused()->arm(20);
    model->start(focused()->id);
    // The shown second rounds to the nearest, halves up, so it changes as the time left passes a
    // half. The delay is the distance to that point plus 0.36 s, which lets a quarter-second tick
    // redraw first. At 10.3 left the change is at 9.5: 0.8 + 0.36 = 1.16. At 10.5 it is due now:
    // 0.36. At 10.49 it has just passed: 0.99 + 0.36 = 1.35.
    struct Case {
        double left, delay;
    } cases[] = { { 10.3, 1.16 }, { 10.6, 0.46 }, { 10.5, 0.36 }, { 10.49, 1.35 }, { 9.9, 0.76 }, { 0.2, 1.06 } };
    for (const Case& c : cases) {
        // The end date is fixed while the timer runs, so setting the clock directly gives any time
        // left, in any order.
        rig.clock->date = *focused()->endsAt() - c.left;
        EXPECT_NEAR(button->nextClockDelay(), c.delay, 1e-6) << c.left;
    }
    model->pause(focused()->id);
    EXPECT_EQ(button->nextClockDelay(), 1);
}

TEST_F(TrayIconTest, ARunningTimerRedrawsOncePerDisplayedSecond)
{
    build(true);
    reduceMotion = true;
    model->start(focused()->id);
    advance(0.5);
    // Counting starts half a second in, after the drawings of the start. Ten seconds later 289.5 s
    // are left, which rounds up to 4:50.
    const std::size_t before = drawn.size();
    // The model ticks four times a second; the image changes once a second.
    advance(10);
    EXPECT_EQ(drawn.size() - before, 10u);
    EXPECT_EQ(drawn.back().toolTip, "Bexo 4:50");
}

TEST_F(TrayIconTest, TheTickThatShowsANewSecondRedrawsAndTheSecondTimerThenStaysQuiet)
{
    std::vector<double> drawnAt;
    TrayIcon::Surface surface;
    surface.barIsDark = [] { return true; };
    surface.reduceMotion = [] { return true; };
    surface.draw = [&](const TrayIconDrawing& d) {
        drawn.push_back(d);
        drawnAt.push_back(rig.clock->now().secondsSinceReferenceDate());
    };
    button = std::make_unique<TrayIcon>(*model, surface);
    button->subscribe();
    model->start(focused()->id);
    settle();
    const double started = rig.clock->now().secondsSinceReferenceDate();
    // Ticks a little after each quarter second, as a real timer fires.
    advance(0.005);
    drawnAt.clear();
    for (int i = 0; i < 40; ++i) {
        advance(0.25);
        model->tick();
        settle();
    }
    // The second changes at 299.5 s left, so the tick at 0.505 s draws first and then every fourth
    // one, up to the 38th of 40: ten drawings. The second timer would come at 0.86 s, but the
    // tick's redraw has already moved it on.
    ASSERT_EQ(drawnAt.size(), 10u);
    for (const double at : drawnAt) {
        SCOPED_TRACE(at - started);
        // A drawing made by a tick is a whole number of quarters after the offset. The added 1e-6
        // keeps rounding error from turning a remainder of 0 into almost 0.25.
        EXPECT_NEAR(std::fmod(at - started - 0.005 + 1e-6, 0.25), 0, 1e-5) << "drawn by a tick";
    }
    EXPECT_EQ(drawn.back().toolTip, "Bexo 4:50");
    EXPECT_TRUE(button->secondTimerArmed()) << "still there for a late tick";
    // With no tick coming, the second timer redraws on its own.
    advance(1.5);
    // The clock stands at 10.005 s. The next change is at 10.5 s and the second timer fires at
    // 10.86 s; the one after would be at 11.86 s, past the end of this advance.
    EXPECT_EQ(drawnAt.size(), 11u);
}

TEST_F(TrayIconTest, TheClockShowsTheTickedSecondThePillShows)
{
    model->settings().trayDisplay = TrayDisplay::timer;
    focused()->arm(20);
    model->start(focused()->id);
    settle();
    // Ticked at 19.6 s left, the pill shows 0:20; at 19.4 s left, short of
    // the next tick, so does the bar.
    advance(0.4);
    model->tick();
    settle();
    rig.clock->date = *focused()->endsAt() - 19.4;
    // Rounding 19.4 afresh would give 0:19 and put the bar a step ahead of the pill, so a refresh
    // between ticks keeps the ticked second.
    button->refreshButton();
    EXPECT_EQ(image().clockText, "0:20");
    EXPECT_EQ(image().clockText, DurationFormat::clock(focused()->displayedSeconds()));
    model->tick();
    settle();
    EXPECT_EQ(image().clockText, "0:19");
}

TEST_F(TrayIconTest, TimeLeftKeepsItsClockAtZeroWhileATimerRings)
{
    model->settings().trayDisplay = TrayDisplay::timer;
    model->settings().accent = Accent::lime;
    focused()->arm(20);
    model->start(focused()->id);
    settle();
    advance(21);
    // This model does not tick by itself, so passing the end is not enough: the tick moves the
    // timer to `finished`.
    model->tick();
    settle();
    ASSERT_EQ(focused()->phase.get(), TimerPhase::finished);
    EXPECT_EQ(image().kind, TrayIconImage::Kind::clock);
    EXPECT_EQ(image().clockText, "0:00");
    EXPECT_EQ(drawn.back().toolTip, "Bexo · Time's up");
    for (const bool bar : { true, false }) {
        dark = bar;
        button->refreshButton();
        EXPECT_GE(TrayInk::contrast(image().tint, TrayInk::bar(bar)), 4.5) << bar;
    }
    // Beside another running timer it still shows zero, as the pill shows
    // the ringing timer first.
    const auto other = addSlot(*model, *rig.clock, TimerPhase::idle, 600);
    model->start(other->id);
    settle();
    EXPECT_EQ(image().clockText, "0:00");
    EXPECT_NE(drawn.back().toolTip.find("Time's up"), std::string::npos);
    // Given no id, this dismisses the ringing timer, and the clock moves on to the one still
    // running.
    model->dismissFinished(std::nullopt);
    settle();
    EXPECT_EQ(image().clockText, "10:00");
}

TEST(TrayInk, EveryAccentReadsOnEitherBar)
{
    for (const Accent accent : { Accent::lime, Accent::cyan, Accent::coral, Accent::violet })
        for (const bool dark : { true, false })
            for (const double minimum : { TrayInk::textContrast, TrayInk::markContrast }) {
                const std::uint32_t tint = accentTrayColor(accent, dark);
                const std::uint32_t shown = TrayInk::readable(tint, TrayInk::bar(dark), minimum);
                EXPECT_GE(TrayInk::contrast(shown, TrayInk::bar(dark)), minimum) << toText(accent) << dark;
                // A tint that already reads is kept as it is.
                if (TrayInk::contrast(tint, TrayInk::bar(dark)) >= minimum) {
                    EXPECT_EQ(shown, tint);
                }
            }
    // Coral's digits on the light chip darken, and stay close to coral.
    const std::uint32_t coral = accentTrayColor(Accent::coral, false);
    const std::uint32_t digits = TrayInk::readable(coral, TrayInk::lightBar, 4.5);
    EXPECT_NE(digits, coral);
    // The upper bound shows that the ink is changed just far enough to reach 4.5, not pushed to
    // black.
    EXPECT_LT(TrayInk::contrast(digits, TrayInk::lightBar), 4.7);
    // Black on white gives the largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(TrayInk::contrast(0x000000, 0xFFFFFF), 21);
}

TEST(TrayIconImageLooks, OnlyARingTipThatMovesHalfAPixelOrAnotherPictureCountsAsChanged)
{
    TrayIconImage ring;
    ring.morph = 1;
    ring.progress = 0.5;
    // Changes a copy, so `ring` stays the common base and a case differs from it in one field.
    const auto with = [&](auto change) {
        TrayIconImage other = ring;
        change(other);
        return other;
    };
    // One second of a one-hour and of a one-minute timer, at 64 pixels for
    // the 22-point image.
    const double pixels = 64.0 / 22;
    struct Case {
        const char* what;
        TrayIconImage other;
        bool alike;
    };
    const Case cases[] = {
        { "the same", ring, true },
        { "a second of an hour", with([](TrayIconImage& i) { i.progress -= 1.0 / 3600; }), true },
        { "twenty seconds of an hour", with([](TrayIconImage& i) { i.progress -= 20.0 / 3600; }), false },
        { "a second of a minute", with([](TrayIconImage& i) { i.progress -= 1.0 / 60; }), false },
        { "another tint", with([](TrayIconImage& i) { i.tint = 0x123456; }), false },
        { "the keep-awake dot", with([](TrayIconImage& i) { i.awake = true; }), false },
        { "a morph step", with([](TrayIconImage& i) { i.morph = 0.999; }), false },
        { "the clock", with([](TrayIconImage& i) { i.kind = TrayIconImage::Kind::clock; }), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ring.looksLike(c.other, pixels), c.alike);
        // The comparison must give the same answer whichever image was drawn first.
        EXPECT_EQ(c.other.looksLike(ring, pixels), c.alike);
    }

    // A ring that closes, or an arc that appears, shows whatever the step.
    const double closes = SmileCurve::wholeRingSweep / (2 * std::numbers::pi);
    TrayIconImage almostFull = ring;
    almostFull.progress = closes - 1e-5;
    TrayIconImage full = ring;
    full.progress = closes + 1e-5;
    EXPECT_FALSE(almostFull.looksLike(full, pixels));
    TrayIconImage empty = ring;
    empty.progress = 0;
    TrayIconImage speck = ring;
    // Just above the smallest sweep that is drawn at all, so this shows an arc where progress 0
    // shows none.
    speck.progress = SmileCurve::smallestDrawnSweep / (2 * std::numbers::pi) + 1e-5;
    EXPECT_FALSE(empty.looksLike(speck, pixels));
}
