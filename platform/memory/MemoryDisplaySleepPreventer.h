#pragma once
// A display-sleep preventer that only remembers whether it is held.

#include "platform/DisplaySleepPreventing.h"

namespace bexo {

class MemoryDisplaySleepPreventer final : public DisplaySleepPreventing {
public:
    bool isHeld() const override { return held_; }
    void hold() override
    {
        if (held_) return;
        // A refusing preventer stands for a desktop without the service.
        if (refuses) {
            holdRefused.emit();
            return;
        }
        held_ = true;
        ++holds;
        heldChanged.emit();
    }
    void release() override
    {
        if (!held_) return;
        held_ = false;
        ++releases;
        heldChanged.emit();
    }

    bool refuses = false;
    int holds = 0;
    int releases = 0;

private:
    bool held_ = false;
};

} // namespace bexo
