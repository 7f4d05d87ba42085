// Slot creation, removal, pruning and the start of queued timers. The model
// changes its list of slots only here; the rules of which idle slots go and
// which slots follow which belong to the timer core.

#include "app/model/TimerModel.h"

#include <algorithm>

#include "core/stack/SlotPruning.h"
#include "core/stack/TimerStack.h"
#include "core/timer/TimerLengths.h"

namespace bexo {

namespace {

bool contains(const std::vector<Uuid>& ids, const Uuid& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

TimerModel::Slot TimerModel::makeFreshSlot(double armed) const
{
    auto timer = std::make_shared<Timer>(Uuid::random(), armed);
    timer->owner = host_;
    return timer;
}

void TimerModel::installFallbackSlot()
{
    Slot fallback = makeFreshSlot(kDefaultSlotSeconds);
    slots = Slots { fallback };
    focusedID = fallback->id;
}

void TimerModel::repairFocusAfterRemoval()
{
    if (slots->empty()) {
        installFallbackSlot();
        return;
    }
    if (slot(focusedID.get())) return;
    // The last active slot counting from the end, else the first slot.
    const Slots& list = slots.get();
    auto active = std::find_if(list.rbegin(), list.rend(), [](const Slot& s) { return s->isActive(); });
    focusedID = active != list.rend() ? (*active)->id : list.front()->id;
}

TimerModel::Slot TimerModel::spawnSlot(double armed)
{
    // A length that is not a number counts as too short, as in the timer core.
    Slot timer = makeFreshSlot(timerlengths::clamp(armed, 1.0, 86400.0));
    Slots next = slots.get();
    next.push_back(timer);
    slots = std::move(next);
    bindSlots();
    objectWillChange.emit();
    return timer;
}

bool TimerModel::removeSlot(const Uuid& id, bool /*notify*/)
{
    Slots next = slots.get();
    const auto removed = std::erase_if(next, [&](const Slot& s) { return s->id == id; });
    if (removed > 0) slots = std::move(next);
    repairFocusAfterRemoval();
    bindSlots();
    objectWillChange.emit();
    return removed > 0;
}

void TimerModel::pruneIdle(std::optional<Uuid> keeping)
{
    std::vector<PruneEntry> entries;
    entries.reserve(slots->size());
    for (const auto& s : slots.get()) entries.push_back({ s->id, s->phase.get() == TimerPhase::idle });
    const PrunePlan plan
        = SlotPruning::pruneIdle(entries, focusedID.get(), keeping, pullSlotID_, confirmSlotID_, dictationIdle_);

    if (!plan.drop.empty()) {
        Slots next = slots.get();
        std::erase_if(next, [&](const Slot& s) { return contains(plan.drop, s->id); });
        slots = std::move(next);
    }
    if (!plan.insertFreshIdle && !slots->empty()) {
        if (plan.focusedID) focusedID = *plan.focusedID;
    } else {
        installFallbackSlot();
    }
    bindSlots();
}

void TimerModel::undoAutostart(const std::vector<Uuid>& ids)
{
    if (ids.empty()) return;
    Slots next = slots.get();
    // Their journal runs stay as they are.
    std::erase_if(next, [&](const Slot& s) { return contains(ids, s->id); });
    slots = std::move(next);
    repairFocusAfterRemoval();
    bindSlots();
    syncAlarms();
    syncTicker();
    keepAwake_->reconcile(std::nullopt);
    persistTimers();
    objectWillChange.emit();
}

void TimerModel::startFollowers(const Uuid& id, std::optional<Instant> endedAt)
{
    // Every follower of one end starts at that end, however late we got here.
    const Instant start = endedAt.value_or(clock_->now());
    std::vector<QueueSlot> rows;
    rows.reserve(slots->size());
    for (const auto& s : slots.get()) rows.push_back({ s->id, s->phase.get(), s->waitsFor });
    for (const Uuid& followerID : TimerStack::followerIDs(id, rows)) {
        Slot follower = slot(followerID);
        if (!follower) continue;
        follower->beginQueued(start, *clock_);
        noteJournalTimer(*follower);
    }
}

void TimerModel::releaseQueuedIfPredecessorGone()
{
    // A copy: beginning a queued timer may finish it, and the finish may
    // change the list.
    const Slots current = slots.get();
    for (const auto& s : current) {
        if (s->phase.get() != TimerPhase::next) continue;
        bool begins = true;
        if (s->waitsFor) {
            if (Slot predecessor = slot(*s->waitsFor)) {
                const TimerPhase phase = predecessor->phase.get();
                begins = phase == TimerPhase::idle || phase == TimerPhase::finished;
            }
        }
        if (begins) s->beginQueued(clock_->now(), *clock_);
    }
}

} // namespace bexo
