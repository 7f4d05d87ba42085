/*
 * Plays the chosen finish sound once, holding a single sound object so that a new pulse cuts off
 * the one before.
 */
#include "app/alerts/PomodoroPulse.h"

#include "app/alerts/DoneSound.h"

namespace bexo {

PomodoroPulse::PomodoroPulse(std::shared_ptr<SoundLibrary> library, std::shared_ptr<Preferences> preferences)
    : library_(std::move(library))
    , preferences_(std::move(preferences))
{
}

PomodoroPulse::~PomodoroPulse()
{
    if (playing_) playing_->stop();
}

void PomodoroPulse::play(RingSound sound)
{
    if (sound == RingSound::alarm) return;
    auto pulse = DoneSounds::makeSound(DoneSounds::current(*preferences_), *library_);
    // With the sound off or not found, this returns early and leaves an earlier pulse playing.
    if (!pulse) return;
    pulse->setLoops(false);
    pulse->setVolume(FinishSounds::volume(*preferences_));
    if (playing_) playing_->stop();
    playing_ = std::move(pulse);
    playing_->play();
}

} // namespace bexo
