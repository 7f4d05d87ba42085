/*
 * Drives a NotchController through NotchRig's fakes and checks what it shows, when it moves, and
 * when it lets go of its panel and pointer monitors. A test changes the model, the screens or the
 * pointer, lets the scheduler run, then reads the controller's visual and mode, the motion targets
 * and the calls the recording panel noted. The motion values are targets with a curve, not
 * positions on the way, so they can be compared exactly. A changed model is given a turn with
 * settle() before its effect is read, while clicks and screen changes are read straight away.
 */
#include <gtest/gtest.h>

#include "NotchTestRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

using Visual = NotchController::Visual;
using Mode = NotchController::CardMode;

// GoogleTest builds a new fixture for each test, so every test starts with its own rig and no
// timer. runTo subtracts the time already run since `start`, so several calls can share one start:
// runTo(start, 0.349) and then runTo(start, 0.35) moves on by 0.001 s. The times given for one
// start must therefore rise.
struct NotchControllerTest : ::testing::Test {
    NotchRig n;
    NotchController& notch() { return *n.notch; }
    const NotchMotion& motion() { return n.notch->motion(); }
    // Runs the clock to `t` seconds after `start`.
    void runTo(Instant start, double t) { n.advance(t - (n.rig.clock->now() - start)); }
};

} // namespace

TEST_F(NotchControllerTest, ARunningTimerWidensTheEarsOutOfTheHousing)
{
    // 292 is the 180-wide housing plus an ear of 56 on each side. The body height of 0 means that
    // no card hangs below.
    n.running();
    EXPECT_EQ(notch().visual(), Visual::ears);
    // The rig's panel pointer stays null until the controller first asks for a panel, so the test
    // has to stop here rather than read through it.
    ASSERT_TRUE(n.panel);
    EXPECT_EQ(n.panel->fronts, 1);
    // On the next turn the shape springs out; the ear contents fade in over
    // the last third of the spring: 0.2333 to 0.35 s.
    EXPECT_EQ(motion().outline.get().value, (NotchOutline { 292, 0, 8 }));
    EXPECT_EQ(motion().outline.get().curve, MotionCurve::spring(0.35));
    const auto ears = motion().earOpacity.get();
    EXPECT_EQ(ears.value, 1);
    EXPECT_EQ(ears.curve.kind, MotionCurve::Kind::easeOut);
    EXPECT_NEAR(ears.curve.delay, 0.2333, 1e-3);
    // endsAfter() counts the delay in: 0.2333 s of waiting plus about 0.1167 s of fading gives
    // 0.35 s, the moment the spring ends.
    EXPECT_NEAR(ears.curve.endsAfter(), 0.35, 1e-9);
    EXPECT_EQ(motion().cardOpacity.get().value, 0);
    // The ears get click and hover monitors, no poll.
    EXPECT_TRUE(notch().watchingClicks());
    EXPECT_TRUE(notch().watchingHover());
    EXPECT_FALSE(notch().watchingPointerMoves());
    EXPECT_FALSE(notch().polling());
}

// The shape shrinks to the bare housing, 180 wide, with a spring of 0.35 s, and the panel has to
// stay in front until that spring is over. Ordering it out sooner would cut the motion off. The
// checks at 0.349 and 0.35 s pin the moment from both sides.
TEST_F(NotchControllerTest, StoppingTheTimerShrinksTheEarsAndOrdersThePanelOutAfter035s)
{
    const auto s = n.running();
    n.model->pause(s->id);
    n.settle();
    EXPECT_EQ(notch().visual(), Visual::ears); // pausing keeps the ears
    n.model->stop(s->id);
    n.settle();
    // Taken after settle(), because the hide begins in that turn and not in the call to stop().
    const Instant start = n.rig.clock->now();
    EXPECT_EQ(notch().visual(), Visual::hiding);
    EXPECT_EQ(motion().outline.get().value, (NotchOutline { 180, 0, 8 }));
    EXPECT_EQ(motion().earOpacity.get().curve, MotionCurve::easeOut(0.15));
    runTo(start, 0.349);
    EXPECT_TRUE(n.panel->visible());
    runTo(start, 0.35);
    EXPECT_FALSE(n.panel->visible());
    EXPECT_EQ(notch().visual(), Visual::hidden);
    // The panel drops its card once the hide is complete, and the monitors go with it, so nothing
    // listens to the pointer while the notch is hidden.
    EXPECT_EQ(n.panel->forgotCards, 1);
    EXPECT_FALSE(notch().watchingClicks());
    EXPECT_FALSE(notch().watchingHover());
}

// Closing from an open card runs in three stages: the card fades for 0.1 s, the shape springs back
// to the ears for 0.4 s, then the ears shrink into the housing for 0.35 s. The sum, 0.1 + 0.4 +
// 0.35, is the 0.85 s at which the panel goes.
TEST_F(NotchControllerTest, AnOpenCardClosingToNothingOrdersOutAt085s)
{
    const auto s = n.running();
    n.clickAt(n.leftEarCentre());
    EXPECT_EQ(notch().mode(), Mode::pinned);
    EXPECT_EQ(notch().visual(), Visual::open);
    // Lets the opening finish first, so the stages below are those of the close alone.
    n.advance(1);
    n.model->stop(s->id);
    n.settle();
    const Instant start = n.rig.clock->now();
    EXPECT_EQ(notch().visual(), Visual::hiding);
    EXPECT_EQ(motion().cardOpacity.get(), (MotionTarget<double> { 0, MotionCurve::easeOut(0.1) }));
    runTo(start, 0.1);
    EXPECT_EQ(motion().outline.get(), (MotionTarget<NotchOutline> { { 292, 0, 8 }, MotionCurve::spring(0.4) }));
    // 0.1 + 0.4 s: the spring to the ears has ended, and the last stage sets the housing's width
    // and fades the ears.
    runTo(start, 0.5);
    EXPECT_EQ(motion().outline.get().value.width, 180);
    EXPECT_EQ(motion().earOpacity.get().value, 0);
    runTo(start, 0.849);
    EXPECT_TRUE(n.panel->visible());
    runTo(start, 0.85);
    EXPECT_FALSE(n.panel->visible());
    EXPECT_EQ(notch().visual(), Visual::hidden);
}

// An empty curve `{}` marks a target that applies without animation. The outline then jumps
// straight to its final size, and a hide fades the whole shell instead of shrinking the shape,
// which is why the panel stays for only 0.2 s.
TEST_F(NotchControllerTest, WithReducedMotionEverythingAppliesAtOnceAndAHideTakes02s)
{
    n.reduceMotion = true;
    const auto s = n.running();
    EXPECT_EQ(motion().outline.get(), (MotionTarget<NotchOutline> { { 292, 0, 8 }, {} }));
    EXPECT_EQ(motion().earOpacity.get(), (MotionTarget<double> { 1, {} }));
    EXPECT_EQ(motion().shellOpacity.get(), (MotionTarget<double> { 1, {} }));
    n.clickAt(n.leftEarCentre());
    EXPECT_EQ(motion().outline.get(), (MotionTarget<NotchOutline> { { 360, 220, 22 }, {} }));
    // The outline is set by the click itself, but the card's opacity is read a turn later.
    n.settle();
    EXPECT_EQ(motion().cardOpacity.get(), (MotionTarget<double> { 1, {} }));
    n.model->stop(s->id);
    n.settle();
    const Instant start = n.rig.clock->now();
    EXPECT_EQ(motion().shellOpacity.get().value, 0);
    runTo(start, 0.199);
    EXPECT_TRUE(n.panel->visible());
    runTo(start, 0.2);
    EXPECT_FALSE(n.panel->visible());
}

// A time's-up card has a life of its own: its 5 s end the card's mode, not the alarm. Since the
// timer goes on ringing, the notch falls back to the ears, and only stopping the timer takes those
// away too.
TEST_F(NotchControllerTest, TimesUpDropsTheCardOpenAndFallsBackToTheEarsAfter5s)
{
    const auto s = n.finishing();
    // The 5 s count from the turn in which the finish was presented, which finishing() has already
    // run.
    const Instant start = n.rig.clock->now();
    EXPECT_EQ(notch().mode(), Mode::timesUp);
    EXPECT_EQ(notch().visual(), Visual::open);
    EXPECT_EQ(notch().shownSlotID(), s->id);
    EXPECT_TRUE(notch().showingDone());
    EXPECT_EQ(n.panel->cards.back(), (RecordingNotchPanel::Card { s->id, true }));
    // From the ears the spring to the open outline starts at once.
    EXPECT_EQ(motion().outline.get(), (MotionTarget<NotchOutline> { { 360, 220, 22 }, MotionCurve::spring(0.4) }));
    EXPECT_EQ(motion().cardOpacity.get(), (MotionTarget<double> { 1, MotionCurve::easeOut(0.2, 0.12) }));
    runTo(start, 4.9);
    EXPECT_EQ(notch().mode(), Mode::timesUp);
    runTo(start, 5);
    EXPECT_EQ(notch().mode(), Mode::hidden);
    EXPECT_EQ(n.panel->forgotRemarks, 1);
    // The timer still rings, so the ears stay.
    EXPECT_TRUE(s->alarming.get());
    // Gives the card time to close back to the ears before they are checked.
    n.advance(1);
    EXPECT_EQ(notch().visual(), Visual::ears);
    EXPECT_TRUE(n.panel->visible());
    // Silencing it hides the notch.
    n.model->stop(s->id);
    n.settle();
    // The card is already closed here, so only the last stage is left: 0.35 s, not 0.85 s.
    n.advance(0.35);
    EXPECT_EQ(notch().visual(), Visual::hidden);
    EXPECT_TRUE(notch().notchAlarms().empty());
}

// The second finish falls 3 + 1 = 4 s after the first, so the close moves from 5 s to 4 + 5 = 9 s.
// Were the first deadline still in force, the check at 8.9 s would find the card gone.
TEST_F(NotchControllerTest, ASecondRingingTimerSwitchesTheCardInPlaceAndRestartsTheClose)
{
    const auto first = n.finishing();
    const Instant start = n.rig.clock->now();
    n.advance(3);
    // The generation goes up when the controller starts a new motion. An equal number later proves
    // that the card's content changed while the shape was left alone.
    const int generation = notch().motionGeneration();
    auto second = addSlot(*n.model, *n.rig.clock, TimerPhase::running, 1);
    n.settle();
    n.advance(1);
    n.model->tick();
    n.settle();
    EXPECT_EQ(notch().shownSlotID(), second->id);
    EXPECT_EQ(n.panel->cards.back(), (RecordingNotchPanel::Card { second->id, true }));
    EXPECT_EQ(notch().visual(), Visual::open);
    EXPECT_EQ(notch().motionGeneration(), generation); // no motion
    runTo(start, 8.9);
    EXPECT_EQ(notch().mode(), Mode::timesUp);
    runTo(start, 9);
    EXPECT_EQ(notch().mode(), Mode::hidden);
    (void)first;
}

// The pomodoro is added after the plain timer has begun to ring, yet it comes first in
// alarmSlots(), so the order isn't one of arrival. When its alarm is silenced the open card passes
// to the timer still ringing, and the mode ends with the last one.
TEST_F(NotchControllerTest, StoppingOneOfTwoRingingTimersMovesTheCardOnPomodoroFirst)
{
    const auto plain = n.finishing();
    auto pomodoro = addSlot(*n.model, *n.rig.clock, TimerPhase::finished, 1500, true);
    // The slot is added already finished, so no tick reports its end and the test presents it by
    // hand.
    EXPECT_TRUE(n.notch->presentTimesUp(pomodoro->id));
    n.settle();
    EXPECT_EQ(notch().alarmSlots().front()->id, pomodoro->id);
    EXPECT_EQ(notch().shownSlotID(), pomodoro->id);
    n.model->silenceDismissedAlarm(pomodoro->id);
    n.settle();
    EXPECT_EQ(notch().visual(), Visual::open);
    EXPECT_EQ(notch().shownSlotID(), plain->id);
    n.model->stop(plain->id);
    n.settle();
    EXPECT_EQ(notch().mode(), Mode::hidden);
    n.advance(1);
    EXPECT_EQ(notch().visual(), Visual::hidden);
}

// A refusal is a false result with no side effect: the mode stays hidden and no panel is made. The
// cases change settings or screens, so each gets a rig of its own.
TEST_F(NotchControllerTest, TimesUpIsRefusedWithoutTheSettingTheNotchOrAKnownTimer)
{
    struct Case {
        const char* what;
        std::function<void(NotchRig&)> arrange;
    };
    const std::vector<Case> cases {
        { "setting off", [](NotchRig& r) { r.model->settings().notchTimesUp = false; } },
        { "pill on the notched machine", [](NotchRig& r) { r.model->settings().pillOnNotch = true; } },
        { "external screen",
            [](NotchRig& r) {
                r.screens->setScreens({ FixedScreenInfoSource::simulatedBuiltIn(),
                    FixedScreenInfoSource::external({ 1512, 0, 1920, 1080 }) });
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotchRig r;
        c.arrange(r);
        r.settle();
        auto s = addSlot(*r.model, *r.rig.clock, TimerPhase::finished);
        EXPECT_FALSE(r.notch->presentTimesUp(s->id));
        r.settle();
        EXPECT_EQ(r.notch->mode(), Mode::hidden);
        EXPECT_EQ(r.panelsMade, 0);
    }
    // Here nothing stands in the way but the id, which belongs to no slot of the model.
    NotchRig r;
    EXPECT_FALSE(r.notch->presentTimesUp(Uuid::random()));
}

// When the timer's place is taken over elsewhere, the notch skips the staged close: after one
// turn, with no time passed, the panel is out and the monitors are gone.
TEST_F(NotchControllerTest, CompanionShownTimersAndThePillGoDarkAtOnce)
{
    struct Case {
        const char* what;
        std::function<void(NotchRig&)> darken;
    };
    const std::vector<Case> cases {
        { "pill on the notched machine", [](NotchRig& r) { r.model->settings().pillOnNotch = true; } },
        { "timer shown on the phone",
            [](NotchRig& r) {
                // The three steps together hand the running timer to the phone: a paired
                // companion, live activity as the chosen place, and sync enabled.
                r.rig.companionPaired = true;
                r.model->settings().runningTimerPlace = RunningTimerPlace::liveActivity;
                r.model->enableCloudSync(nullptr, "device", false);
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NotchRig r;
        r.model->settings().runningTimerPlace = RunningTimerPlace::notch;
        r.running();
        r.clickAt(r.leftEarCentre());
        ASSERT_EQ(r.notch->visual(), Visual::open);
        // No time passes between the click and this point, so the opening is still under way and
        // its later steps are waiting in the scheduler.
        const int generation = r.notch->motionGeneration();
        c.darken(r);
        r.settle();
        EXPECT_EQ(r.notch->visual(), Visual::hidden);
        EXPECT_EQ(r.notch->mode(), Mode::hidden);
        EXPECT_FALSE(r.panel->visible());
        // Going dark counts as exactly one new motion, where a staged close would need further
        // steps.
        EXPECT_EQ(r.notch->motionGeneration(), generation + 1);
        EXPECT_FALSE(r.notch->watchingClicks());
        EXPECT_FALSE(r.notch->polling());
        // The pending steps of the opening do nothing now.
        const auto outline = r.notch->motion().outline.get();
        r.advance(2);
        EXPECT_EQ(r.notch->motion().outline.get(), outline);
        EXPECT_FALSE(r.panel->visible());
    }
}

// A reopened card must win over the close it interrupts. The close has steps waiting at 0.1 s and
// 0.5 s, and if they still ran they would pull the new card back to the ears.
TEST_F(NotchControllerTest, OpeningWhileTheCardShrinksBackVoidsTheShrink)
{
    const auto s = n.running();
    n.clickAt(n.leftEarCentre());
    n.advance(1);
    // A click outside closes the pinned card back to the ears.
    n.clickAt(NotchRig::far);
    // visual() already names where the close is heading, so cardClosing() is what tells that the
    // card is still on its way out.
    EXPECT_EQ(notch().visual(), Visual::ears);
    EXPECT_TRUE(notch().cardClosing());
    // 0.05 s lies inside the card's 0.1 s fade, before the spring back to the ears has begun.
    n.advance(0.05);
    n.clickAt(n.leftEarCentre());
    EXPECT_EQ(notch().visual(), Visual::open);
    EXPECT_EQ(motion().outline.get(), (MotionTarget<NotchOutline> { { 360, 220, 22 }, MotionCurve::spring(0.4) }));
    n.advance(1);
    // The shrink's spring and its end never came.
    EXPECT_EQ(motion().outline.get().value.width, 360);
    EXPECT_EQ(notch().visual(), Visual::open);
    (void)s;
}

// Each tick refreshes the controller, so a refresh has to compare before it acts. Restarting the
// motion or installing the monitors again on every tick would show up here as a higher generation
// or install count.
TEST_F(NotchControllerTest, ARefreshWithNothingNewLeavesTheMotionAndMonitorsAlone)
{
    const auto s = n.running();
    n.advance(1);
    const int clicks = n.monitors->clickInstalls, moves = n.monitors->moveInstalls;
    const int generation = notch().motionGeneration();
    const auto outline = motion().outline.get();
    for (int i = 0; i < 5; ++i) {
        // Five steps of 0.25 s move the 600 s timer on by 1.25 s, so its remaining time changes
        // but its phase doesn't.
        n.rig.clock->advance(0.25);
        n.model->tick();
        n.settle();
    }
    // Pausing does change the phase, yet the ears look the same, so this too must leave everything
    // alone.
    n.model->pause(s->id);
    n.settle();
    EXPECT_EQ(notch().motionGeneration(), generation);
    EXPECT_EQ(motion().outline.get(), outline);
    EXPECT_EQ(n.monitors->clickInstalls, clicks);
    EXPECT_EQ(n.monitors->moveInstalls, moves);
}

// The controller compares the panel's body height with the outline it last set and ignores a
// difference of one point: 221 against 220 changes nothing, 260 does. The resize carries no curve,
// and the corner value stays 22.
TEST_F(NotchControllerTest, AGrowingCardResizesTheOpenShapeAtOnceKeepingItsCorners)
{
    const auto s = n.running();
    n.clickAt(n.leftEarCentre());
    n.advance(1);
    n.panel->body = 221; // within a point: left alone
    // `body` is a plain field of the fake and notifies nobody. Flipping a setting, like the pause
    // further down, is what makes the controller measure again.
    n.model->settings().showBexo = !n.model->settings().showBexo.get();
    n.settle();
    EXPECT_EQ(motion().outline.get().value.bodyHeight, 220);
    n.panel->body = 260;
    n.model->pause(s->id);
    n.settle();
    EXPECT_EQ(motion().outline.get(), (MotionTarget<NotchOutline> { { 360, 260, 22 }, {} }));
}

// Adding the external screen takes the panel out and removing it brings the ears back, both within
// the call to setScreens and with the timer running throughout.
TEST_F(NotchControllerTest, ScreenChangesAreFollowed)
{
    n.running();
    n.screens->setScreens({ FixedScreenInfoSource::simulatedBuiltIn(),
        FixedScreenInfoSource::external({ 1512, 0, 1920, 1080 }) });
    EXPECT_FALSE(n.panel->visible());
    n.screens->setScreens({ FixedScreenInfoSource::simulatedBuiltIn() });
    EXPECT_EQ(notch().visual(), Visual::ears);
    EXPECT_TRUE(n.panel->visible());
}

// With no housing on any screen the controller must stay idle through a running timer, a finish
// and a click at the top centre. The rig's panel pointer is null here, so the test reads
// panelsMade instead.
TEST(NotchControllerOnLinuxScreens, NeverMakesThePanelNorWatchesThePointer)
{
    NotchRig n;
    n.screens->setScreens({ FixedScreenInfoSource::external({ 0, 0, 1920, 1080 }) });
    n.running();
    n.finishing();
    // Written as plain numbers because the rig's geometry helpers need an active notch.
    n.clickAt({ 960, 1070 });
    n.advance(10);
    EXPECT_EQ(n.panelsMade, 0);
    EXPECT_EQ(n.monitors->clickInstalls + n.monitors->moveInstalls, 0);
    EXPECT_EQ(n.notch->visual(), NotchController::Visual::hidden);
}
