#include "ui/shell/QtPlatformChoice.h"

#include <cstdlib>
#include <string_view>

#include "core/foundation/Log.h"

namespace bexo {

namespace {

bool set(const char* value)
{
    return value && *value;
}

} // namespace

QtPlatformEnvironment QtPlatformEnvironment::current()
{
    return { std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"),
        std::getenv("DISPLAY") };
}

std::optional<std::string> chooseQtPlatform(const QtPlatformEnvironment& environment, bool screenshotRun)
{
    if (set(environment.qpaPlatform)) return std::nullopt;
    if (screenshotRun) return "offscreen";
    const bool wayland = set(environment.waylandDisplay)
        || (set(environment.sessionType) && std::string_view(environment.sessionType) == "wayland");
    // Without DISPLAY there is no XWayland to run on: Qt's own choice is
    // the only one that starts at all.
    if (wayland && set(environment.display)) return "xcb";
    return std::nullopt;
}

void applyQtPlatformChoice(bool screenshotRun)
{
    const QtPlatformEnvironment environment = QtPlatformEnvironment::current();
    if (auto platform = chooseQtPlatform(environment, screenshotRun)) {
        ::setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    } else if (!set(environment.qpaPlatform) && set(environment.waylandDisplay) && !set(environment.display)) {
        Log("shell").info("wayland session without xwayland; panels cannot be placed");
    }
}

} // namespace bexo
