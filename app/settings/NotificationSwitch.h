#pragma once
// The one operation behind every Notifications switch of the settings, and
// the programs that open the desktop's notification settings.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/Binding.h"
#include "app/settings/DesktopSettingsCommand.h"
#include "app/services/NotificationService.h"

namespace bexo {

class SettingsHaptics;

struct NotificationSwitch {
    NotificationSwitch() = delete;

    static bool allowed(NotificationAuthorization status);
    static bool blocked(NotificationAuthorization status);

    // Allowed: flips `enabled`. Blocked: nothing (callers send the user to
    // the desktop's settings). Otherwise asks the service for permission
    // and, once it answers allowed, turns `enabled` on. Every path first
    // asks for the level-change haptic 0.06 s later. `alive` guards the
    // answer: once it expires the answer does nothing.
    static void activate(NotificationService& service, const Binding<bool>& enabled, SettingsHaptics& haptics,
        std::weak_ptr<void> alive);

    // The desktop's notification settings for the desktop named by
    // XDG_CURRENT_DESKTOP (colon-separated, any case), among the programs
    // that `installed` finds; none when no known one is there.
    static std::optional<ProgramCommand> settingsCommand(
        const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed);
};

} // namespace bexo
