#pragma once
// The alarm loop and the one-shot chime. Process-wide state of the main
// thread; the model and the notification service read and set it.

#include <functional>

namespace bexo {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // The alarm of this finish is not to loop.
    bool didAutoStop = false;
    // A loop follows the chime.
    bool loopOwed = false;
    // The banner path may start the alarm.
    bool bannerMayStartAlarm = false;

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
};

} // namespace bexo
