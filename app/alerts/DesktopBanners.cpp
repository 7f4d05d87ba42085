/*
 * Keeps windows off the strip where banners appear, by desktop name and by plain geometry.
 */
#include "app/alerts/DesktopBanners.h"

#include "app/shell/GnomeShell.h"

namespace bexo {

bool DesktopBanners::atTopCentre(std::string_view currentDesktop)
{
    return GnomeShell::named(currentDesktop);
}

// In an area 1920 wide from 0 the zone spans 700 to 1220. A window 400 wide at 800 has its middle
// at 1000, right of 960, so it moves to 1228.
double DesktopBanners::clearX(double x, double width, double below, double areaLeft, double areaWidth)
{
    if (below >= kZoneHeight) return x;
    const double middle = areaLeft + areaWidth / 2;
    const double zoneLeft = middle - kZoneWidth / 2;
    const double zoneRight = middle + kZoneWidth / 2;
    if (x + width <= zoneLeft || x >= zoneRight) return x;
    // The nearer side first.
    const bool leftRoom = zoneLeft - kGap - width >= areaLeft;
    const bool rightRoom = zoneRight + kGap + width <= areaLeft + areaWidth;
    const bool rightFirst = x + width / 2 > middle;
    if (rightFirst && rightRoom) return zoneRight + kGap;
    if (leftRoom) return zoneLeft - kGap - width;
    if (rightRoom) return zoneRight + kGap;
    return areaLeft;
}

} // namespace bexo
