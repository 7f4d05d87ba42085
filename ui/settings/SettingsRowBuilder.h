#pragma once
// The row builder of the settings pages: one settings row as a widget, made
// by the builder of its kind from its table line (SettingsRows.h), the
// model and the popover's state, plus the four band layouts (toggle grid,
// group tile, Pomodoro tile, shortcut tile) that draw the rows of a band.
// Rows that other pages own (reminders, preset and keep-awake fields, the
// About entry) come from the factories in `Delegates`; without one such a
// row draws nothing. A row that changes on its own (a menu opens, a choice
// is picked) is built again in its place; the rest of the page stays.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/controls/Binding.h"
#include "app/popover/PopoverState.h"
#include "app/settings/SettingsCatalogue.h"
#include "app/settings/SettingsRows.h"
#include "ui/settings/MainSettingsPage.h"

namespace bexo {

class HotkeyController;
class SettingsHaptics;
class HotkeyRecorder;
class TimerModel;

// Where the rows' menus stand in the settings page (zero until measured).
struct SettingsMenuFrames {
    QRect alarmMenu;
    QRect stopMenu;
    QRect focusPill;
};

// What the settings page keeps for its rows while they are edited. The page
// owns it; its rows share it.
struct SettingsRowState {
    // The volume and stop-after time the settings show.
    double alarmVolume = 0.48;
    int alarmAutoStop = 0;
    // The measured menu frames; the in-row copies report into them.
    SettingsMenuFrames frames;
    // The well being typed into, by title.
    std::optional<std::string> editingPhase;
};

class SettingsRowBuilder {
public:
    using RowFactory = std::function<QWidget*(QWidget* parent)>;

    // The rows other pages build.
    struct Delegates {
        RowFactory waterReminderRow;
        RowFactory eyesReminderRow;
        // One length field per quick preset.
        RowFactory presetsRow;
        // The About entry at the top of the footer.
        RowFactory aboutEntry;
        // A keep-awake option: its title (English) and its minutes.
        std::function<QWidget*(const std::string& title, Binding<int> minutes, QWidget* parent)> keepAwakeMinutesRow;
    };

    struct Context {
        std::shared_ptr<TimerModel> model;
        PopoverState* state = nullptr;
        SettingsHaptics* haptics = nullptr;
        LoginRowSource login;
        // The desktop's startup applications; none: the warning does nothing.
        std::function<void()> openLoginSettings;
        std::function<void()> activateNotifications;
        std::function<void()> openNotificationSettings;
        std::function<void()> replayIntro;
        std::function<void()> quit;
        // The hot keys and the page's recorder, for the shortcut rows; the
        // rows draw nothing without them.
        HotkeyController* hotkeys = nullptr;
        HotkeyRecorder* recorder = nullptr;
        // The page's state of its rows; none: the stored values show.
        std::shared_ptr<SettingsRowState> rowState;
        // A value changed that adds, removes or recolours rows: the page
        // draws its rows again.
        std::function<void()> rebuild;
        // A menu opened or closed: the page draws its menus again.
        std::function<void()> menusChanged;
        // A copy of an open menu tells where it stands.
        std::function<void(const std::string& id, QWidget* copy)> menuMoved;
        Delegates delegates;
    };

    explicit SettingsRowBuilder(Context context);

    // The row's widget; none for a row that draws nothing (the five
    // Pomodoro rows, the login warning without a warning, a delegated row
    // without its factory).
    QWidget* settingsRowView(SettingsRowID row, QWidget* parent);
    // Builds the row again in its place, if it is shown.
    void refreshRow(SettingsRowID row);
    // A menu opened, closed or had its choice picked: its rows are built
    // again and the page draws its menus.
    void menusChanged();

    // A band by its place: toggle grid, group tile, Pomodoro tile, shortcut
    // tile, or its single row.
    QWidget* settingsBand(const SettingsBand& band, QWidget* parent);
    QWidget* settingsToggleGrid(const std::vector<SettingsRowID>& rows, QWidget* parent);
    QWidget* settingsGroupTile(const std::vector<SettingsRowID>& rows, QWidget* parent);
    QWidget* settingsPomodoroTile(const std::vector<SettingsRowID>& rows, QWidget* parent);
    QWidget* settingsHotkeyTile(const std::vector<SettingsRowID>& rows, QWidget* parent);

    const Context& context() const { return context_; }

    // The menus' items, for the in-row copies and the page's menu layer.
    struct Choice {
        std::string title;
        bool current = false;
        std::function<void()> pick;
    };
    std::vector<Choice> alarmChoices();
    std::vector<Choice> stopChoices();
    std::vector<Choice> focusChoices();

private:
    QWidget* build(const SettingsRow& row, QWidget* parent);
    // The builders, one per kind.
    QWidget* toggleRow(const SettingsRow& row, QWidget* parent);
    QWidget* notificationsRow(QWidget* parent);
    QWidget* reminderRow(const SettingsRow& row, QWidget* parent);
    QWidget* presetsRow(QWidget* parent);
    QWidget* resetPresetsRow(const SettingsRow& row, QWidget* parent);
    QWidget* volumeRow(const SettingsRow& row, QWidget* parent);
    QWidget* menuRow(const SettingsRow& row, QWidget* parent);
    QWidget* focusSoundRow(const SettingsRow& row, QWidget* parent);
    QWidget* shortcutRow(const SettingsRow& row, QWidget* parent);
    QWidget* keepAwakeRow(const SettingsRow& row, QWidget* parent);
    QWidget* accentRow(const SettingsRow& row, QWidget* parent);
    QWidget* panelRow(const SettingsRow& row, QWidget* parent);
    QWidget* runningPlaceRow(const SettingsRow& row, QWidget* parent);
    QWidget* loginWarningRow(QWidget* parent);
    QWidget* footer(QWidget* parent);
    // The stop-after time the page shows, else the stored one.
    int shownAutoStop() const;

    Context context_;
    // The rows shown, to build one again in its place.
    std::map<SettingsRowID, QPointer<QWidget>> shown_;
};

} // namespace bexo
