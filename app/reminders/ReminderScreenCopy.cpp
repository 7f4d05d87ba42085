#include "app/reminders/ReminderScreenCopy.h"

#include "app/reminders/ReminderTexts.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

namespace {

enum class Prefix { backIn, remindMeIn };

ReminderControlCopy control(const std::string& title, Prefix prefix, int minutes)
{
    const std::string number = std::to_string(minutes);
    const bool back = prefix == Prefix::backIn;
    const std::string detail
        = fillPlaceholders(reminderText(back ? "back in %lld min" : "remind me in %lld min"), { number });
    std::string spokenFormat;
    if (minutes == 1)
        spokenFormat = back ? "%@, back in %lld minute" : "%@, remind me in %lld minute";
    else
        spokenFormat = back ? "%@, back in %lld minutes" : "%@, remind me in %lld minutes";
    return { detail, fillPlaceholders(reminderText(spokenFormat), { title, number }), std::nullopt };
}

std::string secondsWord(int seconds)
{
    return reminderText(seconds == 1 ? "second" : "seconds");
}

} // namespace

ReminderCopies ReminderScreenCopy::water(int minutes, int snoozeMinutes)
{
    return {
        { ReminderScreenButton::done,
            control(reminderButtonTitle(ReminderScreenButton::done), Prefix::backIn, minutes) },
        { ReminderScreenButton::later,
            control(reminderButtonTitle(ReminderScreenButton::later), Prefix::remindMeIn, snoozeMinutes) },
    };
}

ReminderCopies ReminderScreenCopy::eyes(int minutes, int closesAfter)
{
    ReminderControlCopy skip = control(reminderButtonTitle(ReminderScreenButton::skip), Prefix::backIn, minutes);
    skip.accessibilityHint = closesAfterSpoken(closesAfter);
    return { { ReminderScreenButton::skip, skip } };
}

std::string ReminderScreenCopy::closesIn(int seconds)
{
    return fillPlaceholders(reminderText("Closes in %llds"), { std::to_string(seconds) });
}

std::string ReminderScreenCopy::closesAfterSpoken(int seconds)
{
    return fillPlaceholders(reminderText("Closes after %lld %@"), { std::to_string(seconds), secondsWord(seconds) });
}

std::string ReminderScreenCopy::closesInSpoken(int seconds)
{
    return fillPlaceholders(reminderText("Closes in %lld %@"), { std::to_string(seconds), secondsWord(seconds) });
}

} // namespace bexo
