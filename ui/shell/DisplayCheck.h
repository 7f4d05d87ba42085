#pragma once
// Tells, before Qt starts, whether there is a desktop to show a tray icon on.

#include <optional>
#include <string>

namespace bexo {

// A plain explanation when no display can be reached, else no value.
// `platformOverride` is QT_QPA_PLATFORM (offscreen and minimal need none).
std::optional<std::string> missingDisplayReason(
    const char* display, const char* waylandDisplay, const char* platformOverride);

} // namespace bexo
