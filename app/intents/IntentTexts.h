#pragma once
// The intents' dialog texts: English keys, looked up in the current
// language; "%@" stands for an inserted clock text or name.

#include <string_view>

namespace bexo {

struct IntentTexts {
    IntentTexts() = delete;

    static constexpr std::string_view notReady = "Bexo isn't ready yet.";
    static constexpr std::string_view pickATime = "Pick a time between %@ and %@.";
    static constexpr std::string_view started = "Started %@.";
    static constexpr std::string_view resumed = "Resumed, %@ left.";
    static constexpr std::string_view paused = "Paused, %@ left.";
    static constexpr std::string_view addedNamed = "Added %@, %@.";
    static constexpr std::string_view addedAndStarted = "Added and started %@.";
    static constexpr std::string_view tooManyTimers = "Bexo already has the most timers it can show.";
    static constexpr std::string_view noTimerRunning = "No timer is running.";
    static constexpr std::string_view alreadyRunning = "That timer is already running.";
    static constexpr std::string_view alarmStopped = "Alarm stopped.";
    static constexpr std::string_view noAlarmRinging = "No alarm is ringing.";
    static constexpr std::string_view tooManyAdded
        = "Too many timers were added in the last minute. Try again in a moment.";

    // Adds the Spanish table; safe to call any number of times.
    static void registerTexts();
};

} // namespace bexo
