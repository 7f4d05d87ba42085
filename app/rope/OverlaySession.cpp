#include "app/rope/OverlaySession.h"

#include "core/design/BexoAccent.h"

namespace bexo {

OverlaySession::OverlaySession()
    : accent(accentColor(BexoAccent::coral))
{
}

} // namespace bexo
