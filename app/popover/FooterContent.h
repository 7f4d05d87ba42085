#pragma once
// What the popover's footer shows: the keep-awake chip and the journal
// chip with today's focus once it reaches a minute.

#include <optional>
#include <string>

namespace bexo {

class TimerModel;

struct FooterContent {
    std::string keepText;
    std::string keepSymbol;
    bool keepOn = false;
    std::string keepAccessibleName;
    std::string journalText;
    std::optional<std::string> journalDetail; // today's focus
    std::string settingsTooltip;
    std::string journalTooltip;

    static FooterContent of(const TimerModel& model);
    // The focus label for today's focus seconds; none below a minute.
    static std::optional<std::string> focusDetail(double seconds);
    // Pomodoro focus journaled on the model's current day.
    static double todayFocusSeconds(const TimerModel& model);
};

} // namespace bexo
