/*
 * Holds one process-wide weak reference, which does not keep the controller alive.
 */
#include "app/services/HotkeyGlyphs.h"

namespace bexo {

std::weak_ptr<HotkeyGlyphs>& HotkeyGlyphs::installed()
{
    static std::weak_ptr<HotkeyGlyphs> controller;
    return controller;
}

} // namespace bexo
