#pragma once
// A row that gives every child the same width: the widest child's ideal
// width when there is room, else an equal share of the width offered.

#include <functional>
#include <optional>
#include <vector>

namespace bexo {

struct LayoutSize {
    double width = 0;
    double height = 0;
    constexpr bool operator==(const LayoutSize&) const = default;
};

struct LayoutRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    constexpr bool operator==(const LayoutRect&) const = default;
};

// An offered size; an absent side is unspecified (the child's ideal).
struct SizeProposal {
    std::optional<double> width;
    std::optional<double> height;
};

// A child answers the size it takes for a proposal.
using LayoutChild = std::function<LayoutSize(const SizeProposal&)>;

struct EqualWidthLayout {
    double spacing = 0;

    LayoutSize sizeThatFits(const SizeProposal& proposal, const std::vector<LayoutChild>& children) const;
    // The frame of each child, in order; the proposal each is given is the
    // frame's width and height.
    std::vector<LayoutRect> placeSubviews(const LayoutRect& bounds, std::size_t count) const;
};

} // namespace bexo
