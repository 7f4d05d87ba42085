#pragma once
// Keeps the display from idling to sleep while held. On Linux the first
// idle inhibitor the desktop answers; in memory a flag.

#include "core/foundation/Signal.h"

namespace bexo {

class DisplaySleepPreventing {
public:
    virtual ~DisplaySleepPreventing() = default;

    virtual bool isHeld() const = 0;
    // Holding twice holds once. A preventer may answer later: `heldChanged`
    // tells when `isHeld` moves, and `holdRefused` when a hold found nothing
    // that could keep the display awake (it stays not held; a later hold
    // tries again).
    virtual void hold() = 0;
    virtual void release() = 0;
    // A hold is on its way and not answered yet.
    virtual bool isAsking() const { return false; }

    Signal<> heldChanged;
    Signal<> holdRefused;
};

} // namespace bexo
