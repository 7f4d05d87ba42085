#pragma once
// Opens the desktop's notification settings: a known program of the running
// desktop with fixed arguments, started directly (no shell); nothing when
// the desktop has none installed.

namespace bexo {

struct DesktopSettingsOpener {
    DesktopSettingsOpener() = delete;

    // Answers whether a program was started.
    static bool openNotificationSettings();
};

} // namespace bexo
