/*
 * Checks how the housing is measured from a screen's frame, its top inset and the two areas beside
 * the housing, and which sets of screens give an active notch. Most tests pass ScreenInfo values
 * straight to NotchGeometry::measure or NotchScreen. The last one wires a NotchScreen into a
 * TimerModel and changes the screens under it. Coordinates grow upwards, so the top of a screen is
 * its maxY.
 */
#include <gtest/gtest.h>

#include "app/devices/notch/NotchScreen.h"
#include "model/ModelTestRig.h"

using namespace bexo;

namespace {

// A built-in screen of 1512 by 982 in which the inset and the areas are free, so a test can leave
// out or distort one input and keep the others sound.
ScreenInfo builtInWith(double inset, std::optional<ScreenRect> left, std::optional<ScreenRect> right)
{
    ScreenInfo s;
    s.frame = { 0, 0, 1512, 982 };
    s.visibleFrame = s.frame;
    s.builtIn = true;
    s.topInset = inset;
    s.auxiliaryTopLeft = left;
    s.auxiliaryTopRight = right;
    return s;
}

// Starts at x 1512, where the laptop's frame ends, so the two screens touch without overlapping.
const ScreenRect external { 1512, 0, 1920, 1080 };

} // namespace

// The housing is the gap between the two areas: it runs from 666 to 846, so it is 180 wide, and
// its 32 points of height end at the frame's top, 950 + 32 = 982. Each ear adds 56 at its side,
// which makes 180 + 112 = 292.
TEST(NotchScreen, TheSimulatedHousingGivesEarsBesideItFlushWithTheTop)
{
    const auto laptop = FixedScreenInfoSource::simulatedBuiltIn();
    const auto g = NotchScreen::active({ laptop });
    ASSERT_TRUE(g);
    EXPECT_EQ(g->notch, (ScreenRect { 666, 950, 180, 32 }));
    EXPECT_EQ(g->notch.maxY(), laptop.frame.maxY());
    EXPECT_EQ(g->ears, (ScreenRect { 610, 950, 292, 32 }));
    EXPECT_EQ(g->ears.width - g->notch.width, 112);
    EXPECT_EQ(g->leftEar, (ScreenRect { 610, 950, 56, 32 }));
    EXPECT_EQ(g->rightEar, (ScreenRect { 846, 950, 56, 32 }));
    EXPECT_EQ(g->screenFrame, laptop.frame);
    EXPECT_TRUE(NotchScreen::hasNotchedBuiltIn({ laptop }));
}

TEST(NotchScreen, TheHousingTakesItsHeightFromTheAreasButSitsAtTheScreenTop)
{
    // Areas reported lower than the frame's top and of unequal heights.
    const auto s = builtInWith(30, ScreenRect { 0, 900, 600, 30 }, ScreenRect { 800, 896, 600, 30 });
    const auto g = NotchGeometry::measure(s);
    ASSERT_TRUE(g);
    // 34 is the span from the lower bottom, 896, to the upper top, 930, not the 30 of either area
    // or of the inset. The result is then moved up to the frame's top, 982. The width is the gap
    // from 600 to 800.
    EXPECT_EQ(g->notch, (ScreenRect { 600, 982 - 34, 200, 34 }));
}

// The two answers differ on purpose. A notch is active only when the screens allow it now, so an
// external screen on either side of the list turns it off. hasNotchedBuiltIn says whether the
// machine has a housing at all, and here the areas are enough for it even without an inset.
TEST(NotchScreen, WhichScreensGiveANotch)
{
    const auto laptop = FixedScreenInfoSource::simulatedBuiltIn();
    const auto plainLaptop = builtInWith(0, std::nullopt, std::nullopt);
    const auto areasOnly = builtInWith(0, ScreenRect { 0, 950, 666, 32 }, ScreenRect { 846, 950, 666, 32 });
    auto secondLaptop = laptop;
    // All screens share one coordinate space, so moving the second laptop means shifting its
    // frames and both areas by the same 1512. Its housing then starts at 666 + 1512 = 2178.
    secondLaptop.frame.x = secondLaptop.visibleFrame.x = 1512;
    secondLaptop.auxiliaryTopLeft->x += 1512;
    secondLaptop.auxiliaryTopRight->x += 1512;
    struct Case {
        const char* what;
        std::vector<ScreenInfo> screens;
        bool active;
        bool hasNotch;
        // Compared only in the cases that give a notch, so the others leave it at 0.
        double housingX = 0;
    };
    const std::vector<Case> cases {
        { "notched laptop alone", { laptop }, true, true, 666 },
        { "with an external screen", { laptop, FixedScreenInfoSource::external(external) }, false, true },
        { "external first", { FixedScreenInfoSource::external(external), laptop }, false, true },
        { "laptop without a housing", { plainLaptop }, false, false },
        { "areas but no inset", { areasOnly }, false, true },
        { "no screens", {}, false, false },
        { "only an external screen", { FixedScreenInfoSource::external(external) }, false, false },
        { "two built-in, the second with the inset", { plainLaptop, secondLaptop }, true, true, 666 + 1512 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = NotchScreen::active(c.screens);
        EXPECT_EQ(g.has_value(), c.active);
        if (g) {
            EXPECT_EQ(g->notch.x, c.housingX);
        }
        EXPECT_EQ(NotchScreen::hasNotchedBuiltIn(c.screens), c.hasNotch);
    }
}

// The gap, the width of each strip and the height must each exceed 1 point. 701 - 700 is exactly 1
// and is refused, while 701.5 - 700 passes. Every refused row breaks one limit and keeps the rest.
TEST(NotchScreen, EveryLimitIsStrictlyMoreThanOnePoint)
{
    struct Case {
        const char* what;
        ScreenRect left;
        ScreenRect right;
        bool measured;
    };
    const std::vector<Case> cases {
        { "gap of 1", { 0, 950, 700, 32 }, { 701, 950, 700, 32 }, false },
        { "gap of 1.5", { 0, 950, 700, 32 }, { 701.5, 950, 700, 32 }, true },
        { "left strip 1 wide", { 699, 950, 1, 32 }, { 800, 950, 700, 32 }, false },
        { "right strip 1 wide", { 0, 950, 700, 32 }, { 800, 950, 1, 32 }, false },
        { "1 high", { 0, 981, 700, 1 }, { 800, 981, 700, 1 }, false },
        { "1.5 high", { 0, 980.5, 700, 1.5 }, { 800, 980.5, 700, 1.5 }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NotchGeometry::measure(builtInWith(32, c.left, c.right)).has_value(), c.measured);
    }
    // With one area missing there is no gap to measure.
    EXPECT_FALSE(NotchGeometry::measure(builtInWith(32, ScreenRect { 0, 950, 700, 32 }, std::nullopt)));
}

TEST(NotchScreen, TheModelAsksTheScreensWhetherTheNotchIsOnScreen)
{
    bexo::testing::ModelTestRig rig;
    auto screens = std::make_shared<FixedScreenInfoSource>(
        std::vector<ScreenInfo> { FixedScreenInfoSource::simulatedBuiltIn() });
    const NotchScreen notch(screens);
    auto d = rig.dependencies(false);
    // This is a plain bool fixed when the model is built, while notchActive on the next line is
    // asked anew each time. That is why the model notices the screen added later.
    d.hasNotchedBuiltIn = notch.hasNotchedBuiltIn();
    d.notchActive = [&notch] { return notch.active().has_value(); };
    // The model keeps a callback that refers to `notch`, so `notch` must outlive it. Declaring the
    // model last ensures that, as locals are destroyed in reverse order.
    const auto model = TimerModel::make(std::move(d));
    EXPECT_TRUE(model->notchOnScreen());
    EXPECT_EQ(model->settings().runningTimerPlace.get(), RunningTimerPlace::notch);
    screens->setScreens({ FixedScreenInfoSource::simulatedBuiltIn(), FixedScreenInfoSource::external(external) });
    EXPECT_FALSE(model->notchOnScreen());
}
