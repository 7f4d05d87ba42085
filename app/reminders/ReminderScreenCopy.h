#pragma once
// The texts of the reminder screens, in the current language: each button's
// second line and spoken label, and the eye screen's countdown lines.

#include <map>
#include <string>

#include "app/reminders/ReminderScreenButton.h"

namespace bexo {

using ReminderCopies = std::map<ReminderScreenButton, ReminderControlCopy>;

struct ReminderScreenCopy {
    ReminderScreenCopy() = delete;

    // Done: "back in <minutes> min"; Later: "remind me in <snoozeMinutes> min".
    static ReminderCopies water(int minutes, int snoozeMinutes);
    // Skip: "back in <minutes> min", with the spoken hint of the countdown.
    static ReminderCopies eyes(int minutes, int closesAfter);
    // "Closes in 20s".
    static std::string closesIn(int seconds);
    // "Closes after 20 seconds".
    static std::string closesAfterSpoken(int seconds);
    // "Closes in 20 seconds".
    static std::string closesInSpoken(int seconds);
};

} // namespace bexo
