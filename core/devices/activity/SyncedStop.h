#pragma once
// A stop that reaches every record of a ringing timer: the synced stack
// (the row becomes a stopped tombstone), the stored phone stack and the
// timer's journal run.

#include <filesystem>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/sync/StackSync.h"
#include "core/sync/SyncedTimer.h"

namespace bexo {

class Preferences;
class SyncStore;

struct SyncedStop {
    SyncedStop() = delete;

    // None for a removed row, or an idle one that does not ring.
    static std::optional<SyncedTimer> stopping(const SyncedTimer& row, Instant now);
    // None when the payload holds no such timer or it has nothing to stop.
    static std::optional<StackSync> apply(const StackSync& payload, const Uuid& timerID, Instant now);
    // Rewrites the stored phone stack in the shared suite (and its mirror in
    // the standard preferences); writes nothing when there is nothing to
    // stop. The sync store and device are not used.
    static void commit(const Uuid& timerID, Instant now, Preferences& suite, Preferences& standard, SyncStore* store,
        const std::string& deviceID);
    // Closes the timer's journal run in the journal folder when it is due.
    // Waits for the journal's save queue: never call it on that queue.
    static void finishJournal(
        const Uuid& timerID, Instant now, const std::filesystem::path& directory, const std::string& deviceID);
};

} // namespace bexo
