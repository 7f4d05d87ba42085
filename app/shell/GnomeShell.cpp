/*
 * Walks the desktop list and compares whole entries, so "ubuntu:GNOME" matches and "GNOME-Classic"
 * does not; an unset variable means no.
 */
#include "app/shell/GnomeShell.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace bexo {

bool GnomeShell::named(std::string_view currentDesktop)
{
    while (!currentDesktop.empty()) {
        const auto end = std::min(currentDesktop.find(':'), currentDesktop.size());
        const std::string_view name = currentDesktop.substr(0, end);
        if (name.size() == 5 && std::equal(name.begin(), name.end(), "gnome", [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return true;
        // The last entry has no colon, so end + 1 would pass the view's size; the cap empties the
        // view and ends the loop.
        currentDesktop.remove_prefix(std::min(end + 1, currentDesktop.size()));
    }
    return false;
}

bool GnomeShell::running()
{
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return desktop && named(desktop);
}

} // namespace bexo
