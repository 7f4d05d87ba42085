#pragma once
// A wrapping row of chips with a fixed line height that keeps its hint (the
// last item) at the right end of the first line when it fits, else on a
// line of its own below, right-aligned.

#include <vector>

namespace bexo {

struct FlowFrame {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool operator==(const FlowFrame&) const = default;
};

struct SentenceFlowLayout {
    double spacing = 6;
    double rowHeight = 28;

    // Frames for the chips' ideal widths in order, then the hint's; an
    // empty list gives no frames.
    std::vector<FlowFrame> frames(const std::vector<double>& idealWidths, double width) const;
    // The height needed at `width`; an open proposal (none) lays out at 320.
    double height(const std::vector<double>& idealWidths, double width) const;
    static constexpr double kOpenWidth = 320;
};

} // namespace bexo
