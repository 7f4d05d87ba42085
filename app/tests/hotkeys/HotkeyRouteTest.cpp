/*
 * Pins how hotkeys reach the program in each kind of session, and the command words used where the
 * desktop has to start them. The choice depends on three flags, while the commands must map one to
 * one to actions in both directions.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/hotkeys/HotkeyRoute.h"

using namespace bexo;

TEST(HotkeyRoutes, WaylandWithoutThePortalFallsBackToDesktopCommands)
{
    struct Case {
        bool wayland;
        bool portal;
        bool x11;
        HotkeyRoute route;
    } cases[] = {
        { false, false, true, HotkeyRoute::x11Grabs },
        // An X session's grabs serve even where a portal runs too.
        { false, true, true, HotkeyRoute::x11Grabs },
        { true, true, true, HotkeyRoute::portal },
        // GNOME 43 and sway: XWayland's grabs see only Bexo's own windows.
        { true, false, true, HotkeyRoute::desktopCommands },
        { true, false, false, HotkeyRoute::desktopCommands },
        { false, false, false, HotkeyRoute::desktopCommands },
    };
    // In these cases the portal flag decides under Wayland and the X11 flag decides elsewhere.
    for (const Case& c : cases)
        EXPECT_EQ(HotkeyRoutes::choose(c.wayland, c.portal, c.x11), c.route) << c.wayland << c.portal << c.x11;
}

TEST(HotkeyRoutes, EveryActionHasItsOwnCommandThatReadsBack)
{
    std::set<std::string> commands;
    for (HotkeyAction action : HotkeyActions::all) {
        const std::string command = HotkeyRoutes::command(action);
        // rfind with position 0 can match only at the start, so this is a prefix check.
        EXPECT_EQ(command.rfind("bexo ", 0), 0u) << command;
        commands.insert(command);
        EXPECT_EQ(HotkeyRoutes::actionOfWord(HotkeyRoutes::commandWord(action)), action) << command;
    }
    // The set drops duplicates, so equal sizes mean no two actions share a command.
    EXPECT_EQ(commands.size(), HotkeyActions::all.size());
    EXPECT_EQ(HotkeyRoutes::command(HotkeyAction::keepAwake), "bexo keep-awake");
    EXPECT_FALSE(HotkeyRoutes::actionOfWord("start"));
    EXPECT_FALSE(HotkeyRoutes::actionOfWord(""));
}

TEST(HotkeyRoutes, CustomShortcutsOnGnomeAndItsDerivativesOnly)
{
    for (const char* desktop : { "GNOME", "ubuntu:GNOME", "GNOME-Classic:GNOME" })
        EXPECT_TRUE(HotkeyRoutes::desktopTakesCustomShortcuts(desktop)) << desktop;
    // The name is a colon-separated list, and one whole entry must match. "ubuntu:GNOME" has such
    // an entry, while "GNOME-Flashback" and "X-GNOME" merely contain the letters.
    for (const char* desktop : { "", "sway", "XFCE", "KDE", "GNOME-Flashback", "X-GNOME" })
        EXPECT_FALSE(HotkeyRoutes::desktopTakesCustomShortcuts(desktop)) << desktop;
}
