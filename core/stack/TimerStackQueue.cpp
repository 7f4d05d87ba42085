// Queueing on the stack: rows waiting behind another row, their release, and
// the order and projected ends of the queue.
#include "core/stack/TimerStack.h"

#include <algorithm>

#include "core/stack/Countdown.h"

namespace bexo {

std::optional<Uuid> TimerStack::queue(std::string_view name, double seconds, const Uuid& after, const Uuid& id)
{
    // An unknown predecessor or a refused length adds nothing; otherwise the new row goes to the
    // end of the list.
    if (!indexOf(after)) return std::nullopt;
    auto length = clampedLength(seconds);
    if (!length) return std::nullopt;
    // The row's constructor applies the name rule a second time, so a name
    // cut at the limit never ends in whitespace.
    timers.emplace_back(id, storedName(name), *length, TimerPhase::next, std::nullopt, *length, after, false,
        std::nullopt, std::nullopt);
    return id;
}

// Starts the rows queued directly behind `predecessor`, each timed from `start`. A row that
// Countdown::beginQueued reports as finished hands its own elapsedEnd down as the next start, so a
// whole chain can be worked off in one call; a row that is still running ends the descent.
void TimerStack::releaseFollowers(const Uuid& predecessor, Instant start, Instant now, std::vector<Uuid>& finished)
{
    // Taken once, before any row changes.
    std::vector<Uuid> followers;
    for (const auto& row : timers)
        if (row.phase == TimerPhase::next && row.waitsFor == predecessor) followers.push_back(row.id);

    for (const auto& followerID : followers) {
        auto index = indexOf(followerID);
        if (!index) continue;
        StackTimer& row = timers[*index];
        if (row.phase != TimerPhase::next) continue;
        QueuedStart q = Countdown::beginQueued(row.armed, start, now);
        row.armed = q.armed;
        row.remaining = q.remaining;
        row.endsAt = q.endsAt;
        row.waitsFor.reset();
        row.runID = Uuid::random();
        row.runOrigin.reset();
        row.alarming = q.finished;
        if (!q.finished) {
            row.phase = TimerPhase::running;
            continue;
        }
        row.phase = TimerPhase::finished;
        // The caller's list may already hold entries; the search keeps a row from being listed
        // twice.
        if (std::find(finished.begin(), finished.end(), followerID) == finished.end()) finished.push_back(followerID);
        // Each step turns a queued row into a finished one before going
        // deeper, so a loop of waitsFor ends.
        releaseFollowers(followerID, q.elapsedEnd, now, finished);
    }
}

void TimerStack::relinkQueue()
{
    // With A running and B and C queued, B waits for A and C for B. With no running or paused row
    // the link starts empty, so the first queued row waits for nothing.
    std::optional<Uuid> link;
    for (const auto& row : timers)
        if (row.phase == TimerPhase::running || row.phase == TimerPhase::paused) link = row.id;
    for (auto& row : timers) {
        if (row.phase != TimerPhase::next) continue;
        row.waitsFor = link;
        link = row.id;
    }
}

void TimerStack::moveQueued(const std::set<int>& from, int to)
{
    std::vector<StackTimer> queued = upNext();

    long destination = to;
    // `to` counts positions before the move. For A, B, C with from {0} and to 3, the selection
    // lies wholly before `to`, so destination drops to 2; taking A out leaves B, C, and inserting
    // at 2 gives B, C, A.
    if (!from.empty() && *from.rbegin() < to) destination = static_cast<long>(to) - static_cast<long>(from.size());

    std::vector<int> picked;
    for (int index : from)
        if (index >= 0 && static_cast<std::size_t>(index) < queued.size()) picked.push_back(index);
    std::vector<StackTimer> moved;
    for (int index : picked) moved.push_back(queued[index]);
    // Erased from the highest index down, so the lower ones still point at the right rows.
    for (auto it = picked.rbegin(); it != picked.rend(); ++it) queued.erase(queued.begin() + *it);

    destination = std::clamp(destination, 0L, static_cast<long>(queued.size()));
    queued.insert(queued.begin() + destination, moved.begin(), moved.end());

    std::vector<StackTimer> reordered;
    reordered.reserve(timers.size());
    // Rows that are not queued keep their order and move ahead of the queue. The old waitsFor
    // links no longer match the new order, hence relinkQueue at the end.
    for (const auto& row : timers)
        if (row.phase != TimerPhase::next) reordered.push_back(row);
    reordered.insert(reordered.end(), queued.begin(), queued.end());
    timers = std::move(reordered);
    relinkQueue();
}

std::optional<Instant> TimerStack::projectedEnd(const Uuid& id, Instant now) const
{
    return projectedEnd(id, now, {});
}

// Follows waitsFor back to a running row and adds the lengths on the way out: if A ends at 100 and
// B (60) and C (30) queue behind it in turn, C ends at 190. A paused, idle, finished or missing
// row on the way gives none. `seen` stops a loop of links.
std::optional<Instant> TimerStack::projectedEnd(const Uuid& id, Instant now, std::unordered_set<Uuid> seen) const
{
    if (seen.contains(id)) return std::nullopt;
    auto index = indexOf(id);
    if (!index) return std::nullopt;
    const StackTimer& row = timers[*index];
    switch (row.phase) {
    case TimerPhase::running:
        return row.endsAt;
    case TimerPhase::idle:
    case TimerPhase::paused:
    case TimerPhase::finished:
        return std::nullopt;
    case TimerPhase::next: {
        if (!row.waitsFor) return std::nullopt;
        seen.insert(id);
        auto before = projectedEnd(*row.waitsFor, now, std::move(seen));
        if (!before) return std::nullopt;
        return *before + std::max(row.armed, 1.0);
    }
    }
    return std::nullopt;
}

std::vector<Uuid> TimerStack::followerIDs(const Uuid& after, const std::vector<QueueSlot>& slots)
{
    std::vector<Uuid> ids;
    for (const auto& slot : slots)
        if (slot.phase == TimerPhase::next && slot.waitsFor == after) ids.push_back(slot.id);
    return ids;
}

std::optional<std::size_t> TimerStack::earliestRunningIndex(const std::vector<PlannedItem>& items)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An item that follows another does not start by itself. With lengths 300, 60 (follows 0)
        // and 120 the result is 2; if every item follows another it is absent.
        if (items[i].follows) continue;
        // Only a strictly smaller length replaces the choice: ties go to the earlier item.
        if (!best || items[i].seconds < items[*best].seconds) best = i;
    }
    return best;
}

} // namespace bexo
