#pragma once
// How many timers callers outside the app may make: at most `limit` in any
// window of `windowSeconds`. What goes beyond is refused at once, never
// queued, so a flood of calls costs the app little and keeps it usable.

#include <cstddef>
#include <deque>

namespace bexo {

class IntentCreationBudget {
public:
    static constexpr std::size_t timersPerMinute = 100;

    explicit IntentCreationBudget(std::size_t limit = timersPerMinute, double windowSeconds = 60);

    // Takes one timer from the budget at `now` (seconds of a monotonic
    // clock); false, taking nothing, when the window is full.
    bool take(double now);

private:
    std::size_t limit_;
    double window_;
    std::deque<double> taken_; // oldest first
};

} // namespace bexo
