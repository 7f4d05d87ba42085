/*
 * Turns wheel notches directly into steps, and touchpad deltas into steps through a running
 * remainder.
 */
#include "app/controls/ScrollStepCounter.h"

namespace bexo {

std::vector<int> ScrollStepCounter::apply(const ScrollInput& event)
{
    std::vector<int> steps;
    if (event.deltaY == 0) return steps;
    const double d = event.invertedFromDevice ? -event.deltaY : event.deltaY;
    if (!event.precise) {
        steps.push_back(d > 0 ? 1 : -1);
        return steps;
    }
    if (event.momentum) {
        accumulated_ = 0;
        return steps;
    }
    if (event.phase == ScrollPhase::ended || event.phase == ScrollPhase::cancelled) {
        accumulated_ = 0;
        return steps;
    }
    // Drops any remainder the previous gesture left, since an ending event with zero delta returns
    // before its reset.
    if (event.phase == ScrollPhase::began) accumulated_ = 0;
    accumulated_ += d;
    // Deltas of 7 and 7 make 14: one step, with 2 kept towards the next.
    while (accumulated_ >= trackpadPoints) {
        accumulated_ -= trackpadPoints;
        steps.push_back(1);
    }
    while (accumulated_ <= -trackpadPoints) {
        accumulated_ += trackpadPoints;
        steps.push_back(-1);
    }
    return steps;
}

} // namespace bexo
