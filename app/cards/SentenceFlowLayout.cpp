/*
 * Places the chips first, wrapping from left to right, then fits the last item, the hint, around
 * them. The height comes from the same frames, so measuring and placing agree.
 */
#include "app/cards/SentenceFlowLayout.h"

#include <algorithm>

namespace bexo {

std::vector<FlowFrame> SentenceFlowLayout::frames(const std::vector<double>& idealWidths, double width) const
{
    std::vector<FlowFrame> out;
    if (idealWidths.empty()) return out;
    const double hintWidth = std::min(idealWidths.back(), width);
    double x = 0;
    double y = 0;
    for (std::size_t i = 0; i + 1 < idealWidths.size(); ++i) {
        const double w = std::min(idealWidths[i], width);
        // The test on x keeps a chip that starts a row from wrapping again and leaving an empty
        // line; its width is already cut to the row.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight + spacing;
        }
        out.push_back({ x, y, w, rowHeight });
        x += w + spacing;
    }
    double firstLineRight = 0;
    bool anyOnFirstLine = false;
    double lowest = 0;
    for (const FlowFrame& f : out) {
        if (f.y == 0) {
            anyOnFirstLine = true;
            firstLineRight = std::max(firstLineRight, f.right());
        }
        lowest = std::max(lowest, f.bottom());
    }
    // At width 320, two chips of 100 end at 206. A hint of 100 needs 312 and stays on top; one of
    // 120 needs 332 and goes below, at y 34. The extra 0.5 absorbs rounding.
    const bool fits = !anyOnFirstLine || firstLineRight == 0 || hintWidth + spacing + firstLineRight <= width + 0.5;
    const double top = fits ? 0 : lowest + spacing;
    out.push_back({ std::max(width - hintWidth, 0.0), top, hintWidth, rowHeight });
    return out;
}

double SentenceFlowLayout::height(const std::vector<double>& idealWidths, double width) const
{
    const auto laid = frames(idealWidths, width);
    // An empty list still takes one row's height.
    if (laid.empty()) return rowHeight;
    double bottom = 0;
    for (const FlowFrame& f : laid) bottom = std::max(bottom, f.bottom());
    return bottom;
}

} // namespace bexo
