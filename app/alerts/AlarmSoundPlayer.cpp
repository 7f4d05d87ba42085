/*
 * Plays the user's chosen sound in two modes that share the single `current_` slot: a loop, marked
 * by a set `startedAt_`, and a one-off chime, which leaves it empty. Both modes stop the sound
 * before them, build a new one and raise `serial_` before playing. A chime queues a check that
 * either hands over to startAlarm(true) or falls quiet, while a loop queues its auto-stop from the
 * stored preference. Delayed callbacks hold a weak `alive_` and do nothing once the player is
 * gone.
 */
#include "app/alerts/AlarmSoundPlayer.h"

#include <algorithm>

#include "app/alerts/DoneSound.h"

namespace bexo {

namespace {

bool isStopChoice(std::int64_t seconds)
{
    return std::find(AlarmSoundPlayer::stopChoices.begin(), AlarmSoundPlayer::stopChoices.end(), seconds)
        != AlarmSoundPlayer::stopChoices.end();
}

double clampVolume(double volume)
{
    // NaN reads as the quietest volume rather than as nothing.
    if (!(volume >= FinishSounds::minimumVolume)) return FinishSounds::minimumVolume;
    return std::min(volume, FinishSounds::maximumVolume);
}

} // namespace

AlarmSoundPlayer::AlarmSoundPlayer(std::shared_ptr<SoundLibrary> library, std::shared_ptr<Preferences> preferences,
    std::shared_ptr<Scheduler> scheduler, std::shared_ptr<const Clock> clock)
    : library_(std::move(library))
    , preferences_(std::move(preferences))
    , scheduler_(std::move(scheduler))
    , clock_(std::move(clock))
{
}

AlarmSoundPlayer::~AlarmSoundPlayer()
{
    stopWork_.cancel();
    chimeWork_.cancel();
    if (current_) current_->stop();
}

int AlarmSoundPlayer::storedAutoStop(const Preferences& preferences)
{
    const auto seconds = preferences.integer(autoStopKey);
    // The choice is checked on the wide stored value before the cast, so narrowing cannot turn a
    // huge number into a valid length. A stored 300 stays 300; 120 becomes 0.
    return isStopChoice(seconds) ? int(seconds) : 0;
}

void AlarmSoundPlayer::storeAutoStop(Preferences& preferences, int seconds)
{
    preferences.setInteger(autoStopKey, isStopChoice(seconds) ? seconds : 0);
}

bool AlarmSoundPlayer::soundPlays() const
{
    return current_ && current_->isPlaying();
}

bool AlarmSoundPlayer::looping() const
{
    // Tells which kind of sound is held, not whether it is still audible; soundPlays() asks the
    // sound itself.
    return current_ && startedAt_.has_value();
}

bool AlarmSoundPlayer::chimeIsPlaying() const
{
    return current_ && !startedAt_.has_value();
}

void AlarmSoundPlayer::stopSound()
{
    if (current_) current_->stop();
    current_.reset();
}

void AlarmSoundPlayer::startAlarm(bool restart)
{
    // Without `restart` a playing chime is left alone too, and a running loop keeps its start time
    // and auto-stop.
    if (soundPlays() && !restart) return;
    stopSound();
    stopWork_.cancel();
    didAutoStop = false;

    auto sound = DoneSounds::makeSound(DoneSounds::current(*preferences_), *library_);
    if (!sound) {
        // Nothing rings: this is how "off" behaves.
        startedAt_.reset();
        return;
    }
    sound->setLoops(true);
    sound->setVolume(volume());
    current_ = std::move(sound);
    // A chime check still queued from an earlier sound compares this serial and returns without
    // touching the loop.
    ++serial_;
    startedAt_ = clock_->now();
    loopOwed = false;
    current_->play();
    // This comes last because scheduleAutoStop() returns early unless a sound plays and
    // `startedAt_` is set.
    scheduleAutoStop();
}

void AlarmSoundPlayer::playAlarmOnce(bool quietIfIdle, std::function<bool()> resume)
{
    stopWork_.cancel();
    chimeWork_.cancel();
    didAutoStop = false;
    startedAt_.reset();
    stopSound();

    auto sound = DoneSounds::makeSound(DoneSounds::current(*preferences_), *library_);
    if (!sound) return;
    sound->setLoops(false);
    sound->setVolume(volume());
    current_ = std::move(sound);
    const std::uint64_t chime = ++serial_;
    current_->play();

    std::weak_ptr<int> alive = alive_;
    // A 0.4 s chime is checked after 1.0 s, a 2.5 s one after 2.5 s.
    const double wait = std::max(current_->duration(), kMinimumChimeSeconds);
    chimeWork_.after(*scheduler_, wait, [this, alive, chime, quietIfIdle, resume = std::move(resume)] {
        if (alive.expired()) return;
        chimeWork_.forget();
        if (!current_ || serial_ != chime) return;
        if (resume && resume()) {
            startAlarm(true);
            return;
        }
        stopSound();
        if (quietIfIdle) didAutoStop = true;
    });
}

void AlarmSoundPlayer::stopAlarm()
{
    didAutoStop = false;
    loopOwed = false;
    startedAt_.reset();
    stopWork_.cancel();
    chimeWork_.cancel();
    stopSound();
}

void AlarmSoundPlayer::scheduleAutoStop()
{
    stopWork_.cancel();
    if (!soundPlays() || !startedAt_) return;
    const auto seconds = preferences_->integer(autoStopKey);
    if (!isStopChoice(seconds) || seconds <= 0) return;
    // The length counts from the loop's start, not from this call. With 60 chosen 45 s into the
    // loop, 15 s remain; at 75 s the result is -15 and the sound stops at once.
    const double remaining = double(seconds) - (clock_->now() - *startedAt_);
    if (remaining <= 0) {
        autoStop();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    stopWork_.after(*scheduler_, remaining, [this, alive] {
        if (alive.expired()) return;
        stopWork_.forget();
        autoStop();
    });
}

void AlarmSoundPlayer::autoStop()
{
    // The timers stay ringing; only the sound ends.
    if (!soundPlays()) return;
    stopSound();
    didAutoStop = true;
    stopWork_.cancel();
}

void AlarmSoundPlayer::setVolume(double volume)
{
    const double clamped = clampVolume(volume);
    preferences_->setNumber(FinishSounds::volumeKey, clamped);
    if (soundPlays()) current_->setVolume(clamped);
}

} // namespace bexo
