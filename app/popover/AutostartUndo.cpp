/*
 * Keeps the ids of timers that started on their own until undo or a timeout takes them away. Both
 * the ids and a generation counter live in the shared PopoverState, and the counter tells a late
 * timeout that its window is gone.
 */
#include "app/popover/AutostartUndo.h"

namespace bexo {

AutostartUndo::AutostartUndo(Scheduler& scheduler, PopoverState& state, std::function<void()> closed)
    : scheduler_(scheduler)
    , state_(state)
    , closed_(std::move(closed))
{
}

AutostartUndo::Outcome AutostartUndo::finish(bool autostart, bool notched, const std::vector<Uuid>& ids)
{
    if (!autostart || ids.empty()) return Outcome::nothing;
    if (notched) {
        state_.undoIDs.clear();
        return Outcome::dismiss;
    }
    state_.undoIDs = ids;
    const int generation = ++state_.undoGeneration;
    clear_.after(scheduler_, kWindowSeconds, [this, generation] {
        clear_.forget();
        // If a second start raises the count from 1 to 2, the first timeout still holds 1 and
        // leaves the new ids alone.
        if (state_.undoGeneration != generation) return;
        state_.undoIDs.clear();
        if (closed_) closed_();
    });
    return Outcome::undoShown;
}

void AutostartUndo::undo(TimerModel& model)
{
    const std::vector<Uuid> ids = std::move(state_.undoIDs);
    // Makes a pending timeout stale, so closed_ does not run after an undo.
    ++state_.undoGeneration;
    state_.undoIDs.clear();
    model.undoAutostart(ids);
}

std::uint32_t AutostartUndo::pillInk(Accent accent, bool softCoral)
{
    switch (accent) {
    case Accent::lime:
        return 0x1C2800;
    case Accent::cyan:
        return 0x002E2C;
    case Accent::coral:
        return softCoral ? 0x2B2320 : 0x3B0F0A;
    case Accent::violet:
        return 0x2A083D;
    }
    return 0x2B2320;
}

} // namespace bexo
