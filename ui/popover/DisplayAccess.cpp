/*
 * Passes the desktop portal's change signal on to views as a counter step and a signal.
 */
#include "ui/popover/DisplayAccess.h"

#include "ui/design/DesktopPortal.h"

namespace bexo {

DisplayAccess& DisplayAccess::shared()
{
    // Never deleted, so it stays valid for widgets torn down late at exit.
    static auto* instance = new DisplayAccess;
    return *instance;
}

DisplayAccess::DisplayAccess()
{
    auto& portal = DesktopPortal::shared();
    connect(&portal, &DesktopPortal::changed, this, &DisplayAccess::noteDisplayOptionsChanged);
    portal.follow();
}

void DisplayAccess::noteDisplayOptionsChanged()
{
    // Raised before the signal, so listeners already read the new token.
    ++token_;
    Q_EMIT changed();
}

} // namespace bexo
