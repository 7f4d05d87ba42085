#pragma once
// Whether the session is GNOME Shell's, for what it does its own way: no
// tray icons without the AppIndicator extension, banners at the top centre,
// and a window manager (mutter) that logs every transient parent it does
// not manage.

#include <string_view>

namespace bexo {

struct GnomeShell {
    GnomeShell() = delete;

    // Whether XDG_CURRENT_DESKTOP (a colon-separated list, any case) names
    // GNOME.
    static bool named(std::string_view currentDesktop);
    // The same for this process's environment.
    static bool running();
};

} // namespace bexo
