/*
 * Decides which idle entries go and which one gets the focus, then applies that to a TimerStack.
 * The static function only computes a plan from a plain list. The member function describes its
 * rows to it, erases the dropped ones and takes over the focus or puts in a fresh row.
 */
#include "core/stack/SlotPruning.h"

#include <algorithm>
#include <unordered_set>

#include "core/stack/TimerStack.h"

namespace bexo {

namespace {

bool sameID(const std::optional<Uuid>& a, const Uuid& b)
{
    return a && *a == b;
}

} // namespace

PrunePlan SlotPruning::pruneIdle(const std::vector<PruneEntry>& slots, std::optional<Uuid> focusedID,
    std::optional<Uuid> keepID, std::optional<Uuid> pullID, std::optional<Uuid> confirmID,
    std::optional<Uuid> dictationID)
{
    // The first one given wins: keepID, then pullID, then confirmID.
    std::optional<Uuid> anchor = keepID ? keepID : (pullID ? pullID : confirmID);

    std::vector<std::size_t> idle;
    bool anyActive = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].idle)
            idle.push_back(i);
        else
            anyActive = true;
    }

    std::vector<bool> dropped(slots.size(), false);
    if (anyActive) {
        for (std::size_t i : idle) {
            const Uuid& id = slots[i].id;
            bool kept = sameID(anchor, id) || sameID(pullID, id) || sameID(confirmID, id) || sameID(dictationID, id);
            if (!kept) dropped[i] = true;
        }
    } else if (idle.size() >= 2) {
        // Input order decides between the anchor and the focused entry.
        std::size_t survivor = idle.front();
        // With three idle entries, the anchor on the third and the focus on the second, the second
        // stays because it comes first.
        for (std::size_t i : idle) {
            if (sameID(anchor, slots[i].id) || sameID(focusedID, slots[i].id)) {
                survivor = i;
                break;
            }
        }
        for (std::size_t i : idle)
            if (i != survivor) dropped[i] = true;
    }

    PrunePlan plan;
    std::vector<const PruneEntry*> remaining;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (dropped[i])
            plan.drop.push_back(slots[i].id);
        else
            remaining.push_back(&slots[i]);
    }

    // Reached only for an empty list: active entries are never dropped, and without any the last
    // idle one stays.
    if (remaining.empty()) {
        plan.focusedID = std::nullopt;
        plan.insertFreshIdle = true;
        return plan;
    }
    plan.insertFreshIdle = false;
    // The focus is left alone if its entry survived.
    if (focusedID && std::any_of(remaining.begin(), remaining.end(), [&](const PruneEntry* e) {
            return e->id == *focusedID;
        })) {
        plan.focusedID = focusedID;
        return plan;
    }
    // Otherwise it goes to the last active entry, or to the first remaining one if all are idle.
    for (auto it = remaining.rbegin(); it != remaining.rend(); ++it) {
        if (!(*it)->idle) {
            plan.focusedID = (*it)->id;
            return plan;
        }
    }
    plan.focusedID = remaining.front()->id;
    return plan;
}

void TimerStack::pruneIdle(std::optional<Uuid> keeping)
{
    std::vector<PruneEntry> entries;
    entries.reserve(timers.size());
    for (const auto& row : timers) entries.push_back({ row.id, row.phase == TimerPhase::idle });
    // Only keeping can protect an idle row here; the other identifiers stay absent.
    PrunePlan plan = SlotPruning::pruneIdle(entries, focusedID, keeping);

    std::unordered_set<Uuid> dropped(plan.drop.begin(), plan.drop.end());
    std::erase_if(timers, [&](const StackTimer& row) { return dropped.contains(row.id); });

    if (!plan.insertFreshIdle && !timers.empty()) {
        focusedID = plan.focusedID;
        return;
    }
    // The fresh row becomes the whole list and takes the focus, so the stack is never left empty.
    StackTimer fresh(Uuid::random(), "", SlotPruning::freshIdleSeconds, TimerPhase::idle);
    timers = { fresh };
    focusedID = fresh.id;
}

} // namespace bexo
