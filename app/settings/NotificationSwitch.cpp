/*
 * Decides what a click on a notifications switch does from the service's current permission: flip
 * the setting, do nothing, or ask and finish later in a callback. The two status tests are not
 * opposites, because an undecided status is neither allowed nor blocked, and that gap is what
 * leads to the request.
 */
#include "app/settings/NotificationSwitch.h"

#include "app/settings/SettingsFrame.h"

namespace bexo {

bool NotificationSwitch::allowed(NotificationAuthorization status)
{
    return status == NotificationAuthorization::authorized || status == NotificationAuthorization::provisional
        || status == NotificationAuthorization::ephemeral;
}

bool NotificationSwitch::blocked(NotificationAuthorization status)
{
    return status == NotificationAuthorization::denied;
}

void NotificationSwitch::activate(
    NotificationService& service, const Binding<bool>& enabled, SettingsHaptics& haptics, std::weak_ptr<void> alive)
{
    haptics.settingsHaptic(HapticPattern::levelChange, SettingsHaptics::kToggleDelay);
    const NotificationAuthorization status = service.status();
    if (allowed(status)) {
        enabled.set(!enabled());
        return;
    }
    if (blocked(status)) return;
    // The service reloads its status and publishes the warning of a refusal
    // before it answers.
    service.requestPermission([&service, enabled, alive] {
        // The answer may arrive after the owner is gone, so this comes before the captured service
        // reference is used.
        if (alive.expired()) return;
        // The status is read anew, as the one above predates the request. The setting is set to
        // true, not flipped, so an already enabled one stays on.
        if (allowed(service.status())) enabled.set(true);
    });
}

std::optional<ProgramCommand> NotificationSwitch::settingsCommand(
    const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed)
{
    return DesktopSettingsCommand::forPage(DesktopSettingsPage::notifications, currentDesktop, installed);
}

} // namespace bexo
