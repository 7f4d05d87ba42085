/*
 * Turns a snapshot of the app's state into what the main settings page shows: the conditional
 * rows, the link rows with their values, and the texts that vary. The functions keep no state, so
 * the result is only as fresh as the input. The link rows are built from the value helpers below
 * them, and the notification texts rest on the same status tests that the switch itself uses.
 */
#include "app/settings/MainSettingsContent.h"

#include <cmath>

#include "app/settings/NotificationSwitch.h"
#include "app/settings/SettingsTexts.h"
#include "app/settings/SyncSettings.h"
#include "core/text/TextLookup.h"

namespace bexo {

MainSettingsRows MainSettingsContent::rows(const MainSettingsInput& input)
{
    MainSettingsRows rows;
    rows.loginWarning = input.loginWarning.has_value();
    // Needs a notch that the pill does not already occupy; without a notch, `pillOnNotch` has no
    // effect.
    rows.timesUpInNotch = input.screenHasNotch && !input.pillOnNotch;
    rows.runningTimerShowsIn = input.screenHasNotch;
    // The exact opposite of the row above, so one of the two shows and never both.
    rows.floatingTimer = !input.screenHasNotch;
    rows.bexoTalks = input.showBexo;
    rows.askBeforeStarting = input.ropeEnabled;
    rows.ropeSound = input.ropeEnabled;
    rows.showRunningTimersIn = input.syncOn && input.companionTimer;
    rows.haptics = input.hapticDevice;
    return rows;
}

std::vector<LinkSpec> MainSettingsContent::linkRows(const MainSettingsInput& input)
{
    using C = DesignTokens::Swatches;
    // The order here is the order of the returned rows. A row with `std::nullopt` carries no value
    // text.
    std::vector<LinkSpec> links {
        { "drop", C::mint, settingsText("Water & eye reminders"),
            remindersValue(input.waterOn, input.waterMinutes, input.eyesOn, input.eyesMinutes),
            SettingsLink::reminders },
        { "timer", C::paperCard, settingsText("Quick timers"), presetsValue(input.presetSeconds), SettingsLink::timers },
        { "moon.zzz", C::paperCard, settingsText("Keep awake times"), std::nullopt, SettingsLink::keepAwake },
        { "command", C::paperCard, settingsText("Shortcuts"), shortcutValue(input.openHotkey),
            SettingsLink::shortcuts },
        { "arrow.triangle.2.circlepath", C::paperCard, settingsText("Sync"), syncValue(input.syncLocation),
            SettingsLink::sync },
        { "info.circle", C::paperCard, settingsText("About & updates"), std::nullopt, SettingsLink::about },
    };
    // Added last, so leaving it out does not shift the other rows.
    if (!input.introReplayBlocked)
        links.push_back({ "play.circle", C::paperCard, settingsText("Replay intro"), std::nullopt,
            SettingsLink::replayIntro });
    return links;
}

std::string MainSettingsContent::syncValue(const std::string& location)
{
    switch (SyncSettings::choiceOf(location)) {
    case SyncChoice::off:
        break;
    case SyncChoice::folder:
        return settingsText("Folder");
    case SyncChoice::webDav:
        return settingsText("WebDAV");
    }
    // "Off" is looked up with the context "sync", apart from the plain "Off" that the reminders
    // row uses, so the two can be translated differently.
    return localized(inContext("sync", "Off"));
}

std::string MainSettingsContent::volumeValue(double volume)
{
    // Rounding comes before the cast because the cast truncates: 0.29 * 100 is slightly below 29
    // in a double and would otherwise read "28%".
    return std::to_string(static_cast<long long>(std::round(volume * 100))) + "%";
}

std::string MainSettingsContent::presetsValue(const std::vector<double>& seconds)
{
    std::string text;
    for (const double each : seconds) {
        if (!text.empty()) text += " · ";
        // Part minutes are dropped, not rounded: 300 and 90 seconds give "5 · 1", and a preset
        // under a minute reads "0".
        text += std::to_string(static_cast<long long>(std::trunc(each / 60)));
    }
    return text;
}

std::string MainSettingsContent::remindersValue(bool waterOn, int waterMinutes, bool eyesOn, int eyesMinutes)
{
    if (!waterOn && !eyesOn) return settingsText("Off");
    // A reminder that is off keeps its place as a dash, so the water number stays first: water at
    // 60 with eyes off gives "Every 60 / – min".
    const std::string water = waterOn ? std::to_string(waterMinutes) : "–";
    const std::string eyes = eyesOn ? std::to_string(eyesMinutes) : "–";
    return settingsText("Every %@ / %@ min", { water, eyes });
}

std::optional<std::string> MainSettingsContent::shortcutValue(const std::string& symbols)
{
    if (symbols.empty()) return std::nullopt;
    return symbols;
}

bool MainSettingsContent::notificationsOn(NotificationAuthorization status, bool enabled)
{
    return NotificationSwitch::allowed(status) && enabled;
}

std::string MainSettingsContent::notificationsDetail(NotificationAuthorization status, bool canOpenSettings)
{
    // Only a denied status counts as blocked, so an undecided user still sees the ordinary
    // description.
    if (!NotificationSwitch::blocked(status)) return settingsText("A banner when a timer ends.");
    return canOpenSettings ? settingsText("Blocked in your desktop’s settings. Click to open them.")
                           : settingsText("Blocked in your desktop’s notification settings.");
}

} // namespace bexo
