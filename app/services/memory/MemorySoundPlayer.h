#pragma once
// A sound player that only tracks whether the loop or the chime would play.

#include <functional>

#include "app/services/SoundPlayer.h"

namespace bexo {

class MemorySoundPlayer final : public SoundPlayer {
public:
    bool looping() const override { return looping_; }
    bool chimeIsPlaying() const override { return chime_; }
    void playAlarmOnce(bool quietIfIdle, std::function<bool()> resume) override
    {
        ++chimes;
        lastQuietIfIdle = quietIfIdle;
        didAutoStop = false;
        looping_ = false;
        chime_ = true;
        pendingResume = std::move(resume);
    }
    void startAlarm(bool restart) override
    {
        ++alarmStarts;
        lastRestart = restart;
        didAutoStop = false;
        loopOwed = false;
        chime_ = false;
        looping_ = true;
    }
    bool hasOutput() const override { return output; }
    std::string missingReason() const override { return missing; }
    // False stands for a desktop without a sound server.
    bool output = true;
    // With `output` false: the app's own sounds did not load, and why.
    std::string missing;

    void stopAlarm() override
    {
        ++alarmStops;
        didAutoStop = false;
        loopOwed = false;
        chime_ = false;
        looping_ = false;
    }

    void scheduleAutoStop() override { ++autoStopSchedules; }
    double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume < 0.1 ? 0.1 : volume > 1.0 ? 1.0 : volume; }

    // Ends the chime as the real player does: the loop follows when the
    // resume test says so, else a quiet chime keeps the alarm sync off.
    void finishChime()
    {
        if (!chime_) return;
        chime_ = false;
        auto resume = std::move(pendingResume);
        pendingResume = nullptr;
        if (resume && resume())
            startAlarm(true);
        else if (lastQuietIfIdle)
            didAutoStop = true;
    }

    int chimes = 0;
    int alarmStarts = 0;
    int alarmStops = 0;
    int autoStopSchedules = 0;
    bool lastQuietIfIdle = false;
    bool lastRestart = false;
    std::function<bool()> pendingResume;

private:
    bool looping_ = false;
    bool chime_ = false;
    double volume_ = 0.48;
};

} // namespace bexo
