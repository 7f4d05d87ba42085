#pragma once
// Keeps the display from idling to sleep while held. On Linux the
// screensaver's Inhibit call; in memory a flag.

#include "core/foundation/Signal.h"

namespace bexo {

class DisplaySleepPreventing {
public:
    virtual ~DisplaySleepPreventing() = default;

    virtual bool isHeld() const = 0;
    // Holding twice holds once; a failure stays not held, silently. A
    // preventer may answer later: `heldChanged` tells when `isHeld` moves.
    virtual void hold() = 0;
    virtual void release() = 0;

    Signal<> heldChanged;
};

} // namespace bexo
