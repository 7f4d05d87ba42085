#pragma once
// The record of one rope pull, shared by the overlay controller, the rope
// engine and the view that draws it. One lives for the whole run of the app.

#include <cstdint>

#include "app/rope/OverlayRopeEngine.h"
#include "app/rope/RopePoint.h"
#include "core/foundation/Signal.h"

namespace bexo {

struct OverlaySession {
    // The view animates while this is true; the only field that notifies.
    Published<bool> timelineRunning { false };
    RopePoint anchor;
    RopePoint mouse;
    bool reduceMotion = false;
    double seconds = 10;
    bool needsReset = true;
    double pullDistance = 0;
    // 0xRRGGBB; the status item sets the accent's fill on every redraw.
    std::uint32_t accent;
    OverlayRopeEngine engine;

    OverlaySession();
};

} // namespace bexo
