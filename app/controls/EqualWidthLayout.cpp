/*
 * Measures and places a row of equal cells. Both methods derive the cell from the row's width less
 * its gaps, so frames match the measured size when the row is placed at that size.
 */
#include "app/controls/EqualWidthLayout.h"

#include <algorithm>
#include <cmath>

namespace bexo {

LayoutSize EqualWidthLayout::sizeThatFits(const SizeProposal& proposal, const std::vector<LayoutChild>& children) const
{
    if (children.empty()) return {};
    const double n = double(children.size());
    const double gaps = spacing * (n - 1);
    double cell = 0;
    for (const auto& child : children) cell = std::max(cell, child({}).width);
    double width = cell * n + gaps;
    // An absent or infinite width keeps the ideal. Children 40 and 60 wide with spacing 10 want
    // 130; offered 110, each gets (110 - 10) / 2 = 50.
    if (proposal.width && std::isfinite(*proposal.width)) {
        width = std::min(width, std::max(0.0, *proposal.width));
        cell = (width - gaps) / n;
    }
    double height = 0;
    // Height is asked for only once the cell is known, since a narrower child may need to be
    // taller.
    for (const auto& child : children)
        height = std::max(height, child({ std::max(cell, 0.0), proposal.height }).height);
    return { width, height };
}

std::vector<LayoutRect> EqualWidthLayout::placeSubviews(const LayoutRect& bounds, std::size_t count) const
{
    std::vector<LayoutRect> frames;
    if (count == 0) return frames;
    const double n = double(count);
    const double cell = (bounds.width - spacing * (n - 1)) / n;
    double x = bounds.x;
    for (std::size_t i = 0; i < count; ++i) {
        frames.push_back({ x, bounds.y, cell, bounds.height });
        x += cell + spacing;
    }
    return frames;
}

} // namespace bexo
