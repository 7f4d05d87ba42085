#pragma once
// The row builder of the settings pages: one settings row as a widget, from
// the model and the popover's state, plus the four band layouts (toggle
// grid, group tile, Pomodoro tile, shortcut tile) that draw the rows of a
// band. Rows that other pages own (reminders, preset and keep-awake fields,
// the About entry) come from the factories in `Delegates`; without one such
// a row draws nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/controls/Binding.h"
#include "app/popover/ChromeMenuState.h"
#include "app/settings/SettingsCatalogue.h"
#include "app/settings/SettingsRowID.h"
#include "ui/settings/MainSettingsPage.h"

namespace bexo {

class HotkeyController;
class SettingsHaptics;
class ShortcutRecorder;
class TimerModel;

// Where the rows' menus stand in the settings page (zero until measured).
struct SettingsMenuFrames {
    QRect alarmMenu;
    QRect stopMenu;
    QRect focusPill;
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
        ChromeMenuState* state = nullptr;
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
        ShortcutRecorder* recorder = nullptr;
        // The volume and stop-after time the settings show (the page's own
        // state while they are edited).
        double* alarmVolume = nullptr;
        int* alarmAutoStop = nullptr;
        // The measured menu frames; the in-row copies report into it.
        SettingsMenuFrames* frames = nullptr;
        // The well being typed into, by title.
        std::optional<std::string>* editingPhase = nullptr;
        // A menu opened or closed, or a value changed that adds or removes
        // rows: the page draws its rows and menus again.
        std::function<void()> rebuild;
        // A copy of an open menu tells where it stands.
        std::function<void(const std::string& id, QWidget* copy)> menuMoved;
        Delegates delegates;
    };

    explicit SettingsRowBuilder(Context context);

    // The row's widget; none for a row that draws nothing (the five
    // Pomodoro rows, the login warning without a warning, a delegated row
    // without its factory).
    QWidget* settingsRowView(SettingsRowID row, QWidget* parent);

    // A band by its place: toggle grid, group tile, Pomodoro tile, shortcut
    // tile, or its single row.
    QWidget* settingsBand(const SettingsBand& band, QWidget* parent);
    QWidget* settingsToggleGrid(const std::vector<SettingsRowID>& rows, QWidget* parent);
    QWidget* settingsGroupTile(const std::vector<SettingsRowID>& rows, QWidget* parent);
    QWidget* settingsPomodoroTile(const std::vector<SettingsRowID>& rows, QWidget* parent);
    QWidget* settingsShortcutTile(const std::vector<SettingsRowID>& rows, QWidget* parent);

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
    QWidget* toggleRow(SettingsRowID row, QWidget* parent);
    QWidget* loginWarningRow(QWidget* parent);
    QWidget* resetPresetsRow(QWidget* parent);
    QWidget* volumeRow(QWidget* parent);
    QWidget* menuRow(SettingsRowID row, QWidget* parent);
    QWidget* accentRow(QWidget* parent);
    QWidget* barRow(QWidget* parent);
    QWidget* footer(QWidget* parent);
    QWidget* shortcutRow(SettingsRowID row, QWidget* parent);
    QWidget* keepAwakeRow(SettingsRowID row, QWidget* parent);
    Binding<bool> toggleBinding(SettingsRowID row);

    Context context_;
};

} // namespace bexo
