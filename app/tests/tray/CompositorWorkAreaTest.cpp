/*
 * Checks how the compositor's list of workspaces narrows the area of a screen. The reply is first
 * read into the rectangles of the visible workspaces, and each screen's available area is then cut
 * to the one on it. A reply that cannot be read gives an empty list, which leaves the available
 * area as it was.
 */
#include <gtest/gtest.h>

#include "app/tray/CompositorWorkArea.h"

using namespace bexo;

TEST(CompositorWorkArea, ReadsTheVisibleWorkspacesOfSwaysReply)
{
    // As sway 1.7 answers GET_WORKSPACES with waybar 30 high on one output
    // and a hidden workspace on it.
    const char* reply = R"([
        {"num":1,"name":"1","visible":true,"focused":true,"output":"HEADLESS-1",
         "rect":{"x":0,"y":30,"width":1600,"height":970}},
        {"num":2,"name":"2","visible":false,"focused":false,"output":"HEADLESS-1",
         "rect":{"x":0,"y":30,"width":1600,"height":970}},
        {"num":3,"name":"3","visible":true,"focused":false,"output":"HDMI-A-1",
         "rect":{"x":1600,"y":0,"width":1920,"height":1050}}])";
    // Workspace 2 has the same rectangle as 1 but is hidden, so the rectangle appears once.
    EXPECT_EQ(CompositorWorkArea::visibleWorkspaces(reply),
        (std::vector<ScreenRect> { { 0, 30, 1600, 970 }, { 1600, 0, 1920, 1050 } }));
    struct Case {
        const char* what;
        const char* reply;
    };
    // Both malformed JSON and valid JSON of the wrong shape must end in an empty list. A width of
    // 0 counts as unreadable too, as it would leave no room on the screen.
    const Case unreadable[] {
        { "not JSON", "i3-ipc" },
        { "an object", R"({"success":true})" },
        { "no rect", R"([{"visible":true}])" },
        { "a rect without a number", R"([{"visible":true,"rect":{"x":"0","y":0,"width":10,"height":10}}])" },
        { "an empty rect", R"([{"visible":true,"rect":{"x":0,"y":0,"width":0,"height":10}}])" },
    };
    for (const Case& c : unreadable) EXPECT_TRUE(CompositorWorkArea::visibleWorkspaces(c.reply).empty()) << c.what;
}

TEST(CompositorWorkArea, CutsEachScreensAreaToItsWorkspace)
{
    const std::vector<ScreenRect> workspaces { { 0, 30, 1600, 970 }, { 1600, 0, 1920, 1050 } };
    struct Case {
        const char* what;
        ScreenRect screen, available, area;
    };
    // The result is the overlap of both areas. In the first case rows 0 to 1000 meet rows 30 to
    // 1000, which leaves 970 from 30; in the third the available area already starts at 40, below
    // the workspace's 30, so it stays.
    const Case cases[] {
        { "waybar at the top, unknown to X", { 0, 0, 1600, 1000 }, { 0, 0, 1600, 1000 }, { 0, 30, 1600, 970 } },
        { "the second screen, a bar at the bottom", { 1600, 0, 1920, 1080 }, { 1600, 0, 1920, 1080 },
            { 1600, 0, 1920, 1050 } },
        { "the window manager's area already smaller", { 0, 0, 1600, 1000 }, { 0, 40, 1600, 960 },
            { 0, 40, 1600, 960 } },
        { "a screen no workspace meets", { 4000, 0, 800, 600 }, { 4000, 0, 800, 600 }, { 4000, 0, 800, 600 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompositorWorkArea::within(c.screen, c.available, workspaces), c.area) << c.what;
    // No answer from the compositor: the available area holds.
    EXPECT_EQ(
        CompositorWorkArea::within({ 0, 0, 1600, 1000 }, { 0, 0, 1600, 1000 }, {}), (ScreenRect { 0, 0, 1600, 1000 }));
}
