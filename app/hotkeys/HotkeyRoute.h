#pragma once
// How the global hot keys reach the app on this desktop, and what the
// Shortcuts page offers where no way does: on a Wayland session only the
// desktop portal's GlobalShortcuts sees keys pressed in other apps (the X
// server of XWayland sees them only while a Bexo window is active); where
// the portal lacks it, each action has a `bexo` command for the desktop's
// own keyboard shortcuts, which GNOME lets the app add itself.

#include <optional>
#include <string>
#include <string_view>

#include "app/hotkeys/HotkeyAction.h"

namespace bexo {

enum class HotkeyRoute {
    // X11 key grabs on the root window: every app's keys, on an X session.
    x11Grabs,
    // The portal's GlobalShortcuts.
    portal,
    // Neither serves: the desktop's own shortcuts run a command per action.
    desktopCommands,
};

struct HotkeyRoutes {
    HotkeyRoutes() = delete;

    static HotkeyRoute choose(bool waylandSession, bool portalOffersShortcuts, bool x11Available);
    // The command line's word for an action ("open", "keep-awake").
    static std::string_view commandWord(HotkeyAction action);
    static std::optional<HotkeyAction> actionOfWord(std::string_view word);
    // What a desktop shortcut runs: "bexo open".
    static std::string command(HotkeyAction action);
    // GNOME keeps custom shortcuts the app can add (XDG_CURRENT_DESKTOP
    // lists "GNOME", as on GNOME and its derivatives).
    static bool desktopTakesCustomShortcuts(std::string_view currentDesktop);
};

} // namespace bexo
