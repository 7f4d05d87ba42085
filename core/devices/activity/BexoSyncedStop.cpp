/*
 * Carries the stop of one timer into three places: a sync payload, the archive kept in
 * preferences, and the journal. For a payload, the matching row is replaced by a removed, idle
 * copy and the payload is stamped anew. The stored archive is rewritten from its bytes instead,
 * and the journal is finished through a centre that lives for that one call.
 */
#include "core/devices/activity/BexoSyncedStop.h"

#include <algorithm>
#include <cassert>

#include "core/devices/activity/BexoActivityHostRecord.h"
#include "core/devices/activity/BexoActivityStop.h"
#include "core/devices/activity/BexoRunOrigin.h"
#include "core/foundation/Calendar.h"
#include "core/journal/center/JournalCenter.h"
#include "platform/Preferences.h"
#include "platform/SerialQueue.h"

namespace bexo {

std::optional<BexoSyncedTimer> BexoSyncedStop::stopping(const BexoSyncedTimer& row, Instant now)
{
    // An idle row that still alarms can be stopped; a row already removed cannot, so a repeated
    // stop keeps the first stamp.
    if (row.removed || (row.phase == TimerPhase::idle && !row.alarming)) return std::nullopt;
    BexoSyncedTimer stopped = row;
    stopped.phase = TimerPhase::idle;
    stopped.alarming = false;
    stopped.endDate.reset();
    stopped.remaining = row.duration;
    stopped.updatedAt = now.roundedToMilliseconds();
    stopped.removed = true;
    return stopped;
}

// The change is made on a copy of the rows, so the given payload stays as it was. An unknown or
// already stopped timer gives none.
std::optional<BexoStackSync> BexoSyncedStop::apply(const BexoStackSync& payload, const Uuid& timerID, Instant now)
{
    auto rows = payload.timers;
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const BexoSyncedTimer& row) { return row.id == timerID; });
    if (found == rows.end()) return std::nullopt;
    auto stopped = stopping(*found, now);
    if (!stopped) return std::nullopt;
    *found = std::move(*stopped);
    Instant stamp = now;
    if (!rows.empty()) {
        // The payload takes its newest row's time, not simply now: a stop at 70 beside a row
        // stamped 80 gives 80.
        stamp = rows.front().updatedAt;
        for (const auto& row : rows) stamp = std::max(stamp, row.updatedAt);
    }
    return BexoStackSync(std::move(rows), payload.focusedID, stamp.roundedToMilliseconds(), payload.origin);
}

void BexoSyncedStop::commit(
    const Uuid& timerID, Instant now, Preferences& suite, Preferences& standard, SyncStore*, const std::string&)
{
    const char* key = BexoActivityHostRecord::stackKey;
    auto bytes = suite.data(key);
    // The second store is read only when the first has no data, yet both receive the result.
    if (!bytes) bytes = standard.data(key);
    if (!bytes) return;
    const auto rewritten = BexoActivityStop::apply(
        std::string(bytes->begin(), bytes->end()), timerID, now, BexoRunOrigin::iPhone);
    if (!rewritten) return;
    const Bytes data(rewritten->begin(), rewritten->end());
    suite.setData(key, data);
    standard.setData(key, data);
}

void BexoSyncedStop::finishJournal(
    const Uuid& timerID, Instant now, const std::filesystem::path& directory, const std::string& deviceID)
{
    // The centre's store waits on the journal save queue; on that queue it
    // would wait for itself.
    assert(!SerialQueue::journalSaves().isCurrentThread());
    JournalCenter center(directory, JournalDevice::iphone, deviceID, true, JournalCenter::Services {});
    center.startCloud();
    center.finishIfDue(timerID, now, Calendar::current());
    // The store drops an image still waiting when it goes; this one must land.
    center.store().flush();
}

} // namespace bexo
