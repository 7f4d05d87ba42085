/*
 * Picks the break screen's wording from the phase that is starting, not the one that ended. Each
 * text is looked up in the current language first and its numbers are filled in afterwards.
 */
#include "app/reminders/BreakScreenCopy.h"

#include "app/reminders/ReminderTexts.h"
#include "core/duration/DurationFormat.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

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
    // The long break text sits after the switch, so the function returns a string on every path.
    return reminderText("Long break. Unclench.");
}

std::string BreakScreenCopy::nextLabel(PomodoroPhase starting, int workMinutes, int shortMinutes, int longMinutes)
{
    switch (starting) {
    case PomodoroPhase::work:
        // Only the starting phase's length is used: work with 25, 5 and 15 fills in 25.
        return fillPlaceholders(reminderText("Focus \u00B7 %lld min"), { std::to_string(workMinutes) });
    case PomodoroPhase::shortBreak:
        return fillPlaceholders(reminderText("Break \u00B7 %lld min"), { std::to_string(shortMinutes) });
    case PomodoroPhase::longBreak:
        break;
    }
    return fillPlaceholders(reminderText("Long \u00B7 %lld min"), { std::to_string(longMinutes) });
}

std::string BreakScreenCopy::timeLeft(double seconds)
{
    // The context is part of the lookup, keeping this short phrase apart from the same English
    // words elsewhere.
    return fillPlaceholders(localized(inContext("break screen", "%@ left")), { DurationFormat::clock(seconds) });
}

std::optional<std::string> BreakScreenCopy::moreTime(PomodoroPhase starting)
{
    if (starting == PomodoroPhase::work) return std::nullopt;
    return reminderText("+5 min");
}

} // namespace bexo
