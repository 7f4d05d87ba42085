#include "core/stack/RingHandoff.h"

#include <algorithm>

namespace bexo {

void RingHandoff::noteFinished(const std::vector<Uuid>& finished, TimerStack& stack)
{
    if (finished.empty()) return;
    Uuid chosen = finished.front();
    for (const auto& id : finished) {
        auto row = stack.timer(id);
        if (row && row->phase == TimerPhase::finished) {
            chosen = id;
            break;
        }
    }
    // The user already looks at a timer that finished.
    if (stack.focusedID && std::find(finished.begin(), finished.end(), *stack.focusedID) != finished.end()) return;
    // A second finish during a handoff keeps the first return target.
    if (!returnID) returnID = stack.focusedID;
    takenID = chosen;
    stack.focus(chosen);
}

void RingHandoff::noteDismissed(const Uuid& id, TimerStack& stack)
{
    if (!takenID || *takenID != id) return;
    std::optional<Uuid> target = returnID;
    returnID.reset();
    takenID.reset();
    if (target) stack.focus(*target);
}

void RingHandoff::noteChosenPrimary()
{
    returnID.reset();
    takenID.reset();
}

} // namespace bexo
