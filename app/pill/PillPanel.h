#pragma once
// What the pill controller asks of the window that hosts the pill's view:
// 280 × 40 points, above other windows, on every workspace, never taking
// the keyboard. It is made on the first show and kept; hiding only orders
// it out. Desktop space (y up).

#include "app/tray/ScreenGeometry.h"
#include "core/foundation/Signal.h"

namespace bexo {

class PillPanel {
public:
    virtual ~PillPanel() = default;

    virtual bool visible() const = 0;
    virtual ScreenRect frame() const = 0;
    virtual void setFrameOrigin(ScreenPoint origin) = 0;
    // The opacity the panel has, or is fading to.
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
    // Fades to `target` over `seconds` (0: at once).
    virtual void animateAlpha(double target, double seconds) = 0;
    // In front of every other window, without taking focus.
    virtual void orderFrontRegardless() = 0;
    virtual void orderOut() = 0;

    // The window moved, by a drag or by the controller.
    Signal<> moved;
    // The pointer came over the window (true) or left it (false).
    Signal<bool> pointerCrossed;
};

} // namespace bexo
