#pragma once
// Turns scroll events into whole steps (+1 or -1) for a length well. A mouse
// wheel gives one step per event; a touchpad gives one step for every 12
// points scrolled within one gesture, and its momentum after a flick gives
// none.

#include <vector>

namespace bexo {

// Where a touchpad event stands in its gesture.
enum class ScrollPhase { none, began, changed, ended, cancelled };

struct ScrollInput {
    double deltaY = 0; // vertical scrolling delta as delivered
    bool invertedFromDevice = false; // "natural" scrolling: deltaY is inverted
    bool precise = false; // pixel deltas (touchpad) rather than wheel notches
    ScrollPhase phase = ScrollPhase::none;
    bool momentum = false; // part of the coasting after the fingers lifted
};

class ScrollStepCounter {
public:
    static constexpr double trackpadPoints = 12;

    // The steps this event makes, in order.
    std::vector<int> apply(const ScrollInput& event);
    // Drops a partial touchpad scroll (the stepper left its window).
    void reset() { accumulated_ = 0; }
    double accumulated() const { return accumulated_; }

private:
    double accumulated_ = 0;
};

} // namespace bexo
