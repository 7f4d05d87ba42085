#pragma once
// Where the floating pill goes: its remembered origin when that still
// touches a screen, else centred just under the top of the notched
// screen's (else the main screen's) visible frame; and the origin a drag
// asks for, kept inside the visible frame of the screen under the
// pointer. Desktop space (y up), the primary screen first.

#include <optional>
#include <vector>

#include "app/devices/notch/NotchGeometry.h"
#include "app/tray/ScreenGeometry.h"
#include "platform/Preferences.h"

namespace bexo {

struct PillPlacement {
    PillPlacement() = delete;

    static constexpr double width = 280;
    static constexpr double height = 40;
    static constexpr double topGap = 10;

    // Pointer and panel origin when a drag began.
    struct DragStart {
        ScreenPoint mouse;
        ScreenPoint origin;
        bool operator==(const DragStart&) const = default;
    };

    // `stored` counts only as an array of exactly two numbers whose pill
    // rectangle overlaps some screen's visible frame, and is moved inside
    // that frame; (0, 0) with no screen.
    static ScreenPoint restoredOrigin(
        const std::optional<PreferenceValue>& stored, const std::vector<ScreenInfo>& screens);
    static ScreenPoint defaultOrigin(const std::vector<ScreenInfo>& screens);
    // Clamped to the visible frame of the first screen whose frame holds
    // the pointer (the lower bounds first, so the upper ones win on a frame
    // narrower than the pill); unclamped between screens.
    static ScreenPoint dragOrigin(ScreenPoint mouse, const DragStart& start, const std::vector<ScreenInfo>& screens);

    // [x, y], as stored.
    static PreferenceValue stored(ScreenPoint origin);
    // Half-open, as a window's frame holds a point.
    static bool holds(const ScreenRect& rect, ScreenPoint point);
};

} // namespace bexo
