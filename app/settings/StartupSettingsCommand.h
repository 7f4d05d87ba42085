#pragma once
// The program that shows the desktop's startup applications (where the
// login item lives), with fixed arguments; none where the running desktop
// has no known one installed.

#include <functional>
#include <optional>
#include <string>

#include "app/settings/NotificationSwitch.h"

namespace bexo {

struct StartupSettingsCommand {
    StartupSettingsCommand() = delete;

    // `currentDesktop` is XDG_CURRENT_DESKTOP; `installed` answers whether a
    // program is on the path.
    static std::optional<ProgramCommand> forDesktop(
        const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed);
};

} // namespace bexo
