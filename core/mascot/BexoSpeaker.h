#pragma once
// One current mascot line per timer situation, for hosts that hold a line
// while the situation lasts (the phone app and its widgets). The same
// situation keeps its line; a new one draws from the bag.

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/mascot/BexoCue.h"
#include "core/mascot/BexoLineBag.h"
#include "core/mascot/BexoSpokenLine.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

class BexoSpeaker {
public:
    BexoSpeaker() = default;

    // The slot of a timer state; none while idle or queued.
    static std::optional<BexoSlot> slot(TimerPhase phase, PomodoroPhase pomodoroPhase);
    // The cues that may be said, in list order.
    static std::vector<BexoCue> cues(BexoSlot slot, int workMinutes, bool skippedBreak);

    void update(bool speaks, TimerPhase phase, PomodoroPhase pomodoroPhase, int workMinutes, bool skippedBreak,
        std::string_view language, bool endingBreak, const BexoLineBag::Below& below);

    template <class Random>
    requires std::uniform_random_bit_generator<Random>
    void update(bool speaks, TimerPhase phase, PomodoroPhase pomodoroPhase, int workMinutes, bool skippedBreak,
        std::string_view language, bool endingBreak, Random& random)
    {
        update(speaks, phase, pomodoroPhase, workMinutes, skippedBreak, language, endingBreak,
            [&random](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); });
    }

    const std::optional<BexoSpokenLine>& current() const { return current_; }
    // For checks and previews.
    const BexoLineBag& bag() const { return bag_; }

private:
    BexoLineBag bag_;
    std::string held_; // the situation the current line belongs to
    std::optional<BexoSpokenLine> current_;
};

} // namespace bexo
