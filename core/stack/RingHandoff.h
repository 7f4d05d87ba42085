#pragma once
// Moves the stack's focus to a ringing row while the user looks at another
// one, and back to that one when the alarm is dismissed.

#include <optional>
#include <vector>

#include "core/foundation/Uuid.h"
#include "core/stack/TimerStack.h"

namespace bexo {

struct RingHandoff {
    std::optional<Uuid> returnID; // focused when a ringing row took the focus
    std::optional<Uuid> takenID; // the finished row that took it

    // `finished` in the order the rows finished, as catchUp returns them.
    void noteFinished(const std::vector<Uuid>& finished, TimerStack& stack);
    void noteDismissed(const Uuid& id, TimerStack& stack);
    void noteChosenPrimary();

    bool operator==(const RingHandoff&) const = default;
};

} // namespace bexo
