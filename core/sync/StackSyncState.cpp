/*
 * Compares the app's current timers with the rows remembered from the last payload and produces
 * the next payload. Adopting a payload replaces that memory, and each snapshot that finds a change
 * replaces it with its own result. Adopt a saved payload before the first snapshot, or its timers
 * are stamped as new. A remembered timer absent from the list becomes a tombstone, so callers must
 * pass the complete list each time.
 */
#include "core/sync/StackSyncState.h"

#include <algorithm>
#include <unordered_set>

#include "core/sync/StackSyncMerge.h"

namespace bexo {

namespace {

using Merge = StackSyncMerge;

std::unordered_map<Uuid, SyncedTimer> keyed(const std::vector<SyncedTimer>& rows)
{
    std::unordered_map<Uuid, SyncedTimer> table;
    table.reserve(rows.size());
    for (const auto& row : rows) table.try_emplace(row.id, row);
    return table;
}

} // namespace

void StackSyncState::adopt(const StackSync& payload)
{
    known_ = keyed(payload.timers);
    lastPayload_ = payload;
    // Counts as a snapshot, so a focus change right after adopting moves the payload's stamp.
    didSnapshot_ = true;
}

bool StackSyncState::contains(const Uuid& id) const
{
    return known_.find(id) != known_.end();
}

// Decides whether a timer keeps its old stamp. The app's values are unrounded, so they are rounded
// first; otherwise a fraction of a millisecond would look like a change.
bool StackSyncState::same(const SyncedTimer& prior, const StackSyncRow& row)
{
    if (prior.name != row.name) return false;
    if (prior.duration != Merge::millis(row.duration)) return false;
    if (prior.phase != row.phase) return false;
    if (prior.alarming != row.alarming) return false;
    if (prior.runID != row.runID) return false;
    // Run origins count as different only when both sides name one.
    if (prior.runOrigin && row.runOrigin && *prior.runOrigin != *row.runOrigin) return false;
    // Only the fields that matter in the phase are compared. A running timer is judged by its end
    // date, because its time left may differ at each call without any real change.
    switch (row.phase) {
    case TimerPhase::paused:
    case TimerPhase::finished:
        return prior.remaining == Merge::millis(row.remaining);
    case TimerPhase::next:
        return prior.waitsFor == row.waitsFor;
    case TimerPhase::running: {
        std::optional<Instant> rounded;
        if (row.endDate) rounded = Merge::millis(*row.endDate);
        return prior.endDate == rounded;
    }
    case TimerPhase::idle:
        return !prior.endDate;
    }
    return false;
}

// A run keeps the origin recorded for it while its identifier stays the same and the timer was not
// removed. Otherwise the row's own origin is used, then this device's; without a run there is no
// origin.
std::optional<std::string> StackSyncState::stampedOrigin(
    const SyncedTimer* prior, const StackSyncRow& row, bool keptLife, const std::string& origin)
{
    if (!row.runID) return std::nullopt;
    if (keptLife && prior && prior->runID == row.runID && prior->runOrigin) return prior->runOrigin;
    return row.runOrigin ? row.runOrigin : std::optional<std::string>(origin);
}

// Ignores order. Equal sizes and a match for each row of b are enough because snapshot passes as b
// a list that holds each identifier once.
bool StackSyncState::sameTimers(const std::vector<SyncedTimer>& a, const std::vector<SyncedTimer>& b)
{
    if (a.size() != b.size()) return false;
    auto table = keyed(a);
    for (const auto& row : b) {
        auto it = table.find(row.id);
        if (it == table.end() || !(it->second == row)) return false;
    }
    return true;
}

StackSync StackSyncState::snapshot(const std::vector<StackSyncRow>& rows,
    const std::optional<Uuid>& focusedID, const std::string& origin, Instant now)
{
    const Instant stamp = Merge::millis(now);
    std::vector<SyncedTimer> result;
    result.reserve(rows.size() + known_.size());
    std::unordered_set<Uuid> seen;
    seen.reserve(rows.size());

    for (const auto& row : rows) {
        // A repeated identifier counts once, with its first row.
        if (!seen.insert(row.id).second) continue;
        auto found = known_.find(row.id);
        const SyncedTimer* prior = found == known_.end() ? nullptr : &found->second;
        if (prior && !prior->removed && same(*prior, row)) {
            result.push_back(*prior);
            continue;
        }
        // A timer that returns after its removal starts a new life, with a fresh creation date and
        // this device's origin.
        const bool keptLife = prior && !prior->removed;
        std::optional<Instant> endDate = row.phase == TimerPhase::running ? row.endDate : std::nullopt;
        std::optional<Uuid> waitsFor = row.phase == TimerPhase::next ? row.waitsFor : std::nullopt;
        result.emplace_back(row.id, row.name, row.duration, row.phase, endDate, row.remaining,
            keptLife ? prior->createdAt : stamp, stamp, keptLife ? prior->origin : origin,
            /*removed=*/false, waitsFor, row.alarming, row.runID, stampedOrigin(prior, row, keptLife, origin));
    }

    for (const auto& [id, row] : known_) {
        if (seen.count(id)) continue;
        // An old tombstone keeps its stamp; a new one each time would make an unchanged stack look
        // changed.
        if (row.removed) {
            result.push_back(row);
            continue;
        }
        SyncedTimer tombstone = row;
        tombstone.removed = true;
        tombstone.alarming = false;
        // The new stamp lets the deletion win a merge against older copies of the row.
        tombstone.updatedAt = stamp;
        result.push_back(std::move(tombstone));
    }

    // Returns before the memory is touched, and the previous payload keeps its own stamp and
    // origin even if `now` or `origin` differ.
    if (lastPayload_ && sameTimers(lastPayload_->timers, result) && lastPayload_->focusedID == focusedID)
        return *lastPayload_;

    // Must run before the rows are moved into the payload below.
    known_ = keyed(result);

    Instant payloadStamp = stamp;
    if (!result.empty()) {
        payloadStamp = result.front().updatedAt;
        // Adopted rows may be stamped ahead of this device's clock: with a row at 205 and a call
        // at 200, the payload gets 205.
        for (const auto& row : result) payloadStamp = std::max(payloadStamp, row.updatedAt);
    }
    // When only the focus changed, no row carries the new stamp, and without this step a merge
    // could miss the newer focus.
    if (didSnapshot_ && lastPayload_ && focusedID != lastPayload_->focusedID)
        payloadStamp = std::max(payloadStamp, stamp);

    std::stable_sort(result.begin(), result.end(), SyncedTimer::inRowOrder);
    StackSync payload(std::move(result), focusedID, payloadStamp, origin);
    lastPayload_ = payload;
    didSnapshot_ = true;
    return payload;
}

} // namespace bexo
