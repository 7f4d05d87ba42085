/*
 * Converts a measured housing into the panel's desktop frame, and into the housing's place within
 * such a frame.
 */
#include "app/devices/notch/NotchPanelPlacement.h"

#include <algorithm>

namespace bexo {

ScreenRect NotchPanelPlacement::panelFrame(const NotchGeometry& g, double bodyHeight)
{
    const double height = g.notch.height + bodyHeight;
    double x = g.notch.midX() - width / 2;
    // A screen narrower than the panel keeps it centred on the housing.
    if (g.screenFrame.minX() <= g.screenFrame.maxX() - width)
        x = std::clamp(x, g.screenFrame.minX(), g.screenFrame.maxX() - width);
    return { x, g.screenFrame.maxY() - height, width, height };
}

ScreenRect NotchPanelPlacement::hole(const ScreenRect& panelFrame, const NotchGeometry& g)
{
    // A 360 × 252 panel around a 180 × 32 housing gives x 90 and y 220.
    return { (panelFrame.width - g.notch.width) * 0.5, panelFrame.height - g.notch.height, g.notch.width,
        g.notch.height };
}

} // namespace bexo
