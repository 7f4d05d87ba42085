/*
 * Each run goes from pendings_ to snapshot_.entries, or vanishes through discard. finish,
 * finishIfDue and stop choose a length, an end time and a reason, then leave the move to close;
 * backfill sends pending runs through finishIfDue. An entry keeps the id of its run, which ties
 * the two lists together. Changes to either list emit objectWillChange.
 */
#include "app/services/memory/MemoryJournalCenter.h"

#include <algorithm>

namespace bexo {

void MemoryJournalCenter::begin(const JournalPending& run)
{
    objectWillChange.emit();
    // Matching on the timer as well as the run id means a timer started again replaces its old run
    // in place. With timer A pending on run 1, begin with A and run 2 leaves only run 2.
    auto match = std::find_if(pendings_.begin(), pendings_.end(),
        [&](const JournalPending& p) { return p.timerID == run.timerID || p.id == run.id; });
    if (match != pendings_.end())
        *match = run;
    else
        pendings_.push_back(run);
}

void MemoryJournalCenter::markPaused(const Uuid& timerID, bool paused, std::optional<Instant> endsAt)
{
    for (auto& p : pendings_) {
        if (p.timerID != timerID) continue;
        objectWillChange.emit();
        p.paused = paused;
        // Without a new end, endsAt keeps its old value.
        if (endsAt) p.endsAt = *endsAt;
    }
}

void MemoryJournalCenter::discard(const Uuid& timerID)
{
    const auto before = pendings_.size();
    std::erase_if(pendings_, [&](const JournalPending& p) { return p.timerID == timerID; });
    if (pendings_.size() != before) objectWillChange.emit();
}

std::optional<JournalEntry> MemoryJournalCenter::close(
    const Uuid& timerID, double seconds, Instant endedAt, JournalEndReason reason, const Calendar& calendar, bool offer)
{
    auto match = std::find_if(
        pendings_.begin(), pendings_.end(), [&](const JournalPending& p) { return p.timerID == timerID; });
    if (match == pendings_.end()) return std::nullopt;
    // Copied because the erase below invalidates match, while the entry is still to be built.
    const JournalPending run = *match;
    objectWillChange.emit();
    pendings_.erase(match);
    // A run already journaled is not entered twice: the earlier entry comes back with its own
    // duration and reason, and no offer is made.
    for (const auto& e : snapshot_.entries)
        if (e.id == run.id) return e;
    JournalEntry entry;
    entry.id = run.id;
    entry.kind = run.kind;
    entry.name = run.name;
    entry.plannedSeconds = run.plannedSeconds;
    entry.durationSeconds = seconds;
    entry.endReason = reason;
    entry.startedAt = run.startedAt;
    entry.endedAt = endedAt;
    entry.device = run.device;
    entry.dayKey = calendar.dayKey(endedAt);
    snapshot_.entries.insert(snapshot_.entries.begin(), entry);
    // A Pomodoro of 59.9 seconds is journaled but not offered; one of 60 is both.
    if (offer && entry.kind == JournalKind::pomodoro && entry.durationSeconds >= 60 && onOffer)
        onOffer(JournalOffer { entry });
    return entry;
}

std::optional<JournalEntry> MemoryJournalCenter::finish(
    const Uuid& timerID, Instant endedAt, const Calendar& calendar, bool offer)
{
    auto match = std::find_if(
        pendings_.begin(), pendings_.end(), [&](const JournalPending& p) { return p.timerID == timerID; });
    if (match == pendings_.end()) return std::nullopt;
    return close(timerID, match->plannedSeconds, endedAt, JournalEndReason::finished, calendar, offer);
}

std::optional<JournalEntry> MemoryJournalCenter::finishIfDue(const Uuid& timerID, Instant now, const Calendar& calendar)
{
    auto match = std::find_if(
        pendings_.begin(), pendings_.end(), [&](const JournalPending& p) { return p.timerID == timerID; });
    // An end equal to now counts as due; a paused run stays pending however old its end is.
    if (match == pendings_.end() || match->paused || match->endsAt > now) return std::nullopt;
    // Ends at endsAt, not now, so a run found hours late is filed under the time it was due.
    return close(timerID, match->plannedSeconds, match->endsAt, JournalEndReason::finished, calendar, false);
}

std::optional<JournalEntry> MemoryJournalCenter::stop(
    const Uuid& timerID, double elapsed, Instant endedAt, const Calendar& calendar)
{
    return close(timerID, elapsed, endedAt, JournalEndReason::stoppedEarly, calendar, false);
}

std::vector<JournalEntry> MemoryJournalCenter::backfill(
    Instant now, const std::map<Uuid, Uuid>& live, const Calendar& calendar)
{
    std::vector<JournalEntry> journaled;
    // Iterates over a copy, since finishIfDue erases from pendings_.
    const auto runs = pendings_;
    for (const auto& run : runs) {
        auto liveRun = live.find(run.timerID);
        // A timer that is live with a different run id does not protect this one.
        if (liveRun != live.end() && liveRun->second == run.id) continue;
        if (auto entry = finishIfDue(run.timerID, now, calendar)) journaled.push_back(*entry);
    }
    return journaled;
}

void MemoryJournalCenter::saveReflection(const Uuid& entryID, const std::string& text, Instant at)
{
    for (auto& e : snapshot_.entries) {
        if (e.id != entryID) continue;
        objectWillChange.emit();
        e.reflection = text;
        e.reflectionUpdatedAt = at;
    }
    reflections.emplace_back(entryID, text);
}

} // namespace bexo
