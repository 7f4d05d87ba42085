/*
 * Decides whether a one-time hint is still owed and supplies its text; take() asks due() first and
 * writes the stored mark only on a yes, so a refused call leaves the preferences untouched.
 */
#include "app/tray/TopBarNote.h"

#include "app/popover/PopoverTexts.h"
#include "app/shell/GnomeShell.h"
#include "platform/Preferences.h"

namespace bexo {

bool TopBarNote::due(std::string_view currentDesktop, bool itemHost, bool chipShown, const Preferences& stored)
{
    // With no mark stored the lookup falls back to false, which counts as not yet told.
    return GnomeShell::named(currentDesktop) && !itemHost && chipShown && !stored.boolean(kToldKey, false);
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
