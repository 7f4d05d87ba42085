/*
 * Turns a list of planned timers into live slots of the model. Every slot is made first; the waits
 * are then reduced to positions that are in range and free of loops, and each slot is queued
 * behind its target or started. Focus, idle slots, ticker, keep-awake and the save are brought up
 * to date last, because they depend on the finished set.
 */
#include "app/model/SentenceStart.h"

#include <cmath>

#include "app/model/TimerModel.h"
#include "core/devices/livesync/SyncTrace.h"
#include "core/stack/TimerStack.h"

namespace bexo {

std::vector<std::optional<std::size_t>> sentenceWaits(const std::vector<PlannedTimer>& planned)
{
    const std::size_t n = planned.size();
    std::vector<std::optional<std::size_t>> waits(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto follows = planned[i].follows;
        if (follows && *follows >= 0 && static_cast<std::size_t>(*follows) < n && static_cast<std::size_t>(*follows) != i)
            waits[i] = static_cast<std::size_t>(*follows);
    }
    // A timer whose chain of waits comes back to it would never begin.
    std::vector<bool> onLoop(n, false);
    // Follows the waits from each timer for at most n steps. With 0 waiting for 1 and 1 for 0, the
    // walk from 0 visits 1, then 0, and marks it. A timer 2 that waits for 0 only leads into the
    // loop: it never meets itself, the step limit ends its walk and it keeps its wait.
    for (std::size_t i = 0; i < n; ++i) {
        std::optional<std::size_t> at = waits[i];
        for (std::size_t steps = 0; at && steps < n; ++steps) {
            if (*at == i) {
                onLoop[i] = true;
                break;
            }
            at = waits[*at];
        }
    }
    // Cleared only after every walk is done. Clearing 0 during the walks would open the loop
    // before 1 was checked, and 1 would go on waiting for 0.
    for (std::size_t i = 0; i < n; ++i)
        if (onLoop[i]) waits[i].reset();
    return waits;
}

std::vector<Uuid> startSentence(TimerModel& model, const std::vector<PlannedTimer>& planned)
{
    SyncTraceScope trace(SyncTrace::Source::user);
    if (planned.empty()) return {};
    // A length that is no number reads as nothing at all, not as a second.
    for (const auto& timer : planned)
        if (!std::isfinite(timer.seconds)) return {};

    model.forgetDictationSlot();
    std::vector<TimerModel::Slot> made;
    made.reserve(planned.size());
    for (const auto& timer : planned) {
        // Appends the slot with its length clamped to 1 to 86400 s, binds it
        // and announces the change.
        TimerModel::Slot slot = model.spawnSlot(timer.seconds);
        slot->name = timer.name;
        slot->accentOverride = std::nullopt;
        made.push_back(std::move(slot));
    }

    const auto waits = sentenceWaits(planned);
    // A second pass, because a timer may follow one that stands later in the list, whose
    // identifier exists only once its slot is made.
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (waits[i]) {
            made[i]->queue(made[*waits[i]]->id);
        } else {
            made[i]->start(model.clock());
            model.noteJournalTimer(*made[i]);
        }
    }

    std::vector<PlannedItem> items;
    items.reserve(planned.size());
    for (std::size_t i = 0; i < planned.size(); ++i) {
        const auto follows = waits[i] ? std::optional<int>(static_cast<int>(*waits[i])) : std::nullopt;
        items.push_back({ planned[i].seconds, follows });
    }
    if (const auto first = TimerStack::earliestRunningIndex(items); first && *first < made.size())
        model.focusedID = made[*first]->id;

    model.pruneIdle(model.focusedID.get());
    model.syncTicker();
    model.tick();
    model.keepAwake().reconcile(model.focusedID.get());
    model.storedTimers().persist();

    std::vector<Uuid> ids;
    ids.reserve(made.size());
    for (const auto& slot : made) ids.push_back(slot->id);
    return ids;
}

} // namespace bexo
