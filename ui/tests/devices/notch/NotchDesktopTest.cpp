/*
 * Checks which output names count as laptop panels, that desktop screens report no housing, and
 * how motion curves become shown values. The curve is tested first as a plain function of time,
 * then through a player that follows a NotchMotion and moves only while a curve is running.
 */
#include <gtest/gtest.h>

#include "QtTestApplication.h"
#include "app/devices/notch/NotchScreen.h"
#include "ui/devices/notch/DesktopScreenInfoSource.h"
#include "ui/devices/notch/NotchMotionPlayer.h"

using namespace bexo;

namespace {
struct DesktopScreenInfoSourceTest : bexo::testing::QtApplicationTest { };
struct NotchMotionPlayerTest : bexo::testing::QtApplicationTest { };
} // namespace

TEST_F(DesktopScreenInfoSourceTest, LaptopPanelsAreBuiltInAndNoScreenHasAHousing)
{
    // Names match in either case, with or without the dash. "DP-1" below must fail even though
    // "eDP-1" contains it.
    for (const char* name : { "eDP-1", "eDP1", "LVDS-1", "DSI-1", "edp-2" })
        EXPECT_TRUE(DesktopScreenInfoSource::isBuiltInOutput(QString::fromLatin1(name))) << name;
    for (const char* name : { "HDMI-1", "DP-1", "VGA-1", "offscreen", "" })
        EXPECT_FALSE(DesktopScreenInfoSource::isBuiltInOutput(QString::fromLatin1(name))) << name;

    auto source = std::make_shared<DesktopScreenInfoSource>();
    const auto screens = source->screens();
    // With no screens the loop below would pass without checking anything.
    ASSERT_FALSE(screens.empty());
    for (const auto& s : screens) {
        EXPECT_EQ(s.topInset, 0);
        EXPECT_FALSE(s.auxiliaryTopLeft);
        EXPECT_FALSE(s.auxiliaryTopRight);
    }
    const NotchScreen notch(source);
    EXPECT_FALSE(notch.active());
    EXPECT_FALSE(notch.hasNotchedBuiltIn());
}

TEST_F(NotchMotionPlayerTest, CurvesStartFromTheShownValueAndArriveOnTime)
{
    struct Case {
        const char* what;
        MotionCurve curve;
        double t;
        double expected;
        double tolerance;
    };
    // The second easeOut argument is a delay: with 0.1 after 0.2, nothing has moved at 0.19. The
    // half way value is cubic, 1 - (1 - 0.5)^3 = 0.875. The last case accepts the whole range from
    // 0 to 1, so it fails only outside it.
    const std::vector<Case> cases {
        { "immediate", MotionCurve::immediate(), 0, 1, 0 },
        { "ease-out before its delay", MotionCurve::easeOut(0.1, 0.2), 0.19, 0, 0 },
        { "ease-out half way is past half", MotionCurve::easeOut(0.2), 0.1, 0.875, 1e-9 },
        { "ease-out at its end", MotionCurve::easeOut(0.2), 0.2, 1, 1e-9 },
        { "spring after one response", MotionCurve::spring(0.35), 0.35, 1, 0.02 },
        { "spring never overshoots", MotionCurve::spring(0.35), 0.1, 0.5, 0.5 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(NotchMotionPlayer::at(c.curve, 0, 1, c.t), c.expected, c.tolerance);
    }
    // The delay counts towards the end: 0.2 + 0.1 = 0.3. A spring's response is not its length, so
    // one of 0.4 is still running at 0.5.
    EXPECT_TRUE(NotchMotionPlayer::finished(MotionCurve::easeOut(0.1, 0.2), 0.3));
    EXPECT_FALSE(NotchMotionPlayer::finished(MotionCurve::spring(0.4), 0.5));

    NotchMotion motion;
    // The player follows motion, which is declared first so that it outlives the player.
    NotchMotionPlayer player(motion);
    EXPECT_FALSE(player.moving()); // nothing ticks at rest
    motion.setOutline({ 292, 0, 8 }, MotionCurve::spring(0.35));
    EXPECT_TRUE(player.moving());
    // The curve sets out from the resting width of 180, not from the target of 292. The tolerance
    // covers the little time that passes between the two calls.
    EXPECT_NEAR(player.outline().width, 180, 1);
    player.settle();
    EXPECT_EQ(player.outline(), (NotchOutline { 292, 0, 8 }));
    EXPECT_FALSE(player.moving());
    // Without a curve the new value shows at once and the player stays at rest.
    motion.setEarOpacity(1);
    EXPECT_EQ(player.earOpacity(), 1);
    EXPECT_FALSE(player.moving());
}
