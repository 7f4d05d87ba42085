/*
 * Checks that merged heights and frames overwrite entries by name and keep the rest, while a band
 * is replaced outright.
 */
#include <gtest/gtest.h>

#include "app/popover/PopoverMeasures.h"

using namespace bexo;

TEST(PopoverMeasuresTest, ALaterReportOfANameWinsAndOtherNamesStay)
{
    std::map<std::string, double> heights { { "stack", 120 }, { "list", 40 } };
    PopoverMeasures::mergeHeights(heights, { { "list", 64 }, { "keep", 90 } });
    EXPECT_EQ(heights, (std::map<std::string, double> { { "stack", 120 }, { "list", 64 }, { "keep", 90 } }));

    std::map<std::string, MeasuredRect> frames { { "dock", { 10, 300, 80, 28 } } };
    PopoverMeasures::mergeFrames(frames, { { "dock", { 12, 310, 80, 28 } } });
    EXPECT_EQ(frames.at("dock"), (MeasuredRect { 12, 310, 80, 28 }));

    double band = 30;
    // 0 is a real report and must take effect; treating it as no news would leave the old 30
    // standing.
    PopoverMeasures::replaceBand(band, 0);
    EXPECT_EQ(band, 0);
}
