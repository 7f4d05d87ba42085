/*
 * Picks the idle inhibitors worth trying from four environment variables. current() takes the
 * snapshot, sleepInhibitorsFor() walks the fixed order and drops the portal or the X server's
 * entry when its predicate says no, and the other entries pass unconditionally. Apart from
 * current(), the functions depend on their arguments alone.
 */
#include "platform/linux/SleepInhibitorChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace bexo {

namespace {

std::string_view variable(const char* name)
{
    // The views point into the process environment, so they hold only until that variable is
    // changed. Unset and empty read alike.
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

bool sameLetters(std::string_view a, std::string_view b)
{
    // The sizes must match first, as std::equal reads b for a's length; tolower is undefined for
    // negative chars.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

SleepInhibitEnvironment SleepInhibitEnvironment::current()
{
    return { variable("XDG_CURRENT_DESKTOP"), variable("XDG_SESSION_TYPE"), variable("WAYLAND_DISPLAY"),
        variable("DISPLAY") };
}

bool portalInhibitHolds(std::string_view currentDesktop)
{
    // "ubuntu:GNOME", "KDE", "GNOME-Flashback:GNOME": the portal picks its
    // backend by these names, any of them.
    while (!currentDesktop.empty()) {
        const std::size_t colon = currentDesktop.find(':');
        // Without a colon, substr takes the whole rest.
        const std::string_view name = currentDesktop.substr(0, colon);
        if (sameLetters(name, "GNOME") || sameLetters(name, "KDE")) return true;
        if (colon == std::string_view::npos) break;
        currentDesktop.remove_prefix(colon + 1);
    }
    return false;
}

bool xServerIsTheDisplay(const SleepInhibitEnvironment& environment)
{
    if (environment.display.empty()) return false;
    // Either Wayland sign is enough to rule X out, even with DISPLAY set.
    return environment.waylandDisplay.empty() && !sameLetters(environment.sessionType, "wayland");
}

std::vector<SleepInhibitor> sleepInhibitorsFor(const SleepInhibitEnvironment& environment)
{
    std::vector<SleepInhibitor> order;
    for (SleepInhibitor inhibitor : kSleepInhibitorOrder) {
        if (inhibitor == SleepInhibitor::portal && !portalInhibitHolds(environment.currentDesktop)) continue;
        if (inhibitor == SleepInhibitor::xScreenSaver && !xServerIsTheDisplay(environment)) continue;
        order.push_back(inhibitor);
    }
    return order;
}

} // namespace bexo
