#pragma once
// What the settings rows show beside their table line (SettingsRows.h): a
// toggle's spoken value, the order of the choices, and the rules of the
// drop-down menus the sound rows open. The widgets only lay these out.

#include <array>
#include <cstdint>
#include <string>

#include "app/popover/PopoverState.h"
#include "core/alarms/FinishSound.h"
#include "core/design/Accent.h"

namespace bexo {

struct SettingsRowContent {
    SettingsRowContent() = delete;

    // A toggle's spoken value: "On" or "Off", looked up.
    static std::string toggleValue(bool on);

    // The alarm-sound menu's items and the accent swatches, in order.
    static constexpr std::array<FinishSound, 4> alarmChoices { FinishSound::off, FinishSound::pulse,
        FinishSound::tug, FinishSound::ring };
    static constexpr std::array<Accent, 4> accentOrder { Accent::lime, Accent::cyan, Accent::coral,
        Accent::violet };
    // A swatch's disc as 0xRRGGBB (coral follows the soft-coral switch).
    static std::uint32_t swatchColor(Accent accent) { return accentColor(accent); }
};

// The overlay menus of the settings rows: at most one open, a second click
// on its button closes it.
struct SettingsMenus {
    SettingsMenus() = delete;

    static void toggleAlarmMenu(PopoverState& state);
    static void toggleStopMenu(PopoverState& state);
    static void toggleFocusMenu(PopoverState& state);

    // The in-row copy of a menu shows itself until the menu layer has a
    // measured frame to draw the real one at (wider than 1 point).
    static bool copyShows(double storedFrameWidth) { return storedFrameWidth <= 1; }
    // The layer draws an open menu only at a frame wider and taller than 1 point.
    static bool layerDraws(bool open, double width, double height) { return open && width > 1 && height > 1; }
};

// Where the Focus-sound menu opens over the settings page: its current item
// level with the button, kept inside the page.
struct FocusMenuPlacement {
    FocusMenuPlacement() = delete;

    static constexpr double kItemHeight = 32;
    static constexpr double kWidth = 124;
    static constexpr double kHeight = 96;

    struct Point {
        double x = 0;
        double y = 0;
        bool operator==(const Point&) const = default;
    };
    // The menu's centre in the page's coordinates (y down), for the button's
    // frame there, the position of the current Focus sound (0 to 2) and the
    // page's height limit.
    static Point center(double pillTop, double pillRight, int currentIndex, double heightLimit);
};

} // namespace bexo
