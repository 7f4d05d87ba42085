#pragma once
// Where a screen's camera housing is and where the two ears beside it go,
// measured from one screen's description. Desktop space: bottom-left
// origin, y up.

#include <optional>

#include "app/tray/ScreenGeometry.h"

namespace bexo {

// One screen as the platform describes it.
struct ScreenInfo {
    ScreenRect frame;
    ScreenRect visibleFrame;
    // The laptop's own panel (on Linux: an eDP, LVDS or DSI output).
    bool builtIn = false;
    // How far the housing reaches into the top of the screen; 0 without one.
    double topInset = 0;
    // The usable strips left and right of the housing; absent without one.
    std::optional<ScreenRect> auxiliaryTopLeft;
    std::optional<ScreenRect> auxiliaryTopRight;

    bool operator==(const ScreenInfo&) const = default;
};

struct NotchGeometry {
    // Each ear's width; it does not scale with the housing.
    static constexpr double earWidth = 56;

    ScreenRect notch;
    ScreenRect ears;
    ScreenRect leftEar;
    ScreenRect rightEar;
    ScreenRect screenFrame;

    // The housing of `screen` (the gap between its two top areas, flush with
    // its top edge); absent without both areas or with a strip or gap of 1
    // point or less.
    static std::optional<NotchGeometry> measure(const ScreenInfo& screen);

    bool operator==(const NotchGeometry&) const = default;
};

} // namespace bexo
