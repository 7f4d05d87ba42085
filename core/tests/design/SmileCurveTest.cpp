/*
 * Checks the geometry of a smile that can sag under a pull and morph into a progress ring, and the
 * choice of flipbook frames for the sag. Expected layouts are worked out by hand for a size of 22,
 * then compared field by field within a small tolerance. Later tests cover the limits: inputs out
 * of range, very small sizes, strokes too thick for their room, and pulls beyond the full
 * distance. All the functions are called with plain numbers and need no set-up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/design/SmileCurve.h"

using namespace bexo;

namespace {

constexpr double kPi = std::numbers::pi;

// A failure is reported at these lines rather than at the caller's, so the table test adds a trace
// with its inputs.
void expectLayout(const SmileLayout& got, const SmileLayout& want)
{
    EXPECT_NEAR(got.lineWidth, want.lineWidth, 1e-9);
    EXPECT_NEAR(got.radius, want.radius, 1e-9);
    EXPECT_NEAR(got.sweep, want.sweep, 1e-9);
    EXPECT_NEAR(got.centerYOffset, want.centerYOffset, 1e-9);
}

} // namespace

TEST(SmileCurve, TrayShapesAtRestFullSagAndAsARing)
{
    // At size 22 the stroke is 22 · 0.21 = 4.62. Full sag adds 22 · 0.09 = 1.98 to the radius,
    // 0.62 to the sweep and 22 · 0.12 = 2.64 to the offset; half sag adds half of each. Progress
    // has no effect while morph is 0, as the third row shows with 0.3.
    struct Case {
        double sag, morph, progress;
        SmileLayout want;
    } cases[] = {
        { 0, 0, 1, { 4.62, 6.93, 2.12, 1.1 } },
        { 1, 0, 1, { 4.62, 8.91, 2.74, 3.74 } },
        { 0.5, 0, 0.3, { 4.62, 7.92, 2.43, 2.42 } },
        // A ring ignores the sag: centred, ring radius, progress · 2π.
        { 0, 1, 0.5, { 4.62, 6.93, kPi, 0 } },
        { 1, 1, 0.5, { 4.62, 6.93, kPi, 0 } },
        { 0, 1, 1, { 4.62, 6.93, 2 * kPi, 0 } },
        // Half way between smile and ring blends every field.
        { 0, 0.5, 1, { 4.62, 6.93, 2.12 + 0.5 * (2 * kPi - 2.12), 0.55 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sag << " " << c.morph << " " << c.progress);
        expectLayout(SmileCurve::layout(22, c.sag, c.morph, c.progress), c.want);
    }
    EXPECT_DOUBLE_EQ(SmileCurve::lineWidth(22), 22 * 0.21);
}

TEST(SmileCurve, InputsOutsideTheUnitRangeActAsTheirNearestLimit)
{
    expectLayout(SmileCurve::layout(22, -3, -1, 7), SmileCurve::layout(22, 0, 0, 1));
    expectLayout(SmileCurve::layout(22, 4, 0, 1), SmileCurve::layout(22, 1, 0, 1));
    expectLayout(SmileCurve::layout(22, 0, 9, 2), SmileCurve::layout(22, 0, 1, 1));
    // A negative progress gives an empty ring.
    EXPECT_EQ(SmileCurve::layout(22, 0, 1, -0.5).sweep, 0);
    EXPECT_EQ(SmileCurve::sweep(0, 1, -1), 0);
    EXPECT_DOUBLE_EQ(SmileCurve::sweep(2, 0, 0), 2.74);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN counts as 0. It fails every ordered comparison, so an ordinary clamp could let it
    // through into the drawing.
    expectLayout(SmileCurve::layout(22, nan, nan, nan), SmileCurve::layout(22, 0, 0, 0));
}

TEST(SmileCurve, RingRadiusNeverGoesBelowTwo)
{
    EXPECT_DOUBLE_EQ(SmileCurve::layout(4, 0, 1, 1).radius, 2);
    EXPECT_DOUBLE_EQ(SmileCurve::layout(4, 0, 0, 1).radius, 2);
    // The sag is added after the floor: the resting radius of 1.26 is raised to 2 and then grows
    // by 0.36. Adding first would give 1.62 and end at 2.
    EXPECT_DOUBLE_EQ(SmileCurve::layout(4, 1, 0, 1).radius, 2 + 4 * 0.09);
    EXPECT_DOUBLE_EQ(SmileCurve::layout(0, 0, 0, 1).radius, 2);
}

TEST(SmileCurve, RiseAboveRootAndClampedRadius)
{
    // Resting smile: w/2 + r1 (1 − cos(a1/2)), times the pop factor.
    const double rest = 2.31 + 6.93 * (1 - std::cos(1.06));
    // 2.31 is half the stroke of 4.62, and 1.06 half the resting sweep of 2.12.
    EXPECT_NEAR(SmileCurve::riseAboveRoot(22, 0, 1), rest, 1e-12);
    EXPECT_NEAR(SmileCurve::riseAboveRoot(22, 0, 2), 2 * rest, 1e-12);
    const double sagged = 2.31 + 8.91 * (1 - std::cos(1.37));
    // A sag of 5 acts as 1, hence the full-sag radius 8.91 and half of 2.74.
    EXPECT_NEAR(SmileCurve::riseAboveRoot(22, 5, 1), sagged, 1e-12);

    // The layout radius times the pop factor while it fits.
    const SmileRadius fits = SmileCurve::clampedRadius(22, 0, 0, 1, 4.62);
    EXPECT_NEAR(fits.radius, 6.93, 1e-12);
    EXPECT_NEAR(fits.sweep, 2.12, 1e-12);
    // A full ring (1 − cos π = 2) is limited by the sagged smile's height.
    const double height = sagged * SmileCurve::wellPop;
    // A pop of 10 would ask for a radius of 69.3, so the height limit decides: half the stroke is
    // taken off and the rest divided by the ring's depth of 2.
    const SmileRadius ring = SmileCurve::clampedRadius(22, 0, 1, 10, 4.62);
    EXPECT_NEAR(ring.radius, (height - 2.31) / 2, 1e-12);
    EXPECT_NEAR(ring.sweep, 2 * kPi, 1e-12);
    // A stroke taller than the room still leaves the floor of 2 over the depth.
    const SmileRadius thick = SmileCurve::clampedRadius(22, 0, 1, 1, 100);
    // The floor holds for the room, not for the radius, so the result is 1, below the layout's own
    // minimum.
    EXPECT_NEAR(thick.radius, 2 / 2.0, 1e-12);
}

TEST(SmileCurve, CompanionMarkFollowsThePullDistance)
{
    // These are the layout's proportions at size 176, for example 176 · 0.21 = 36.96.
    expectLayout(SmileCurve::companionMark(0), { 36.96, 55.44, 2.12, 8.8 });
    expectLayout(SmileCurve::companionMark(120), { 36.96, 55.44 + 176 * 0.5 * 0.09, 2.12 + 0.31, 8.8 + 176 * 0.5 * 0.12 });
    // Sag is complete at a pull of 240; a longer pull changes nothing, and a negative one counts
    // as none.
    expectLayout(SmileCurve::companionMark(900), SmileCurve::companionMark(240));
    expectLayout(SmileCurve::companionMark(-20), SmileCurve::companionMark(0));
}

TEST(SmileSag, ProgressAndFlipbookFrames)
{
    EXPECT_EQ(SmileSag::progress(-10), 0);
    EXPECT_EQ(SmileSag::progress(120), 0.5);
    EXPECT_EQ(SmileSag::progress(480), 1);

    struct Case {
        double progress;
        // Progress times 4, rounded with halves going up: 0.125 gives 0.5 and frame 1, while 0.874
        // gives 3.496 and stays at 3.
        int frame;
    } frames[] = { { -1, 0 }, { 0, 0 }, { 0.124, 0 }, { 0.125, 1 }, { 0.375, 2 }, { 0.5, 2 }, { 0.874, 3 },
        { 0.875, 4 }, { 1, 4 }, { 1.7, 4 } };
    for (const Case& c : frames) EXPECT_EQ(SmileSag::flipbookFrame(c.progress), c.frame) << c.progress;

    EXPECT_EQ(SmileSag::nearestFrame(240), 4);
    EXPECT_EQ(SmileSag::nearestFrame(1000), 4);
    // 30 / 240 = 0.125 is the exact point where frame 1 begins, so 29.9 is still frame 0.
    EXPECT_EQ(SmileSag::nearestFrame(30), 1);
    EXPECT_EQ(SmileSag::nearestFrame(29.9), 0);
}

TEST(SmileSag, StepMovesOneFrameAndStaysInRange)
{
    struct Case {
        // Frames run from 0 to 4. A target outside that range sets the direction but cannot push
        // the frame past an end, and a target already reached leaves it where it is.
        int from, toward, next;
    } cases[] = { { 0, 4, 1 }, { 3, 9, 4 }, { 4, 9, 4 }, { 4, 0, 3 }, { 1, -5, 0 }, { 0, -2, 0 }, { 2, 2, 2 } };
    for (const Case& c : cases) EXPECT_EQ(SmileSag::step(c.from, c.toward), c.next) << c.from << "→" << c.toward;
}
