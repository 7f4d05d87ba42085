#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "QtTestApplication.h"
#include "ui/cards/ProgressFill.h"

using namespace bexo;

namespace {

struct ProgressFillTest : bexo::testing::QtApplicationTest { };

// A tick moves a fill by a fraction of a point (an hour) or a point or
// two (a minute): that step is taken at once, so a running fill makes no
// animation frames between ticks; a step the eye sees as a jump still
// eases, and so does any step while the fill is moving.
TEST_F(ProgressFillTest, OnlyStepsOfThreePointsOrMoreEase)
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
    EXPECT_FALSE(fill.easing());

    // A paused timer set to another length: a jump of 20 points.
    fill.moveTo(0.1 + 0.25 / 3600 + 0.25 / 60, true);
    EXPECT_TRUE(fill.easing());
    fill.moveTo(0.1 + 0.25 / 3600 + 0.25 / 60 + 0.0001, true);
    EXPECT_TRUE(fill.easing()) << "a small step while moving keeps easing";

    // Without animation every step jumps.
    fill.moveTo(0.9, false);
    EXPECT_FALSE(fill.easing());
    EXPECT_DOUBLE_EQ(fill.value(), 0.9);
}

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// An hour's fill moves 0.014 points a tick: the owner is drawn again only
// once the edge has moved half a device pixel, not on every tick.
TEST_F(ProgressFillTest, TheOwnerIsDrawnOnlyWhenTheEdgeMovesHalfADevicePixel)
{
    PaintCounter owner;
    owner.resize(200, 40);
    owner.show();
    LinearFraction fill(&owner);
    fill.moveTo(0.5, false);
    QCoreApplication::processEvents();
    const int before = owner.paints;

    const double perTick = 0.25 / 3600;
    const double halfPixel = 0.5 / (200 * owner.devicePixelRatioF());
    int ticks = 0;
    while ((ticks + 1) * perTick < halfPixel) {
        fill.moveTo(0.5 + ++ticks * perTick, true);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(owner.paints, before) << "no frame for an edge that has not moved on screen";
    EXPECT_DOUBLE_EQ(fill.value(), 0.5 + ticks * perTick) << "the value still follows every step";

    fill.moveTo(0.5 + ticks * perTick + halfPixel, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(owner.paints, before + 1);
}

} // namespace
