/*
 * Builds the visible and spoken texts of the water and eye-rest screens. Both button maps go
 * through one helper, which turns a minute count into a short second line and a longer spoken
 * label that starts with the button's title. The countdown texts are filled separately, and the
 * eye screen's Skip borrows one of them as its hint.
 */
#include "app/reminders/ReminderScreenCopy.h"

#include "app/reminders/ReminderTexts.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

namespace {

enum class Prefix { backIn, remindMeIn };

// In English, "Later" with 10 minutes gives the detail "remind me in 10 min" and the label "Later,
// remind me in 10 minutes". The hint stays empty for the caller to fill.
ReminderControlCopy control(const std::string& title, Prefix prefix, int minutes)
{
    const std::string number = std::to_string(minutes);
    const bool back = prefix == Prefix::backIn;
    const std::string detail
        = fillPlaceholders(back ? reminderText("back in %lld min") : reminderText("remind me in %lld min"), { number });
    const std::string spokenFormat = back
        ? localizedPlural("%@, back in %lld minute", "%@, back in %lld minutes", minutes)
        : localizedPlural("%@, remind me in %lld minute", "%@, remind me in %lld minutes", minutes);
    return { detail, fillPlaceholders(spokenFormat, { title, number }), std::nullopt };
}

// The unit is chosen apart from its sentence, which has a %@ for it: 1 gives "second", 20
// "seconds".
std::string secondsWord(int seconds)
{
    return localizedPlural("second", "seconds", seconds);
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
