#pragma once
// What the main settings page shows for a given state of the app: which of
// its conditional rows appear, the values of its link rows and the texts
// that depend on state. The page itself only lays these out.

#include <optional>
#include <string>
#include <vector>

#include "app/services/NotificationService.h"
#include "core/design/DesignTokens.h"

namespace bexo {

// Where a link row of the "More" section leads.
enum class SettingsLink { reminders, timers, keepAwake, shortcuts, sync, about, replayIntro };

struct LinkSpec {
    std::string icon; // symbol name
    DesignTokens::Swatch tint;
    std::string title; // in the current language
    std::optional<std::string> value;
    SettingsLink action;
};

struct MainSettingsInput {
    std::optional<std::string> loginWarning;
    bool screenHasNotch = false;
    bool pillOnNotch = false;
    bool showBexo = true;
    bool ropeEnabled = true;
    bool syncOn = false;
    // A device that gives haptic feedback (none on Linux).
    bool hapticDevice = false;
    // A companion phone that can show the running timer (none on Linux).
    bool companionTimer = false;
    bool introReplayBlocked = false;
    double alarmVolume = 0.48;
    std::vector<double> presetSeconds;
    bool waterOn = false;
    int waterMinutes = 60;
    bool eyesOn = false;
    int eyesMinutes = 20;
    // The open action's combination as symbols; empty when it has none.
    std::string openHotkey;
    // Where sync meets the other computers: empty for off, a folder's path
    // or a WebDAV address.
    std::string syncLocation;
};

// The rows that come and go with the state.
struct MainSettingsRows {
    bool loginWarning = false;
    bool timesUpInNotch = false; // "Time’s up in the notch"
    bool runningTimerShowsIn = false; // the notch / pill picker
    bool floatingTimer = false;
    bool bexoTalks = false;
    bool askBeforeStarting = false;
    bool ropeSound = false;
    bool showRunningTimersIn = false; // notch / phone, with sync and a phone
    bool haptics = false; // with a haptic device
    bool operator==(const MainSettingsRows&) const = default;
};

struct MainSettingsContent {
    MainSettingsContent() = delete;

    static MainSettingsRows rows(const MainSettingsInput& input);
    static std::vector<LinkSpec> linkRows(const MainSettingsInput& input);

    // "48%": the volume times 100, rounded half away from zero.
    static std::string volumeValue(double volume);
    // The Sync row's value: "Off", "Folder" or "WebDAV".
    static std::string syncValue(const std::string& location);
    // The whole minutes of each preset joined by " · ".
    static std::string presetsValue(const std::vector<double>& seconds);
    // "Off", or "Every W / E min" with "–" for a reminder that is off.
    static std::string remindersValue(bool waterOn, int waterMinutes, bool eyesOn, int eyesMinutes);
    // None when the combination is empty.
    static std::optional<std::string> shortcutValue(const std::string& symbols);

    // The Notifications row: on only while allowed and enabled; its detail.
    static bool notificationsOn(NotificationAuthorization status, bool enabled);
    // Blocked: where to unblock them, with "Click to open them" only when
    // the desktop's notification settings can be opened.
    static std::string notificationsDetail(NotificationAuthorization status, bool canOpenSettings);

    // The hint beside "Quit Bexo".
    static constexpr const char* quitHint = "Ctrl+Q";
};

} // namespace bexo
