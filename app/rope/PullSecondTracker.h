#pragma once
// Tells when the length shown during a pull crosses a whole second, for the
// tick sound. The first sample of a pull only sets the starting point.

#include <optional>

namespace bexo {

struct PullSecondTracker {
    std::optional<double> last;

    // Takes the length shown now; true when its whole second (rounded,
    // negatives as 0) differs from the previous sample's.
    bool changed(double shownSeconds);
    void reset() { last.reset(); }

    bool operator==(const PullSecondTracker&) const = default;
};

} // namespace bexo
