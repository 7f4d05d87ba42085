#pragma once
// Linux pointing devices have no haptic motor the desktop exposes: nothing
// plays. The setting that gates haptics still applies before this is asked.

#include "platform/HapticPerformer.h"

namespace bexo {

class SilentHapticPerformer final : public HapticPerformer {
public:
    void perform(HapticPattern, HapticTime) override { }
};

} // namespace bexo
