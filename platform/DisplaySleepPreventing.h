#pragma once
// Keeps the display from idling to sleep while held. On Linux the
// screensaver's Inhibit call; in memory a flag.

namespace bexo {

class DisplaySleepPreventing {
public:
    virtual ~DisplaySleepPreventing() = default;

    virtual bool isHeld() const = 0;
    // Holding twice holds once; a failure stays not held, silently.
    virtual void hold() = 0;
    virtual void release() = 0;
};

} // namespace bexo
