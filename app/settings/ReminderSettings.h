#pragma once
// The Reminders page's rules: the caution under "Show as", the permission
// request that switching the water reminder on may start, the bindings the
// two switches use, the texts of the interval and style choices, and the
// water hint card the home page shows after a quiet nudge was held back.

#include <optional>
#include <string>
#include <vector>

#include "app/controls/Binding.h"
#include "app/services/NotificationService.h"
#include "app/settings/SettingsOptions.h"

namespace bexo {

class TimerModel;

struct ReminderSettings {
    ReminderSettings() = delete;

    // None for the break-screen style and while notifications are
    // undecided; "Notifications are off" when they are denied; "Notifications
    // are off in Bexo" when they are allowed but the app's own switch is off
    // (in the current language).
    static std::optional<std::string> waterNudgeWarning(
        WaterReminderStyle style, NotificationAuthorization status, bool notificationsEnabled);
    // The same over the model's scheduler and notification service.
    static std::optional<std::string> waterNudgeWarning(const TimerModel& model);

    // "45 min": a segment of the page's interval choice.
    static std::string intervalTitle(int minutes);
    // The older rows' chips: "45" on the chip, "45 minutes" spoken.
    static std::string chipTitle(int minutes);
    static std::string chipSpoken(int minutes);
    // "Show as Quiet nudge", spoken for a style chip.
    static std::string styleSpoken(WaterReminderStyle style);

    // The two switches: reading gives the scheduler's flag, writing assigns
    // it; the water one then asks for notifications when it turned on while
    // the user never answered.
    static Binding<bool> waterOnBinding(TimerModel& model);
    static Binding<bool> eyesOnBinding(TimerModel& model);
};

// Asks for permission to show notifications when the water reminder turns
// on while the user has never answered; nothing once they have, nothing
// when it turns off. A refusal leaves the service's "denied" warning.
void requestWaterNotificationsIfUndecided(TimerModel& model, bool turningOn);

// The home page's water hint: the mascot's glass (the break still when that
// picture is missing) and the line that says why the reminder was quiet.
struct WaterNudgeHint {
    static constexpr const char* kText = "Notifications are off, so the water reminder stayed quiet.";
    static constexpr const char* kArt = "bexo-water-glass";
    static constexpr const char* kFallbackArt = "bexo-break";
    static constexpr double kArtWidth = 36;
    static constexpr double kArtHeight = 33.75;

    // The text in the current language.
    static std::string text();
    // The first of the two pictures `exists` answers for, or none.
    template <class Exists> static std::optional<std::string> art(const Exists& exists)
    {
        if (exists(kArt)) return std::string(kArt);
        if (exists(kFallbackArt)) return std::string(kFallbackArt);
        return std::nullopt;
    }
};

} // namespace bexo
