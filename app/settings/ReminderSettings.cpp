#include "app/settings/ReminderSettings.h"

#include <memory>

#include "app/model/TimerModel.h"
#include "app/settings/SettingsTexts.h"

namespace bexo {

std::optional<std::string> ReminderSettings::waterNudgeWarning(
    WaterReminderStyle style, NotificationAuthorization status, bool notificationsEnabled)
{
    // A break screen needs no notification.
    if (style == WaterReminderStyle::screen) return std::nullopt;
    switch (status) {
    case NotificationAuthorization::denied:
        return settingsText("Notifications are off");
    case NotificationAuthorization::authorized:
    case NotificationAuthorization::provisional:
    case NotificationAuthorization::ephemeral:
        if (notificationsEnabled) return std::nullopt;
        return settingsText("Notifications are off in Bexo");
    case NotificationAuthorization::notDetermined:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> ReminderSettings::waterNudgeWarning(const TimerModel& model)
{
    return waterNudgeWarning(
        model.reminders().waterStyle(), model.notifications().status(), model.settings().notificationsEnabled.get());
}

std::string ReminderSettings::intervalTitle(int minutes)
{
    return settingsText("%lld min", { std::to_string(minutes) });
}

std::string ReminderSettings::chipTitle(int minutes)
{
    return settingsText("%lld", { std::to_string(minutes) });
}

std::string ReminderSettings::chipSpoken(int minutes)
{
    return settingsText("%lld minutes", { std::to_string(minutes) });
}

std::string ReminderSettings::styleSpoken(WaterReminderStyle style)
{
    return settingsText("Show as %@", { title(style) });
}

Binding<bool> ReminderSettings::waterOnBinding(TimerModel& model)
{
    TimerModel* m = &model;
    return { [m] { return m->reminders().waterOn(); },
        [m](bool on) {
            m->reminders().setWaterOn(on);
            requestWaterNotificationsIfUndecided(*m, on);
        } };
}

Binding<bool> ReminderSettings::eyesOnBinding(TimerModel& model)
{
    TimerModel* m = &model;
    // The eye reminder is a screen of its own: it never asks for banners.
    return { [m] { return m->reminders().eyesOn(); }, [m](bool on) { m->reminders().setEyesOn(on); } };
}

void requestWaterNotificationsIfUndecided(TimerModel& model, bool turningOn)
{
    if (!turningOn) return;
    NotificationService& notifications = model.notifications();
    // Nothing is asked once the user has answered.
    if (notifications.status() != NotificationAuthorization::notDetermined) return;
    // The service asks, reloads its status and, on a refusal, publishes its
    // "denied" warning; the reminder stays on either way.
    notifications.requestPermission(nullptr);
}

std::string WaterNudgeHint::text()
{
    return settingsText(kText);
}

} // namespace bexo
