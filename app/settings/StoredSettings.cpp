/*
 * Supplies the fallback for each registered setting and turns stored text and numbers into values
 * the program can use. registerDefaults hands over the table first and then runs the migration,
 * which a stored flag limits to one pass. The readers keep no state of their own: unknown text
 * falls back to a choice and numbers are clamped to their range.
 */
#include "app/settings/StoredSettings.h"

#include <map>
#include <string>

#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

using K = SettingsKeys;

// A stored 0 stands for "never set" in these integer settings.
int clampedOr(const Preferences& preferences, std::string_view key, int fallback, int low, int high)
{
    if (!preferences.value(key)) return fallback;
    const std::int64_t stored = preferences.integer(key, 0);
    if (stored == 0) return fallback;
    // Clamps while still 64 bits wide, so a huge stored number ends at the upper limit instead of
    // wrapping in the cast.
    return static_cast<int>(clampValue<std::int64_t>(stored, low, high));
}

} // namespace

const std::vector<std::pair<std::string_view, PreferenceValue>>& StoredSettings::defaults()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::pair<std::string_view, PreferenceValue>> table {
        { K::confirmOnRelease, true },
        { K::workMinutes, 25 },
        { K::breakMinutes, 5 },
        { K::longBreakMinutes, 15 },
        { K::pomodoroRounds, 4 },
        { K::pomodoroAutoStart, false },
        { K::autostartTimers, false },
        { K::pullHaptics, true },
        { K::pullSound, true },
        { K::notifications, true },
        { K::accent, "coral" },
        { K::breakScreen, false },
        { K::waterReminder, false },
        { K::waterReminderMinutes, 60 },
        { K::waterReminderStyle, "nudge" },
        { K::eyesReminder, false },
        { K::eyesReminderMinutes, 20 },
        { K::showBexo, true },
        { K::bexoTalks, true },
        { K::notchTimesUp, false },
        { K::pillOn, true },
        { K::trayDisplay, "icon" },
        { K::welcomeSeen, false },
        { K::welcomeV2Seen, false },
        { K::alarmVolume, 0.48 },
        { K::alarmAutoStop, 0 },
        { K::focusSound, "playOnce" },
        { K::focusAsked, false },
        { K::keepAwakeOption1Minutes, 60 },
        { K::keepAwakeOption2Minutes, 120 },
    };
    return table;
}

void StoredSettings::registerDefaults(Preferences& preferences)
{
    // The map owns copies of the keys and sorts them, so the table's order does not reach the
    // preferences.
    std::map<std::string, PreferenceValue> table;
    for (const auto& [key, value] : defaults()) table.emplace(std::string(key), value);
    preferences.registerDefaults(table);
    migrate(preferences);
}

void StoredSettings::migrate(Preferences& preferences)
{
    // The flag makes this a single pass: a user who picks one minute afterwards keeps it.
    if (preferences.boolean(K::fixedOneMinuteDefault, false)) return;
    // An early build stored one minute as the work length by mistake.
    if (preferences.hasStoredValue(K::workMinutes) && preferences.integer(K::workMinutes, 0) == 1)
        preferences.setInteger(K::workMinutes, 25);
    // Set even when nothing was changed, so a new user's later choice of one minute is not taken
    // for the old mistake.
    preferences.setBool(K::fixedOneMinuteDefault, true);
}

int StoredSettings::pomodoroRounds(const Preferences& preferences)
{
    // A stored 12 reads as 8, -3 as 1, and 0 as 4.
    return clampedOr(preferences, K::pomodoroRounds, 4, 1, 8);
}

WaterReminderStyle StoredSettings::waterStyle(const Preferences& preferences)
{
    // Anything but the exact text "screen" reads as nudge, the registered default.
    return preferences.text(K::waterReminderStyle) == "screen" ? WaterReminderStyle::screen : WaterReminderStyle::nudge;
}

TrayDisplay StoredSettings::trayDisplay(const Preferences& preferences)
{
    return preferences.text(K::trayDisplay) == "timer" ? TrayDisplay::timer : TrayDisplay::icon;
}

RunningTimerPlace StoredSettings::runningTimerPlace(const Preferences& preferences, bool hasNotch)
{
    const auto stored = preferences.text(K::runningTimerPlace);
    // A stored place wins even when hasNotch is false; hasNotch decides only when the text is
    // neither of the two known words.
    if (stored == "notch") return RunningTimerPlace::notch;
    if (stored == "liveActivity") return RunningTimerPlace::liveActivity;
    return hasNotch ? RunningTimerPlace::notch : RunningTimerPlace::liveActivity;
}

FocusSound StoredSettings::focusSound(const Preferences& preferences)
{
    const auto stored = preferences.text(K::focusSound);
    if (stored == "ring") return FocusSound::ring;
    if (stored == "silent") return FocusSound::silent;
    // Unknown text lands on the same choice as the registered "playOnce".
    return FocusSound::playOnce;
}

int StoredSettings::keepAwakeOption1Minutes(const Preferences& preferences)
{
    // A stored 3 reads as 5, 1000 as 720, and 0 as 60.
    return clampedOr(preferences, K::keepAwakeOption1Minutes, 60, kKeepAwakeMinimumMinutes, kKeepAwakeMaximumMinutes);
}

int StoredSettings::keepAwakeOption2Minutes(const Preferences& preferences)
{
    // Read on its own: nothing here compares it with the first option, so both may hold the same
    // length.
    return clampedOr(preferences, K::keepAwakeOption2Minutes, 120, kKeepAwakeMinimumMinutes, kKeepAwakeMaximumMinutes);
}

} // namespace bexo
