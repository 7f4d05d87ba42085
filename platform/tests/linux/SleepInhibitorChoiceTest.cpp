// Which idle inhibitors each desktop is asked for: only those that hold
// there, in order.

#include <gtest/gtest.h>

#include "platform/linux/SleepInhibitorChoice.h"

using namespace bexo;

namespace {

using I = SleepInhibitor;

} // namespace

TEST(SleepInhibitorChoice, EachDesktopIsAskedForWhatHoldsThere)
{
    const std::vector<I> bus { I::screenSaver, I::gnomeSession, I::powerManagement };
    struct Case {
        const char* what;
        SleepInhibitEnvironment environment;
        std::vector<I> expected;
    };
    const Case cases[] = {
        { "GNOME on Wayland", { "GNOME", "wayland", "wayland-0", ":0" },
            { I::screenSaver, I::gnomeSession, I::powerManagement, I::portal } },
        { "Ubuntu's GNOME on X11", { "ubuntu:GNOME", "x11", "", ":0" },
            { I::screenSaver, I::gnomeSession, I::powerManagement, I::portal, I::xScreenSaver } },
        { "Plasma on X11", { "KDE", "x11", "", ":0" },
            { I::screenSaver, I::gnomeSession, I::powerManagement, I::portal, I::xScreenSaver } },
        { "Xfce", { "XFCE", "x11", "", ":0.0" },
            { I::screenSaver, I::gnomeSession, I::powerManagement, I::xScreenSaver } },
        // XWayland's screen saver keeps nothing of sway's lit.
        { "sway", { "sway", "wayland", "wayland-1", ":0" }, bus },
        { "sway, session type unset", { "sway", "", "wayland-1", ":0" }, bus },
        { "a Wayland session without WAYLAND_DISPLAY", { "sway", "wayland", "", ":0" }, bus },
        { "openbox without a desktop name", { "", "", "", ":1" },
            { I::screenSaver, I::gnomeSession, I::powerManagement, I::xScreenSaver } },
        { "no display at all", { "", "", "", "" }, bus },
        { "a lower-case name", { "gnome", "tty", "", "" }, { I::screenSaver, I::gnomeSession, I::powerManagement, I::portal } },
        // Names that merely contain the two desktops' do not count.
        { "GNOME-Flashback alone", { "GNOME-Flashback", "x11", "", ":0" },
            { I::screenSaver, I::gnomeSession, I::powerManagement, I::xScreenSaver } },
        { "a list with GNOME last", { "Unity:Unity7:GNOME", "x11", "", ":0" },
            { I::screenSaver, I::gnomeSession, I::powerManagement, I::portal, I::xScreenSaver } },
        { "empty entries", { "::", "", "", "" }, bus },
    };
    for (const Case& c : cases) EXPECT_EQ(sleepInhibitorsFor(c.environment), c.expected) << c.what;
}
