#pragma once
// Opens the desktop's notification or startup-applications settings: a known program of the running
// desktop with fixed arguments, started directly (no shell); nothing when
// the desktop has none installed.

namespace bexo {

struct DesktopSettingsOpener {
    DesktopSettingsOpener() = delete;

    // Answers whether a program was started.
    static bool openNotificationSettings();
    // The desktop's startup applications, where the login item shows.
    static bool openStartupSettings();
};

} // namespace bexo
