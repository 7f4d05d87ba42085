#pragma once
// Picks Qt's platform before Qt starts. On a Wayland session the app runs on
// XWayland (xcb), because Wayland lets no client place its windows, keep them
// above others or pass clicks through. The user's own QT_QPA_PLATFORM wins, but for Wayland while an X display is
// there: many sway and Plasma set-ups export QT_QPA_PLATFORM=wayland for
// every Qt program, and on it the popover would open as a tiled window and
// no hot key could be taken (nor would Qt start without its Wayland plugin).

#include <optional>
#include <string>

namespace bexo {

struct QtPlatformEnvironment {
    const char* qpaPlatform = nullptr; // QT_QPA_PLATFORM
    const char* waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char* sessionType = nullptr; // XDG_SESSION_TYPE
    const char* display = nullptr; // DISPLAY

    static QtPlatformEnvironment current();
};

// The platform to set, or none to leave Qt's own choice.
std::optional<std::string> chooseQtPlatform(const QtPlatformEnvironment& environment);

// Whether the choice sets aside the user's own QT_QPA_PLATFORM.
bool overridesUsersPlatform(const QtPlatformEnvironment& environment);

// Sets QT_QPA_PLATFORM when a choice is made; says so in the log when it
// sets the user's aside.
void applyQtPlatformChoice();

} // namespace bexo
