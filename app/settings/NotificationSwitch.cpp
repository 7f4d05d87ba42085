#include "app/settings/NotificationSwitch.h"

#include <algorithm>
#include <cctype>
#include <sstream>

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
        if (alive.expired()) return;
        if (allowed(service.status())) enabled.set(true);
    });
}

std::optional<ProgramCommand> NotificationSwitch::settingsCommand(
    const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed)
{
    // Known desktops in the order XDG_CURRENT_DESKTOP names them.
    std::string lower = currentDesktop;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::stringstream names(lower);
    std::string name;
    while (std::getline(names, name, ':')) {
        std::vector<ProgramCommand> candidates;
        if (name == "gnome" || name == "unity" || name == "ubuntu")
            candidates = { { "gnome-control-center", { "notifications" } } };
        else if (name == "kde")
            candidates
                = { { "systemsettings", { "kcm_notifications" } }, { "systemsettings5", { "kcm_notifications" } } };
        else if (name == "xfce")
            candidates = { { "xfce4-notifyd-config", {} } };
        else if (name == "x-cinnamon" || name == "cinnamon")
            candidates = { { "cinnamon-settings", { "notifications" } } };
        else if (name == "mate")
            candidates = { { "mate-notification-properties", {} } };
        for (const ProgramCommand& candidate : candidates)
            if (installed && installed(candidate.program)) return candidate;
    }
    return std::nullopt;
}

} // namespace bexo
