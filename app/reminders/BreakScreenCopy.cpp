#include "app/reminders/BreakScreenCopy.h"

#include "app/reminders/ReminderTexts.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

std::string BreakScreenCopy::line(PomodoroPhase starting)
{
    switch (starting) {
    case PomodoroPhase::work:
        return reminderText("Back to it.");
    case PomodoroPhase::shortBreak:
        return reminderText("Take a break.");
    case PomodoroPhase::longBreak:
        break;
    }
    return reminderText("Long break. Unclench.");
}

std::string BreakScreenCopy::nextLabel(PomodoroPhase starting, int workMinutes, int shortMinutes, int longMinutes)
{
    switch (starting) {
    case PomodoroPhase::work:
        return fillPlaceholders(reminderText("Work \u00B7 %lld min"), { std::to_string(workMinutes) });
    case PomodoroPhase::shortBreak:
        return fillPlaceholders(reminderText("Break \u00B7 %lld min"), { std::to_string(shortMinutes) });
    case PomodoroPhase::longBreak:
        break;
    }
    return fillPlaceholders(reminderText("Long \u00B7 %lld min"), { std::to_string(longMinutes) });
}

} // namespace bexo
