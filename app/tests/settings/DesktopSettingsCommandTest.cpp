/*
 * Checks the lookup that turns a desktop name, a settings page and an is-it-installed predicate
 * into the command that opens that page. The tests feed desktop names to
 * DesktopSettingsCommand::forPage and compare the whole ProgramCommand, program and arguments
 * together. The predicate comes from the test itself, so no result depends on what the machine
 * running it has installed. The last test holds the two narrower entry points, for notifications
 * and for startup applications, to whatever forPage answers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/settings/DesktopSettingsCommand.h"
#include "app/settings/NotificationSwitch.h"
#include "app/settings/StartupSettingsCommand.h"

namespace bexo {
namespace {

using Page = DesktopSettingsPage;

// Stands for a machine that has exactly these programs. With an empty set it refuses every name,
// which is a different case from passing no function at all.
std::function<bool(const std::string&)> installed(std::set<std::string> programs)
{
    // The set is moved into the closure, so the returned function owns it. Capturing the parameter
    // by reference would leave it dangling once this call returns.
    return [programs = std::move(programs)](const std::string& program) { return programs.contains(program); };
}

// Accepts every name, so the expected commands built with it are the preferred ones. Fallbacks
// only show up with a narrower predicate.
const auto everything = [](const std::string&) { return true; };

TEST(DesktopSettingsCommandTest, EachDesktopOpensEachPageWithFixedArguments)
{
    struct Case {
        const char* desktop;
        Page page;
        ProgramCommand command;
    };
    // The arguments are part of the expectation: GNOME opens "sound" where Cinnamon uses the same
    // word with another program, and an empty list means the program must be started bare.
    const Case cases[] = {
        { "GNOME", Page::notifications, { "gnome-control-center", { "notifications" } } },
        { "GNOME", Page::soundInput, { "gnome-control-center", { "sound" } } },
        { "GNOME", Page::startupApplications, { "gnome-session-properties", {} } },
        { "KDE", Page::notifications, { "systemsettings", { "kcm_notifications" } } },
        { "KDE", Page::soundInput, { "systemsettings", { "kcm_pulseaudio" } } },
        { "KDE", Page::startupApplications, { "systemsettings", { "kcm_autostart" } } },
        { "XFCE", Page::notifications, { "xfce4-notifyd-config", {} } },
        { "XFCE", Page::soundInput, { "pavucontrol", { "--tab=4" } } },
        { "XFCE", Page::startupApplications, { "xfce4-session-settings", {} } },
        { "X-Cinnamon", Page::notifications, { "cinnamon-settings", { "notifications" } } },
        { "X-Cinnamon", Page::soundInput, { "cinnamon-settings", { "sound" } } },
        { "X-Cinnamon", Page::startupApplications, { "cinnamon-settings", { "startup" } } },
        { "MATE", Page::notifications, { "mate-notification-properties", {} } },
        { "MATE", Page::soundInput, { "mate-volume-control", { "--page=input" } } },
        { "MATE", Page::startupApplications, { "mate-session-properties", {} } },
        { "LXQt", Page::notifications, { "lxqt-config-notificationd", {} } },
        { "LXQt", Page::soundInput, { "pavucontrol-qt", { "--tab=4" } } },
        { "LXQt", Page::startupApplications, { "lxqt-config-session", {} } },
        // Ubuntu's session names itself first; the case of the names does not matter.
        { "ubuntu:GNOME", Page::soundInput, { "gnome-control-center", { "sound" } } },
        { "kde", Page::soundInput, { "systemsettings", { "kcm_pulseaudio" } } },
    };
    // Every case fails on the same source line, so the desktop and the page's number are printed
    // to tell them apart.
    for (const Case& c : cases)
        EXPECT_EQ(DesktopSettingsCommand::forPage(c.page, c.desktop, everything), c.command)
            << c.desktop << " " << static_cast<int>(c.page);
}

TEST(DesktopSettingsCommandTest, TheFirstInstalledProgramServesAndNoneWhereNothingIsKnown)
{
    // An older Plasma only has the 5 program; LXQt without its Qt mixer takes the GTK one.
    EXPECT_EQ(DesktopSettingsCommand::forPage(Page::soundInput, "KDE", installed({ "systemsettings5" })),
        (ProgramCommand { "systemsettings5", { "kcm_pulseaudio" } }));
    // The predicate refuses "pavucontrol-qt", the answer for LXQt when everything is installed, so
    // the next candidate is taken with the same tab argument.
    EXPECT_EQ(DesktopSettingsCommand::forPage(Page::soundInput, "LXQt", installed({ "pavucontrol" })),
        (ProgramCommand { "pavucontrol", { "--tab=4" } }));
    // A desktop list falls through to the next desktop that has a program.
    EXPECT_EQ(DesktopSettingsCommand::forPage(Page::notifications, "sway:GNOME", everything),
        (ProgramCommand { "gnome-control-center", { "notifications" } }));
    // No known program: no command, so no link is shown.
    for (const Page page : { Page::notifications, Page::soundInput, Page::startupApplications }) {
        // A known desktop with nothing installed: the table has candidates, but the predicate
        // refuses each one.
        EXPECT_EQ(DesktopSettingsCommand::forPage(page, "GNOME", installed({})), std::nullopt);
        // Here every program is installed, but the desktop has no entry, so there is no candidate
        // to ask about.
        EXPECT_EQ(DesktopSettingsCommand::forPage(page, "sway", everything), std::nullopt);
        EXPECT_EQ(DesktopSettingsCommand::forPage(page, "", everything), std::nullopt);
        // A null predicate must be noticed before it is used, since calling an empty std::function
        // throws std::bad_function_call. It counts as nothing installed.
        EXPECT_EQ(DesktopSettingsCommand::forPage(page, "GNOME", nullptr), std::nullopt);
        // The desktop's name is only ever compared, never run.
        EXPECT_EQ(DesktopSettingsCommand::forPage(page, "gnome; rm -rf ~", everything), std::nullopt);
    }
}

TEST(DesktopSettingsCommandTest, TheNotificationSwitchAndTheLoginItemAskTheSameTable)
{
    // "sway" is in the list so that the entry points are also compared where the answer is no
    // command.
    for (const char* desktop : { "GNOME", "KDE", "XFCE", "X-Cinnamon", "MATE", "LXQt", "sway" }) {
        EXPECT_EQ(NotificationSwitch::settingsCommand(desktop, everything),
            DesktopSettingsCommand::forPage(Page::notifications, desktop, everything));
        EXPECT_EQ(StartupSettingsCommand::forDesktop(desktop, everything),
            DesktopSettingsCommand::forPage(Page::startupApplications, desktop, everything));
    }
}

} // namespace
} // namespace bexo
