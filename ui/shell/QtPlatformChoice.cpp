/*
 * Decides from four environment variables which platform plugin Qt loads, and writes the answer
 * back to QT_QPA_PLATFORM. The decision works on a snapshot passed in, so it can be tried with
 * made-up values; applyQtPlatformChoice takes the real snapshot and changes the environment. It
 * must run before the QApplication is constructed, which reads the variable.
 */
#include "ui/shell/QtPlatformChoice.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/foundation/Log.h"

namespace bexo {

namespace {

bool set(const char* value)
{
    // A variable that is present but empty counts as not set.
    return value && *value;
}

// QT_QPA_PLATFORM names a Wayland platform first ("wayland",
// "wayland-egl", "wayland;xcb").
bool namesWayland(std::string_view platform)
{
    // "wayland-egl;xcb" is cut to "wayland-egl" and then "wayland", a match; "xcb;wayland" is cut
    // to "xcb", no match.
    return platform.substr(0, platform.find(';')).substr(0, 7) == "wayland";
}

} // namespace

QtPlatformEnvironment QtPlatformEnvironment::current()
{
    return { std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"),
        std::getenv("DISPLAY") };
}

bool overridesUsersPlatform(const QtPlatformEnvironment& environment)
{
    return set(environment.qpaPlatform) && namesWayland(environment.qpaPlatform) && set(environment.display);
}

std::optional<std::string> chooseQtPlatform(const QtPlatformEnvironment& environment)
{
    if (overridesUsersPlatform(environment)) return "xcb";
    if (set(environment.qpaPlatform)) return std::nullopt;
    const bool wayland = set(environment.waylandDisplay)
        || (set(environment.sessionType) && std::string_view(environment.sessionType) == "wayland");
    // Without DISPLAY there is no XWayland to run on: Qt's own choice is
    // the only one that starts at all.
    if (wayland && set(environment.display)) return "xcb";
    return std::nullopt;
}

void applyQtPlatformChoice()
{
    const QtPlatformEnvironment environment = QtPlatformEnvironment::current();
    if (auto platform = chooseQtPlatform(environment)) {
        if (overridesUsersPlatform(environment)) {
            // Logged before setenv, because qpaPlatform points into the environment that setenv
            // changes.
            Log("shell").info(std::string("running on xcb (XWayland) in place of QT_QPA_PLATFORM=")
                + environment.qpaPlatform + ": on Wayland the popover and the pill cannot be placed nor hot keys taken");
        }
        ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    } else if (!set(environment.qpaPlatform) && set(environment.waylandDisplay) && !set(environment.display)) {
        Log("shell").info("wayland session without xwayland; panels cannot be placed");
    }
}

} // namespace bexo
