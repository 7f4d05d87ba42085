#pragma once
// What each settings row is when it is drawn on its own: its kind, its
// English texts and what it binds, the order of its choices, and the rules
// of the two drop-down menus its sound rows open. The widgets only lay
// these out.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/hotkeys/HotkeyAction.h"
#include "app/popover/ChromeMenuState.h"
#include "app/settings/SettingsRowID.h"
#include "core/alarms/BexoDoneSound.h"
#include "core/design/BexoAccent.h"

namespace bexo {

enum class SettingsRowKind {
    toggle, // a toggle tile over one Bool setting
    delegated, // a control another page owns (notifications tile, reminders, shortcuts, place row, Focus sound)
    presetFields, // one length field per quick preset
    textButton, // "Reset to defaults"
    empty, // drawn by the Pomodoro tile instead
    slider, // the alarm volume
    menuRow, // a title and a choice button opening a drop-down menu
    minutesRow, // a keep-awake option in minutes
    cardRow, // a titled row on a card (accent swatches, menu-bar display)
    link, // the login item's warning
    footer, // About, "Replay intro", "Quit Bexo"
};

struct SettingsRowSpec {
    SettingsRowKind kind = SettingsRowKind::empty;
    // English, as the row shows it before lookup (the tile's title, the
    // menu row's title, the card's title); empty where the row has none.
    std::string title;
    // A toggle's help (its tooltip), the stop-after row's note.
    std::string help;
    // The preference key the row's control ends up writing, where it has one.
    std::string key;
    bool operator==(const SettingsRowSpec&) const = default;
};

struct SettingsRowContent {
    SettingsRowContent() = delete;

    static SettingsRowSpec spec(SettingsRowID row);
    // The row draws nothing: the five Pomodoro rows, and the login warning
    // while the login item has none.
    static bool drawsNothing(SettingsRowID row, bool hasLoginWarning);
    // The action of a shortcut row (dictation has no row).
    static std::optional<HotkeyAction> shortcutAction(SettingsRowID row);
    // The keep-awake option (1 or 2) of a minutes row.
    static std::optional<int> keepAwakeOption(SettingsRowID row);

    // A toggle's spoken value: "On" or "Off", looked up.
    static std::string toggleValue(bool on);

    // The alarm-sound menu's items and the accent swatches, in order.
    static constexpr std::array<BexoDoneSound, 4> alarmChoices { BexoDoneSound::off, BexoDoneSound::pulse,
        BexoDoneSound::tug, BexoDoneSound::ring };
    static constexpr std::array<BexoAccent, 4> accentOrder { BexoAccent::lime, BexoAccent::cyan, BexoAccent::coral,
        BexoAccent::violet };
    // A swatch's disc as 0xRRGGBB (coral follows the soft-coral switch).
    static std::uint32_t swatchColor(BexoAccent accent) { return accentColor(accent); }
};

// The overlay menus of the settings rows: at most one open, a second click
// on its button closes it.
struct SettingsMenus {
    SettingsMenus() = delete;

    static void toggleAlarmMenu(ChromeMenuState& state);
    static void toggleStopMenu(ChromeMenuState& state);
    static void toggleFocusMenu(ChromeMenuState& state);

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
