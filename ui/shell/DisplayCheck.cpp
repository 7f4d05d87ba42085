/*
 * Decides from three environment values whether a window can be shown at all and which Qt platform
 * to ask for, treating a null and an empty value alike as unset.
 */
#include "ui/shell/DisplayCheck.h"

#include <string_view>

namespace bexo {

std::optional<std::string> missingDisplayReason(
    const char* display, const char* waylandDisplay, const char* platformOverride)
{
    auto set = [](const char* v) { return v && *v; };
    if (set(platformOverride)) {
        std::string_view platform(platformOverride);
        // Prefixes, so a value with options such as "offscreen:size=1" passes too.
        if (platform.starts_with("offscreen") || platform.starts_with("minimal") || platform.starts_with("vnc"))
            return std::nullopt;
    }
    if (set(display) || set(waylandDisplay)) return std::nullopt;
    return std::string("Bexo needs a graphical desktop session, and none was found: neither DISPLAY nor "
                       "WAYLAND_DISPLAY is set. Start Bexo from your desktop, or run it under a display server "
                       "(for example: xvfb-run make run).");
}

std::optional<std::string> preferredPlatform(
    const char* display, const char* waylandDisplay, const char* platformOverride)
{
    auto set = [](const char* v) { return v && *v; };
    // With DISPLAY alone Qt is left to choose; "xcb" is forced just when both display variables
    // are set.
    if (set(platformOverride) || !set(display) || !set(waylandDisplay)) return std::nullopt;
    return std::string("xcb");
}

} // namespace bexo
