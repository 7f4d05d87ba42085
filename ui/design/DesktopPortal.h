#pragma once
// One number from the desktop portal's settings (org.freedesktop.portal
// Settings.Read), or none when no portal answers within half a second.

#include <optional>

namespace bexo {

std::optional<unsigned> readPortalSetting(const char* nameSpace, const char* key);

} // namespace bexo
