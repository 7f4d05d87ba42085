// Parking a thought during a Pomodoro: the thought goes to the journal with
// what the focus phase was about as its context.

#include "app/model/TimerModel.h"

#include "core/foundation/UnicodeText.h"
#include "core/journal/center/JournalCenter.h"

namespace bexo {

TimerModel::Slot TimerModel::pomodoroSlotForPark() const
{
    for (const Slot& slot : slots.get()) {
        const TimerPhase phase = slot->phase.get();
        if (slot->pomodoroActive.get() && (phase == TimerPhase::running || phase == TimerPhase::paused)) return slot;
    }
    return nullptr;
}

std::optional<JournalThought> TimerModel::park(std::string_view text, const Slot& slot)
{
    const Slot target = slot ? slot : pomodoroSlotForPark();
    std::optional<std::string> during;
    // Only a focus phase has something to be about.
    if (target && target->pomodoroActive.get() && target->pomodoroPhase.get() == PomodoroPhase::work) {
        const std::optional<std::string> candidates[]
            = { target->journalIntention, pomodoroIntention.get(), target->name.get() };
        for (const auto& candidate : candidates) {
            if (!candidate) continue;
            std::string clean = text::trimmed(*candidate);
            if (!clean.empty()) {
                during = std::move(clean);
                break;
            }
        }
    }
    return journal_->park(text, during, clock_->now(), calendar());
}

} // namespace bexo
