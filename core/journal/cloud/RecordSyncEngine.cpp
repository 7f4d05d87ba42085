/*
 * Moves journal records between a delegate and a sync location, with a queue of work and a map of
 * seen versions as its memory. A send works off the collection changes first, fetches if a known
 * collection was made again, then writes the pending saves batch by batch. A fetch lists the
 * location, reads only items whose version differs from the seen one, and hands the results to the
 * delegate. The state and the last failure are shared between threads under lock_, which is held
 * for short copies and updates but not across calls to the location or the delegate.
 */
#include "core/journal/cloud/RecordSyncEngine.h"

#include <algorithm>
#include <set>

#include "core/foundation/Json.h"
#include "core/foundation/Log.h"

namespace bexo {

namespace {

const Log kLog("journal-cloud");

std::string_view changeText(DatabaseChange change)
{
    // These words are the stored form. decode() compares with the same literals and refuses other
    // text, so changing one side alone makes kept states unreadable.
    return change == DatabaseChange::saveZone ? "saveZone" : "deleteZone";
}

// A whole-location failure ends the send: the other items would fail too.
bool endsTheWork(SyncLocationError error)
{
    // Errors left to the default, such as conflict, busy or quotaExceeded, cost only their own
    // item, and the batch goes on.
    switch (error) {
    case SyncLocationError::unreachable:
    case SyncLocationError::timedOut:
    case SyncLocationError::serviceUnavailable:
    case SyncLocationError::rateLimited:
    case SyncLocationError::unauthorized:
    case SyncLocationError::cancelled:
    case SyncLocationError::missingCollection:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---- State -------------------------------------------------------------------

std::string SyncEngineState::encode() const
{
    Json out = Json::object();
    out["zoneKnown"] = zoneKnown;
    Json database = Json::array();
    for (DatabaseChange c : pendingDatabase) database.push_back(std::string(changeText(c)));
    out["pendingDatabase"] = std::move(database);
    out["pendingSaves"] = pendingSaves;
    Json seenJson = Json::object();
    for (const auto& [name, version] : seen) seenJson[name] = version;
    out["seen"] = std::move(seenJson);
    return dumpJson(out);
}

// All or nothing: one missing key, unknown change or non-text version discards the whole state. An
// engine built without a state starts with an empty queue and nothing seen, so its next successful
// listing has every record read again.
std::optional<SyncEngineState> SyncEngineState::decode(std::string_view bytes)
{
    auto json = parseJson(bytes);
    if (!json || !json->is_object()) return std::nullopt;
    SyncEngineState state;
    std::vector<std::string> database;
    if (!readRequired(*json, "zoneKnown", state.zoneKnown) || !readRequired(*json, "pendingDatabase", database)
        || !readRequired(*json, "pendingSaves", state.pendingSaves))
        return std::nullopt;
    for (const auto& text : database) {
        if (text == "saveZone")
            state.pendingDatabase.push_back(DatabaseChange::saveZone);
        else if (text == "deleteZone")
            state.pendingDatabase.push_back(DatabaseChange::deleteZone);
        else
            return std::nullopt;
    }
    const Json* seen = findKey(*json, "seen");
    if (!seen || !seen->is_object()) return std::nullopt;
    for (const auto& [name, version] : seen->items()) {
        if (!version.is_string()) return std::nullopt;
        state.seen[name] = version.get<std::string>();
    }
    return state;
}

// ---- Engine ------------------------------------------------------------------

RecordSyncEngine::RecordSyncEngine(SyncLocation& location, std::optional<SyncEngineState> state, Delegate& delegate)
    : location_(location)
    , delegate_(delegate)
    , state_(state ? std::move(*state) : SyncEngineState {})
{
}

void RecordSyncEngine::addPendingDatabaseChange(DatabaseChange change)
{
    {
        std::lock_guard lock(lock_);
        // Only the last element is compared, because order matters: saveZone twice in a row is
        // kept once, but saveZone, deleteZone, saveZone stays as three steps.
        auto& pending = state_.pendingDatabase;
        // The last one of each kind decides; an equal one at the end is enough.
        if (pending.empty() || pending.back() != change) pending.push_back(change);
    }
    // Called after the lock is released: emitState copies the state under the same mutex, which is
    // not recursive, and would deadlock inside the block.
    emitState();
}

void RecordSyncEngine::addPendingSaves(const std::vector<std::string>& names)
{
    if (names.empty()) return;
    {
        std::lock_guard lock(lock_);
        auto& pending = state_.pendingSaves;
        // The set catches names already waiting as well as repeats within the call: with a, b
        // pending, adding b, c, c leaves a, b, c.
        std::set<std::string> waiting(pending.begin(), pending.end());
        for (const auto& name : names)
            if (waiting.insert(name).second) pending.push_back(name);
    }
    emitState();
}

std::vector<std::string> RecordSyncEngine::pendingSaves() const
{
    std::lock_guard lock(lock_);
    return state_.pendingSaves;
}

std::vector<DatabaseChange> RecordSyncEngine::pendingDatabaseChanges() const
{
    std::lock_guard lock(lock_);
    return state_.pendingDatabase;
}

SyncEngineState RecordSyncEngine::state() const
{
    std::lock_guard lock(lock_);
    return state_;
}

void RecordSyncEngine::emitState(bool checkpoint)
{
    // The delegate gets a copy of the state and is called with no lock held, so its handler may
    // queue further saves on this engine.
    delegate_.handleEvent(SyncEvent { SyncEvent::StateUpdate { state(), checkpoint } }, *this);
}

std::optional<SyncLocationError> RecordSyncEngine::lastFailure() const
{
    std::lock_guard lock(lock_);
    return lastFailure_;
}

// Remembers the location's own error for lastFailure() and answers its cloud form, so callers can
// return the result directly.
std::optional<CloudError> RecordSyncEngine::failed(SyncLocationError error)
{
    {
        std::lock_guard lock(lock_);
        lastFailure_ = error;
    }
    return cloudError(error);
}

void RecordSyncEngine::answered()
{
    std::lock_guard lock(lock_);
    lastFailure_.reset();
}

CloudError RecordSyncEngine::cloudError(SyncLocationError error)
{
    CloudError out;
    switch (error) {
    case SyncLocationError::conflict: out.code = CloudError::serverRecordChanged; break;
    case SyncLocationError::missingCollection: out.code = CloudError::zoneNotFound; break;
    case SyncLocationError::missingItem: out.code = CloudError::unknownItem; break;
    case SyncLocationError::unreachable:
    case SyncLocationError::cancelled: // quitting: the save waits for the next run
        out.code = CloudError::networkUnavailable;
        break;
    case SyncLocationError::timedOut: out.code = CloudError::networkFailure; break;
    case SyncLocationError::serviceUnavailable: out.code = CloudError::serviceUnavailable; break;
    case SyncLocationError::rateLimited: out.code = CloudError::requestRateLimited; break;
    case SyncLocationError::busy: out.code = CloudError::zoneBusy; break;
    case SyncLocationError::unauthorized: out.code = CloudError::notAuthenticated; break;
    case SyncLocationError::quotaExceeded: out.code = CloudError::quotaExceeded; break;
    case SyncLocationError::tooLarge:
    case SyncLocationError::invalidName:
    case SyncLocationError::other:
        // Not the cloud's to recover: the save is dropped.
        out.domain = "BexoSyncLocation";
        // Code 1 is internalError in the cloud's domain; the other domain set above is what tells
        // the two apart.
        out.code = 1;
        break;
    }
    return out;
}

// Works by comparison: with a at 1 and b at 1 seen, a listing of a at 1, b at 2 and c at 1 reads b
// and c only. The new map is built from the listing, so items no longer listed drop out of it.
std::optional<CloudError> RecordSyncEngine::fetchChanges()
{
    auto listing = location_.list();
    if (!succeeded(listing)) {
        const SyncLocationError error = errorOf(listing);
        bool known = false;
        {
            std::lock_guard lock(lock_);
            known = state_.zoneKnown;
        }
        // Never made yet: nothing to fetch; the pending saveZone makes it.
        if (error == SyncLocationError::missingCollection && !known) {
            // Counts as an answer from the location: the last failure is cleared, and no event
            // goes out.
            answered();
            return std::nullopt;
        }
        // Gone after we had it is out of reach, not deleted: what was seen
        // stays, and a collection that comes back is compared with it.
        return failed(error);
    }

    const auto& items = std::get<std::vector<SyncItemVersion>>(listing);
    std::map<std::string, std::string> seen;
    {
        std::lock_guard lock(lock_);
        // A listing that succeeds proves the collection exists, even if this engine did not create
        // it.
        state_.zoneKnown = true;
        seen = state_.seen;
    }
    std::map<std::string, std::string> nowSeen;
    std::vector<std::string> present;
    std::vector<CloudRecord> modifications;
    std::optional<SyncLocationError> failure;
    for (const auto& item : items) {
        auto name = CloudRecord::recordName(item.name);
        if (!name) continue; // not one of ours
        // Added before the read, so a record that is unchanged, too large or damaged still counts
        // as held by the collection.
        present.push_back(*name);
        auto known = seen.find(item.name);
        if (known != seen.end() && known->second == item.version) {
            nowSeen[item.name] = item.version;
            continue;
        }
        auto read = location_.read(item.name);
        if (!succeeded(read)) {
            const SyncLocationError error = errorOf(read);
            if (error == SyncLocationError::missingItem) continue; // gone since the listing
            if (error == SyncLocationError::tooLarge || error == SyncLocationError::invalidName) {
                kLog.error("record skipped name=" + item.name + " reason=" + std::string(toText(error)));
                // Remembering the version keeps the item from being read and logged at every
                // fetch; it is tried again once its version changes.
                nowSeen[item.name] = item.version;
                continue;
            }
            // Keep what was seen of the rest; the next fetch reads them.
            failure = error;
            // The old version is kept on purpose: seen at 1, listed at 2 and not readable now, it
            // stays at 1 and still differs next time. An item never seen is left out for the same
            // effect.
            if (known != seen.end()) nowSeen[item.name] = known->second;
            continue;
        }
        const auto& got = std::get<SyncItem>(read);
        auto record = CloudRecord::decode(got.bytes);
        // The name inside the bytes must match the item's name, or one record's content would be
        // merged under another.
        if (!record || record->name != *name) {
            kLog.error("record skipped name=" + item.name + " reason=damaged");
            nowSeen[item.name] = got.version;
            continue;
        }
        // Taken from the read, not the listing: the item may have changed in between, and this
        // version belongs to the bytes just decoded. A later save uses it as its precondition.
        record->version = got.version;
        nowSeen[item.name] = got.version;
        modifications.push_back(std::move(*record));
    }
    {
        std::lock_guard lock(lock_);
        // Replaces the whole map. No entry is lost, because the other code that changes it runs in
        // sends, on the same single worker.
        state_.seen = std::move(nowSeen);
    }
    // The records go out before the listing and the checkpoint. The new versions already count as
    // seen, so a checkpoint kept ahead of the records could make a restarted engine skip them.
    if (!modifications.empty())
        delegate_.handleEvent(SyncEvent { SyncEvent::FetchedRecordZoneChanges { std::move(modifications) } }, *this);
    delegate_.handleEvent(SyncEvent { SyncEvent::FetchedListing { std::move(present) } }, *this);
    emitState(true);
    // What could be read has been delivered by now; the error, the last one met, only reports that
    // the fetch was incomplete.
    if (failure) return failed(*failure);
    answered();
    return std::nullopt;
}

std::optional<CloudError> RecordSyncEngine::sendDatabaseChanges(bool& madeZone)
{
    for (;;) {
        DatabaseChange change;
        {
            std::lock_guard lock(lock_);
            if (state_.pendingDatabase.empty()) return std::nullopt;
            // Only looked at, not taken: the change leaves the queue once the location has carried
            // it out, so an error keeps it at the front for the next send.
            change = state_.pendingDatabase.front();
        }
        auto done = change == DatabaseChange::saveZone ? location_.createCollection() : location_.removeCollection();
        if (!succeeded(done)) return failed(errorOf(done));
        {
            std::lock_guard lock(lock_);
            if (!state_.pendingDatabase.empty() && state_.pendingDatabase.front() == change)
                state_.pendingDatabase.erase(state_.pendingDatabase.begin());
            state_.zoneKnown = change == DatabaseChange::saveZone;
            // The seen versions belonged to the removed collection; kept, they could hide items of
            // a later one. Pending saves are left alone.
            if (change == DatabaseChange::deleteZone) state_.seen.clear();
        }
        // Set anew in each round, so the last change decides: a save followed by a delete ends as
        // false.
        madeZone = change == DatabaseChange::saveZone;
        emitState();
    }
}

std::optional<CloudError> RecordSyncEngine::sendChanges()
{
    bool wasKnown = false;
    {
        std::lock_guard lock(lock_);
        // Read before the database changes, which set zoneKnown themselves; afterwards a first
        // collection could not be told from one made again.
        wasKnown = state_.zoneKnown;
    }
    bool madeZone = false;
    if (auto error = sendDatabaseChanges(madeZone)) return error;
    // A collection we had before may be new (made again after it went
    // away): what it is missing is queued before the saves go out.
    if (madeZone && wasKnown)
        if (auto error = fetchChanges()) return error;

    // Each name is tried at most once per send. A save that fails and is queued again by the
    // delegate would otherwise come straight back and could keep the loop running without end.
    std::set<std::string> attempted;
    std::optional<SyncLocationError> spoiled;
    for (;;) {
        std::vector<std::string> pending;
        {
            std::lock_guard lock(lock_);
            for (const auto& name : state_.pendingSaves)
                if (!attempted.count(name)) pending.push_back(name);
        }
        if (pending.empty()) break;
        std::vector<std::string> batch = delegate_.nextBatch(pending, *this);
        // The delegate can end the send here while names are still pending; they stay queued.
        if (batch.empty()) break;
        // Cut before the names leave the queue: of 250 chosen, 200 go now and the other 50 remain
        // pending for the next round.
        if (batch.size() > kBatchLimit) batch.resize(kBatchLimit);
        {
            std::lock_guard lock(lock_);
            const std::set<std::string> going(batch.begin(), batch.end());
            // Taken out before the writes, not after. A change noted during a write can then queue
            // its name again; removing the name afterwards would wipe out that newer request.
            std::erase_if(state_.pendingSaves, [&](const std::string& n) { return going.count(n) != 0; });
        }

        SyncEvent::SentRecordZoneChanges sent;
        std::optional<CloudError> ended;
        for (const auto& name : batch) {
            attempted.insert(name);
            if (ended) {
                // The location is out of reach: the rest wait for the next send.
                addPendingSaves({ name });
                continue;
            }
            auto record = delegate_.record(name);
            // With no record to build, the name simply leaves the queue and is reported neither as
            // saved nor as failed.
            if (!record) continue;
            const std::string item = CloudRecord::fileName(record->name);
            // A record with a version is written against that version, one without only where no
            // item exists yet, so a change from another device shows up as a conflict and is not
            // overwritten.
            const SyncPrecondition when
                = record->version ? SyncPrecondition::version(*record->version) : SyncPrecondition::absent();
            auto written = location_.write(item, record->encode(), when);
            if (succeeded(written)) {
                record->version = std::get<std::string>(written);
                {
                    std::lock_guard lock(lock_);
                    // Entering our own write as seen spares the next fetch from reading it back.
                    state_.seen[item] = *record->version;
                }
                sent.saved.push_back(std::move(*record));
                continue;
            }
            const SyncLocationError error = errorOf(written);
            // A collection gone while we run is out of reach, not to be made
            // again here (the user may bring it back): the save waits. The
            // next start makes it again if it is still missing.
            CloudError failure = cloudError(
                error == SyncLocationError::missingCollection ? SyncLocationError::unreachable : error);
            if (error == SyncLocationError::conflict) {
                // The server's copy travels with the error, as the merge needs it.
                auto current = location_.read(item);
                if (succeeded(current)) {
                    const auto& got = std::get<SyncItem>(current);
                    auto server = CloudRecord::decode(got.bytes);
                    // A copy that cannot be read, is damaged or carries another name is left off;
                    // the conflict is then reported without a server record.
                    if (server && server->name == record->name) {
                        server->version = got.version;
                        failure.serverRecord = std::move(*server);
                    }
                }
            }
            if (endsTheWork(error)) ended = failure;
            // A conflict is the location answering properly, so it does not count as its failure.
            // Of the other errors the latest is kept, and later successes do not clear it.
            if (error != SyncLocationError::conflict) spoiled = error;
            // The name has already left the queue; the engine does not put it back, so trying
            // again is up to the delegate.
            sent.failed.emplace_back(std::move(*record), std::move(failure));
        }
        if (!sent.saved.empty() || !sent.failed.empty())
            delegate_.handleEvent(SyncEvent { std::move(sent) }, *this);
        // What this batch confirmed is kept now, not only at the end.
        emitState(true);
        // The error that ended the batch also set spoiled, as conflicts never end one, so there is
        // a value here. A missing collection is answered as zoneNotFound, though the save itself
        // was reported as networkUnavailable.
        if (ended) return failed(*spoiled);
    }
    // Errors of single items do not fail the send: with nine saves written and one tooLarge, the
    // answer is none, while lastFailure() gives tooLarge.
    if (spoiled) failed(*spoiled);
    else answered();
    return std::nullopt;
}

} // namespace bexo
