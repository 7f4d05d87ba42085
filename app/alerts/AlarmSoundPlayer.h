#pragma once
// The app's player of the alarm: the loop that rings until stopped (or until
// its auto-stop), and the chime that plays once and then falls quiet or turns
// into the loop. The sound is the user's choice (DoneSound) at its volume.
//
// States: silent (no sound), looping (a sound with a start time), chime (a
// sound without one). Delayed steps run on the main queue's scheduler.

#include <array>
#include <memory>
#include <optional>

#include "app/services/SoundPlayer.h"
#include "core/alarms/FinishSound.h"
#include "core/foundation/Clock.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"
#include "platform/SoundLibrary.h"

namespace bexo {

class AlarmSoundPlayer final : public SoundPlayer {
public:
    static constexpr std::string_view autoStopKey = "vesk.alarmAutoStop";
    // The only auto-stop lengths honoured, in seconds; 0 is never.
    static constexpr std::array<int, 4> stopChoices { 0, 60, 300, 900 };
    // A chime's end is checked no sooner than this.
    static constexpr double kMinimumChimeSeconds = 1.0;

    AlarmSoundPlayer(std::shared_ptr<SoundLibrary> library, std::shared_ptr<Preferences> preferences,
        std::shared_ptr<Scheduler> scheduler, std::shared_ptr<const Clock> clock);
    ~AlarmSoundPlayer() override;

    bool looping() const override;
    bool chimeIsPlaying() const override;
    void playAlarmOnce(bool quietIfIdle, std::function<bool()> resume) override;
    void startAlarm(bool restart) override;
    void stopAlarm() override;
    void scheduleAutoStop() override;
    double volume() const override { return FinishSounds::volume(*preferences_); }
    void setVolume(double volume) override;
    bool hasOutput() const override { return library_->canPlay(); }
    std::string missingReason() const override { return library_->missingReason(); }

    // Whether a sound (loop or chime) is playing now.
    bool soundPlays() const;
    // When the current loop started; none while a chime plays or all is quiet.
    std::optional<Instant> startedAt() const { return startedAt_; }
    bool autoStopScheduled() const { return stopWork_.scheduled(); }
    bool chimeCheckScheduled() const { return chimeWork_.scheduled(); }

    // The stored auto-stop when it is one of the choices, else 0.
    static int storedAutoStop(const Preferences& preferences);
    // Stores a picked auto-stop length: itself when it is a choice, else 0.
    static void storeAutoStop(Preferences& preferences, int seconds);

private:
    void stopSound();
    void autoStop();

    std::shared_ptr<SoundLibrary> library_;
    std::shared_ptr<Preferences> preferences_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<const Clock> clock_;

    std::unique_ptr<Sound> current_;
    // Tells one sound from the next, for the end-of-chime check.
    std::uint64_t serial_ = 0;
    std::optional<Instant> startedAt_;
    ScheduledWork stopWork_;
    ScheduledWork chimeWork_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
