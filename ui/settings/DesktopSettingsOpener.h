#pragma once
// Opens a page of the desktop's own settings (notifications, sound input,
// startup applications): a known program of the running desktop with fixed
// arguments, started directly (no shell); nothing when the desktop has none
// installed.

#include "app/settings/DesktopSettingsCommand.h"

namespace bexo {

struct DesktopSettingsOpener {
    DesktopSettingsOpener() = delete;

    // Whether the running desktop has a known program for the page, so a
    // link to it leads somewhere.
    static bool canOpen(DesktopSettingsPage page);
    // Answers whether a program was started.
    static bool open(DesktopSettingsPage page);

    static bool openNotificationSettings() { return open(DesktopSettingsPage::notifications); }
    // The desktop's startup applications, where the login item shows.
    static bool openStartupSettings() { return open(DesktopSettingsPage::startupApplications); }
};

} // namespace bexo
