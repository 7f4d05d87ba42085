#pragma once
// Where the pointer is and whether its left button is held, on the whole
// desktop: the status item's sampler asks 60 times a second while a press
// is tracked. On X11 the button comes from the server itself, so a release
// the app never saw still counts; elsewhere from Qt's own state.

#include "app/tray/ScreenGeometry.h"

namespace bexo {

struct DesktopPointer {
    DesktopPointer() = delete;

    // In desktop space (y up).
    static ScreenPoint location();
    static bool leftButtonHeld();
};

} // namespace bexo
