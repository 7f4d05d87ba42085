#pragma once
// The application's one command: "Settings…" asks the popover shell to open
// its settings page. It opens no window of its own.

#include <string_view>

namespace bexo {

class AppNotificationCenter;

struct SettingsCommand {
    SettingsCommand() = delete;

    // Ends in the one-character ellipsis.
    static constexpr std::string_view title = "Settings…";

    // Posts "vesk.showSettings" with no payload.
    static void perform(AppNotificationCenter& center);
};

} // namespace bexo
