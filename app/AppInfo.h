#pragma once
// Names the app is known by on the desktop and on the session bus, and the
// build's information dictionary.

#include "core/foundation/Json.h"

namespace bexo {

struct AppInfo {
    static constexpr const char* name = "Bexo";
    static constexpr const char* identifier = "app.bexo.Bexo";
    static constexpr const char* busName = "app.bexo.Bexo";
    // The object that carries the app's bus interfaces.
    static constexpr const char* objectPath = "/app/bexo/Bexo";
    // The project's version, from the build.
    static const char* version();
    // The build's flags, such as "BexoUpdatesEnabled" (cmake -DBEXO_UPDATES_ENABLED=ON),
    // and the version under "CFBundleShortVersionString".
    static Json information();
};

} // namespace bexo
