/*
 * Compares each local snapshot with the mirror by record name and queues the differing names on a
 * record engine; record() later builds the content from the mirror as it stands when the engine
 * asks. Records coming back, fetched or from a conflict, are first remembered as system fields,
 * then merged into the mirror and delivered through toMain. lock_ guards the mirror, the system
 * fields, the engine pointer and the flags; it is not recursive, and calls into the engine are
 * made after it is released. Before start() a local change reaches just the mirror, and start()
 * finds it by comparing the mirror with the system fields.
 */
#include "core/journal/cloud/JournalCloud.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "core/foundation/Base64.h"
#include "core/foundation/Json.h"
#include "core/foundation/Log.h"
#include "core/journal/JournalMerge.h"
#include "core/journal/cloud/JournalCloudRecords.h"
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"

namespace bexo {

namespace {

const Log kLog("journal-cloud");

// Saves re-queued by a send (a conflict merged, a collection made again)
// go out again at once, a few rounds at most; the rest waits for the next
// change or look at the location.
constexpr int kAutomaticSendRounds = 3;
// Handed to readFile as the largest size it may take, 67,108,864 bytes. A state or fields file
// that does not come back as read counts as absent, and the cloud starts without it.
constexpr std::size_t kStateFileLimit = 64 * 1024 * 1024;

// Built on first use and shared by the clouds that were given no worker of their own. Their tasks
// therefore run in one line, and drain() on one of them also waits for work the others queued
// earlier.
SerialQueue& sharedWorker()
{
    static SerialQueue queue("bexo.journal.cloud");
    return queue;
}

// Appends the key of each item in now that old lacks or holds with another value. With old {A=1,
// B=2} and now {B=3, C=4} it gives B and C; A, gone from now, gives nothing. The map points into
// old, which must stay unchanged meanwhile.
template <class Item, class Key>
void queueChanged(const std::vector<Item>& now, const std::vector<Item>& old, Key key, std::vector<std::string>& out)
{
    std::unordered_map<std::string, const Item*> before;
    before.reserve(old.size());
    for (const auto& item : old) before.emplace(key(item), &item); // the first of each identity
    for (const auto& item : now) {
        const std::string name = key(item);
        auto found = before.find(name);
        if (found == before.end() || !(*found->second == item)) out.push_back(name);
    }
}

std::vector<std::string> changedNames(const JournalSnapshot& now, const JournalSnapshot& old)
{
    std::vector<std::string> names;
    queueChanged(now.entries, old.entries, [](const JournalEntry& e) { return JournalCloudRecords::recordName(e); },
        names);
    queueChanged(now.achievements, old.achievements,
        [](const JournalAchievement& a) { return JournalCloudRecords::recordName(a); }, names);
    queueChanged(now.water, old.water, [](const JournalWaterShare& w) { return JournalCloudRecords::recordName(w); },
        names);
    queueChanged(now.thoughts, old.thoughts,
        [](const JournalThought& t) { return JournalCloudRecords::recordName(t); }, names);
    return names;
}

std::optional<std::string> fieldsOf(const std::map<std::string, std::string>& fields, const std::string& name)
{
    auto found = fields.find(name);
    if (found == fields.end()) return std::nullopt;
    return found->second;
}

// Looks through the four kinds in a fixed order and takes the first item whose record name
// matches, so a name must be unique across kinds. No match gives no record, as when a queued name
// belongs to an item the mirror has since lost.
std::optional<CloudRecord> buildRecord(
    const JournalSnapshot& mirror, const std::map<std::string, std::string>& fields, const std::string& name)
{
    const auto archived = fieldsOf(fields, name);
    for (const auto& e : mirror.entries)
        if (JournalCloudRecords::recordName(e) == name) return JournalCloudRecords::record(e, archived);
    for (const auto& a : mirror.achievements)
        if (JournalCloudRecords::recordName(a) == name) return JournalCloudRecords::record(a, archived);
    for (const auto& w : mirror.water)
        if (JournalCloudRecords::recordName(w) == name) return JournalCloudRecords::record(w, archived);
    for (const auto& t : mirror.thoughts)
        if (JournalCloudRecords::recordName(t) == name) return JournalCloudRecords::record(t, archived);
    return std::nullopt;
}

// Without a path nothing is kept on disk and the cloud works from memory alone. The result of the
// write is not passed on, so callers cannot tell whether it landed.
void writeQuietly(const std::optional<std::filesystem::path>& path, const std::string& bytes)
{
    if (!path) return;
    ensureDirectory(path->parent_path());
    // A failed write leaves the previous file in place.
    writeFileAtomically(*path, bytes);
}

} // namespace

std::shared_ptr<JournalCloud> JournalCloud::make(const JournalSnapshot& mirror, JournalDevice device,
    std::optional<std::filesystem::path> stateDirectory, Services services)
{
    // The constructor is private, so std::make_shared cannot reach it. Ownership by a shared_ptr
    // is still required: the worker's tasks start from weak_from_this(), which stays empty for an
    // object no shared_ptr owns.
    return std::shared_ptr<JournalCloud>(new JournalCloud(mirror, device, std::move(stateDirectory), std::move(services)));
}

// Members are initialised in the order the class declares them. worker_ is read from services_, so
// services_ must stay declared above it; the parameter itself has been moved from by then.
JournalCloud::JournalCloud(const JournalSnapshot& mirror, JournalDevice device,
    std::optional<std::filesystem::path> stateDirectory, Services services)
    : mirror_(mirror)
    , device_(device)
    , services_(std::move(services))
    , worker_(services_.worker ? services_.worker : &sharedWorker())
{
    // A caller may have replaced the default with an empty function, and calling that in
    // absorbing() would throw.
    if (!services_.calendar) services_.calendar = [] { return Calendar::current(); };
    if (services_.scheduler && services_.toMain) sendRetry_ = std::make_shared<SaveBackoff>(services_.scheduler);
    if (stateDirectory) {
        stateURL_ = *stateDirectory / kStateFile;
        fieldsURL_ = *stateDirectory / kFieldsFile;
        // What writes killed halfway left beside the two files.
        removeStaleTemporaries(*stateURL_);
        removeStaleTemporaries(*fieldsURL_);
        // The fields file is a JSON object of record name to base64 text, since archived bytes
        // need not be valid JSON text. A value that is no string or does not decode is skipped by
        // itself; its record then counts as unconfirmed and start() queues it again.
        auto read = readFile(*fieldsURL_, kStateFileLimit);
        auto json = read.status == FileReadStatus::read ? parseJson(read.bytes) : std::nullopt;
        if (json && json->is_object()) {
            for (const auto& [name, value] : json->items()) {
                if (!value.is_string()) continue;
                auto bytes = base64Decode(value.get<std::string>());
                if (bytes) systemFields_[name] = std::string(bytes->begin(), bytes->end());
            }
        }
    }
}

JournalCloud::~JournalCloud()
{
    if (services_.location) services_.location->watch({});
    // The retry's timer belongs to the main queue: it goes there, even when
    // the last task to hold this ends on the worker.
    if (sendRetry_ && services_.toMain) services_.toMain([retry = std::move(sendRetry_)] {});
}

// ---- Life ----------------------------------------------------------------------

void JournalCloud::start()
{
    // No sync location: the cloud stays off.
    if (!services_.location) return;
    // Stays empty when the file is absent, unreadable or does not decode; the engine then begins
    // without a saved state.
    std::optional<SyncEngineState> saved;
    {
        std::lock_guard lock(lock_);
        // Tested and set under one lock, so two callers cannot both build an engine. engine_ is
        // filled in later, and until then other calls behave as if the cloud were stopped.
        if (started_) return;
        started_ = true;
        if (stateURL_) {
            auto read = readFile(*stateURL_, kStateFileLimit);
            if (read.status == FileReadStatus::read) saved = SyncEngineState::decode(read.bytes);
        }
    }
    // Built with lock_ released, because the delegate methods it may call on this object take that
    // lock themselves. It receives a plain reference to this object, not a share in its ownership.
    auto engine = std::make_shared<RecordSyncEngine>(*services_.location, std::move(saved), *this);
    {
        std::lock_guard lock(lock_);
        engine_ = engine;
    }
    // Queued at each start ahead of the saves, so the collection is asked for before records go
    // into it. start() itself schedules no send; the queue waits for a kick, a change or a look.
    engine->addPendingDatabaseChange(DatabaseChange::saveZone);
    // What changed while no engine ran (before the first start, or in the
    // last moments before a quit) was never queued: everything the server
    // has not confirmed as it is now goes out.
    engine->addPendingSaves(unconfirmedNames());
    // Through the worker, so the last owner can only go there, never on
    // the location's own watching thread.
    std::weak_ptr<JournalCloud> weak = weak_from_this();
    // Copied out because the watcher may fire when this object is already gone and worker_ can no
    // longer be read. The queue must outlive the watcher.
    SerialQueue* worker = worker_;
    services_.location->watch([weak, worker] {
        worker->async([weak] {
            if (auto self = weak.lock()) self->scheduleAutomatic(Work::fetch);
        });
    });
}

// Work under way holds its own pointer to the engine and runs to its end, while tasks that begin
// later find no engine and do nothing there. Clearing started_ lets start() build a fresh engine
// from the saved files.
void JournalCloud::stop()
{
    {
        std::lock_guard lock(lock_);
        engine_.reset();
        started_ = false;
    }
    if (services_.location) services_.location->watch({});
}

// Call it after stop() and drain(): a state write still queued on the worker would put the state
// file back after its removal here.
void JournalCloud::forgetState()
{
    {
        std::lock_guard lock(lock_);
        systemFields_.clear();
    }
    // With an error code the removal does not throw, and a file that was never there is no
    // failure.
    std::error_code ignored;
    if (stateURL_) std::filesystem::remove(*stateURL_, ignored);
    if (fieldsURL_) std::filesystem::remove(*fieldsURL_, ignored);
}

bool JournalCloud::isRunning() const
{
    std::lock_guard lock(lock_);
    return engine_ != nullptr;
}

// Returns an owning copy, so a caller can finish with the engine even if stop() drops it
// meanwhile. Callers take it once and test that copy, as a second call may give another answer.
std::shared_ptr<RecordSyncEngine> JournalCloud::engine() const
{
    std::lock_guard lock(lock_);
    return engine_;
}

JournalSnapshot JournalCloud::mirror() const
{
    std::lock_guard lock(lock_);
    return mirror_;
}

std::map<std::string, std::string> JournalCloud::systemFields() const
{
    std::lock_guard lock(lock_);
    return systemFields_;
}

void JournalCloud::drain() { worker_->sync(); }

// ---- Local changes -------------------------------------------------------------

void JournalCloud::noteLocal(const JournalSnapshot& snapshot)
{
    JournalSnapshot old;
    std::shared_ptr<RecordSyncEngine> engine;
    {
        std::lock_guard lock(lock_);
        // The old mirror is moved out and replaced under one lock, so the slower comparison can
        // run without it.
        old = std::move(mirror_);
        mirror_ = snapshot;
        engine = engine_;
    }
    if (!engine) return;
    // Nothing is ever deleted: thoughts leave by their deletion date.
    const std::vector<std::string> names = changedNames(snapshot, old);
    // A merge leaves its result in the mirror and delivers the same snapshot. When that comes back
    // here unchanged it equals the mirror, so merges do not echo as new saves.
    if (names.empty()) return;
    engine->addPendingSaves(names);
    scheduleAutomatic(Work::send);
}

// Queues the water shares whether or not they changed, and schedules no send; they go out with the
// next one.
void JournalCloud::queueWater()
{
    std::vector<std::string> names;
    std::shared_ptr<RecordSyncEngine> engine;
    {
        std::lock_guard lock(lock_);
        for (const auto& w : mirror_.water) names.push_back(JournalCloudRecords::recordName(w));
        engine = engine_;
    }
    if (engine && !names.empty()) engine->addPendingSaves(names);
}

// Works on copies, so decoding and building records do not hold the lock. It reads the mirror
// rather than the engine's queue, which lets it find records the queue has lost.
std::vector<std::string> JournalCloud::unconfirmedNames() const
{
    JournalSnapshot mirror;
    std::map<std::string, std::string> fields;
    {
        std::lock_guard lock(lock_);
        mirror = mirror_;
        fields = systemFields_;
    }
    std::vector<std::string> names;
    auto check = [&](const std::string& name) {
        auto archived = fieldsOf(fields, name);
        auto confirmed = archived ? CloudRecord::fromSystemFields(*archived) : std::nullopt;
        auto now = buildRecord(mirror, fields, name);
        // Fields are compared as ordered lists: the same values in another order count as a
        // difference. A confirmed "planned" of 1500 against 1200 in the mirror queues the name;
        // equal lists leave it out, whatever the version.
        if (!confirmed || !now || confirmed->fields != now->fields) names.push_back(name);
    };
    for (const auto& e : mirror.entries) check(JournalCloudRecords::recordName(e));
    for (const auto& a : mirror.achievements) check(JournalCloudRecords::recordName(a));
    for (const auto& w : mirror.water) check(JournalCloudRecords::recordName(w));
    for (const auto& t : mirror.thoughts) check(JournalCloudRecords::recordName(t));
    return names;
}

// ---- Work on the worker --------------------------------------------------------

void JournalCloud::kick() { sendChanges(); }

void JournalCloud::sendChanges()
{
    if (engine()) scheduleEngineWork(Work::send);
}

void JournalCloud::fetchChanges(std::string_view)
{
    if (engine()) scheduleEngineWork(Work::fetch);
}

// engineBusy_ is set here, not when the task begins, so a request is also dropped while an earlier
// one still waits in the queue. Dropping loses no saves: their names stay pending in the engine.
void JournalCloud::scheduleEngineWork(Work work)
{
    {
        std::lock_guard lock(lock_);
        // One at a time: a request that finds work under way is dropped.
        if (engineBusy_) return;
        engineBusy_ = true;
    }
    std::weak_ptr<JournalCloud> weak = weak_from_this();
    worker_->async([weak, work] {
        auto self = weak.lock();
        if (!self) return;
        self->perform(work);
        std::lock_guard lock(self->lock_);
        self->engineBusy_ = false;
    });
}

// Each kind has its own flag, so a burst of changes makes one queued send and one queued fetch at
// most. These tasks do not look at engineBusy_; the serial worker keeps them apart from requested
// work.
void JournalCloud::scheduleAutomatic(Work work)
{
    {
        std::lock_guard lock(lock_);
        bool& queued = work == Work::send ? automaticSendQueued_ : automaticFetchQueued_;
        if (queued || !engine_) return;
        queued = true;
    }
    std::weak_ptr<JournalCloud> weak = weak_from_this();
    worker_->async([weak, work] {
        auto self = weak.lock();
        if (!self) return;
        {
            // Cleared before the work begins. A change arriving during the send can then queue
            // another task; cleared afterwards, its request would be swallowed.
            std::lock_guard lock(self->lock_);
            (work == Work::send ? self->automaticSendQueued_ : self->automaticFetchQueued_) = false;
        }
        if (work == Work::fetch) self->perform(Work::fetch);
        // Send what waits, and what a send queued again, a few rounds.
        for (int round = 0; round < kAutomaticSendRounds; ++round) {
            // Asked for again in each round, since stop() may drop the engine between two of them.
            auto engine = self->engine();
            if (!engine || (engine->pendingSaves().empty() && engine->pendingDatabaseChanges().empty())) break;
            self->perform(Work::send);
            // A waiting collection change is enough to begin a round, but only waiting saves lead
            // to another. A conflict met in round one is merged and queued again, and round two
            // sends it; if saves still wait after round three, they stay queued.
            if (auto after = self->engine(); !after || after->pendingSaves().empty()) break;
        }
    });
}

void JournalCloud::perform(Work work)
{
    auto engine = this->engine();
    if (!engine) return;
    // An error ends this piece of work; the automatic sync tries again later.
    if (work == Work::fetch)
        engine->fetchChanges();
    else
        engine->sendChanges();
    noteOutcome(*engine);
}

void JournalCloud::noteOutcome(const RecordSyncEngine& engine)
{
    // A cancelled send counts as nothing owed, which also drops a retry already scheduled. The
    // costly unconfirmedNames() runs only after a failure that left the queue empty.
    const std::optional<SyncLocationError> now = engine.lastFailure();
    // A send cut short leaves records owed: those still queued, and those a
    // failed batch dropped by the recovery table (a full location).
    retryLater(
        now && *now != SyncLocationError::cancelled && (!engine.pendingSaves().empty() || !unconfirmedNames().empty()));
    if (!now && services_.onSynced) services_.onSynced();
    {
        std::lock_guard lock(lock_);
        // The status begins as none, so a first success reports nothing. Two failures of one kind
        // followed by a success make two reports: the error, then none.
        if (now == locationStatus_) return;
        locationStatus_ = now;
    }
    // Once per change, not at every retry.
    if (now == SyncLocationError::missingCollection)
        kLog.error("journal collection missing at the sync location; local journal kept, trying again later");
    else if (now)
        kLog.error("sync location out of reach: " + std::string(toText(*now)) + "; trying again later");
    else
        kLog.info("sync location answers again");
    if (services_.onLocationStatus) services_.onLocationStatus(now);
}

// The back-off object is touched inside the posted tasks alone, which keeps it on the main thread.
// Each task holds its own pointer to it, so it survives this cloud going away first.
void JournalCloud::retryLater(bool owed)
{
    if (!sendRetry_ || !services_.toMain) return;
    std::weak_ptr<JournalCloud> weak = weak_from_this();
    services_.toMain([weak, retry = sendRetry_, owed] {
        if (!owed) {
            retry->landed();
            return;
        }
        retry->failed([weak] {
            auto self = weak.lock();
            auto engine = self ? self->engine() : nullptr;
            if (!engine) return;
            // The queue may no longer hold the names of the failed batch, so they are worked out
            // from the mirror again. What was confirmed meanwhile is left out.
            engine->addPendingSaves(self->unconfirmedNames());
            self->scheduleAutomatic(Work::send);
        });
    });
}

// Refuses with false inside the call itself when there is no engine or when requested work is
// under way. Otherwise the answer comes after both steps, through toMain if there is one.
void JournalCloud::syncNow(std::function<void(bool)> done)
{
    auto answer = [this, done](bool ok) {
        if (done) services_.toMain ? services_.toMain([done, ok] { done(ok); }) : done(ok);
    };
    if (!engine()) {
        if (done) done(false);
        return;
    }
    {
        std::lock_guard lock(lock_);
        if (engineBusy_) {
            if (done) done(false);
            return;
        }
        engineBusy_ = true;
    }
    std::weak_ptr<JournalCloud> weak = weak_from_this();
    worker_->async([weak, answer] {
        auto self = weak.lock();
        if (!self) return;
        bool ok = false;
        if (auto engine = self->engine()) {
            // A failed fetch skips the send. Fetching first merges the other devices' changes into
            // the mirror before its records go out.
            ok = !engine->fetchChanges() && !engine->sendChanges();
            self->noteOutcome(*engine);
        }
        {
            // Cleared before the answer is given: without toMain, done runs right here, and a new
            // syncNow() from it would otherwise be refused as busy.
            std::lock_guard lock(self->lock_);
            self->engineBusy_ = false;
        }
        answer(ok);
    });
}

// Empties the mirror first, so names still queued build no record and a later look finds nothing
// missing. The next local snapshot is compared with an empty mirror and is therefore queued whole.
void JournalCloud::resetZone()
{
    auto engine = this->engine();
    if (!engine) return;
    {
        std::lock_guard lock(lock_);
        mirror_ = JournalSnapshot {};
        systemFields_.clear();
    }
    saveFields({});
    // The order matters: the other way round, the collection would be made and then deleted.
    engine->addPendingDatabaseChange(DatabaseChange::deleteZone);
    engine->addPendingDatabaseChange(DatabaseChange::saveZone);
    if (this->engine()) scheduleEngineWork(Work::send);
}

// ---- The engine's delegate -----------------------------------------------------

std::vector<std::string> JournalCloud::nextBatch(const std::vector<std::string>& pending, RecordSyncEngine&)
{
    // Takes names from the front, in queue order. A queue shorter than the limit is taken whole,
    // so the end iterator cannot pass the list.
    std::vector<std::string> batch(
        pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(std::min(pending.size(), RecordSyncEngine::kBatchLimit)));
    return batch;
}

// Copies the mirror but just the one system-fields entry it needs, then builds outside the lock. A
// change made after the name was queued is therefore included.
std::optional<CloudRecord> JournalCloud::record(const std::string& name)
{
    JournalSnapshot mirror;
    std::map<std::string, std::string> fields;
    {
        std::lock_guard lock(lock_);
        mirror = mirror_;
        auto found = systemFields_.find(name);
        if (found != systemFields_.end()) fields.emplace(*found);
    }
    return buildRecord(mirror, fields, name);
}

void JournalCloud::handleEvent(const SyncEvent& event, RecordSyncEngine& engine)
{
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, SyncEvent::StateUpdate>) {
                saveState(e.state, e.checkpoint);
            } else if constexpr (std::is_same_v<T, SyncEvent::FetchedListing>) {
                restoreMissing(e.present, engine);
            } else if constexpr (std::is_same_v<T, SyncEvent::FetchedRecordZoneChanges>) {
                std::vector<CloudRecord> kept;
                for (const auto& r : e.modifications)
                    if (r.zone == CloudRecord::kZoneName) kept.push_back(r);
                // Remembered before the merge is delivered. An item the merge leaves as the server
                // has it then compares as confirmed, and one where the local side won is built on
                // the fetched version. An empty list skips this step but still delivers the
                // mirror.
                remember(kept);
                deliverMerged(absorbing(kept));
            } else {
                std::vector<CloudRecord> saved;
                for (const auto& r : e.saved)
                    if (r.zone == CloudRecord::kZoneName) saved.push_back(r);
                // Saving changes the system fields and leaves the mirror alone. An item edited
                // while its save was under way still differs from what was confirmed, so it stays
                // unconfirmed.
                remember(saved);
                for (const auto& [record, error] : e.failed) resolve(record, error, engine);
            }
        },
        event.event);
}

JournalCloud::Recovery JournalCloud::recovery(const CloudError& error)
{
    // Codes have a meaning only within their domain, so an error from elsewhere must not reach the
    // switch, where its number could match by chance.
    if (error.domain != CloudError::kCloudDomain) return Recovery::drop;
    switch (error.code) {
    case CloudError::serverRecordChanged: return Recovery::adoptServer;
    case CloudError::zoneNotFound: return Recovery::recreateZone;
    case CloudError::unknownItem: return Recovery::forgetFields;
    case CloudError::networkUnavailable:
    case CloudError::networkFailure:
    case CloudError::serviceUnavailable:
    case CloudError::requestRateLimited:
    case CloudError::zoneBusy:
        return Recovery::retry;
    default:
        return Recovery::drop;
    }
}

void JournalCloud::resolve(const CloudRecord& failed, const CloudError& error, RecordSyncEngine& engine)
{
    switch (recovery(error)) {
    case Recovery::drop:
        return;
    case Recovery::adoptServer: {
        auto server = JournalCloudRecords::serverRecord(error);
        if (!server) return;
        // Remembering the server's copy gives the next try its version, and the merge gives it the
        // combined content; queued without these, the record would meet the same conflict again.
        // An error that carries no server record ends above, with nothing queued.
        remember({ *server });
        deliverMerged(absorbing({ *server }));
        engine.addPendingSaves({ failed.name });
        return;
    }
    case Recovery::recreateZone:
        engine.addPendingDatabaseChange(DatabaseChange::saveZone);
        engine.addPendingSaves({ failed.name });
        return;
    case Recovery::forgetFields:
        // Without its archived version the record is built as a new one. Keeping it would name an
        // item the server says it does not know.
        forget(failed.name);
        engine.addPendingSaves({ failed.name });
        return;
    case Recovery::retry:
        engine.addPendingSaves({ failed.name });
        return;
    }
}

// onMerged is read inside the posted task, on the main thread, so clearing it there also silences
// deliveries already queued.
void JournalCloud::deliverMerged(const JournalSnapshot& merged)
{
    if (!services_.toMain) return;
    std::weak_ptr<JournalCloud> weak = weak_from_this();
    services_.toMain([weak, merged] {
        auto self = weak.lock();
        if (self && self->onMerged) self->onMerged(merged);
    });
}

// ---- Mirror and system fields --------------------------------------------------

JournalSnapshot JournalCloud::absorbing(const std::vector<CloudRecord>& records)
{
    // Held from reading the mirror to replacing it, so a snapshot from noteLocal() cannot slip in
    // between and be overwritten. The clock and calendar are called under it and must not call
    // back into this object.
    std::lock_guard lock(lock_);
    JournalSnapshot remote;
    for (const auto& r : records) {
        if (r.type == JournalCloudRecords::entryType) {
            if (auto e = JournalCloudRecords::entry(r)) remote.entries.push_back(std::move(*e));
        } else if (r.type == JournalCloudRecords::achievementType) {
            if (auto a = JournalCloudRecords::achievement(r)) remote.achievements.push_back(std::move(*a));
        } else if (r.type == JournalCloudRecords::waterType) {
            if (auto w = JournalCloudRecords::water(r)) remote.water.push_back(std::move(*w));
        } else if (r.type == JournalCloudRecords::thoughtType) {
            if (auto t = JournalCloudRecords::thought(r)) remote.thoughts.push_back(std::move(*t));
        }
    }
    const Instant now = services_.clock ? services_.clock->now() : SystemClock().now();
    mirror_ = JournalMerge::snapshot(mirror_, remote, device_, now, services_.calendar());
    return mirror_;
}

void JournalCloud::saveState(const SyncEngineState& state, bool now)
{
    if (!stateURL_) return;
    // At the end of a batch on the worker (which is busy with the send and
    // would run a queued write only after it): written at once.
    if (now && worker_->isCurrentThread()) {
        {
            std::lock_guard lock(lock_);
            unsavedState_.reset(); // older than this one; a queued write finds nothing
        }
        writeState(state);
        return;
    }
    {
        std::lock_guard lock(lock_);
        // Tells whether a write task is already waiting. Five updates before that task runs
        // replace one another here, and it writes the fifth.
        const bool queued = unsavedState_.has_value();
        unsavedState_ = state;
        // A burst of updates (each queued save is one) costs one write.
        if (queued) return;
    }
    std::weak_ptr<JournalCloud> weak = weak_from_this();
    worker_->async([weak] {
        auto self = weak.lock();
        if (!self) return;
        std::optional<SyncEngineState> newest;
        {
            std::lock_guard lock(self->lock_);
            newest = std::move(self->unsavedState_);
            // Moving from an optional leaves it holding a value. Without the reset, the next
            // update would believe a write was queued and no later one would be scheduled.
            self->unsavedState_.reset();
        }
        if (newest) self->writeState(*newest);
    });
}

// Uses writtenState_ without the lock because both callers run on the worker. It begins empty, so
// the first state of a run is written even if the file already holds the same.
void JournalCloud::writeState(const SyncEngineState& state)
{
    // A look that found nothing new (the minutely WebDAV look) writes nothing.
    if (!stateURL_ || writtenState_ == state) return;
    ensureDirectory(stateURL_->parent_path());
    // A failed write leaves the previous file in place, and is tried again.
    if (writeFileAtomically(*stateURL_, state.encode()).ok) writtenState_ = state;
}

// With A, B and C in the mirror, A present at the location and B waiting to go out, C alone is
// sent again.
void JournalCloud::restoreMissing(const std::vector<std::string>& present, RecordSyncEngine& engine)
{
    std::set<std::string> there(present.begin(), present.end());
    // Those waiting to go out are on their way already.
    for (auto& name : engine.pendingSaves()) there.insert(std::move(name));
    std::vector<std::string> missing;
    std::optional<std::map<std::string, std::string>> fields;
    {
        std::lock_guard lock(lock_);
        auto check = [&](const std::string& name) {
            if (!there.count(name)) missing.push_back(name);
        };
        for (const auto& e : mirror_.entries) check(JournalCloudRecords::recordName(e));
        for (const auto& a : mirror_.achievements) check(JournalCloudRecords::recordName(a));
        for (const auto& w : mirror_.water) check(JournalCloudRecords::recordName(w));
        for (const auto& t : mirror_.thoughts) check(JournalCloudRecords::recordName(t));
        // The location no longer holds what it once confirmed: such a
        // record goes out as a new one.
        bool forgot = false;
        // The erase stands left of the "or" so that it runs for each name; the other way round, it
        // would be skipped once one had been forgotten.
        for (const auto& name : missing) forgot = systemFields_.erase(name) > 0 || forgot;
        if (forgot) fields = systemFields_;
    }
    if (missing.empty()) return;
    if (fields) saveFields(*fields);
    kLog.info("sync location lacks " + std::to_string(missing.size()) + " journal records; sending them again");
    engine.addPendingSaves(missing);
    scheduleAutomatic(Work::send);
}

// A later record of the same name replaces the earlier one. The whole map is copied and written
// each time, as one file holds the fields of all records.
void JournalCloud::remember(const std::vector<CloudRecord>& records)
{
    if (records.empty()) return;
    std::map<std::string, std::string> copy;
    {
        std::lock_guard lock(lock_);
        for (const auto& r : records) systemFields_[r.name] = r.archiveSystemFields();
        copy = systemFields_;
    }
    saveFields(copy);
}

void JournalCloud::forget(const std::string& name)
{
    std::map<std::string, std::string> copy;
    {
        std::lock_guard lock(lock_);
        systemFields_.erase(name);
        copy = systemFields_;
    }
    saveFields(copy);
}

// An empty map writes an empty object, which the constructor reads back as nothing confirmed.
void JournalCloud::saveFields(const std::map<std::string, std::string>& fields)
{
    Json out = Json::object();
    for (const auto& [name, bytes] : fields) out[name] = base64Encode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    writeQuietly(fieldsURL_, dumpJson(out));
}

// ---- The centre's view ---------------------------------------------------------

namespace {

class JournalCloudLink final : public JournalCloudEngine {
public:
    explicit JournalCloudLink(std::shared_ptr<JournalCloud> cloud)
        : cloud_(std::move(cloud))
    {
        // Captures this link without owning it, so the destructor must clear the callback. It runs
        // on the main thread, and the link should be destroyed there too, or a delivery could be
        // using it at that moment. The inner onMerged is the link's own.
        cloud_->onMerged = [this](const JournalSnapshot& merged) {
            if (onMerged) onMerged(merged);
        };
    }
    ~JournalCloudLink() override
    {
        cloud_->stop();
        cloud_->onMerged = nullptr;
    }

    void start() override { cloud_->start(); }
    void stop() override { cloud_->stop(); }
    void noteLocal(const JournalSnapshot& snapshot) override { cloud_->noteLocal(snapshot); }
    void queueWater() override { cloud_->queueWater(); }
    void kick() override { cloud_->kick(); }
    void sendChanges() override { cloud_->sendChanges(); }
    void fetchChanges(std::string_view trigger) override { cloud_->fetchChanges(trigger); }
    void syncNow(std::function<void(bool)> done) override { cloud_->syncNow(std::move(done)); }
    bool isRunning() const override { return cloud_->isRunning(); }
    void forgetState() override
    {
        // Lets queued state writes finish first; one running after the removal would bring the
        // file back.
        cloud_->drain();
        cloud_->forgetState();
    }

private:
    std::shared_ptr<JournalCloud> cloud_;
};

} // namespace

// Asks for the services anew each time an engine is made, so a changed location is picked up then.
// Without a location it returns null, which callers must expect.
JournalCloudFactory journalCloudFactory(std::function<JournalCloud::Services()> services)
{
    return [services = std::move(services)](const JournalSnapshot& mirror, JournalDevice device,
               const std::filesystem::path& stateDirectory) -> std::unique_ptr<JournalCloudEngine> {
        JournalCloud::Services made = services();
        if (!made.location) return nullptr;
        return std::make_unique<JournalCloudLink>(JournalCloud::make(mirror, device, stateDirectory, std::move(made)));
    };
}

} // namespace bexo
