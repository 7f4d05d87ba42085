/*
 * Ties the names under which settings are stored to the functions that read them back. Both
 * structs hold only static members and cannot be constructed, so the state lies in the Preferences
 * object passed in. registerDefaults puts the fallbacks in place and corrects old data, and the
 * readers then work on the result. Writers elsewhere, such as the sound settings, use the same key
 * constants, so both sides agree on the name.
 */
#pragma once
// The "vesk." settings: their registered defaults, the one stored-data
// migration and the readers for values whose stored form needs reading
// (enumerations kept as text, numbers with a permitted range).

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "app/focus/FocusSound.h"
#include "app/settings/SettingsOptions.h"
#include "platform/Preferences.h"

namespace bexo {

// The quoted strings are what ties a setting to its saved value. Changing one leaves the user's
// old value unread under the former name, while the C++ names can change freely. The two need not
// match: trayDisplay is kept under "vesk.menuBar.display".
struct SettingsKeys {
    SettingsKeys() = delete;

    static constexpr std::string_view confirmOnRelease = "vesk.confirmOnRelease";
    // Whole minutes. The migration turns a stored 1 into 25 once.
    static constexpr std::string_view workMinutes = "vesk.pomodoro.workMinutes";
    static constexpr std::string_view breakMinutes = "vesk.pomodoro.breakMinutes";
    static constexpr std::string_view longBreakMinutes = "vesk.pomodoro.longBreakMinutes";
    static constexpr std::string_view pomodoroRounds = "vesk.pomodoro.rounds";
    static constexpr std::string_view pomodoroAutoStart = "vesk.pomodoro.autoStart";
    static constexpr std::string_view autostartTimers = "vesk.autostartTimers";
    static constexpr std::string_view pullHaptics = "vesk.pull.haptics";
    static constexpr std::string_view pullSound = "vesk.pull.sound";
    static constexpr std::string_view notifications = "vesk.notifications";
    static constexpr std::string_view accent = "vesk.accent";
    static constexpr std::string_view breakScreen = "vesk.breakScreen";
    static constexpr std::string_view waterReminder = "vesk.waterReminder";
    static constexpr std::string_view waterReminderMinutes = "vesk.waterReminder.minutes";
    // Text: "screen", or anything else for nudge.
    static constexpr std::string_view waterReminderStyle = "vesk.waterReminder.style";
    static constexpr std::string_view eyesReminder = "vesk.eyesReminder";
    static constexpr std::string_view eyesReminderMinutes = "vesk.eyesReminder.minutes";
    static constexpr std::string_view showBexo = "vesk.pomodoro.showBexo";
    static constexpr std::string_view bexoTalks = "vesk.bexoTalks";
    static constexpr std::string_view notchTimesUp = "vesk.notch.timesUp";
    static constexpr std::string_view pillOn = "vesk.pill.on";
    // Text: "timer", or anything else for icon.
    static constexpr std::string_view trayDisplay = "vesk.menuBar.display";
    static constexpr std::string_view welcomeSeen = "vesk.welcomeSeen";
    static constexpr std::string_view welcomeV2Seen = "vesk.welcomeV2Seen";
    // A fraction, not a percent; commitVolume keeps it between 0.1 and 1.0.
    static constexpr std::string_view alarmVolume = "vesk.alarmVolume";
    // Seconds, unlike the minute settings: 60, 300 or 900, with 0 for never.
    static constexpr std::string_view alarmAutoStop = "vesk.alarmAutoStop";
    // Text: "ring" or "silent"; anything else is read as playOnce.
    static constexpr std::string_view focusSound = "vesk.focusSound";
    // Becomes true once the permission request is answered with granted or denied; an undecided
    // answer leaves it alone.
    static constexpr std::string_view focusAsked = "vesk.focusAsked";
    static constexpr std::string_view keepAwakeOption1Minutes = "vesk.keepAwake.option1Minutes";
    static constexpr std::string_view keepAwakeOption2Minutes = "vesk.keepAwake.option2Minutes";

    // Not registered: their readers give the fallbacks.
    static constexpr std::string_view runningTimerPlace = "vesk.runningTimer.place";
    static constexpr std::string_view pillOnNotch = "vesk.pill.notchMac";
    static constexpr std::string_view ropeOn = "vesk.rope.on";
    static constexpr std::string_view idleOnce = "vesk.idle.once";
    static constexpr std::string_view whatsNewSoft = "vesk.whatsNew.soft";
    static constexpr std::string_view whatsNew021 = "vesk.whatsNew.021";
    static constexpr std::string_view timers = "vesk.timers";
    static constexpr std::string_view today = "vesk.today";
    // The prefix here is "bexo.", not "vesk."; code that picks out settings by prefix has to allow
    // for both.
    static constexpr std::string_view journalSyncedAt = "bexo.journal.syncedAt";
    // Marks the migration as done. Without it the next start would turn a deliberately chosen one
    // minute into 25.
    static constexpr std::string_view fixedOneMinuteDefault = "vesk.pomodoro.fixedOneMinuteDefault";
};

struct StoredSettings {
    StoredSettings() = delete;

    // Holds the registered default, 60; a default outside the list would match none of the
    // choices.
    static constexpr std::array<int, 4> waterMinuteChoices { 30, 45, 60, 90 };
    static constexpr std::array<int, 3> eyesMinuteChoices { 15, 20, 30 };

    // The registered defaults in registration order.
    static const std::vector<std::pair<std::string_view, PreferenceValue>>& defaults();

    // Registers the defaults (never stored) and runs the migration.
    static void registerDefaults(Preferences& preferences);

    // From 1 to 8; 4 when absent or stored as 0.
    static int pomodoroRounds(const Preferences& preferences);
    static WaterReminderStyle waterStyle(const Preferences& preferences);
    static TrayDisplay trayDisplay(const Preferences& preferences);
    // `hasNotch` matters only while no known place is stored.
    static RunningTimerPlace runningTimerPlace(const Preferences& preferences, bool hasNotch);
    static FocusSound focusSound(const Preferences& preferences);
    // The fallback is 60 minutes here and 120 for the second option; both share the range below.
    static int keepAwakeOption1Minutes(const Preferences& preferences);
    static int keepAwakeOption2Minutes(const Preferences& preferences);

    // The permitted range of the keep-awake lengths, in minutes.
    static constexpr int kKeepAwakeMinimumMinutes = 5;
    // Twelve hours. A longer stored length is cut to this when read, and the stored number stays
    // as it is.
    static constexpr int kKeepAwakeMaximumMinutes = 720;

private:
    // Private because it belongs after the defaults are registered; registerDefaults is its one
    // caller.
    static void migrate(Preferences& preferences);
};

} // namespace bexo
