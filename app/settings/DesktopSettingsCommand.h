#pragma once
// The programs that show a page of the desktop's own settings: the
// notifications (and Do Not Disturb), the sound input (the microphone) and
// the startup applications (where the login item lives). Each is a fixed
// program with fixed arguments, started without a shell; none where the
// running desktop has no known one installed.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bexo {

// A program and its arguments, started without a shell.
struct ProgramCommand {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const ProgramCommand&) const = default;
};

enum class DesktopSettingsPage { notifications, soundInput, startupApplications };

struct DesktopSettingsCommand {
    DesktopSettingsCommand() = delete;

    // `currentDesktop` is XDG_CURRENT_DESKTOP (colon-separated, any case),
    // tried in the order it names the desktops; `installed` answers whether
    // a program is on the path. Among a desktop's programs the first
    // installed one wins.
    static std::optional<ProgramCommand> forPage(DesktopSettingsPage page, const std::string& currentDesktop,
        const std::function<bool(const std::string&)>& installed);
};

} // namespace bexo
