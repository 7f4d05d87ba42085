#include <gtest/gtest.h>

#include <QWidget>

#include "QtTestApplication.h"
#include "ui/cards/ProgressFill.h"

using namespace bexo;

namespace {

struct ProgressFillTest : bexo::testing::QtApplicationTest { };

// A long timer's fill moves a fraction of a point per tick: that step is
// taken at once, so a resting fill makes no animation frames; a step the
// eye sees still eases, and so does any step while the fill is moving.
TEST_F(ProgressFillTest, OnlyStepsOfHalfAPointOrMoreEase)
{
    QWidget owner;
    owner.resize(200, 40);
    owner.show();
    LinearFraction fill(&owner);

    // An hour on 200 points: 0.25 s moves the edge 0.014 points.
    fill.moveTo(0.25 / 3600, true);
    EXPECT_FALSE(fill.easing());
    EXPECT_DOUBLE_EQ(fill.value(), 0.25 / 3600);

    // A minute on 200 points: 0.83 points a tick.
    fill.moveTo(0.25 / 3600 + 0.25 / 60, true);
    EXPECT_TRUE(fill.easing());
    fill.moveTo(0.25 / 3600 + 0.25 / 60 + 0.0001, true);
    EXPECT_TRUE(fill.easing()) << "a small step while moving keeps easing";

    // Without animation every step jumps.
    fill.moveTo(0.9, false);
    EXPECT_FALSE(fill.easing());
    EXPECT_DOUBLE_EQ(fill.value(), 0.9);
}

} // namespace
