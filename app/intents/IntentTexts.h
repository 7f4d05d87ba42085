/*
 * Holds the English dialog sentences as compile-time constants that serve both as lookup key and
 * as the English wording. Code that answers an intent passes a constant to the lookup and then
 * fills its placeholders.
 */
#pragma once
// The intents' dialog texts: English keys, looked up in the current
// language; "%@" stands for an inserted clock text or name.

#include <string_view>

#include "core/text/TextLookup.h"

namespace bexo {

struct IntentTexts {
    IntentTexts() = delete;

    static constexpr std::string_view notReady = shownText("Bexo isn't ready yet.");
    // Takes the shortest and then the longest allowed length.
    static constexpr std::string_view pickATime = shownText("Pick a time between %@ and %@.");
    static constexpr std::string_view started = shownText("Started %@.");
    static constexpr std::string_view resumed = shownText("Resumed, %@ left.");
    static constexpr std::string_view paused = shownText("Paused, %@ left.");
    // Takes the name first and the clock text second; a translation has to keep that order in
    // mind.
    static constexpr std::string_view addedNamed = shownText("Added %@, %@.");
    static constexpr std::string_view addedAndStarted = shownText("Added and started %@.");
    // About the number of timers the model can hold, unlike tooManyAdded, which is about how fast
    // they are being made.
    static constexpr std::string_view tooManyTimers = shownText("Bexo already has the most timers it can show.");
    static constexpr std::string_view noTimerRunning = shownText("No timer is running.");
    static constexpr std::string_view alreadyRunning = shownText("That timer is already running.");
    static constexpr std::string_view pomodoroStarted = shownText("Pomodoro started, %@ of focus.");
    static constexpr std::string_view pomodoroAlreadyOn = shownText("A Pomodoro is already on.");
    static constexpr std::string_view alarmStopped = shownText("Alarm stopped.");
    static constexpr std::string_view noAlarmRinging = shownText("No alarm is ringing.");
    static constexpr std::string_view tooManyAdded
        = shownText("Too many timers were added in the last minute. Try again in a moment.");
};

} // namespace bexo
