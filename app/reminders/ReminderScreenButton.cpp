/*
 * Looks the title up on each call, so no title is kept here.
 */
#include "app/reminders/ReminderScreenButton.h"

#include "app/reminders/ReminderTexts.h"

namespace bexo {

std::string reminderButtonTitle(ReminderScreenButton button)
{
    switch (button) {
    case ReminderScreenButton::done:
        return reminderText("Done");
    case ReminderScreenButton::later:
        return reminderText("Later");
    case ReminderScreenButton::skip:
        break;
    }
    // Skip leaves the switch to land here, so every path returns a title.
    return reminderText("Skip");
}

} // namespace bexo
