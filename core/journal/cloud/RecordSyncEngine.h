#pragma once
// The sync engine of the journal's cloud, over a sync location: it keeps
// the changes waiting to go out (the collection to create or delete, the
// records to save) in a state that survives a restart, sends them in
// batches, and works out what changed on the location by comparing the
// location's version listing with the versions it last saw.
//
// What to send and what arrived goes through its delegate: the delegate
// picks each batch from the pending saves, builds each record when it is
// sent, and is told of every event (the state to keep, the names the
// collection holds, records fetched, records saved or failed).
//
// A collection that is not there (a folder moved away or unmounted, a
// server answering 404) is a location out of reach, never a deletion: the
// fetch answers an error and keeps what it knew, and nothing is reported
// as deleted.
//
// fetchChanges() and sendChanges() block on the location and are called from
// one worker at a time; the pending state may be added to from any thread.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/journal/cloud/CloudRecord.h"
#include "core/journal/cloud/JournalCloudRecords.h"
#include "platform/SyncLocation.h"

namespace bexo {

enum class DatabaseChange { saveZone, deleteZone };

struct SyncEngineState {
    bool zoneKnown = false; // the collection was created or seen
    std::vector<DatabaseChange> pendingDatabase;
    std::vector<std::string> pendingSaves; // record names, each once, in order
    std::map<std::string, std::string> seen; // item name to the version last fetched or saved

    std::string encode() const;
    // Damaged bytes give no state.
    static std::optional<SyncEngineState> decode(std::string_view bytes);
    bool operator==(const SyncEngineState&) const = default;
};

struct SyncEvent {
    struct StateUpdate {
        SyncEngineState state;
        // A batch or a fetch has ended: the state is worth keeping on disk
        // now, so that a run killed later does not redo that work.
        bool checkpoint = false;
    };
    // Every record name the collection holds now, after a listing.
    struct FetchedListing {
        std::vector<std::string> present;
    };
    struct FetchedRecordZoneChanges {
        std::vector<CloudRecord> modifications;
    };
    struct SentRecordZoneChanges {
        std::vector<CloudRecord> saved;
        std::vector<std::pair<CloudRecord, CloudError>> failed;
    };
    std::variant<StateUpdate, FetchedRecordZoneChanges, SentRecordZoneChanges, FetchedListing> event;
};

class RecordSyncEngine {
public:
    static constexpr std::size_t kBatchLimit = 200;

    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void handleEvent(const SyncEvent& event, RecordSyncEngine& engine) = 0;
        // The next record names to send, chosen from `pending`; empty: none.
        virtual std::vector<std::string> nextBatch(const std::vector<std::string>& pending, RecordSyncEngine& engine)
            = 0;
        // The record to send under that name, built now; none: nothing to send.
        virtual std::optional<CloudRecord> record(const std::string& name) = 0;
    };

    RecordSyncEngine(SyncLocation& location, std::optional<SyncEngineState> state, Delegate& delegate);

    void addPendingDatabaseChange(DatabaseChange change);
    // Names already waiting keep their place.
    void addPendingSaves(const std::vector<std::string>& names);
    std::vector<std::string> pendingSaves() const;
    std::vector<DatabaseChange> pendingDatabaseChanges() const;
    SyncEngineState state() const;

    // Reads what changed on the location. An error of the whole fetch (the
    // location unreachable, its collection missing) is answered; single bad
    // items are skipped.
    std::optional<CloudError> fetchChanges();
    // Sends what is pending now, in batches; saves that fail and are queued
    // again wait for the next send. A collection made by this send is
    // listed at once, so that it gets every record it is missing.
    std::optional<CloudError> sendChanges();

    // How the last fetch or send ended with the location: none when it
    // answered, else the error that stopped or spoiled the work.
    std::optional<SyncLocationError> lastFailure() const;

    // The cloud error of a location's error.
    static CloudError cloudError(SyncLocationError error);

private:
    void emitState(bool checkpoint = false);
    std::optional<CloudError> sendDatabaseChanges(bool& madeZone);
    std::optional<CloudError> failed(SyncLocationError error);
    void answered();

    SyncLocation& location_;
    Delegate& delegate_;
    mutable std::mutex lock_;
    SyncEngineState state_;
    std::optional<SyncLocationError> lastFailure_;
};

} // namespace bexo
