#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "app/controls/EqualWidthLayout.h"

using namespace bexo;

namespace {

// A child with an ideal width that wraps: its height grows as the width
// offered shrinks below the ideal.
LayoutChild wrapping(double idealWidth, double lineHeight = 20)
{
    return [=](const SizeProposal& p) {
        if (!p.width) return LayoutSize { idealWidth, lineHeight };
        const double w = *p.width;
        const double lines = w >= idealWidth || w <= 0 ? 1 : std::ceil(idealWidth / w);
        return LayoutSize { std::min(w, idealWidth), lines * lineHeight };
    };
}

} // namespace

TEST(EqualWidthLayoutTest, EmptyRowIsZeroAndPlacesNothing)
{
    const EqualWidthLayout layout { 8 };
    EXPECT_EQ(layout.sizeThatFits({ 300, 40 }, {}), (LayoutSize { 0, 0 }));
    EXPECT_TRUE(layout.placeSubviews({ 0, 0, 300, 40 }, 0).empty());
}

TEST(EqualWidthLayoutTest, WidestChildSetsTheCellUnlessTheOfferIsNarrower)
{
    const EqualWidthLayout layout { 8 };
    const std::vector<LayoutChild> children { wrapping(40), wrapping(60), wrapping(50) };
    struct Case {
        std::optional<double> proposedWidth;
        double width;
    };
    const Case cases[] = {
        { std::nullopt, 196 }, // three cells of 60 and two gaps
        { 150, 150 }, // cells of 44.67
        { 500, 196 }, // never wider than the ideal
        { -20, 0 }, // a negative offer counts as none
        { std::numeric_limits<double>::infinity(), 196 },
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(layout.sizeThatFits({ c.proposedWidth, {} }, children).width, c.width);
}

TEST(EqualWidthLayoutTest, HeightIsTheTallestChildAtTheCellWidth)
{
    const EqualWidthLayout layout { 8 };
    // At 150 the cell is 44.67: the 60-wide child wraps to two lines, the
    // 50-wide one too, the 40-wide one stays on one.
    const std::vector<LayoutChild> children { wrapping(40), wrapping(60), wrapping(50) };
    EXPECT_DOUBLE_EQ(layout.sizeThatFits({ 150, {} }, children).height, 40);
    EXPECT_DOUBLE_EQ(layout.sizeThatFits({}, children).height, 20);
    // The cell width handed to the children is never negative.
    double offered = -1;
    const std::vector<LayoutChild> probe { [&](const SizeProposal& p) {
                                              if (p.width) offered = *p.width;
                                              return LayoutSize { 10, 10 };
                                          },
        wrapping(10) };
    layout.sizeThatFits({ 0, {} }, probe);
    EXPECT_EQ(offered, 0);
}

TEST(EqualWidthLayoutTest, PlacesEqualCellsLeftToRightFromTheBoundsOrigin)
{
    const EqualWidthLayout layout { 8 };
    const auto frames = layout.placeSubviews({ 10, 5, 150, 32 }, 3);
    ASSERT_EQ(frames.size(), 3u);
    const double cell = (150.0 - 16) / 3;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(frames[i].x, 10 + i * (cell + 8));
        EXPECT_DOUBLE_EQ(frames[i].y, 5);
        EXPECT_DOUBLE_EQ(frames[i].width, cell);
        EXPECT_DOUBLE_EQ(frames[i].height, 32);
    }
}
