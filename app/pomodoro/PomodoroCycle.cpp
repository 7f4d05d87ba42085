/*
 * Lays out a Pomodoro set as a list of phases and derives the panel's figures from it. The total,
 * the hover line and the bar widths read the list that of builds, so they agree on order and
 * minutes. The remaining functions work from their arguments alone.
 */
#include "app/pomodoro/PomodoroCycle.h"

#include <algorithm>

#include "app/cards/CardTexts.h"
#include "core/text/CoreTextTable.h"

namespace bexo {

// With 25, 5, 15 and 4 rounds this gives eight phases: four of work, three short breaks and the
// closing long one, 130 minutes together.
PomodoroCycle PomodoroCycle::of(int workMinutes, int breakMinutes, int longBreakMinutes, int rounds)
{
    PomodoroCycle cycle;
    const int count = std::max(rounds, 1);
    for (int round = 1; round <= count; ++round) {
        cycle.phases.push_back({ PomodoroPhase::work, workMinutes });
        if (round < count)
            cycle.phases.push_back({ PomodoroPhase::shortBreak, breakMinutes });
        else
            cycle.phases.push_back({ PomodoroPhase::longBreak, longBreakMinutes });
    }
    return cycle;
}

int PomodoroCycle::totalMinutes() const
{
    int total = 0;
    for (const Phase& p : phases) total += p.minutes;
    return total;
}

std::string PomodoroCycle::hoverLine() const
{
    std::string line;
    for (const Phase& p : phases) {
        if (!line.empty()) line += " + ";
        line += std::to_string(p.minutes);
    }
    return line;
}

std::vector<double> PomodoroCycle::barWidths(double width) const
{
    const double n = static_cast<double>(phases.size());
    // At least 1, so a set of zero minutes does not divide by zero.
    const double total = std::max(totalMinutes(), 1);
    const double available = std::max(width - 3 * (n - 1), 0.0);
    std::vector<double> widths;
    // Phases of 25 and 15 in a width of 83 leave 80 after the gap and get 50 and 30. The floor of
    // 4 can push the sum past the width.
    for (const Phase& p : phases) widths.push_back(std::max(available * p.minutes / total, 4.0));
    return widths;
}

int PomodoroCycle::bigMinutes(int workMinutes)
{
    return std::max(workMinutes, 1);
}

std::string PomodoroCycle::totalLine(int totalMinutes)
{
    return cardText("%lld min in all", { std::to_string(totalMinutes) });
}

std::string PomodoroCycle::doneByLine(const std::string& time)
{
    return cardText("Done by %@", { time });
}

std::string PomodoroCycle::accessibilityLabel(int workMinutes, int breakMinutes, int longBreakMinutes, int rounds)
{
    const auto minutes = [](int n) { return localizedCount("%lld minute", "%lld minutes", n); };
    return cardText("Pomodoro: %@ focus, %@ break, %@ long break, %@",
        { minutes(workMinutes), minutes(breakMinutes), minutes(longBreakMinutes),
            localizedCount("%lld round", "%lld rounds", rounds) });
}

} // namespace bexo
