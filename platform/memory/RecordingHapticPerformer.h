#pragma once
// A haptic performer that keeps every pattern it was asked to play.

#include <utility>
#include <vector>

#include "platform/HapticPerformer.h"

namespace bexo {

class RecordingHapticPerformer final : public HapticPerformer {
public:
    void perform(HapticPattern pattern, HapticTime time) override { played.emplace_back(pattern, time); }

    std::vector<std::pair<HapticPattern, HapticTime>> played;
};

} // namespace bexo
