/*
 * Finding a program takes two steps: a desktop name is mapped to a Desktop, then page and desktop
 * select a fixed list of candidates. forPage walks the names in order and each list in order, and
 * returns the first candidate that installed accepts. An empty list is not an error; the walk just
 * moves on to the next name. Nothing is started here.
 */
#include "app/settings/DesktopSettingsCommand.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace bexo {

namespace {

enum class Desktop { gnome, kde, xfce, cinnamon, mate, lxqt, unknown };

// Expects lower case, which forPage sees to, and compares whole names: "gnome" is known,
// "gnome-classic" is not.
Desktop desktopNamed(const std::string& lower)
{
    if (lower == "gnome" || lower == "unity" || lower == "ubuntu") return Desktop::gnome;
    if (lower == "kde") return Desktop::kde;
    if (lower == "xfce") return Desktop::xfce;
    if (lower == "x-cinnamon" || lower == "cinnamon") return Desktop::cinnamon;
    if (lower == "mate") return Desktop::mate;
    if (lower == "lxqt") return Desktop::lxqt;
    return Desktop::unknown;
}

std::vector<ProgramCommand> notificationPrograms(Desktop desktop)
{
    // With no default label, compilers that warn about unhandled enumerators will point here when
    // a desktop is added.
    switch (desktop) {
    case Desktop::gnome:
        return { { "gnome-control-center", { "notifications" } } };
    case Desktop::kde:
        // The program may be installed under either name, and both take the same page argument.
        return { { "systemsettings", { "kcm_notifications" } }, { "systemsettings5", { "kcm_notifications" } } };
    case Desktop::xfce:
        return { { "xfce4-notifyd-config", {} } };
    case Desktop::cinnamon:
        return { { "cinnamon-settings", { "notifications" } } };
    case Desktop::mate:
        return { { "mate-notification-properties", {} } };
    case Desktop::lxqt:
        return { { "lxqt-config-notificationd", {} } };
    case Desktop::unknown:
        break;
    }
    return {};
}

// Xfce and LXQt have no sound page of their own: they ship the PulseAudio
// volume controls, whose fourth tab lists the input devices.
std::vector<ProgramCommand> soundInputPrograms(Desktop desktop)
{
    switch (desktop) {
    case Desktop::gnome:
        return { { "gnome-control-center", { "sound" } } };
    case Desktop::kde:
        return { { "systemsettings", { "kcm_pulseaudio" } }, { "systemsettings5", { "kcm_pulseaudio" } } };
    case Desktop::xfce:
        return { { "pavucontrol", { "--tab=4" } } };
    case Desktop::cinnamon:
        return { { "cinnamon-settings", { "sound" } } };
    case Desktop::mate:
        return { { "mate-volume-control", { "--page=input" } } };
    case Desktop::lxqt:
        // Order is preference: the second control is used only where the first is not installed.
        return { { "pavucontrol-qt", { "--tab=4" } }, { "pavucontrol", { "--tab=4" } } };
    case Desktop::unknown:
        break;
    }
    return {};
}

std::vector<ProgramCommand> startupPrograms(Desktop desktop)
{
    switch (desktop) {
    case Desktop::gnome:
        // Two different programs; the second is only a fallback for the first.
        return { { "gnome-session-properties", {} }, { "gnome-tweaks", {} } };
    case Desktop::kde:
        return { { "systemsettings", { "kcm_autostart" } }, { "systemsettings5", { "kcm_autostart" } } };
    case Desktop::xfce:
        return { { "xfce4-session-settings", {} } };
    case Desktop::cinnamon:
        return { { "cinnamon-settings", { "startup" } } };
    case Desktop::mate:
        return { { "mate-session-properties", {} } };
    case Desktop::lxqt:
        return { { "lxqt-config-session", {} } };
    case Desktop::unknown:
        break;
    }
    return {};
}

std::vector<ProgramCommand> programs(DesktopSettingsPage page, Desktop desktop)
{
    switch (page) {
    case DesktopSettingsPage::notifications:
        return notificationPrograms(desktop);
    case DesktopSettingsPage::soundInput:
        return soundInputPrograms(desktop);
    case DesktopSettingsPage::startupApplications:
        return startupPrograms(desktop);
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace

std::optional<ProgramCommand> DesktopSettingsCommand::forPage(DesktopSettingsPage page,
    const std::string& currentDesktop, const std::function<bool(const std::string&)>& installed)
{
    // Calling an empty std::function would throw, so a missing test counts as nothing installed.
    if (!installed) return std::nullopt;
    std::string lower = currentDesktop;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::stringstream names(lower);
    std::string name;
    // For "Budgie:GNOME" and soundInput, "budgie" is unknown and yields no candidates, then
    // "gnome" yields gnome-control-center with "sound". An empty string yields no names at all, so
    // the result is nullopt.
    while (std::getline(names, name, ':'))
        for (const ProgramCommand& candidate : programs(page, desktopNamed(name)))
            if (installed(candidate.program)) return candidate;
    return std::nullopt;
}

} // namespace bexo
