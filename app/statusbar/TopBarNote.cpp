/*
 * Decides whether a one-time note about the top bar is shown on GNOME, and supplies its wording.
 * due only tests the conditions, while take also records that the note was told. A caller that
 * gets true from take should therefore show the note at once, because the next take on the same
 * preferences returns false.
 */
#include "app/statusbar/TopBarNote.h"

#include <algorithm>
#include <cctype>

#include "app/popover/PopoverTexts.h"
#include "platform/Preferences.h"

namespace bexo {

bool TopBarNote::onGnome(std::string_view currentDesktop)
{
    while (!currentDesktop.empty()) {
        const auto end = std::min(currentDesktop.find(':'), currentDesktop.size());
        const std::string_view name = currentDesktop.substr(0, end);
        if (name.size() == 5 && std::equal(name.begin(), name.end(), "gnome", [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return true;
        // For "ubuntu:GNOME" end is 6, so seven characters go and "GNOME" is left. On the last
        // entry the cap keeps the cut inside the view.
        currentDesktop.remove_prefix(std::min(end + 1, currentDesktop.size()));
    }
    return false;
}

bool TopBarNote::due(std::string_view currentDesktop, bool itemHost, bool chipShown, const Preferences& stored)
{
    // A flag that was never stored reads as false, so the note stays due until take sets it.
    return onGnome(currentDesktop) && !itemHost && chipShown && !stored.boolean(kToldKey, false);
}

bool TopBarNote::take(std::string_view currentDesktop, bool itemHost, bool chipShown, Preferences& stored)
{
    if (!due(currentDesktop, itemHost, chipShown, stored)) return false;
    stored.setBool(kToldKey, true);
    return true;
}

std::string TopBarNote::text()
{
    return popoverText("GNOME shows Bexo in the top bar once its AppIndicator extension is on. Until then, Bexo "
                       "waits just below the bar.");
}

} // namespace bexo
