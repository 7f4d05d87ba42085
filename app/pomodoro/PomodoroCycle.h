#pragma once
// The Pomodoro set-up panel's figures: the cycle of phases a set runs
// through, its total, the hover line, the accessibility summary and the
// widths of the cycle bar's capsules.

#include <string>
#include <vector>

#include "core/timer/TimerPhase.h"

namespace bexo {

struct PomodoroCycle {
    struct Phase {
        PomodoroPhase kind = PomodoroPhase::work;
        int minutes = 0;
        bool operator==(const Phase&) const = default;
    };

    std::vector<Phase> phases;

    // Work and a break for every round (rounds below 1 count as 1), the
    // last break long; minutes as given, without a lower limit.
    static PomodoroCycle of(int workMinutes, int breakMinutes, int longBreakMinutes, int rounds);

    int totalMinutes() const;
    // "25 + 5 + 25 + ... + 15"
    std::string hoverLine() const;
    // The capsules' widths in a bar `width` wide with 3-point gaps; none
    // narrower than 4 points.
    std::vector<double> barWidths(double width) const;

    // The large number: the work minutes, at least 1.
    static int bigMinutes(int workMinutes);
    static std::string totalLine(int totalMinutes);
    // "Done by %@" with the time text.
    static std::string doneByLine(const std::string& time);
    static std::string accessibilityLabel(int workMinutes, int breakMinutes, int longBreakMinutes, int rounds);
};

} // namespace bexo
