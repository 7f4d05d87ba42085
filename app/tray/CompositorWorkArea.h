#pragma once
// The work area a Wayland compositor keeps for windows, for X11 clients
// that cannot read it: sway gives XWayland no _NET_WORKAREA, so a panel of
// its own (waybar, swaybar) is not taken out of Qt's available geometry.
// sway's IPC answers GET_WORKSPACES with each workspace's rect, which
// leaves out the bars' exclusive zones. Rects here are as the screen's own
// coordinates (y down), in the compositor's layout, which XWayland shares.

#include <optional>
#include <string_view>
#include <vector>

#include "app/tray/ScreenGeometry.h"

namespace bexo {

struct CompositorWorkArea {
    CompositorWorkArea() = delete;

    // The rects of the visible workspaces in a GET_WORKSPACES reply; none
    // for a reply that does not read.
    static std::vector<ScreenRect> visibleWorkspaces(std::string_view reply);
    // The screen's available area, cut to the visible workspace that lies
    // in the screen (the one that covers most of it): the area the
    // compositor leaves for windows. The available area itself without one.
    static ScreenRect within(
        const ScreenRect& screen, const ScreenRect& available, const std::vector<ScreenRect>& workspaces);
};

} // namespace bexo
