#pragma once
// The main settings page: six titled sections of soft rows (Pomodoro, when
// time's up, Bexo, panel, general, more) and the Quit button. Every
// control writes straight into the model; the page is rebuilt from the
// model whenever a value it shows changes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/popover/SettingsSection.h"
#include "app/settings/MainSettingsContent.h"
#include "core/alarms/FinishSound.h"

namespace bexo {

class SettingsHaptics;
class TimerModel;

// The login item as the page sees it; a missing function reads off and
// writes nothing.
struct LoginRowSource {
    std::function<bool()> isEnabled;
    std::function<void(bool)> setEnabled;
    std::function<std::optional<std::string>()> warning;
};

class MainSettingsPage : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        SettingsHaptics* haptics = nullptr;
        bool screenHasNotch = false;
        // Linux has neither: no haptics switch, no running-timer place.
        bool hapticDevice = false;
        bool companionTimer = false;
        double alarmVolume = 0.48;
        LoginRowSource login;
        std::function<std::string()> openHotkey;
        std::function<void(SettingsSection)> openSub;
        std::function<void()> openAbout;
        std::function<void()> replayIntro;
        std::function<void(FinishSound)> selectSound;
        std::function<void()> activateNotifications;
        // None where the desktop's notification settings cannot be opened.
        std::function<void()> openBexoNotificationSettings;
        std::function<void()> quit;
        // The login warning's row (the row builder's); none: a plain warning row.
        std::function<QWidget*(QWidget* parent)> loginWarningRow;
    };

    MainSettingsPage(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent = nullptr);

    // What the page was built from.
    static MainSettingsInput inputOf(const TimerModel& model, const Hooks& hooks);
    // Re-reads every switch, picker and chip without rebuilding.
    void refresh();

private:
    void addPomodoro();
    void addTimesUp(const MainSettingsRows& rows);
    void addBexo(const MainSettingsRows& rows);
    void addTray(const MainSettingsRows& rows);
    void addGeneral(const MainSettingsRows& rows);
    void addMore(const MainSettingsInput& input);
    void addQuit();

    std::shared_ptr<TimerModel> model_;
    Hooks hooks_;
    std::vector<std::function<void()>> refreshers_;
};

} // namespace bexo
