/*
 * Starts the accent as coral, since the field has no default value.
 */
#include "app/rope/OverlaySession.h"

#include "core/design/Accent.h"

namespace bexo {

OverlaySession::OverlaySession()
    : accent(accentColor(Accent::coral))
{
}

} // namespace bexo
