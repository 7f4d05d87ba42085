#include <gtest/gtest.h>

#include "app/tray/PopoverLayout.h"

using namespace bexo;

namespace {

// A 1440 × 900 screen whose visible area stops under a 24-point bar.
const ScreenRect kArea { 0, 0, 1440, 876 };
const ScreenRect kItem { 700, 876, 22, 24 };

} // namespace

TEST(PopoverLayout, CentresUnderTheItemSixPointsBelowIt)
{
    const ScreenRect f = PopoverLayout::frame(300, PopoverRootMode::menu(), kItem, kArea);
    EXPECT_EQ(f, (ScreenRect { 711 - 180, 870 - 300, 360, 300 }));
    const ScreenRect c = PopoverLayout::frame(300, PopoverRootMode::confirm(120), kItem, kArea);
    EXPECT_EQ(c.width, 272);
    EXPECT_EQ(c.x, 711 - 136);
}

TEST(PopoverLayout, KeepsEightPointsFromTheEdges)
{
    struct Case {
        ScreenRect item;
        ScreenRect area;
        double x;
    } cases[] = {
        { { 1430, 876, 10, 24 }, kArea, 1440 - 360 - 8 }, // near the right edge: shifted left
        { { 0, 876, 22, 24 }, kArea, 8 },
        // Narrower than the panel and its insets: the right-hand limit wins.
        { { 100, 876, 22, 24 }, { 0, 0, 300, 876 }, 300 - 360 - 8 },
        // A second screen to the right.
        { { 1500, 876, 22, 24 }, { 1440, 0, 1920, 1056 }, 1448 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopoverLayout::frame(200, PopoverRootMode::menu(), c.item, c.area).x, c.x) << c.item.x;
}

TEST(PopoverLayout, AContentWiderThanTheMenuWidensThePanelWithinTheSameInsets)
{
    struct Case {
        ScreenRect item;
        double x;
    } cases[] = {
        { { 1430, 876, 10, 24 }, 1440 - 556 - 8 }, // at the right edge: all of it stays on screen
        { { 0, 876, 22, 24 }, 8 },
        { { 700, 876, 22, 24 }, 711 - 278 }, // centred where there is room
    };
    for (const Case& c : cases) {
        const ScreenRect f = PopoverLayout::frame(300, PopoverRootMode::menu(), c.item, kArea, 556);
        EXPECT_EQ(f.x, c.x) << c.item.x;
        EXPECT_EQ(f.width, 556) << c.item.x;
        EXPECT_LE(f.maxX(), kArea.maxX() - 8) << c.item.x;
    }
    // A narrower content keeps the mode's width.
    EXPECT_EQ(PopoverLayout::frame(300, PopoverRootMode::menu(), kItem, kArea, 200).width, 360);
}

TEST(PopoverLayout, HeightStaysBetweenTheFloorAndTheCaps)
{
    struct Case {
        double content;
        ScreenRect area;
        ScreenRect item;
        double height;
    } cases[] = {
        { 0, kArea, kItem, 160 }, // not measured yet
        { 1.9, kArea, kItem, 160 },
        { 2, kArea, kItem, 2 }, // measured and small (the floor is for room only)
        { 900, kArea, kItem, 600 },
        // Visible height minus 40 below 600.
        { 900, { 0, 0, 1440, 500 }, { 700, 500, 22, 24 }, 460 },
        // Never a cap below 160.
        { 900, { 0, 0, 1440, 150 }, { 700, 150, 22, 24 }, 160 },
        // Too little room under the item: down to 8 from the bottom, never below 160.
        { 500, kArea, { 700, 300, 22, 24 }, 300 - 6 - 8 },
    };
    for (const Case& c : cases) {
        const ScreenRect f = PopoverLayout::frame(c.content, PopoverRootMode::menu(), c.item, c.area);
        EXPECT_EQ(f.height, c.height) << c.content << " in " << c.area.height;
        // Where the area has room for it, the panel hangs 6 under the item;
        // an area lower than the floor keeps the panel's top at its own.
        const double top = c.area.height >= c.height + 6 + 8 ? c.item.minY() - 6 : c.area.maxY();
        EXPECT_EQ(f.maxY(), top) << c.content << " in " << c.area.height;
    }
    // An item so low that the floor would run past the bottom: the panel
    // rises to 8 from the bottom, over the item, rather than leave the screen.
    const ScreenRect low = PopoverLayout::frame(500, PopoverRootMode::menu(), { 700, 100, 22, 24 }, kArea);
    EXPECT_EQ(low, (ScreenRect { 531, 8, 360, 160 }));
}

TEST(PopoverLayout, HangsFromTheHostsPlaceOrUnderTheTopEdgeAtTheStatusSide)
{
    // GNOME's 32-point bar over a 1600 × 1000 screen (y up: the area stops at 968).
    const ScreenRect area { 0, 0, 1600, 968 };
    struct Case {
        const char* what;
        std::optional<ScreenPoint> place;
        ScreenRect area;
        ScreenRect frame;
    } cases[] = {
        // A click in the top bar: centred on it, 6 under the bar.
        { "in the top bar", ScreenPoint { 1400, 985 }, area, { 1400 - 180, 962 - 400, 360, 400 } },
        { "at the bar's right end", ScreenPoint { 1590, 985 }, area, { 1600 - 8 - 360, 562, 360, 400 } },
        // Nothing gave a place: under the bar at the right-hand side.
        { "no place", std::nullopt, area, { 1600 - 8 - 360, 562, 360, 400 } },
        // A bottom panel (Xfce's, KDE's) kept out of the visible area.
        { "in a bottom panel", ScreenPoint { 800, 14 }, { 0, 28, 1600, 972 }, { 620, 34, 360, 400 } },
        // A panel the window manager does not keep out: around the place.
        { "over the area", ScreenPoint { 800, 700 }, area, { 620, 683 - 400, 360, 400 } },
    };
    for (const Case& c : cases) {
        const ScreenRect item = PopoverLayout::anchor(c.place, c.area);
        const ScreenRect f = PopoverLayout::frame(400, PopoverRootMode::menu(), item, c.area);
        EXPECT_EQ(f, c.frame) << c.what;
        EXPECT_GE(f.minY(), c.area.minY()) << c.what;
        EXPECT_LE(f.maxY(), c.area.maxY()) << c.what;
    }
}

TEST(PopoverLayout, OpensSixPointsAboveAnItemOnABottomPanel)
{
    struct Case {
        const char* what;
        double content;
        ScreenRect item;
        ScreenRect area;
        ScreenRect frame;
    } cases[] = {
        // A 28-point panel that the window manager keeps out of the visible area.
        { "kept out", 300, { 1, 1, 22, 26 }, { 0, 28, 1600, 972 }, { 8, 33, 360, 300 } },
        { "kept out, right", 300, { 1577, 1, 22, 26 }, { 0, 28, 1600, 972 }, { 1232, 33, 360, 300 } },
        // A panel over the visible area's bottom edge.
        { "over the edge", 300, { 1577, 1, 22, 26 }, { 0, 0, 1600, 1000 }, { 1232, 33, 360, 300 } },
        { "within the inset", 300, { 700, 8, 22, 24 }, { 0, 0, 1600, 1000 }, { 531, 38, 360, 300 } },
        { "capped", 900, { 700, 1, 22, 26 }, { 0, 28, 1600, 972 }, { 531, 33, 360, 600 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PopoverLayout::frame(c.content, PopoverRootMode::menu(), c.item, c.area), c.frame) << c.what;
}

TEST(PopoverLayout, AnimatesOnlyVisibleHeightChangesAboveHalfAPoint)
{
    EXPECT_TRUE(PopoverLayout::animatesResize(true, 300, 310, false));
    EXPECT_FALSE(PopoverLayout::animatesResize(true, 300, 300.5, false));
    EXPECT_FALSE(PopoverLayout::animatesResize(false, 300, 400, false));
    EXPECT_FALSE(PopoverLayout::animatesResize(true, 300, 400, true));
}

TEST(PopoverLayout, ClicksInsideThePanelOrOnTheItemKeepIt)
{
    const ScreenRect panel { 531, 570, 360, 300 };
    EXPECT_FALSE(PopoverLayout::clickDismisses({ 600, 700 }, panel, kItem));
    EXPECT_FALSE(PopoverLayout::clickDismisses({ 711, 888 }, panel, kItem));
    EXPECT_TRUE(PopoverLayout::clickDismisses({ 100, 100 }, panel, kItem));
    EXPECT_TRUE(PopoverLayout::clickDismisses({ 711, 888 }, panel, std::nullopt));
}
