/*
 * Maps a key press to a button, but only to one the screen offers, so a key can't pick a choice
 * the user doesn't see.
 */
#include "app/reminders/ReminderKeys.h"

#include <algorithm>

namespace bexo {

std::optional<ReminderScreenButton> reminderKey(ScreenKey key, const std::vector<ReminderScreenButton>& buttons)
{
    auto offers = [&](ReminderScreenButton b) { return std::find(buttons.begin(), buttons.end(), b) != buttons.end(); };
    switch (key) {
    case ScreenKey::returnKey:
        if (offers(ReminderScreenButton::done)) return ReminderScreenButton::done;
        return std::nullopt;
    case ScreenKey::escape:
        // Later wins where both are offered; with Skip alone, Escape means Skip.
        if (offers(ReminderScreenButton::later)) return ReminderScreenButton::later;
        if (offers(ReminderScreenButton::skip)) return ReminderScreenButton::skip;
        return std::nullopt;
    case ScreenKey::other:
        break;
    }
    return std::nullopt;
}

} // namespace bexo
