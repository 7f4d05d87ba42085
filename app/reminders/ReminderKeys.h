#pragma once
// The keys the break and reminder screens answer. The desktop side turns a
// key press into a `ScreenKey`; what it means depends on the screen.

#include <optional>
#include <vector>

#include "app/reminders/ReminderScreenButton.h"

namespace bexo {

enum class ScreenKey { escape, returnKey, other };

// The button a key answers on a reminder screen offering `buttons`: Return
// is Done; Escape is Later, else Skip; anything else, or a button the screen
// does not offer, is none.
std::optional<ReminderScreenButton> reminderKey(ScreenKey key, const std::vector<ReminderScreenButton>& buttons);

} // namespace bexo
