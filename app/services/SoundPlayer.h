#pragma once
// The alarm loop and the one-shot chime. Process-wide state of the main
// thread; the model and the notification service read and set it.

#include <functional>
#include <string>

namespace bexo {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // The alarm of this finish is not to loop.
    bool didAutoStop = false;
    // A loop follows the chime.
    bool loopOwed = false;
    // A time's-up banner may start the loop; set on every finish to whether
    // that finish was to ring, cleared when a Pomodoro phase ends.
    bool bannerMayStartAlarm = true;

    // The looping alarm is sounding.
    virtual bool looping() const = 0;
    virtual bool chimeIsPlaying() const = 0;
    // Plays the alarm once; `resume` is asked when the chime ends whether
    // the loop should follow.
    virtual void playAlarmOnce(bool quietIfIdle, std::function<bool()> resume) = 0;
    // Starts the loop (from the top when asked) and schedules its auto-stop.
    virtual void startAlarm(bool restart) = 0;
    // Stops the loop and cancels its auto-stop.
    virtual void stopAlarm() = 0;
    // (Re)arms the auto-stop of the loop that plays, after its length changed.
    virtual void scheduleAutoStop() = 0;

    // The volume of loop, chime and pulse, 0.1 to 1.
    virtual double volume() const = 0;
    // Stores the volume (pulled into 0.1 to 1) and applies it to what rings.
    virtual void setVolume(double volume) = 0;
    // Whether there is anywhere to play: false when the desktop has no sound
    // server (or no output), so the alarm would be silent.
    virtual bool hasOutput() const { return true; }
    // When there is no output because the app lacks its sounds: why, for
    // the user (SoundLibrary::missingReason). Empty otherwise.
    virtual std::string missingReason() const { return {}; }
};

} // namespace bexo
