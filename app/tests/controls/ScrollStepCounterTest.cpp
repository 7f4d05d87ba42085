/*
 * Checks how scroll events become whole steps. Precise input is summed and yields a step for each
 * 12 points, with the remainder carried into the next event of the same gesture. Wheel input skips
 * that sum and steps by sign. The counter keeps state between calls, so the order of events
 * matters and most cases start with a fresh counter or a began phase.
 */
#include <gtest/gtest.h>

#include "app/controls/ScrollStepCounter.h"

using namespace bexo;

namespace {

ScrollInput trackpad(double dy, ScrollPhase phase = ScrollPhase::changed)
{
    return { .deltaY = dy, .precise = true, .phase = phase };
}

// The phase stays at its default, since wheel steps do not depend on a gesture.
ScrollInput wheel(double dy, bool inverted = false)
{
    return { .deltaY = dy, .invertedFromDevice = inverted, .precise = false };
}

// Applies the events in order to one counter and joins their steps into one list. Which event
// caused a step is lost.
std::vector<int> feed(ScrollStepCounter& counter, const std::vector<ScrollInput>& events)
{
    std::vector<int> steps;
    for (const auto& e : events)
        for (int s : counter.apply(e)) steps.push_back(s);
    return steps;
}

} // namespace

TEST(ScrollStepCounterTest, TrackpadStepsEveryTwelvePointsAndKeepsTheRest)
{
    ScrollStepCounter counter;
    // The sum goes 10, then 20 for one step with 8 left, then 18 for a second step with 6 left.
    EXPECT_EQ(
        feed(counter, { trackpad(10, ScrollPhase::began), trackpad(10), trackpad(10) }), (std::vector<int> { 1, 1 }));
    EXPECT_DOUBLE_EQ(counter.accumulated(), 6);
    // The next gesture starts from nothing: 6 + 8 would have stepped.
    EXPECT_TRUE(counter.apply(trackpad(8, ScrollPhase::began)).empty());
    EXPECT_DOUBLE_EQ(counter.accumulated(), 8);

    // One large event makes several steps; the other way round steps down.
    ScrollStepCounter fast;
    // -37 holds three steps of -12, and the remainder keeps its sign: -1.
    EXPECT_EQ(fast.apply(trackpad(-37, ScrollPhase::began)), (std::vector<int> { -1, -1, -1 }));
    EXPECT_DOUBLE_EQ(fast.accumulated(), -1);
}

TEST(ScrollStepCounterTest, GestureEndsAndMomentumDropThePartialScrollWithoutSteps)
{
    // Each ending carries movement that would matter if it were counted: 9 + 5 is 14, enough for a
    // step. The result must still be no steps and an empty sum.
    for (auto ending : { trackpad(5, ScrollPhase::ended), trackpad(5, ScrollPhase::cancelled),
             ScrollInput { .deltaY = 40, .precise = true, .phase = ScrollPhase::none, .momentum = true } }) {
        ScrollStepCounter counter;
        counter.apply(trackpad(9, ScrollPhase::began));
        EXPECT_TRUE(counter.apply(ending).empty());
        EXPECT_EQ(counter.accumulated(), 0);
    }
    // A flick's coasting gives nothing however far it goes.
    ScrollStepCounter counter;
    std::vector<ScrollInput> coasting(10, ScrollInput { .deltaY = 30, .precise = true, .momentum = true });
    EXPECT_TRUE(feed(counter, coasting).empty());
}

TEST(ScrollStepCounterTest, WheelEventsAreOneStepEachByTheSignOfTheDelta)
{
    ScrollStepCounter counter;
    struct Case {
        ScrollInput event;
        std::vector<int> steps;
    };
    // The size of the delta plays no part: 0.1 and 120 each give a single step. The inverted flag
    // flips the sign, and a zero delta gives no step.
    const Case cases[] = {
        { wheel(-0.1), { -1 } },
        { wheel(-0.1, true), { 1 } },
        { wheel(120), { 1 } },
        { wheel(120, true), { -1 } },
        { wheel(0), {} },
    };
    for (const auto& c : cases) EXPECT_EQ(counter.apply(c.event), c.steps);
    EXPECT_EQ(counter.accumulated(), 0);
}

TEST(ScrollStepCounterTest, InvertedTrackpadAndZeroDeltasAndReset)
{
    ScrollStepCounter counter;
    auto inverted = trackpad(13, ScrollPhase::began);
    inverted.invertedFromDevice = true;
    // The inverted 13 counts as -13: one step down and -1 left over.
    EXPECT_EQ(counter.apply(inverted), (std::vector<int> { -1 }));
    EXPECT_DOUBLE_EQ(counter.accumulated(), -1);
    // An event without movement changes nothing, not even at a gesture's end.
    counter.apply(trackpad(0, ScrollPhase::ended));
    EXPECT_DOUBLE_EQ(counter.accumulated(), -1);
    counter.reset();
    EXPECT_EQ(counter.accumulated(), 0);
}
