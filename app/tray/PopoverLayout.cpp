#include "app/tray/PopoverLayout.h"

#include <algorithm>
#include <cmath>

namespace bexo {

namespace {

// Moved up or down into the area where the height's floor would take it
// past an edge: 8 from the bottom for a panel that hangs down (the bottom
// edge itself for one that rises from a bottom panel), and the top edge
// wins on an area lower than the panel.
ScreenRect inside(ScreenRect frame, const ScreenRect& area, bool above)
{
    const double floor = area.minY() + (above ? 0 : PopoverLayout::edgeInset);
    if (frame.minY() < floor) frame.y = floor;
    if (frame.maxY() > area.maxY()) frame.y = area.maxY() - frame.height;
    return frame;
}

} // namespace

double PopoverLayout::width(const PopoverRootMode& mode)
{
    return mode.isConfirm() ? confirmWidth : menuWidth;
}

ScreenRect PopoverLayout::frame(double contentHeight, const PopoverRootMode& mode, const ScreenRect& button,
    const ScreenRect& area, double contentMinimumWidth)
{
    const double h = contentHeight < 2 || std::isnan(contentHeight) ? unmeasuredHeight : contentHeight;
    const double w = std::isnan(contentMinimumWidth) ? width(mode) : std::max(width(mode), contentMinimumWidth);
    double x = button.midX() - w / 2;
    x = std::max(x, area.minX() + edgeInset);
    // On a screen narrower than the panel the right-hand limit wins.
    x = std::min(x, area.maxX() - w - edgeInset);
    const double cap = std::min(maximumHeight, std::max(area.height - screenMargin, minimumHeight));
    double height = std::min(cap, h);
    if (opensAbove(button, area)) {
        // The mirror image: 6 points above the item, and 8 from the top.
        const double bottom = button.maxY() + gapBelowItem;
        if (bottom + height > area.maxY() - edgeInset)
            height = std::max(area.maxY() - edgeInset - bottom, minimumHeight);
        return inside(ScreenRect { x, bottom, w, height }, area, true);
    }
    const double top = button.minY() - gapBelowItem;
    if (top - height < area.minY() + edgeInset) height = std::max(top - (area.minY() + edgeInset), minimumHeight);
    return inside(ScreenRect { x, top - height, w, height }, area, false);
}

ScreenRect PopoverLayout::anchor(const std::optional<ScreenPoint>& place, const ScreenRect& area)
{
    if (!place) return ScreenRect { area.maxX() - edgeInset - placeSide, area.maxY(), placeSide, 0 };
    const double x = place->x - placeSide / 2;
    // In a panel above the visible area, or below it.
    if (place->y >= area.maxY()) return ScreenRect { x, area.maxY(), placeSide, 0 };
    if (place->y <= area.minY()) return ScreenRect { x, area.minY(), placeSide, 0 };
    return ScreenRect { x, place->y - placeSide / 2, placeSide, placeSide };
}

bool PopoverLayout::opensAbove(const ScreenRect& button, const ScreenRect& area)
{
    return button.minY() <= area.minY() + edgeInset;
}

bool PopoverLayout::animatesResize(bool visible, double currentHeight, double newHeight, bool reduceMotion)
{
    return visible && std::abs(currentHeight - newHeight) > animatedHeightChange && !reduceMotion;
}

bool PopoverLayout::clickDismisses(ScreenPoint click, const ScreenRect& panel, const std::optional<ScreenRect>& button)
{
    if (panel.contains(click)) return false;
    return !(button && button->contains(click));
}

} // namespace bexo
