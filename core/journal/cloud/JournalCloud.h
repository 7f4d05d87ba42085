#pragma once
// Keeps the journal in step with the user's other devices through the sync
// location's "Journal" collection. It holds a mirror, its own copy of the
// journal: each local snapshot handed in is compared with it and every new
// or changed item is queued for saving; records fetched from the location
// are decoded, merged into the mirror by the journal's merge rules and
// handed back on the main thread. The engine's state and each record's
// system fields are kept in "cksync.json" and "cksync-fields.json" beside
// the journal file, written after every batch, so a restart resumes where
// the last run stopped.
//
// The location is never taken to have deleted anything: a collection that
// went away is out of reach (the mirror stays, the work is tried again),
// and a collection that holds fewer of the mirror's records than it should
// (made again, emptied) is sent what it is missing.
//
// Fetches and sends run on a worker, one at a time; a request that finds
// one running is dropped. Sync is automatic as well: saves go out shortly
// after they are queued, and a change seen at the location is fetched.
// Built with make(); the worker's tasks hold it weakly.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/foundation/Calendar.h"
#include "core/foundation/Clock.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalSnapshot.h"
#include "core/journal/cloud/JournalCloudEngine.h"
#include "core/journal/cloud/RecordSyncEngine.h"
#include "platform/MainThreadPost.h"
#include "platform/SaveHealth.h"
#include "platform/Scheduler.h"
#include "platform/SyncLocation.h"

namespace bexo {

class SerialQueue;

class JournalCloud final : public RecordSyncEngine::Delegate, public std::enable_shared_from_this<JournalCloud> {
public:
    static constexpr const char* kStateFile = "cksync.json";
    static constexpr const char* kFieldsFile = "cksync-fields.json";

    enum class Recovery { drop, adoptServer, recreateZone, forgetFields, retry };

    struct Services {
        std::shared_ptr<SyncLocation> location; // none: the cloud never starts
        PostToMain toMain; // must be safe to call from any thread
        std::shared_ptr<const Clock> clock;
        std::function<Calendar()> calendar = [] { return Calendar::current(); };
        SerialQueue* worker = nullptr; // none: a worker of its own
        // Told on the worker when the location's answer changes: none when
        // it answers, else the error that stops the work.
        std::function<void(std::optional<SyncLocationError>)> onLocationStatus;
        // Told on the worker each time a fetch or a send ends well.
        std::function<void()> onSynced;
        // The main queue: a send that failed with records the location has
        // not confirmed is tried again, with all of them, on the save
        // back-off. None (or no toMain): they wait for the next change.
        std::shared_ptr<Scheduler> scheduler;
    };

    static std::shared_ptr<JournalCloud> make(const JournalSnapshot& mirror, JournalDevice device,
        std::optional<std::filesystem::path> stateDirectory, Services services);
    ~JournalCloud() override;

    // Run on the main thread.
    std::function<void(const JournalSnapshot&)> onMerged;

    void start();
    void stop();
    void noteLocal(const JournalSnapshot& snapshot);
    void queueWater();
    void kick();
    void sendChanges();
    void fetchChanges(std::string_view trigger);
    // Fetch, then send; `done` gets the answer on the main thread.
    void syncNow(std::function<void(bool)> done);
    void resetZone();
    bool isRunning() const;
    // Removes the state files and forgets the records' system fields (when
    // stopped, before sync moves to another location): a new start sends
    // every record as new.
    void forgetState();

    // Waits until the work queued so far on the worker has run (tests, quit).
    void drain();

    JournalSnapshot mirror() const;
    std::map<std::string, std::string> systemFields() const;
    std::shared_ptr<RecordSyncEngine> engine() const;

    // RecordSyncEngine::Delegate
    void handleEvent(const SyncEvent& event, RecordSyncEngine& engine) override;
    std::vector<std::string> nextBatch(const std::vector<std::string>& pending, RecordSyncEngine& engine) override;
    std::optional<CloudRecord> record(const std::string& name) override;

    static Recovery recovery(const CloudError& error);

private:
    JournalCloud(const JournalSnapshot& mirror, JournalDevice device,
        std::optional<std::filesystem::path> stateDirectory, Services services);

    enum class Work { fetch, send };
    void scheduleEngineWork(Work work);
    void scheduleAutomatic(Work work);
    void perform(Work work);
    void saveState(const SyncEngineState& state, bool now);
    void writeState(const SyncEngineState& state); // on the worker
    // Queues every mirror item the collection does not hold.
    void restoreMissing(const std::vector<std::string>& present, RecordSyncEngine& engine);
    void noteOutcome(const RecordSyncEngine& engine);
    // On the worker: schedules the next try of a send that failed with
    // records still owed, or drops the one scheduled.
    void retryLater(bool owed);
    void remember(const std::vector<CloudRecord>& records);
    void forget(const std::string& name);
    void saveFields(const std::map<std::string, std::string>& fields);
    JournalSnapshot absorbing(const std::vector<CloudRecord>& records);
    void resolve(const CloudRecord& failed, const CloudError& error, RecordSyncEngine& engine);
    void deliverMerged(const JournalSnapshot& merged);
    // The names of the mirror's items the server never confirmed as they are.
    std::vector<std::string> unconfirmedNames() const;

    mutable std::mutex lock_;
    bool engineBusy_ = false;
    bool automaticSendQueued_ = false;
    bool automaticFetchQueued_ = false;
    JournalSnapshot mirror_;
    JournalDevice device_;
    std::shared_ptr<RecordSyncEngine> engine_;
    std::optional<std::filesystem::path> stateURL_;
    std::optional<std::filesystem::path> fieldsURL_;
    std::map<std::string, std::string> systemFields_;
    bool started_ = false;
    std::optional<SyncEngineState> unsavedState_; // a write of it is queued
    std::optional<SyncEngineState> writtenState_; // the worker's own: what the file holds
    std::optional<SyncLocationError> locationStatus_; // as last told
    Services services_;
    // Main thread only (reached through toMain); made with a scheduler.
    std::shared_ptr<SaveBackoff> sendRetry_;
    SerialQueue* worker_;
};

// The centre's view of a JournalCloud: forwards to it and passes its
// callbacks on while it lives.
JournalCloudFactory journalCloudFactory(std::function<JournalCloud::Services()> services);

} // namespace bexo
