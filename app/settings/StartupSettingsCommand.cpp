#include "app/settings/StartupSettingsCommand.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace bexo {

std::optional<ProgramCommand> StartupSettingsCommand::forDesktop(
    const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed)
{
    std::string lower = currentDesktop;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::stringstream names(lower);
    std::string name;
    while (std::getline(names, name, ':')) {
        std::vector<ProgramCommand> candidates;
        if (name == "gnome" || name == "unity" || name == "ubuntu")
            candidates = { { "gnome-session-properties", {} }, { "gnome-tweaks", {} } };
        else if (name == "kde")
            candidates = { { "systemsettings", { "kcm_autostart" } }, { "systemsettings5", { "kcm_autostart" } } };
        else if (name == "xfce")
            candidates = { { "xfce4-session-settings", {} } };
        else if (name == "x-cinnamon" || name == "cinnamon")
            candidates = { { "cinnamon-settings", { "startup" } } };
        else if (name == "mate")
            candidates = { { "mate-session-properties", {} } };
        else if (name == "lxqt")
            candidates = { { "lxqt-config-session", {} } };
        for (const ProgramCommand& candidate : candidates)
            if (installed && installed(candidate.program)) return candidate;
    }
    return std::nullopt;
}

} // namespace bexo
