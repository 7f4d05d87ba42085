/*
 * Picks the way global key presses reach the app and translates between actions and command-line
 * words. Both directions of the translation read one table, so a word written into a desktop
 * shortcut by command is understood again by actionOfWord.
 */
#include "app/hotkeys/HotkeyRoute.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bexo {

namespace {

constexpr std::array<std::pair<HotkeyAction, std::string_view>, 6> kWords { {
    { HotkeyAction::open, "open" },
    { HotkeyAction::toggle, "start-pause" },
    { HotkeyAction::stopAlarm, "stop-alarm" },
    { HotkeyAction::pomodoro, "pomodoro" },
    { HotkeyAction::dictate, "dictate" },
    { HotkeyAction::keepAwake, "keep-awake" },
} };

} // namespace

HotkeyRoute HotkeyRoutes::choose(bool waylandSession, bool portalOffersShortcuts, bool x11Available)
{
    // Wayland without the portal ends in desktopCommands even when x11Available is true; an X
    // session uses grabs even when the portal offers shortcuts.
    if (portalOffersShortcuts && waylandSession) return HotkeyRoute::portal;
    if (!waylandSession && x11Available) return HotkeyRoute::x11Grabs;
    return HotkeyRoute::desktopCommands;
}

std::string_view HotkeyRoutes::commandWord(HotkeyAction action)
{
    for (const auto& [a, word] : kWords)
        if (a == action) return word;
    // Reached only for an action that has no row in kWords.
    return "open";
}

std::optional<HotkeyAction> HotkeyRoutes::actionOfWord(std::string_view word)
{
    for (const auto& [action, w] : kWords)
        if (w == word) return action;
    return std::nullopt;
}

std::string HotkeyRoutes::command(HotkeyAction action)
{
    return "bexo " + std::string(commandWord(action));
}

bool HotkeyRoutes::desktopTakesCustomShortcuts(std::string_view currentDesktop)
{
    // A colon-separated list: "GNOME", "ubuntu:GNOME", "GNOME-Classic:GNOME".
    std::size_t start = 0;
    // Compares whole entries: "ubuntu:GNOME" yields "ubuntu", then start becomes 7 and "GNOME"
    // matches, while "GNOME-Classic" alone does not. After the last entry start is size + 1, which
    // ends the loop.
    while (start <= currentDesktop.size()) {
        const std::size_t end = std::min(currentDesktop.find(':', start), currentDesktop.size());
        if (currentDesktop.substr(start, end - start) == "GNOME") return true;
        start = end + 1;
    }
    return false;
}

} // namespace bexo
