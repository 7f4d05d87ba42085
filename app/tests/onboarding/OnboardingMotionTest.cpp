#include <gtest/gtest.h>

#include <cmath>

#include "app/onboarding/OnboardingMotion.h"

using namespace bexo;

using Curve = OnboardingMotion::Curve;

TEST(OnboardingMotion, StepsAndTheVesselEaseUnlessMotionIsReducedAndTheCounterSprings)
{
    const OnboardingMotion::Animation ease { Curve::easeInOut, 0.18, 0, 0 };
    EXPECT_EQ(OnboardingMotion::stepChange(false), ease);
    EXPECT_EQ(OnboardingMotion::vesselChange(false), ease);
    EXPECT_FALSE(OnboardingMotion::stepChange(true).animates());
    EXPECT_FALSE(OnboardingMotion::vesselChange(true).animates());

    const OnboardingMotion::Animation spring = OnboardingMotion::countChange();
    EXPECT_EQ(spring.curve, Curve::spring);
    EXPECT_DOUBLE_EQ(spring.response, 0.5);
    EXPECT_DOUBLE_EQ(spring.dampingFraction, 0.85);
    // It runs exactly until the spring has come to rest, well under a second.
    EXPECT_DOUBLE_EQ(spring.seconds, OnboardingMotion::springSettleSeconds(0.5, 0.85));
    EXPECT_GT(spring.seconds, 0.5);
    EXPECT_LT(spring.seconds, 1.0);
}

TEST(OnboardingMotion, TheSpringStartsAtRestOvershootsALittleAndSettles)
{
    constexpr double response = 0.5;
    constexpr double damping = 0.85;
    EXPECT_DOUBLE_EQ(OnboardingMotion::spring(0, response, damping), 0);
    // Still low just after the start (it leaves at rest), half way near the
    // response's third.
    EXPECT_LT(OnboardingMotion::spring(0.01, response, damping), 0.01);
    double peak = 0;
    for (double t = 0; t < 2; t += 0.001) peak = std::max(peak, OnboardingMotion::spring(t, response, damping));
    EXPECT_GT(peak, 1.0);
    EXPECT_LT(peak, 1.01);
    // From the settle time on it stays within a thousandth of the target.
    const double settle = OnboardingMotion::springSettleSeconds(response, damping);
    for (double t = settle; t < settle + 1; t += 0.005)
        EXPECT_NEAR(OnboardingMotion::spring(t, response, damping), 1, 0.001) << t;
    // A stiffer or critically damped spring settles too.
    EXPECT_LT(OnboardingMotion::springSettleSeconds(0.25, 0.85), settle);
    const double critical = OnboardingMotion::springSettleSeconds(0.5, 1.0);
    EXPECT_NEAR(OnboardingMotion::spring(critical, 0.5, 1.0), 1, 0.0011);
}

TEST(OnboardingMotion, TheEaseRunsFromZeroToOneSymmetrically)
{
    EXPECT_DOUBLE_EQ(OnboardingMotion::easeInOut(0), 0);
    EXPECT_DOUBLE_EQ(OnboardingMotion::easeInOut(0.5), 0.5);
    EXPECT_DOUBLE_EQ(OnboardingMotion::easeInOut(1), 1);
    EXPECT_LT(OnboardingMotion::easeInOut(0.1), 0.1);
    EXPECT_NEAR(OnboardingMotion::easeInOut(0.2) + OnboardingMotion::easeInOut(0.8), 1, 1e-12);
    EXPECT_DOUBLE_EQ(OnboardingMotion::easeInOut(-1), 0);
    EXPECT_DOUBLE_EQ(OnboardingMotion::easeInOut(2), 1);
}

TEST(OnboardingMotion, WhatMovesBetweenTwoSteps)
{
    struct Row {
        int from;
        int to;
        bool showBexo;
        bool crossFades;
        bool refills;
        bool resizes;
        bool back;
        bool next;
        bool ready;
    };
    const Row rows[] = {
        // hello and rhythm share their picture: nothing to cross-fade.
        { 0, 1, true, false, false, false, true, false, false },
        // Without the mascot rhythm shows its symbol where hello's picture was.
        { 0, 1, false, true, false, false, true, false, false },
        { 1, 2, true, true, false, false, false, false, false },
        { 1, 2, false, true, false, false, false, false, false },
        // Mint on breaks; the water card is lower and Next becomes "Save my goal".
        { 2, 3, true, true, true, false, false, false, false },
        { 4, 5, true, true, false, true, false, true, false },
        { 5, 6, true, true, false, true, false, true, false },
        { 7, 8, true, true, false, true, false, false, true },
        // Back onto hello: the Back button leaves, nothing comes in.
        { 1, 0, true, false, false, false, false, false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.from << " -> " << row.to << " mascot " << row.showBexo);
        const auto change = OnboardingMotion::between(row.from, OnboardingFrame::of(row.from, row.showBexo), row.to,
            OnboardingFrame::of(row.to, row.showBexo));
        EXPECT_EQ(change.artCrossFades, row.crossFades);
        EXPECT_EQ(change.artRefills, row.refills);
        EXPECT_EQ(change.artResizes, row.resizes);
        EXPECT_EQ(change.backFades, row.back);
        EXPECT_EQ(change.nextFades, row.next);
        EXPECT_EQ(change.readyFades, row.ready);
        EXPECT_TRUE(change.headerFades);
        EXPECT_TRUE(change.areaFades);
        EXPECT_TRUE(change.progressMoves);
    }
    // The same frame again moves nothing; a raw value past the steps shows
    // hello's content, so only its footer differs.
    EXPECT_FALSE(OnboardingMotion::between(3, OnboardingFrame::of(3, true), 3, OnboardingFrame::of(3, true)).any());
    const auto unknown = OnboardingMotion::between(0, OnboardingFrame::of(0, true), 12, OnboardingFrame::of(12, true));
    EXPECT_FALSE(unknown.artCrossFades);
    EXPECT_FALSE(unknown.headerFades);
    EXPECT_FALSE(unknown.areaFades);
}

TEST(OnboardingMotion, WhatMovesOnTheWaterStep)
{
    const OnboardingWater glasses;
    OnboardingWater bottle = glasses;
    bottle.fromBottle = true;

    const auto toBottle = OnboardingMotion::between(glasses, bottle);
    EXPECT_TRUE(toBottle.vesselSwitches);
    EXPECT_EQ(toBottle.sizesFade, 1);
    EXPECT_EQ(toBottle.countRolls, -1); // 8 glasses, 3 bottles

    const auto toGlasses = OnboardingMotion::between(bottle, glasses);
    EXPECT_TRUE(toGlasses.vesselSwitches);
    EXPECT_EQ(toGlasses.sizesFade, -1);
    EXPECT_EQ(toGlasses.countRolls, 1);

    OnboardingWater more = glasses;
    more.plus();
    const auto plus = OnboardingMotion::between(glasses, more);
    EXPECT_FALSE(plus.vesselSwitches);
    EXPECT_EQ(plus.sizesFade, 0);
    EXPECT_EQ(plus.countRolls, 1);

    // Another bottle size changes no count and switches nothing.
    OnboardingWater litre = bottle;
    litre.bottleMl = 1000;
    const auto size = OnboardingMotion::between(bottle, litre);
    EXPECT_FALSE(size.vesselSwitches);
    EXPECT_EQ(size.countRolls, 0);
}
