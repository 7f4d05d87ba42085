/*
 * Marks a timer as stopped in a sync payload, in the archive held by two preference stores, and in
 * the journal. The payload path swaps one row for a removed copy and recomputes the overall stamp;
 * the preferences path hands the raw bytes to the archive rewrite and stores what comes back. The
 * journal path opens a centre, finishes the run if due and flushes before the centre goes.
 */
#include "core/devices/activity/SyncedStop.h"

#include <algorithm>
#include <cassert>

#include "core/devices/activity/ActivityHostRecord.h"
#include "core/devices/activity/ActivityStop.h"
#include "core/devices/activity/RunOrigin.h"
#include "core/foundation/Calendar.h"
#include "core/journal/center/JournalCenter.h"
#include "platform/Preferences.h"
#include "platform/SerialQueue.h"

namespace bexo {

// The row is kept and flagged as removed, with its remaining time reset to the full duration,
// rather than erased from the payload.
std::optional<SyncedTimer> SyncedStop::stopping(const SyncedTimer& row, Instant now)
{
    if (row.removed || (row.phase == TimerPhase::idle && !row.alarming)) return std::nullopt;
    SyncedTimer stopped = row;
    stopped.phase = TimerPhase::idle;
    stopped.alarming = false;
    stopped.endDate.reset();
    stopped.remaining = row.duration;
    stopped.updatedAt = now.roundedToMilliseconds();
    stopped.removed = true;
    return stopped;
}

std::optional<StackSync> SyncedStop::apply(const StackSync& payload, const Uuid& timerID, Instant now)
{
    auto rows = payload.timers;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const SyncedTimer& row) { return row.id == timerID; });
    if (found == rows.end()) return std::nullopt;
    auto stopped = stopping(*found, now);
    if (!stopped) return std::nullopt;
    *found = std::move(*stopped);
    // The final stamp is the maximum over the rows, the stopped one included: rows at 40 and 90
    // with a stop at 60 give 90.
    Instant stamp = now;
    if (!rows.empty()) {
        stamp = rows.front().updatedAt;
        for (const auto& row : rows) stamp = std::max(stamp, row.updatedAt);
    }
    return StackSync(std::move(rows), payload.focusedID, stamp.roundedToMilliseconds(), payload.origin);
}

void SyncedStop::commit(
    const Uuid& timerID, Instant now, Preferences& suite, Preferences& standard, SyncStore*, const std::string&)
{
    const char* key = ActivityHostRecord::stackKey;
    auto bytes = suite.data(key);
    if (!bytes) bytes = standard.data(key);
    if (!bytes) return;
    const auto rewritten = ActivityStop::apply(
        std::string(bytes->begin(), bytes->end()), timerID, now, RunOrigin::companion);
    // With nothing to write, both stores keep their bytes.
    if (!rewritten) return;
    const Bytes data(rewritten->begin(), rewritten->end());
    suite.setData(key, data);
    standard.setData(key, data);
}

// Must not be called on the journal save queue. The assertion checks this only in builds that keep
// assertions, so callers have to hold to it themselves.
void SyncedStop::finishJournal(
    const Uuid& timerID, Instant now, const std::filesystem::path& directory, const std::string& deviceID)
{
    // The centre's store waits on the journal save queue; on that queue it
    // would wait for itself.
    assert(!SerialQueue::journalSaves().isCurrentThread());
    JournalCenter center(directory, JournalDevice::companion, deviceID, true, JournalCenter::Services {});
    center.startCloud();
    center.finishIfDue(timerID, now, Calendar::current());
    // The store drops an image still waiting when it goes; this one must land.
    center.store().flush();
}

} // namespace bexo
