/*
 * Drives a JournalCloud against an in-memory server and checks what it queues, sends, merges and
 * remembers. Local snapshots enter through noteLocal, which queues record names on the engine; the
 * records themselves are built from the mirror at sending time. Network work runs on the rig's
 * worker and results reach the test through posted main-thread work, so settle() has to run before
 * outcomes are read. Making a second cloud on the same state folder plays the next launch. Later
 * tests swap in a location that stalls and one on a full disk.
 */
#include <gtest/gtest.h>

#include <utime.h>

#include <condition_variable>
#include <ctime>
#include <mutex>

#include "core/foundation/Log.h"
#include "platform/AtomicFile.h"
#include "platform/FolderSyncLocation.h"
#include "platform/memory/ManualScheduler.h"
#include "platform/tests/SmallDisk.h"
#include "core/journal/cloud/JournalCloudRecords.h"
#include "core/tests/journal/JournalFixtures.h"
#include "core/tests/journal/cloud/JournalCloudRig.h"

using namespace bexo;
using namespace bexo::testing;
using namespace bexo::journaltest;
using R = JournalCloudRecords;
using Op = MemorySyncServer::Operation;

namespace {

const Calendar kUTC("UTC");

// One item of each kind, so a complete upload is four records; the tests below count on that
// number.
JournalSnapshot oneOfEach()
{
    JournalSnapshot s;
    s.entries.push_back(pomodoroEndingAt(JournalCloudRig::kNow, kUTC));
    s.water.push_back(share("2023-03-16", "MAC-1", 3, 8, JournalCloudRig::kNow));
    s.achievements.push_back({ JournalAchievementID::firstPomodoro, JournalCloudRig::kNow, JournalDevice::computer });
    s.thoughts.push_back(thought(Uuid::random(), "call", JournalCloudRig::kNow, JournalCloudRig::kNow));
    return s;
}

// Reads what the server really stores, not what the cloud believes. A missing file and bytes that
// do not decode both come back as nullopt.
std::optional<CloudRecord> onServer(const JournalCloudRig& rig, const std::string& recordName)
{
    const auto items = rig.server->items();
    auto found = items.find(CloudRecord::fileName(recordName));
    if (found == items.end()) return std::nullopt;
    return CloudRecord::decode(found->second);
}

} // namespace

TEST(JournalCloud, OnlyNewOrChangedItemsAreQueuedAndNothingIsEverDeleted)
{
    JournalCloudRig rig;
    JournalSnapshot local = oneOfEach();
    rig.make(local).start();
    rig.cloud->kick();
    rig.settle();
    ASSERT_EQ(rig.server->items().size(), 4u);
    EXPECT_TRUE(rig.pending().empty());

    // The worker is held so that a queued save cannot be sent before pending() is read.
    rig.hold();
    rig.cloud->noteLocal(local);
    EXPECT_TRUE(rig.pending().empty()) << "an unchanged snapshot queues nothing";

    local.entries[0].reflection = "calm";
    rig.cloud->noteLocal(local);
    EXPECT_EQ(rig.pending(), (std::vector<std::string> { R::recordName(local.entries[0]) }));
    // No kick is needed: noting the change has already asked for a send, which was waiting behind
    // the held worker.
    rig.release();
    rig.settle();
    EXPECT_EQ(onServer(rig, R::recordName(local.entries[0]))->text("reflection"), "calm");

    // An entry gone from the local journal stays in the cloud.
    JournalSnapshot without = local;
    without.entries.clear();
    rig.cloud->noteLocal(without);
    rig.settle();
    EXPECT_TRUE(onServer(rig, R::recordName(local.entries[0])));
    EXPECT_EQ(rig.server->items().size(), 4u);
}

TEST(JournalCloud, WhatChangedWhileNoEngineRanGoesOutAtTheNextStart)
{
    JournalCloudRig rig;
    // The mirror starts empty, so the four items can only come from noteLocal.
    rig.make();
    const JournalSnapshot local = oneOfEach();
    rig.cloud->noteLocal(local); // before the first start: there is no engine to queue on
    EXPECT_EQ(rig.cloud->mirror(), local);
    EXPECT_FALSE(rig.cloud->engine());

    // Starting queues the mirror items that have no confirmation on record, which here is all
    // four.
    rig.cloud->start();
    EXPECT_EQ(rig.pending().size(), 4u) << "the server never confirmed any of them";
    rig.cloud->kick();
    rig.settle();
    EXPECT_EQ(rig.server->items().size(), 4u);

    // A later launch: what the server confirmed as it is stays put; what
    // changed in the last moments before quitting goes out.
    JournalSnapshot edited = local;
    edited.thoughts[0].doneAt = JournalCloudRig::kNow + 5;
    // Same state folder, so the confirmations of the first run are read back. Three items match
    // them and only the thought with its new doneAt is pending.
    rig.make(edited).start();
    EXPECT_EQ(rig.pending(), (std::vector<std::string> { R::recordName(edited.thoughts[0]) }));
}

TEST(JournalCloud, StartIsOnceAStartAfterStopQueuesTheZoneAgainAndStopDropsTheEngine)
{
    JournalCloudRig rig;
    rig.make().start();
    const auto first = rig.cloud->engine();
    EXPECT_EQ(first->pendingDatabaseChanges(), (std::vector<DatabaseChange> { DatabaseChange::saveZone }));
    // A second start on a running cloud must keep the engine, or its pending work would be
    // replaced.
    rig.cloud->start();
    EXPECT_EQ(rig.cloud->engine(), first);

    rig.cloud->stop();
    EXPECT_FALSE(rig.cloud->isRunning());
    rig.cloud->kick(); // nothing to run on
    rig.settle();
    // The zone was only queued by the first start; with the engine gone, the kick must not get as
    // far as creating it.
    EXPECT_EQ(rig.server->calls(Op::createCollection), 0);

    rig.cloud->start();
    ASSERT_TRUE(rig.cloud->engine());
    EXPECT_NE(rig.cloud->engine(), first);
    EXPECT_EQ(rig.cloud->engine()->pendingDatabaseChanges(), (std::vector<DatabaseChange> { DatabaseChange::saveZone }));

    // Without a location the cloud never starts.
    JournalCloud::Services none;
    auto off = JournalCloud::make({}, JournalDevice::computer, std::nullopt, none);
    off->start();
    EXPECT_FALSE(off->isRunning());
    // Starts as true, so that a false below proves the callback ran, and ran before syncNow
    // returned.
    bool answered = true;
    off->syncNow([&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
}

TEST(JournalCloud, OneRequestAtATimeTheOthersAreDroppedAndSyncNowAnswersFalse)
{
    JournalCloudRig rig;
    rig.make(oneOfEach()).start();
    rig.hold();
    rig.cloud->fetchChanges("test"); // waits behind the held worker, busy
    rig.cloud->sendChanges(); // dropped
    std::optional<bool> answer;
    rig.cloud->syncNow([&](bool ok) { answer = ok; });
    // Checked before the worker is released: a refused request answers inside the call instead of
    // waiting its turn.
    EXPECT_EQ(answer, false) << "at once, while work runs";
    rig.release();
    rig.settle();
    // Exactly one listing, from the fetch that was accepted first.
    EXPECT_EQ(rig.server->calls(Op::list), 1);
    EXPECT_EQ(rig.server->calls(Op::write), 0) << "the send was dropped, not queued";

    answer.reset();
    // syncNow fetches and then sends, so the four saves left over from the dropped send go out
    // now.
    rig.cloud->syncNow([&](bool ok) { answer = ok; });
    rig.settle();
    EXPECT_EQ(answer, true);
    EXPECT_EQ(rig.server->items().size(), 4u);

    // The next listing fails, which breaks the fetch half of syncNow.
    rig.server->failNext(Op::list, SyncLocationError::unreachable);
    answer.reset();
    rig.cloud->syncNow([&](bool ok) { answer = ok; });
    rig.settle();
    EXPECT_EQ(answer, false) << "a failed fetch, and no send after it";
}

TEST(JournalCloud, BatchesCarryAtMostTwoHundredAndTheProviderBuildsFromTheMirror)
{
    JournalCloudRig rig;
    JournalSnapshot many;
    // One more than a batch may hold.
    for (int day = 1; day <= 201; ++day)
        many.water.push_back(share("day-" + std::to_string(day), "MAC-1", 1, 8, JournalCloudRig::kNow));
    rig.make(many).start();
    std::vector<std::string> names = rig.pending();
    ASSERT_EQ(names.size(), 201u);
    RecordSyncEngine& engine = *rig.cloud->engine();
    // nextBatch cuts the list it is given: 201 names give 200 records, one name gives one, and
    // none gives an empty batch.
    EXPECT_EQ(rig.cloud->nextBatch(names, engine).size(), 200u);
    EXPECT_EQ(rig.cloud->nextBatch({ names.back() }, engine).size(), 1u);
    EXPECT_TRUE(rig.cloud->nextBatch({}, engine).empty());

    rig.cloud->kick();
    rig.settle();
    // One kick has to go on until the queue is empty, here 200 records and then 1.
    EXPECT_EQ(rig.server->items().size(), 201u) << "both batches in one send";

    // A name the mirror does not know yields no record.
    EXPECT_FALSE(rig.cloud->record("no-such-item"));
    // Built at sending time from the mirror of that moment.
    many.water[0].glasses = 7;
    rig.cloud->noteLocal(many);
    EXPECT_EQ(rig.cloud->record(R::recordName(many.water[0]))->integer("glasses"), 7);
}

TEST(JournalCloud, FetchedRecordsMergeIntoTheMirrorAndReachTheCentreOnTheMainThread)
{
    JournalCloudRig rig;
    const JournalSnapshot local = oneOfEach();
    rig.make(local).start();

    // Records of another zone only: the mirror is handed back unchanged.
    CloudRecord foreign = R::record(pomodoroEndingAt(JournalCloudRig::kNow + 60, kUTC), std::nullopt);
    // The entry would be merged if its zone were not checked.
    foreign.zone = "Elsewhere";
    // The event is handed over directly, as the engine would do it. Its result is posted to the
    // main thread, which the rig runs only in settle().
    rig.cloud->handleEvent(SyncEvent { SyncEvent::FetchedRecordZoneChanges { { foreign } } }, *rig.cloud->engine());
    EXPECT_EQ(rig.merges, 0) << "not before the main thread runs";
    rig.settle();
    // The callback comes even when nothing was taken over, carrying the unchanged mirror.
    EXPECT_EQ(rig.merges, 1);
    EXPECT_EQ(rig.merged, local);

    std::vector<std::string> logged;
    // Listening before the files land: a fetch already under way on the
    // worker may be the one that meets them. Only the engine's skip lines
    // count, since the sink is process-wide.
    auto old = Log::setSink([&](LogLevel, std::string_view, std::string_view message) {
        if (message.starts_with("record skipped")) logged.emplace_back(message);
    });
    // A record another device wrote, a damaged one and an oversized one.
    const JournalEntry theirs = pomodoroEndingAt(JournalCloudRig::kNow + 120, kUTC);
    // Put straight on the server, past this cloud, as another device's upload would appear.
    rig.server->put(CloudRecord::fileName(R::recordName(theirs)), R::record(theirs, std::nullopt).encode());
    rig.server->put(CloudRecord::fileName(Uuid::random().text()), "{not json");
    // A single byte over the limit is enough to be skipped.
    rig.server->put(CloudRecord::fileName(Uuid::random().text()), std::string(SyncLocation::kItemLimit + 1, ' '));
    rig.server->put("notes.txt", "someone else's file");
    rig.cloud->fetchChanges("test");
    rig.settle();
    // Restored before the assertions, since a failed ASSERT leaves the test at once and the sink
    // refers to the local vector.
    Log::setSink(std::move(old));
    ASSERT_TRUE(rig.merged);
    // The local entry and theirs; the one from the other zone is still not there.
    ASSERT_EQ(rig.merged->entries.size(), 2u);
    // Theirs ended 120 seconds later than the local one and comes first.
    EXPECT_EQ(rig.merged->entries[0], theirs);
    EXPECT_EQ(logged.size(), 2u) << "the damaged and the oversized record, each once";
    EXPECT_EQ(rig.cloud->systemFields().count(R::recordName(theirs)), 1u);

    // Unchanged versions are not read again.
    const int reads = rig.server->calls(Op::read);
    rig.cloud->fetchChanges("again");
    rig.settle();
    EXPECT_EQ(rig.server->calls(Op::read), reads);
}

TEST(JournalCloud, AMissingCollectionIsOutOfReachNeverADeletionAndGetsWhatItLacksWhenBack)
{
    JournalCloudRig rig;
    const JournalSnapshot local = oneOfEach();
    rig.make(local).start();
    rig.cloud->kick();
    rig.settle();
    ASSERT_EQ(rig.server->items().size(), 4u);
    // Kept for comparison: losing sight of the collection must not forget what was confirmed in
    // it.
    const auto fields = rig.cloud->systemFields();

    // Gone (moved away, a 404): nothing is cleared, and it is not made
    // again behind the user's back, not even by a new save.
    rig.server->dropCollection();
    rig.cloud->fetchChanges("test");
    rig.settle();
    EXPECT_EQ(rig.cloud->mirror(), local);
    EXPECT_EQ(rig.cloud->systemFields(), fields);
    EXPECT_EQ(rig.cloud->engine()->lastFailure(), SyncLocationError::missingCollection);
    JournalSnapshot edited = local;
    edited.entries[0].reflection = "while away";
    // The change is accepted locally and queued, though it cannot be sent.
    rig.cloud->noteLocal(edited);
    rig.settle();
    EXPECT_FALSE(rig.server->hasCollection());
    EXPECT_EQ(rig.pending(), (std::vector<std::string> { R::recordName(edited.entries[0]) })) << "waits";
    // A failed fetch hands no snapshot to the main thread.
    EXPECT_EQ(rig.merges, 0);

    // Back, but empty (made again by someone): every record goes out
    // again, the ones it once confirmed too.
    MemorySyncLocation other(rig.server);
    ASSERT_TRUE(succeeded(other.createCollection()));
    rig.cloud->fetchChanges("back");
    rig.settle();
    // Only the edited entry was pending, so the other three are here because the empty collection
    // made the cloud queue them again.
    EXPECT_EQ(rig.server->items().size(), 4u);
    EXPECT_EQ(onServer(rig, R::recordName(edited.entries[0]))->text("reflection"), "while away");
    EXPECT_EQ(rig.cloud->mirror(), edited);
    EXPECT_EQ(rig.cloud->engine()->lastFailure(), std::nullopt);
}

TEST(JournalCloud, ACollectionMadeAgainAtStartGetsTheRecordsTheSavedStateCallsConfirmed)
{
    JournalCloudRig rig;
    const JournalSnapshot local = oneOfEach();
    rig.make(local).start();
    rig.cloud->kick();
    rig.settle();
    ASSERT_EQ(rig.server->items().size(), 4u);

    // Between two runs the collection went; the next start makes it again.
    rig.server->dropCollection();
    rig.make(local).start();
    EXPECT_TRUE(rig.pending().empty()) << "the saved state calls all four confirmed";
    // The kick makes the collection again, and that has to override the confirmations from the
    // saved state; otherwise the new collection would stay empty.
    rig.cloud->kick();
    rig.settle();
    EXPECT_TRUE(rig.server->hasCollection());
    EXPECT_EQ(rig.server->items().size(), 4u);
    EXPECT_EQ(rig.cloud->mirror(), local);
}

TEST(JournalCloud, FailedSavesRecoverByTheTable)
{
    struct Case {
        std::string domain;
        int code;
        JournalCloud::Recovery recovery;
    };
    using Rc = JournalCloud::Recovery;
    const std::string ck(CloudError::kCloudDomain);
    // The domain is checked before the code: 14 is a drop under the URL domain but adopts the
    // server's record under the cloud domain. Codes without a recovery of their own are dropped.
    const std::vector<Case> table {
        { "NSURLErrorDomain", 14, Rc::drop },
        { ck, 14, Rc::adoptServer },
        { ck, 26, Rc::recreateZone },
        { ck, 11, Rc::forgetFields },
        { ck, 3, Rc::retry },
        { ck, 4, Rc::retry },
        { ck, 6, Rc::retry },
        { ck, 7, Rc::retry },
        { ck, 23, Rc::retry },
        { ck, 9, Rc::drop },
        { ck, 25, Rc::drop },
        { ck, 1, Rc::drop },
    };
    for (const auto& c : table) {
        CloudError e;
        e.domain = c.domain;
        e.code = c.code;
        EXPECT_EQ(JournalCloud::recovery(e), c.recovery) << c.domain << " " << c.code;
    }

    // And what each does with the failed save.
    JournalCloudRig rig;
    const JournalSnapshot local = oneOfEach();
    rig.make(local).start();
    rig.cloud->kick();
    rig.settle();
    RecordSyncEngine& engine = *rig.cloud->engine();
    const CloudRecord failed = *rig.cloud->record(R::recordName(local.entries[0]));
    // Reports the same save as failed with the given code, as if the engine had just tried it. The
    // domain is left at its default.
    auto fail = [&](int code, std::optional<CloudRecord> server = std::nullopt) {
        CloudError e;
        e.code = code;
        e.serverRecord = std::move(server);
        rig.cloud->handleEvent(SyncEvent { SyncEvent::SentRecordZoneChanges { {}, { { failed, e } } } }, engine);
    };

    // The cases that drop the save come first, while the queue is still empty; the retry below
    // puts the name back in it.
    fail(CloudError::serverRecordChanged);
    EXPECT_TRUE(engine.pendingSaves().empty()) << "no server record: the save is dropped";
    fail(CloudError::quotaExceeded);
    EXPECT_TRUE(engine.pendingSaves().empty());

    fail(CloudError::networkFailure);
    EXPECT_EQ(engine.pendingSaves(), (std::vector<std::string> { failed.name }));

    // A missing zone is queued to be made again.
    fail(CloudError::zoneNotFound);
    EXPECT_EQ(engine.pendingDatabaseChanges(), (std::vector<DatabaseChange> { DatabaseChange::saveZone }));

    ASSERT_EQ(rig.cloud->systemFields().count(failed.name), 1u);
    // Without its remembered fields the record carries no version, so the next save no longer
    // refers to a copy the server does not have.
    fail(CloudError::unknownItem);
    EXPECT_EQ(rig.cloud->systemFields().count(failed.name), 0u) << "goes out as a new record";

    // The server's copy is remembered and merged, then ours goes again.
    JournalEntry server = local.entries[0];
    server.reflection = "from the phone";
    // Dated after the local entry, so the server's reflection is the one that survives the merge.
    server.reflectionUpdatedAt = JournalCloudRig::kNow + 100;
    CloudRecord serverRecord = R::record(server, std::nullopt);
    serverRecord.version = "v99";
    fail(CloudError::serverRecordChanged, serverRecord);
    EXPECT_EQ(rig.cloud->mirror().entries[0].reflection, "from the phone");
    // The next save is built on the server's version; with the old one it would meet the same
    // conflict again.
    EXPECT_EQ(rig.cloud->record(failed.name)->version, "v99");
    rig.settle();
    EXPECT_GE(rig.merges, 1);
}

TEST(JournalCloud, ARestartResumesThePendingSavesOfTheLastRun)
{
    JournalCloudRig rig;
    const JournalSnapshot local = oneOfEach();
    rig.make(local).start();
    // Creating the collection fails, so no record can be written and all four saves stay queued.
    rig.server->failNext(Op::createCollection, SyncLocationError::unreachable);
    rig.cloud->kick();
    rig.settle();
    EXPECT_TRUE(rig.server->items().empty());
    ASSERT_EQ(rig.pending().size(), 4u);

    // The next launch, on the same state folder, with nothing new to note.
    rig.make(JournalSnapshot {}).start();
    EXPECT_EQ(rig.pending().size(), 4u) << "read back from the saved state";
    // The state file brought back names only; the contents have to be in the mirror before
    // anything can be sent.
    rig.cloud->noteLocal(local);
    rig.cloud->kick();
    rig.settle();
    EXPECT_EQ(rig.server->items().size(), 4u);

    // A damaged state file starts the engine afresh rather than failing.
    rig.cloud->stop();
    // Lets the worker finish, so that no late save replaces the broken file written next.
    rig.settle();
    writeFileAtomically(rig.folder / JournalCloud::kStateFile, "{broken");
    rig.make(local).start();
    EXPECT_TRUE(rig.cloud->isRunning());
}

namespace {

// Lets `allowed` writes through, then holds the next one until released
// and fails it and every later one: a run killed halfway through an upload,
// as far as the files it left are concerned.
class StallingLocation final : public SyncLocation {
public:
    StallingLocation(std::shared_ptr<SyncLocation> inner, int allowed)
        : inner_(std::move(inner))
        , left_(allowed)
    {
    }
    SyncResult<std::vector<SyncItemVersion>> list() override { return inner_->list(); }
    SyncResult<SyncItem> read(const std::string& name) override { return inner_->read(name); }
    SyncResult<std::string> write(const std::string& name, std::string_view bytes, const SyncPrecondition& when) override
    {
        {
            std::unique_lock lock(mutex_);
            if (left_ > 0) {
                --left_;
                // Unlocked before the inner write, so that waiting for the stall is not blocked
                // behind it.
                lock.unlock();
                return inner_->write(name, bytes, when);
            }
            // Reached once the allowance is used up. The wait gives up the mutex, which lets the
            // test thread see the stall and release it.
            stalled_ = true;
            wake_.notify_all();
            wake_.wait(lock, [this] { return released_; });
        }
        // The inner location is not called, so nothing of this write is stored. After the release
        // left_ stays at 0, and later writes pass the wait at once and fail here too.
        return SyncLocationError::cancelled;
    }
    SyncResult<std::monostate> remove(const std::string& name) override { return inner_->remove(name); }
    SyncResult<std::monostate> createCollection() override { return inner_->createCollection(); }
    SyncResult<std::monostate> removeCollection() override { return inner_->removeCollection(); }
    // Drops the callback, so no change notice starts work; only the test's own requests do.
    void watch(std::function<void()>) override { }

    bool waitForStall()
    {
        std::unique_lock lock(mutex_);
        // The flag stays set, so it does not matter whether the stall came before this call. The
        // time limit turns a stall that never comes into a failed test instead of a hang.
        return wake_.wait_for(lock, std::chrono::seconds(60), [this] { return stalled_; });
    }
    void release()
    {
        // The flag changes under the mutex, so a writer about to wait cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

private:
    std::shared_ptr<SyncLocation> inner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int left_;
    bool stalled_ = false;
    bool released_ = false;
};

} // namespace

TEST(JournalCloud, AnUploadKilledHalfwayResumesWithoutSendingTheConfirmedBatchesAgain)
{
    JournalCloudRig rig;
    JournalSnapshot journal;
    // One minute apart, so the 450 entries differ in their end times.
    for (int i = 0; i < 450; ++i) journal.entries.push_back(pomodoroEndingAt(JournalCloudRig::kNow - i * 60.0, kUTC));
    // Two batches of 200 and one of 50; the kill comes in the second.
    auto stalling = std::make_shared<StallingLocation>(rig.location, 300);
    auto first = JournalCloud::make(journal, JournalDevice::computer, rig.folder,
        JournalCloud::Services { stalling, rig.main.poster(), rig.clock, [] { return Calendar("UTC"); }, &rig.worker });
    first->start();
    first->kick();
    ASSERT_TRUE(stalling->waitForStall());

    // The files as the killed run left them, for the next launch.
    std::string pattern = (std::filesystem::temp_directory_path() / "bexo-cloud-relaunch-XXXXXX").string();
    const std::filesystem::path relaunched = mkdtemp(pattern.data());
    // Copied while the worker is stuck inside the stalled write, so the copies show the state in
    // mid-upload. Whatever the first cloud saves while it shuts down goes to the original folder
    // only.
    for (const char* name : { JournalCloud::kStateFile, JournalCloud::kFieldsFile })
        std::filesystem::copy_file(rig.folder / name, relaunched / name);
    // The release has to come before the sync below, which would otherwise wait forever for the
    // held write.
    stalling->release();
    first->stop();
    rig.worker.sync();
    first.reset();
    rig.worker.sync();

    // Counted after the first cloud is gone, so that the difference further down belongs to the
    // second one alone.
    const int writesBefore = rig.server->calls(Op::write);
    auto second = JournalCloud::make(journal, JournalDevice::computer, relaunched,
        JournalCloud::Services { rig.location, rig.main.poster(), rig.clock, [] { return Calendar("UTC"); }, &rig.worker });
    second->start();
    // 450 entries less the 200 of the confirmed first batch.
    EXPECT_LE(second->engine()->pendingSaves().size(), 250u) << "the first batch is known as sent";
    second->kick();
    // Drained by hand in the order settle() uses: two syncs for a send queued behind a fetch, then
    // the posted merge, then what that merge queued.
    rig.worker.sync();
    rig.worker.sync();
    rig.main.runPosted();
    rig.worker.sync();
    int missing = 0;
    // Adds one for each entry the server lacks, giving a single count instead of up to 450
    // failures.
    for (const auto& e : journal.entries) missing += onServer(rig, R::recordName(e)) ? 0 : 1;
    EXPECT_EQ(missing, 0);
    // The second batch goes again (its confirmations were not kept yet),
    // the first does not; the achievements the merge earned go out too.
    EXPECT_LE(rig.server->calls(Op::write) - writesBefore, 250 + 10);
    // Stopped and drained before its state folder is removed, so that no late save lands in a
    // deleted folder.
    second->stop();
    rig.worker.sync();
    second.reset();
    rig.worker.sync();
    std::filesystem::remove_all(relaunched);
}

TEST(JournalCloud, StaleTemporariesOfKilledStateWritesAreRemovedAtStart)
{
    JournalCloudRig rig;
    // Writes a file and sets its times back by the given age, since the clean-up tells an
    // abandoned temporary from a fresh one by age.
    auto file = [&](const std::string& name, double ageSeconds) {
        writeFileAtomically(rig.folder / name, "partial");
        const std::time_t when = std::time(nullptr) - static_cast<std::time_t>(ageSeconds);
        utimbuf times { when, when };
        ::utime((rig.folder / name).c_str(), &times);
    };
    file(".cksync.json.Ab12Cd", 3600);
    file(".cksync-fields.json.Zz9Yy8", 3600);
    file(".cksync.json.Qw3Er4", 1); // a write under way
    file(".journal.json.Ab12Cd", 3600); // the journal store's own, not ours to judge
    // Making the cloud is enough to clean up; it is not started here.
    rig.make();
    EXPECT_FALSE(std::filesystem::exists(rig.folder / ".cksync.json.Ab12Cd"));
    EXPECT_FALSE(std::filesystem::exists(rig.folder / ".cksync-fields.json.Zz9Yy8"));
    EXPECT_TRUE(std::filesystem::exists(rig.folder / ".cksync.json.Qw3Er4"));
    EXPECT_TRUE(std::filesystem::exists(rig.folder / ".journal.json.Ab12Cd"));
}

TEST(JournalCloud, ASendThatFindsTheFolderFullIsTriedAgainOnTheBackOffUntilItLands)
{
    SmallDisk disk;
    BEXO_REQUIRE_SMALL_DISK(disk);
    JournalCloudRig rig;
    // Only the journal folder is on the small disk. The state files stay in the rig's own folder,
    // so filling the disk fails the uploads but not the saving of state.
    auto folder = std::make_shared<FolderSyncLocation>(disk.path() / "Journal");
    // Shares the rig's clock, so the delays below can be measured as due time less now.
    auto scheduler = std::make_shared<ManualScheduler>(rig.clock);
    JournalCloud::Services services { folder, rig.main.poster(), rig.clock, [] { return Calendar("UTC"); },
        &rig.worker };
    services.scheduler = scheduler;
    // Made directly because the rig's own make() uses the in-memory location and sets no
    // scheduler.
    rig.cloud = JournalCloud::make({}, JournalDevice::computer, rig.folder, std::move(services));
    const JournalSnapshot local = oneOfEach();
    rig.cloud->start();
    rig.cloud->noteLocal(local);
    rig.settle();
    ASSERT_TRUE(rig.pending().empty());
    auto stored = [&] {
        // A separate location lists the folder afresh, so the count is of what is on disk. A
        // failed listing counts as zero.
        auto listed = FolderSyncLocation(disk.path() / "Journal").list();
        return succeeded(listed) ? std::get<0>(listed).size() : std::size_t(0);
    };
    const std::size_t before = stored();
    EXPECT_EQ(scheduler->pendingCount(), 0u) << "nothing is tried while nothing is owed";

    disk.fill();
    JournalSnapshot more = local;
    more.thoughts.push_back(thought(Uuid::random(), "buy milk", JournalCloudRig::kNow, JournalCloudRig::kNow));
    // Noting the thought triggers a send by itself, which now meets the full disk.
    rig.cloud->noteLocal(more);
    rig.settle();
    EXPECT_EQ(rig.cloud->engine()->lastFailure(), SyncLocationError::quotaExceeded);
    EXPECT_EQ(stored(), before);
    ASSERT_EQ(scheduler->pendingCount(), 1u) << "a retry waits on the back-off";
    // The first failure waits 2 seconds.
    EXPECT_EQ(*scheduler->nextDue() - rig.clock->now(), 2);
    // Moves exactly to the due time, so the retry runs once while the disk is still full, and
    // fails again.
    scheduler->advance(2);
    rig.settle();
    ASSERT_EQ(scheduler->pendingCount(), 1u);
    EXPECT_EQ(*scheduler->nextDue() - rig.clock->now(), 4) << "each failure waits longer";

    // Room again: the next try sends it, with no change or look asking for it.
    disk.makeRoom();
    scheduler->advance(4);
    rig.settle();
    EXPECT_TRUE(rig.pending().empty());
    // Only the new thought is added; the records already stored are not duplicated.
    EXPECT_EQ(stored(), before + 1);
    EXPECT_EQ(rig.cloud->engine()->lastFailure(), std::nullopt);
    // Success also ends the back-off, so no further try is left waiting.
    EXPECT_EQ(scheduler->pendingCount(), 0u);
}
