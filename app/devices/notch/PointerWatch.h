#pragma once
// The pointer on the whole desktop, for the notch: where it is, and
// watches that report presses and moves anywhere, also over other
// applications, without taking them. Each watch lasts as long as its
// subscription. Desktop space.

#include <functional>

#include "app/tray/ScreenGeometry.h"
#include "core/foundation/Signal.h"

namespace bexo {

class PointerService {
public:
    virtual ~PointerService() = default;
    virtual ScreenPoint position() const = 0;
};

class PointerMonitors {
public:
    virtual ~PointerMonitors() = default;
    // Left and right presses.
    [[nodiscard]] virtual Subscription watchClicks(std::function<void()> onClick) = 0;
    [[nodiscard]] virtual Subscription watchMoves(std::function<void()> onMove) = 0;
};

} // namespace bexo
