#pragma once
// The rope's tick: the app's own short click "PullTick", loaded from the
// sound library on the first pull only and restarted, not reloaded, on
// every tick. Without the file the desktop's sound of that name serves;
// without either, pulls stay silent. Haptics have no desktop counterpart.

#include <memory>

#include "platform/SoundLibrary.h"

namespace bexo {

class PullFeedback {
public:
    static constexpr const char* soundName = "PullTick";
    static constexpr double volume = 0.14;

    explicit PullFeedback(std::shared_ptr<SoundLibrary> library);

    // Loads once; a failed load is not retried.
    void prepare();
    // From the start, cutting off a tick still sounding.
    void playTick();
    bool loaded() const { return loaded_; }
    bool hasTick() const { return tick_ != nullptr; }

private:
    std::shared_ptr<SoundLibrary> library_;
    bool loaded_ = false;
    std::unique_ptr<Sound> tick_;
};

} // namespace bexo
