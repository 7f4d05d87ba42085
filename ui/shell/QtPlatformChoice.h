#pragma once
// Picks Qt's platform before Qt starts. On a Wayland session the app runs on
// XWayland (xcb), because Wayland lets no client place its windows, keep them
// above others or pass clicks through. A screenshot run draws offscreen. The
// user's own QT_QPA_PLATFORM always wins.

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
std::optional<std::string> chooseQtPlatform(const QtPlatformEnvironment& environment, bool screenshotRun);

// Sets QT_QPA_PLATFORM when a choice is made.
void applyQtPlatformChoice(bool screenshotRun);

} // namespace bexo
