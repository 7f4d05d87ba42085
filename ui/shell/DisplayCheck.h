#pragma once
// Tells, before Qt starts, whether there is a desktop to show a tray icon on.

#include <optional>
#include <string>

namespace bexo {

// A plain explanation when no display can be reached, else no value.
// `platformOverride` is QT_QPA_PLATFORM (offscreen and minimal need none).
std::optional<std::string> missingDisplayReason(
    const char* display, const char* waylandDisplay, const char* platformOverride);

// The Qt platform the app picks for itself: "xcb" when X11 is reachable
// (also XWayland in a Wayland session, since the status chip, the popover's
// place, the rope overlay and click-through windows need it), unless the
// user chose one in QT_QPA_PLATFORM; else no value (Qt decides).
std::optional<std::string> preferredPlatform(
    const char* display, const char* waylandDisplay, const char* platformOverride);

} // namespace bexo
