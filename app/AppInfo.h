#pragma once
// Names the app is known by on the desktop and on the session bus.

namespace bexo {

struct AppInfo {
    static constexpr const char* name = "Bexo";
    static constexpr const char* identifier = "app.bexo.Bexo";
    static constexpr const char* busName = "app.bexo.Bexo";
    static const char* version();
};

} // namespace bexo
