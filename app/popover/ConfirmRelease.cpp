/*
 * Starts the timer a rope pull left waiting, provided it still exists and is idle.
 */
#include "app/popover/ConfirmRelease.h"

#include "app/model/TimerModel.h"
#include "core/duration/DurationFormat.h"

namespace bexo {

ConfirmRelease::Outcome ConfirmRelease::start(TimerModel& model, const std::string& name)
{
    const std::optional<Uuid> waiting = model.confirmSlot();
    if (!waiting) return Outcome::cancelled;
    const Uuid pulled = *waiting;
    const auto slot = model.slot(pulled);
    if (!slot || slot->phase.get() != TimerPhase::idle) return Outcome::cancelled;
    model.start(pulled, name);
    // The phase is read again because the call alone does not prove a start; a timer that is not
    // running afterwards counts as cancelled.
    return slot->phase.get() == TimerPhase::running ? Outcome::started : Outcome::cancelled;
}

std::string ConfirmRelease::lengthText(double seconds)
{
    return DurationFormat::live(seconds);
}

} // namespace bexo
