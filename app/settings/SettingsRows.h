#pragma once
// The rows of the settings pages, one line each: what the row is (its kind,
// which the page's builder makes a widget of), where it stands (its place,
// which bands neighbouring rows of the same place together, and its
// sub-page), the key its control stores, its English title and help, and
// the model field it binds. The lines are in app/settings/SettingsRowTable.h;
// everything else about a row is read from them.

#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "app/focus/FocusSound.h"
#include "app/hotkeys/HotkeyAction.h"
#include "app/model/ModelField.h"
#include "app/popover/SettingsSection.h"
#include "app/settings/SettingsOptions.h"
#include "app/settings/SettingsRowID.h"
#include "core/design/Accent.h"

namespace bexo {

class AppSettings;

// What a row is drawn as; the page has one builder per kind.
enum class SettingsRowKind {
    toggle, // a toggle tile over one Bool setting (without a field: the login item)
    notifications, // the notifications tile
    reminder, // a reminder the Reminders page builds
    presetFields, // one length field per quick preset
    textButton, // "Reset to defaults"
    pomodoroWell, // a well of the Pomodoro tile, which draws it
    slider, // the alarm volume
    menuRow, // a title and a choice button opening a drop-down menu
    focusSound, // the Focus-sound row and its caption
    shortcut, // a hot key and its recorder
    minutesRow, // a keep-awake option in minutes
    accent, // the accent swatches on a card
    panel, // the panel display on a card
    runningPlace, // where running timers show
    link, // the login item's warning
    footer, // About, "Replay intro", "Quit Bexo"
};

// The layout families of the rows: neighbouring rows of one place form a
// band, except full-width and footer rows, which stand alone.
enum class SettingsPlace { toggle, quickTimers, pomodoro, sound, shortcuts, keepAwake, fullWidth, footer };

template <> struct EnumTexts<SettingsPlace> {
    static constexpr std::array<std::pair<SettingsPlace, std::string_view>, 8> table { {
        { SettingsPlace::toggle, "toggle" },
        { SettingsPlace::quickTimers, "quickTimers" },
        { SettingsPlace::pomodoro, "pomodoro" },
        { SettingsPlace::sound, "sound" },
        { SettingsPlace::shortcuts, "shortcuts" },
        { SettingsPlace::keepAwake, "keepAwake" },
        { SettingsPlace::fullWidth, "fullWidth" },
        { SettingsPlace::footer, "footer" },
    } };
};

// What of the running app a row's listing waits for.
enum class SettingsRowListed {
    always,
    withoutNotch, // a display without a camera housing
    withNotch, // a built-in display with a camera housing
    withHapticDevice, // a device that gives haptic feedback
    withCompanionTimer, // key-value sync on and a phone that shows the running timer
};

// The setting a choice row picks one value of.
using SettingsChoiceField = std::variant<std::monostate, ModelField<Accent> AppSettings::*,
    ModelField<TrayDisplay> AppSettings::*, ModelField<RunningTimerPlace> AppSettings::*,
    ModelField<FocusSound> AppSettings::*>;

// The model field a row's control reads and writes, where it has one.
struct SettingsRowField {
    ModelField<bool> AppSettings::*flag = nullptr;
    ModelField<int> AppSettings::*number = nullptr;
    SettingsChoiceField choice;
    // A Pomodoro well's range and unit (English).
    int least = 0;
    int most = 0;
    std::string_view unit;
    // A shortcut row's action.
    std::optional<HotkeyAction> action;

    // The choice's setting where it holds values of E; else none.
    template <class E> ModelField<E> AppSettings::*choiceOf() const
    {
        const auto* field = std::get_if<ModelField<E> AppSettings::*>(&choice);
        return field ? *field : nullptr;
    }
};

struct SettingsRow {
    SettingsRowID id;
    // The row's identity, its case name ("openAtLogin"): the name its line
    // gives, as the id is.
    std::string_view name;
    SettingsRowKind kind;
    SettingsPlace place;
    // The sub-page that lists the row while `listed` holds; none: no
    // sub-page lists it.
    std::optional<SettingsSection> section;
    SettingsRowListed listed = SettingsRowListed::always;
    // The main settings page draws the row in its own form; sub-pages skip it.
    bool onMainPage = false;
    // The preference key the row's control ends up writing, where it has one.
    std::string_view key;
    // English, as the row shows it before lookup; empty where it has none.
    std::string_view title;
    // A toggle's help (its tooltip), the stop-after row's note.
    std::string_view help;
    SettingsRowField field;
};

struct SettingsRows {
    SettingsRows() = delete;

    // Every row, in the order of `SettingsRowID` (the pages' order).
    static std::span<const SettingsRow> all();
    static const SettingsRow& of(SettingsRowID row);
};

// The row's identity: its case name.
std::string_view settingsRowId(SettingsRowID row);
// The row whose case name is exactly `text` (case-sensitive, whole text).
std::optional<SettingsRowID> settingsRow(std::string_view text);

} // namespace bexo
