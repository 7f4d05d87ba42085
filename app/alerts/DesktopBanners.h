#pragma once
// Where the desktop shows its notification banners, so that the app's own
// windows kept above the others (the pill, the toast) do not cover them:
// GNOME Shell slides its banners in at the top centre of the work area.
// Elsewhere banners sit in a corner the notification daemon chooses, which
// the app's top-centre windows do not reach.

#include <string_view>

namespace bexo {

struct DesktopBanners {
    DesktopBanners() = delete;

    // GNOME Shell's banner: 34em of its 11pt text and its margins, and as
    // tall as a banner with a second line and a row of buttons.
    static constexpr double kZoneWidth = 520;
    static constexpr double kZoneHeight = 160;
    // Between the banners' place and a window moved beside it.
    static constexpr double kGap = 8;

    // Whether the desktop (XDG_CURRENT_DESKTOP) shows banners at the top
    // centre.
    static bool atTopCentre(std::string_view currentDesktop);

    // The left edge for a window `width` wide at `x`, its top `below` the
    // work area's top, in a work area from `areaLeft` `areaWidth` wide:
    // `x` where it is clear of the banners' place; else beside that place,
    // on the side nearer its middle where there is room, else on the other,
    // else at the area's left edge.
    static double clearX(double x, double width, double below, double areaLeft, double areaWidth);
};

} // namespace bexo
