#pragma once
// One current mascot line per timer situation, for hosts that hold a line
// while the situation lasts (the phone app and its widgets). The same
// situation keeps its line; a new one draws from the bag.

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/mascot/MascotCue.h"
#include "core/mascot/MascotLineBag.h"
#include "core/mascot/MascotLine.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class MascotSpeaker {
public:
    MascotSpeaker() = default;

    // The slot of a timer state; none while idle or queued.
    static std::optional<MascotMoment> slot(TimerPhase phase, PomodoroPhase pomodoroPhase);
    // The cues that may be said, in list order.
    static std::vector<MascotCue> cues(MascotMoment slot, int workMinutes, bool skippedBreak);

    void update(bool speaks, TimerPhase phase, PomodoroPhase pomodoroPhase, int workMinutes, bool skippedBreak,
        std::string_view language, bool endingBreak, const MascotLineBag::Below& below);

    template <class Random>
    requires std::uniform_random_bit_generator<Random>
    void update(bool speaks, TimerPhase phase, PomodoroPhase pomodoroPhase, int workMinutes, bool skippedBreak,
        std::string_view language, bool endingBreak, Random& random)
    {
        update(speaks, phase, pomodoroPhase, workMinutes, skippedBreak, language, endingBreak,
            [&random](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); });
    }

    const std::optional<MascotLine>& current() const { return current_; }
    // For checks and previews.
    const MascotLineBag& bag() const { return bag_; }

private:
    MascotLineBag bag_;
    std::string held_; // the situation the current line belongs to
    std::optional<MascotLine> current_;
};

} // namespace bexo
