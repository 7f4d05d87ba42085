#pragma once
// What the large running card shows for the timer in the big slot (a
// Pomodoro phase or a plain countdown): phase line and round dashes, the
// task, the clock and its spoken form, the end time, the fill behind it
// and the row of controls.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/model/TimerModel.h"

namespace bexo {

struct RoundDashes {
    int filled = 0;
    int total = 1;
    std::string accessibilityLabel;
    static RoundDashes of(int roundsPerSet, int pomodoroRound, PomodoroPhase phase);
};

struct RunningCardControl {
    enum class Kind { pill, roundText, icon };
    enum class Action { toggleRun, extendBreak, skipPhase, reset, stop };
    Kind kind = Kind::icon;
    std::string text; // the pill's title or the round button's "+5"
    std::string symbol;
    std::string label; // accessibility label and tooltip
    bool coral = false; // the pill's coral look, else ink
    Action action = Action::stop;
    bool operator==(const RunningCardControl&) const = default;
};

struct RunningCardContent {
    PomodoroPhase paintPhase = PomodoroPhase::work;
    std::string phaseLine;
    std::optional<RoundDashes> dashes;
    std::string taskName; // empty: no task line
    std::string clock;
    std::string spokenRemaining;
    std::string endLine;
    double fillFraction = 0;
    bool animatesFill = false;
    std::vector<RunningCardControl> controls;
    bool showsParkThought = false;

    // `shortTime` writes a time of day in the locale's short style.
    static RunningCardContent of(
        const Timer& timer, Instant now, bool reduceMotion, const std::function<std::string(Instant)>& shortTime);

    // Whether the card drawn from `other` shows the same, its fill aside
    // (the fill repaints itself): a tick that changes no shown second
    // draws nothing.
    bool looksLike(const RunningCardContent& other) const;

    static std::string taskNameOf(const Timer& timer);
    static std::string spoken(double displayedSeconds);
    static void perform(TimerModel& model, RunningCardControl::Action action, const Uuid& id);
};

} // namespace bexo
