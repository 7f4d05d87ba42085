#include <gtest/gtest.h>

#include "app/alerts/DesktopBanners.h"

using namespace bexo;

TEST(DesktopBanners, OnlyGnomeShellShowsThemAtTheTopCentre)
{
    EXPECT_TRUE(DesktopBanners::atTopCentre("GNOME"));
    EXPECT_TRUE(DesktopBanners::atTopCentre("ubuntu:GNOME"));
    EXPECT_FALSE(DesktopBanners::atTopCentre("XFCE"));
    EXPECT_FALSE(DesktopBanners::atTopCentre("sway"));
    EXPECT_FALSE(DesktopBanners::atTopCentre(""));
}

TEST(DesktopBanners, AWindowInTheBannersPlaceMovesBesideIt)
{
    // A 1600-wide work area: the banners take 540..1060 at its top.
    struct Case {
        double x, width, below, areaLeft, areaWidth, expected;
    } cases[] = {
        // The pill centred under the top bar goes to the banners' left.
        { 660, 280, 10, 0, 1600, 540 - 8 - 280 },
        // Right of the middle: to their right.
        { 1000, 280, 10, 0, 1600, 1060 + 8 },
        // Already clear of them: left as it is.
        { 100, 280, 10, 0, 1600, 100 },
        { 1060, 280, 10, 0, 1600, 1060 },
        // Touching their edge is clear; one pixel in is not.
        { 260, 280, 10, 0, 1600, 260 },
        { 261, 280, 10, 0, 1600, 252 },
        // Lower than any banner reaches: it stays.
        { 660, 280, DesktopBanners::kZoneHeight, 0, 1600, 660 },
        // A second screen to the right: its own top centre.
        { 2260, 280, 10, 1600, 1600, 1600 + 540 - 8 - 280 },
        // Too narrow for room on either side: the area's left edge.
        { 372, 280, 10, 0, 1024, 0 },
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(DesktopBanners::clearX(c.x, c.width, c.below, c.areaLeft, c.areaWidth), c.expected)
            << c.x << " in " << c.areaLeft << "+" << c.areaWidth;
}
