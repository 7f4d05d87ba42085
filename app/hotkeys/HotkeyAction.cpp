/*
 * Ties each hot-key action to the preference key its combination is stored under and to a title
 * looked up on each call. HotkeyController reads and writes through these keys, so changing one
 * loses the user's stored choice and brings the default back.
 */
#include "app/hotkeys/HotkeyAction.h"

#include "core/text/TextLookup.h"

namespace bexo {

std::string_view HotkeyActions::preferencesKey(HotkeyAction action)
{
    switch (action) {
    case HotkeyAction::open:
        return "vesk.hotkeyOpen";
    case HotkeyAction::toggle:
        return "vesk.hotkeyToggle";
    case HotkeyAction::stopAlarm:
        return "vesk.hotkeyStopAlarm";
    case HotkeyAction::pomodoro:
        return "vesk.hotkeyPomodoro";
    case HotkeyAction::dictate:
        return "vesk.hotkeyDictate";
    case HotkeyAction::keepAwake:
        return "vesk.hotkeyKeepAwake";
    }
    // Reached only by a value outside the enum, such as an unchecked cast.
    return {};
}

std::string HotkeyActions::title(HotkeyAction action)
{
    switch (action) {
    case HotkeyAction::open:
        return localized("Open Bexo");
    case HotkeyAction::toggle:
        return localized("Start or pause");
    case HotkeyAction::stopAlarm:
        return localized("Stop alarm");
    case HotkeyAction::pomodoro:
        return localized("Start Pomodoro");
    case HotkeyAction::dictate:
        return localized("Dictate timers");
    case HotkeyAction::keepAwake:
        return localized("Keep computer awake");
    }
    return {};
}

} // namespace bexo
