#pragma once
// How far the settings page's scroll offset moved between two observations,
// for the page's bounce. The offset is clamped to the scrollable range; a
// move of 0.25 points or less, and any observation while the content is
// pulled more than half a point past either end, reports nothing. The first
// observation after the page enters a window only records the offset.

#include <optional>

namespace bexo {

class BounceTravel {
public:
    static constexpr double threshold = 0.25;
    static constexpr double overscrollSlack = 0.5;

    // `offset` is the scroll offset, `maximum` the largest offset the
    // content allows (0 when it fits); answers the signed distance moved.
    std::optional<double> observe(double offset, double maximum);
    // The page left its window: the next observation only records.
    void reset() { previous_.reset(); }

private:
    std::optional<double> previous_;
};

} // namespace bexo
