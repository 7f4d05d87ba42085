#pragma once
// What one compact row of the home page's other timers shows: title,
// clock, which buttons, its background and the progress behind it. A timer
// queued behind another gets the quieter variant naming the one it follows.

#include <optional>
#include <string>

#include "app/model/TimerModel.h"

namespace bexo {

struct OtherTimerRowContent {
    enum class Background { dashed, coral, progress };
    struct Button {
        std::string symbol;
        std::string label;
        bool operator==(const Button&) const = default;
    };

    bool queued = false;
    // The first line; for a queued timer its name.
    std::string title;
    // Under the title: "Paused", or for a queued timer "after <name>".
    std::optional<std::string> caption;
    std::string clock;
    // The clock in soft ink (paused or queued).
    bool softClock = false;
    std::optional<Button> pauseOrResume;
    Button last;
    Background background = Background::progress;
    // The share of time gone, for the progress background.
    double fillFraction = 0;
    PomodoroPhase fillPhase = PomodoroPhase::work;
    bool animatesFill = false;
    // Taps bring the timer to the top; queued rows take none and have no
    // tooltip.
    bool tappable = true;
    std::string accessibilityLabel;
    std::string accessibilityHint;
    std::string tooltip;

    // `listNumber` numbers the fallback title ("Timer 2"); `slots` is the
    // model's list, where a queued timer's predecessor is looked up.
    static OtherTimerRowContent of(
        const Timer& timer, const TimerModel::Slots& slots, int listNumber, Instant now, bool reduceMotion);

    static std::string rowTitle(const Timer& timer, int listNumber);
    static std::string queuedName(const Timer& timer, int listNumber);
    static std::optional<std::string> queuedAfter(const Timer& timer, const TimerModel::Slots& slots);
};

} // namespace bexo
