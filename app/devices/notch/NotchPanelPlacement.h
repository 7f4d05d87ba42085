#pragma once
// Where the notch panel goes: always 360 wide and as tall as the housing
// plus the open card's body, hanging from the top of the screen centred on
// the housing (kept on the screen where the screen is wide enough), and
// where the housing lies inside it. Desktop space, y up.

#include "app/devices/notch/NotchGeometry.h"

namespace bexo {

struct NotchPanelPlacement {
    NotchPanelPlacement() = delete;

    static constexpr double width = 360;

    static ScreenRect panelFrame(const NotchGeometry& g, double bodyHeight);
    // The housing in the panel's own space (origin at its bottom-left): at
    // its top centre. Presses there are dropped.
    static ScreenRect hole(const ScreenRect& panelFrame, const NotchGeometry& g);
};

} // namespace bexo
