#pragma once
// Stopping one timer of the phone's stored stack of named timers, and
// writing the stored archive back with its stack-sync rows brought up to
// date.

#include <optional>
#include <string>
#include <string_view>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/stack/TimerStack.h"

namespace bexo {

struct ActivityStop {
    ActivityStop() = delete;

    // The row to stop: the given one, or the current row; none when idle.
    static std::optional<Uuid> target(const TimerStack& stack, const std::optional<Uuid>& id);
    // False, and the stack untouched, when there is nothing to stop.
    static bool stop(TimerStack& stack, const Uuid& id, Instant now);
    // The new archive bytes, or none (nothing to write) for missing or
    // unreadable bytes, a missing or idle timer, or a failed encoding.
    static std::optional<std::string> apply(
        const std::optional<std::string>& archive, const Uuid& timerID, Instant now, const std::string& origin);
};

} // namespace bexo
