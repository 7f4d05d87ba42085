#pragma once
// The seconds left on a reminder screen that closes by itself, shared by the
// controller that counts and the screens that show them. None while no
// countdown runs.

#include <optional>

#include "core/foundation/Signal.h"

namespace bexo {

struct ReminderCountdown {
    Published<std::optional<int>> remaining;
};

} // namespace bexo
