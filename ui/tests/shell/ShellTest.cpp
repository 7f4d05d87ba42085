#include <gtest/gtest.h>

#include <QApplication>

#include "ui/shell/DisplayCheck.h"

using namespace bexo;

TEST(DisplayCheck, ExplainsAMissingDesktop)
{
    EXPECT_TRUE(missingDisplayReason(nullptr, nullptr, nullptr));
    EXPECT_TRUE(missingDisplayReason("", "", ""));
    EXPECT_FALSE(missingDisplayReason(":0", nullptr, nullptr));
    EXPECT_FALSE(missingDisplayReason(nullptr, "wayland-0", nullptr));
    EXPECT_FALSE(missingDisplayReason(nullptr, nullptr, "offscreen"));
    EXPECT_TRUE(missingDisplayReason(nullptr, nullptr, "xcb"));
    EXPECT_NE(missingDisplayReason(nullptr, nullptr, nullptr)->find("DISPLAY"), std::string::npos);
}

TEST(DisplayCheck, AWaylandSessionRunsOnXWaylandUnlessThePlatformIsChosen)
{
    struct Case {
        const char *display, *wayland, *platform;
        bool xcb;
    } cases[] = {
        { ":0", "wayland-0", nullptr, true }, { ":0", "wayland-0", "", true }, { ":0", "wayland-0", "wayland", false },
        { ":0", nullptr, nullptr, false }, // plain X11: Qt picks xcb itself
        { nullptr, "wayland-0", nullptr, false }, // no XWayland to run on
    };
    for (const Case& c : cases)
        EXPECT_EQ(preferredPlatform(c.display, c.wayland, c.platform).has_value(), c.xcb)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-");
    EXPECT_EQ(preferredPlatform(":0", "wayland-0", nullptr), "xcb");
}
