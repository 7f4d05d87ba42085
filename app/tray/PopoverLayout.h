#pragma once
// Where the popover panel goes: under the status item (above one on a
// panel along the bottom of the screen), inside the screen's visible area,
// as tall as its content within limits; and which clicks close it.

#include <optional>

#include "app/tray/PopoverRootMode.h"
#include "app/tray/ScreenGeometry.h"

namespace bexo {

struct PopoverLayout {
    PopoverLayout() = delete;

    static constexpr double menuWidth = 360;
    static constexpr double confirmWidth = 272;
    // The closest the panel comes to the left, right and bottom edges.
    static constexpr double edgeInset = 8;
    static constexpr double gapBelowItem = 6;
    static constexpr double maximumHeight = 600;
    static constexpr double minimumHeight = 160;
    // Kept free of the visible height.
    static constexpr double screenMargin = 40;
    // Taken for a content that has not measured itself yet (below 2).
    static constexpr double unmeasuredHeight = 160;
    static constexpr double resizeSeconds = 0.25;
    // Height changes up to this are applied without animation.
    static constexpr double animatedHeightChange = 0.5;

    static double width(const PopoverRootMode& mode);
    // `button` is the status item's rectangle; `area` the visible frame of
    // its screen (y up). A content that cannot be narrower than the mode's
    // width (`contentMinimumWidth`) widens the panel, which then keeps the
    // same insets from the edges.
    static ScreenRect frame(double contentHeight, const PopoverRootMode& mode, const ScreenRect& button,
        const ScreenRect& area, double contentMinimumWidth = 0);
    // A status item on a panel along the bottom of the screen (at or below
    // the visible area's bottom edge, within the edge inset) has the panel
    // open above it, where there is room; everywhere else it opens below.
    static bool opensAbove(const ScreenRect& button, const ScreenRect& area);
    // The rectangle the panel hangs from when the status item's own is not
    // known: the place a panel host passed with a click (its pointer, in
    // that panel), or, with none (a hot key, the command line, the welcome),
    // the top edge of the visible area at its right-hand side, where
    // desktops keep their status area. A place in a panel above or below
    // the visible area stands on that edge, so the panel opens clear of it.
    static ScreenRect anchor(const std::optional<ScreenPoint>& place, const ScreenRect& area);
    static constexpr double placeSide = 22;
    static bool animatesResize(bool visible, double currentHeight, double newHeight, bool reduceMotion);
    // A click outside the panel and outside the status item closes it; a
    // status item without a place on screen counts as outside.
    static bool clickDismisses(ScreenPoint click, const ScreenRect& panel, const std::optional<ScreenRect>& button);
};

} // namespace bexo
