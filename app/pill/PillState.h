#pragma once
// The floating pill's hover state, shared by its controller and its view:
// whether the pointer rests on it, whether the live pill shows its
// controls, and where the view reports its drag. Main queue only.

#include <functional>

#include "core/foundation/Signal.h"

namespace bexo {

struct PillState {
    // The pointer is inside the pill's frame.
    Published<bool> hovering { false };
    // The live pill shows its pause and hide buttons.
    Published<bool> revealed { false };
    // Called by the view's drag: every move with false, its end with true.
    std::function<void(bool ended)> onDrag = [](bool) {};
};

} // namespace bexo
