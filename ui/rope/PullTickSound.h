#pragma once
// The rope's tick: the app's own short click (resources/Sounds/PullTick.wav)
// through Qt Multimedia, loaded on the first pull only and restarted, not
// reloaded, on every tick. A missing file leaves pulls silent.

#include <memory>

class QSoundEffect;

namespace bexo {

class PullTickSound {
public:
    static constexpr double volume = 0.14;

    PullTickSound();
    ~PullTickSound();

    // Loads once; a failed load is not retried.
    void prepare();
    void play();
    bool loaded() const { return loaded_; }

private:
    bool loaded_ = false;
    std::unique_ptr<QSoundEffect> tick_;
};

} // namespace bexo
