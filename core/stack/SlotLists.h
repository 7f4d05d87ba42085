#pragma once
// Describes the app model's live timers to the stack's pure rules: each slot
// as (identifier, phase, waitsFor) for the follower lookup and as
// (identifier, idle) for pruning. Works on any range of pointers to timers.

#include <vector>

#include "core/stack/SlotPruning.h"
#include "core/stack/TimerStack.h"
#include "core/timer/Timer.h"

namespace bexo {

template <class Slots> std::vector<QueueSlot> queueSlots(const Slots& slots)
{
    std::vector<QueueSlot> described;
    for (const auto& timer : slots) described.push_back({ timer->id, timer->phase.get(), timer->waitsFor });
    return described;
}

template <class Slots> std::vector<PruneEntry> deskEntries(const Slots& slots)
{
    std::vector<PruneEntry> described;
    for (const auto& timer : slots) described.push_back({ timer->id, timer->phase.get() == TimerPhase::idle });
    return described;
}

} // namespace bexo
