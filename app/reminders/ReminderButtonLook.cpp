/*
 * Chooses a reminder button's tint from the accent preference, and its spoken label and hint from
 * optional copy, with a fallback wherever a value is absent.
 */
#include "app/reminders/ReminderButtonLook.h"

#include "core/design/Accent.h"
#include "platform/Preferences.h"

namespace bexo {

std::uint32_t ReminderButtonLook::tint(const std::optional<std::string>& accentText, bool softCoral)
{
    const std::optional<Accent> accent = accentText ? fromText<Accent>(*accentText) : std::nullopt;
    // A missing or unrecognised accent counts as coral, the one case where softCoral matters; with
    // lime it changes nothing.
    switch (accent.value_or(Accent::coral)) {
    case Accent::lime:
        return 0x1C2800;
    case Accent::cyan:
        return 0x002E2C;
    case Accent::violet:
        return 0x2A083D;
    case Accent::coral:
        break;
    }
    return softCoral ? 0x2B2320 : 0x3B0F0A;
}

std::uint32_t ReminderButtonLook::tint(const Preferences& preferences, bool softCoral)
{
    return tint(preferences.text("vesk.accent"), softCoral);
}

std::string ReminderButtonLook::spokenLabel(ReminderScreenButton button, const std::optional<ReminderControlCopy>& copy)
{
    return copy ? copy->accessibilityLabel : reminderButtonTitle(button);
}

std::optional<std::string> ReminderButtonLook::spokenHint(const std::optional<ReminderControlCopy>& copy)
{
    // An empty hint is treated as none, so callers need to test only for presence.
    if (!copy || !copy->accessibilityHint || copy->accessibilityHint->empty()) return std::nullopt;
    return copy->accessibilityHint;
}

} // namespace bexo
