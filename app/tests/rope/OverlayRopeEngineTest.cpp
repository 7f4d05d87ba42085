#include <gtest/gtest.h>

#include <cmath>

#include "app/rope/OverlaySession.h"

using namespace bexo;

namespace {

struct OverlayRopeEngineTest : ::testing::Test {
    OverlaySession session;
    OverlayRopeEngine& engine = session.engine;
    Instant now = Instant::sinceReferenceDate(1000);

    // One frame `dt` seconds after the previous.
    void frame(double dt = 1.0 / 60)
    {
        now += dt;
        engine.tick(now, { 800, 600 }, session);
    }
};

} // namespace

TEST_F(OverlayRopeEngineTest, TheDotStaysAtLeast28PointsBelowTheAnchor)
{
    session.anchor = { 100, 2 };
    struct Case {
        RopePoint mouse;
        RopePoint dot;
        double distance;
    } cases[] = {
        { { 100, -50 }, { 100, 30 }, 28 },
        { { 130, 10 }, { 130, 30 }, std::hypot(30, 28) },
        { { 100, 200 }, { 100, 200 }, 198 },
    };
    for (const Case& c : cases) {
        session.mouse = c.mouse;
        session.needsReset = true;
        frame();
        EXPECT_FALSE(session.needsReset);
        EXPECT_EQ(engine.particles.back(), c.dot);
        EXPECT_EQ(engine.particles.front(), session.anchor);
        EXPECT_NEAR(session.pullDistance, c.distance, 1e-9);
    }
}

TEST_F(OverlayRopeEngineTest, FrameTimesAreClamped)
{
    session.anchor = { 100, 2 };
    session.mouse = { 100, 200 };
    // The first step of all runs with 1/60; the straight seed has no speed.
    engine.tick(now, {}, session);
    ASSERT_EQ(engine.particles.size(), 14u);
    EXPECT_EQ(engine.lastDate, now);

    // A released rope measures time through returnTime.
    engine.beginRelease();
    const auto advanced = [&](double gap) {
        const double before = engine.returnTime;
        frame(gap);
        return engine.returnTime - before;
    };
    EXPECT_NEAR(advanced(10), 0.05, 1e-12);
    EXPECT_NEAR(advanced(0.001), 1.0 / 240, 1e-12);
    EXPECT_NEAR(advanced(0.02), 0.02, 1e-9);
}

TEST_F(OverlayRopeEngineTest, AVerticalRopeStaysOnItsLine)
{
    session.anchor = { 100, 2 };
    session.mouse = { 100, 250 };
    for (int i = 0; i < 120; ++i) frame();
    for (const RopePoint& p : engine.particles) EXPECT_NEAR(p.x, 100, 1e-9);
    // In order down the line, between the ends.
    for (int j = 1; j < 14; ++j) EXPECT_GT(engine.particles[j].y, engine.particles[j - 1].y);
    EXPECT_NEAR(session.pullDistance, 248, 1e-9);
}

TEST_F(OverlayRopeEngineTest, ASidewaysPullSagsButNeverBelowTheCeiling)
{
    session.anchor = { 100, 2 };
    session.mouse = { 300, 120 };
    for (int i = 0; i < 30; ++i) frame();
    const RopePoint a = session.anchor;
    const RopePoint d = engine.particles.back();
    const double h = (d.y - a.y) / 2;
    for (int i = 1; i < 13; ++i) EXPECT_LE(engine.particles[i].y, d.y - h * (1 - i / 13.0) + 1e-9);
    // Gravity pulls the middle below the straight line between the ends.
    const RopePoint mid = engine.particles[7];
    const double straightY = a.y + (d.y - a.y) * ((mid.x - a.x) / (d.x - a.x));
    EXPECT_GT(mid.y, straightY);
}

TEST_F(OverlayRopeEngineTest, ReleaseSpringsBackAndSettles)
{
    session.anchor = { 100, 2 };
    session.mouse = { 100, 250 };
    for (int i = 0; i < 10; ++i) frame();
    engine.beginRelease();
    EXPECT_EQ(engine.returnFrom, (RopePoint { 100, 250 }));
    engine.returnTime = 0.05;
    engine.beginRelease(); // a second release changes nothing
    EXPECT_EQ(engine.returnTime, 0.05);
    engine.returnTime = 0;

    int frames = 0;
    while (!engine.settled && frames < 200) {
        frame();
        ++frames;
        if (engine.returnTime < OverlayRopeEngine::springBack) {
            EXPECT_FALSE(engine.settled);
        }
    }
    EXPECT_TRUE(engine.settled);
    EXPECT_GE(engine.returnTime, 0.16);
    EXPECT_LE(engine.returnTime, 1 + 1.0 / 60);
    // The dot is back at the anchor (at least 28 below: the pointer no
    // longer matters once the release runs).
    EXPECT_NEAR(engine.particles.back().y, session.anchor.y, 1e-9);

    // A new pull reseeds at once.
    session.needsReset = true;
    frame();
    EXPECT_FALSE(engine.releasing);
    EXPECT_FALSE(engine.settled);
    EXPECT_EQ(engine.returnTime, 0);
}

TEST_F(OverlayRopeEngineTest, ASettleIsForcedOneSecondAfterTheRelease)
{
    session.anchor = { 100, 2 };
    session.mouse = { 400, 300 };
    for (int i = 0; i < 5; ++i) frame();
    engine.beginRelease();
    // Big steps keep the rope moving fast; the clock still ends it.
    for (int i = 0; i < 21; ++i) frame(0.05);
    EXPECT_TRUE(engine.settled);
}

TEST_F(OverlayRopeEngineTest, AnchorAndDotTogetherHaveNoSpanAndNoGravity)
{
    session.anchor = { 50, 50 };
    session.mouse = { 50, 78 };
    frame();
    // Springing back to the anchor collapses the rope onto it.
    engine.beginRelease();
    for (int i = 0; i < 80; ++i) frame();
    EXPECT_NEAR(session.pullDistance, 0, 1e-12);
    for (const RopePoint& p : engine.particles) {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(std::isfinite(p.y));
    }
    EXPECT_TRUE(engine.settled);
}
