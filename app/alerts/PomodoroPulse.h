#pragma once
// The short pulse at the end of a Pomodoro phase: the chosen done sound,
// played once at the alarm volume, beside (not through) the alarm player.

#include <memory>

#include "core/timer/RingSound.h"
#include "platform/Preferences.h"
#include "platform/SoundLibrary.h"

namespace bexo {

class PomodoroPulse {
public:
    PomodoroPulse(std::shared_ptr<SoundLibrary> library, std::shared_ptr<Preferences> preferences);
    ~PomodoroPulse();

    // Plays the pulse; the alarm itself plays nothing here. Both pulses sound
    // the same.
    void play(RingSound sound);
    bool isPlaying() const { return playing_ && playing_->isPlaying(); }

private:
    std::shared_ptr<SoundLibrary> library_;
    std::shared_ptr<Preferences> preferences_;
    std::unique_ptr<Sound> playing_;
};

} // namespace bexo
