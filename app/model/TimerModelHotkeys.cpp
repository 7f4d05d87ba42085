// Giving back the idle slot made for dictation.

#include "app/model/TimerModel.h"

#include <algorithm>


namespace bexo {

// Takes the slot named by dictationIdle_ out of the list again, provided it is still idle and some
// slot is active. Without an active slot the list and the focus stay as they are.
void TimerModel::releaseDictationIdle()
{
    if (!dictationIdle_) return;
    const Uuid id = *dictationIdle_;
    // Cleared before the checks, so a reservation gets one attempt and a second call returns at
    // once.
    dictationIdle_.reset();
    const Slots current = slots.get();
    const auto reserved = std::find_if(current.begin(), current.end(), [&](const Slot& s) { return s->id == id; });
    if (reserved == current.end() || (*reserved)->phase.get() != TimerPhase::idle) return;
    if (std::none_of(current.begin(), current.end(), [](const Slot& s) { return s->isActive(); })) return;
    Slots kept;
    std::copy_if(current.begin(), current.end(), std::back_inserter(kept), [&](const Slot& s) { return s->id != id; });
    const Uuid focused = focusedID.get();
    const bool focusGone
        = focused == id || std::none_of(kept.begin(), kept.end(), [&](const Slot& s) { return s->id == focused; });
    slots = kept;
    // With A running and the reserved B focused, dropping B moves the focus to A, the last active
    // slot kept.
    if (focusGone) {
        const auto last = std::find_if(kept.rbegin(), kept.rend(), [](const Slot& s) { return s->isActive(); });
        focusedID = last != kept.rend() ? (*last)->id : kept.front()->id;
    }
    bindSlots();
}

} // namespace bexo
