#pragma once
// Plays a haptic tick on a pointing device that has a haptic motor. Linux
// desktops offer none: the Linux performer does nothing; the recording one
// lets tests see what would have played.

namespace bexo {

// The feedback patterns, with their stored raw values.
enum class HapticPattern { generic = 0, alignment = 1, levelChange = 2 };
// When the pattern plays; only "now" is used.
enum class HapticTime { defaultTime = 0, now = 1, drawCompleted = 2 };

class HapticPerformer {
public:
    virtual ~HapticPerformer() = default;
    virtual void perform(HapticPattern pattern, HapticTime time) = 0;
};

} // namespace bexo
