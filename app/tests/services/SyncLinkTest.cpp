/*
 * Checks how SyncLink moves presets and the desk between this device and a shared store: which
 * remote records it adopts, what it writes and when it stays quiet. LinkRig joins a link to a
 * counting memory store, a hand-driven clock and scheduler, and callbacks that record what reaches
 * the model. Tests place remote records in the store, then call start(), pull() or publishLocal()
 * and compare write counts with the adopted values. The last test swaps in a key-value store whose
 * account appears late.
 */
#include "app/services/SyncLink.h"

#include <gtest/gtest.h>

#include "core/foundation/Clock.h"
#include "core/presets/PresetStore.h"
#include "core/sync/SyncKey.h"
#include "core/sync/KeyValueSyncStore.h"
#include "core/sync/MemorySyncStore.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"

namespace bexo {
namespace {

const std::string kPresets(SyncKey::presets);
const std::string kDesk(SyncKey::desk);

// A memory store that counts the writes under each key.
struct CountingStore final : SyncStore {
    MemorySyncStore inner;
    std::map<std::string, int> writes;
    std::optional<std::string> data(const std::string& key) override { return inner.data(key); }
    // Counts calls and not changes: writing the same bytes again would count too, which is how the
    // tests notice a needless write.
    void set(std::optional<std::string> bytes, const std::string& key) override
    {
        ++writes[key];
        inner.set(std::move(bytes), key);
    }
    void observe(ChangeHandler handler) override { inner.observe(std::move(handler)); }
};

// Fixes all values but the work minutes and the platform, so two desks differ just where a test
// wants them to.
SyncedDesk deskWith(int work, std::string platform = "mac")
{
    return SyncedDesk({}, std::nullopt, work, 5, 15, 4, false, std::move(platform));
}

struct LinkRig {
    // Order matters here: the scheduler is built from the clock, and the presets below from the
    // preferences, so each must be declared after what it uses.
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(Instant::sinceReferenceDate(800000000));
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    InMemoryPreferences preferences;
    PresetStore presets { preferences };
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    std::unique_ptr<SyncLink> link;
    // Read afresh through the desk callback, so a test changes this field and then publishes.
    std::optional<SyncedDesk> localDesk = deskWith(25);
    std::vector<SyncedDesk> appliedDesks;
    int applied = 0;
    int external = 0;

    // With a store passed in, the link is not wired to the counting store, and that store's counts
    // stay at zero.
    explicit LinkRig(std::shared_ptr<SyncStore> over = nullptr, std::string device = "THIS")
    {
        link = SyncLink::make(
            over ? over : store, device, presets, [] { return nullptr; }, *clock, scheduler);
        link->desk = [this] { return localDesk; };
        // Records the desk but leaves localDesk as it was, so after an adoption the two differ
        // until a test changes one.
        link->applyDesk = [this](const SyncedDesk& desk) { appliedDesks.push_back(desk); };
        link->onApplied = [this] {
            ++applied;
            link->publishLocal(); // what the model's rewrite does; must write nothing
        };
        link->onExternalChange = [this] { ++external; };
    }
    void putRemotePresets(std::vector<TimerPreset> list, Instant at, std::string device = "OTHER")
    {
        SyncLink::PresetRecord record(at, std::move(device), PresetSnapshot { std::move(list), {} });
        // Goes straight into the map, past set(): no write is counted and no change handler runs,
        // so the test itself must make the link look.
        store->inner.values[kPresets] = record.encode();
    }
};

// Needs at least as many lengths as there are factory presets, because the iterator is not checked
// against the end.
std::vector<TimerPreset> presetsOf(std::initializer_list<double> seconds)
{
    std::vector<TimerPreset> out = PresetStore::factory();
    auto it = seconds.begin();
    for (auto& preset : out) preset.seconds = *it++;
    return out;
}

TEST(SyncLink, ContentHashIsDjb2)
{
    EXPECT_EQ(SyncLink::contentHash(""), 5381);
    // Each step is hash × 33 + byte: 5381 → 177670 after a, 5863208 after b, 193485963 after c.
    EXPECT_EQ(SyncLink::contentHash("abc"), 193485963);
    // Wraps in 64 bits and reads as signed.
    EXPECT_NE(SyncLink::contentHash(std::string(64, '\xff')), 0);
}

TEST(SyncLink, DeviceIDIsCreatedOnceAndAnEmptyOneReplaced)
{
    InMemoryPreferences preferences;
    const std::string first = SyncLink::deviceID(preferences);
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(SyncLink::deviceID(preferences), first);
    // A record bearing this device's own id is not adopted, so devices sharing an empty id would
    // ignore each other's changes.
    preferences.setText(SyncKey::deviceID, "");
    EXPECT_NE(SyncLink::deviceID(preferences), "");
}

TEST(SyncLink, AFirstPullAdoptsAnotherDevicesPresetsOnce)
{
    LinkRig rig;
    // The stamp is far older than the rig's clock and still wins, as this device has not published
    // any presets yet.
    rig.putRemotePresets(presetsOf({ 60, 120, 180 }), Instant::sinceReferenceDate(100));
    rig.link->start();
    EXPECT_EQ(rig.presets.presets.get()[1].seconds, 120);
    EXPECT_EQ(rig.applied, 1);
    EXPECT_FALSE(rig.link->isApplying());
    EXPECT_EQ(rig.store->writes[kPresets], 0); // the rewrite inside onApplied wrote nothing
    // The same record is still in the store, and seeing it again must not apply it again.
    rig.link->pull();
    EXPECT_EQ(rig.applied, 1);
}

TEST(SyncLink, ARemoteRecordWinsOnlyWhenStrictlyLater)
{
    struct Case {
        double remoteAfterLocal;
        std::string device;
        bool adopted;
    };
    // An equal stamp keeps the local presets and a thousandth more is enough to lose them. The
    // last case is much later but carries this device's own id, so it is passed over.
    const std::vector<Case> cases { { 0, "OTHER", false }, { 0.001, "OTHER", true }, { -5, "OTHER", false },
        { 100, "THIS", false } };
    for (const auto& c : cases) {
        LinkRig rig;
        rig.link->start();
        // Gives the link a local record with a known stamp, which the next line reads and the
        // remote stamps are measured from.
        rig.link->publishLocal(rig.clock->now());
        const Instant local = rig.link->presetRecord()->lastModified;
        rig.putRemotePresets(presetsOf({ 61, 62, 63 }), local + c.remoteAfterLocal, c.device);
        rig.link->pull();
        EXPECT_EQ(rig.presets.presets.get()[0].seconds == 61, c.adopted) << c.remoteAfterLocal << c.device;
        EXPECT_EQ(rig.applied, c.adopted ? 1 : 0);
    }
}

TEST(SyncLink, PublishingWritesOnlyWhatChanged)
{
    LinkRig rig;
    rig.link->start();
    // One edit publishes both records, as neither is in the store yet; the plain publishLocal()
    // after it finds nothing new.
    rig.presets.update(rig.presets.presets.get()[0].id, 240); // the persist callback publishes
    EXPECT_EQ(rig.store->writes[kPresets], 1);
    EXPECT_EQ(rig.store->writes[kDesk], 1);
    rig.link->publishLocal();
    EXPECT_EQ(rig.store->writes[kPresets], 1);
    EXPECT_EQ(rig.store->writes[kDesk], 1);

    // A timer renamed: the desk carries no timers.
    rig.localDesk->timers.push_back(StackTimer(Uuid::random(), "Tea", 300, TimerPhase::idle));
    rig.link->publishLocal();
    EXPECT_EQ(rig.store->writes[kDesk], 1);
    // Decodes the stored bytes, since the write count alone would not tell whether the earlier
    // write had carried timers.
    auto desk = SyncLink::DeskRecord::decode(*rig.store->data(kDesk));
    ASSERT_TRUE(desk);
    EXPECT_TRUE(desk->value.timers.empty());

    rig.localDesk->workMinutes = 50;
    rig.link->publishLocal();
    EXPECT_EQ(rig.store->writes[kDesk], 2);
    // Its own record, read back, changes nothing.
    EXPECT_EQ(rig.applied, 0);
    // One write of the presets and two of the desk went through the store, and each was reported,
    // though they were this device's own.
    EXPECT_EQ(rig.external, 3);
}

TEST(SyncLink, AnAdoptedDeskGoesToTheModelAndAPublishInsideThePullWritesNothing)
{
    LinkRig rig;
    SyncLink::DeskRecord remote(Instant::sinceReferenceDate(5), "OTHER", deskWith(40, "iphone"));
    rig.store->inner.values[kDesk] = remote.encode();
    rig.link->start();
    ASSERT_EQ(rig.appliedDesks.size(), 1u);
    EXPECT_EQ(rig.appliedDesks[0].workMinutes, 40);
    // localDesk still says 25 while 40 has been adopted. A publish let through during the pull
    // would put the 25 back over the other device's desk.
    EXPECT_EQ(rig.store->writes[kDesk], 0);
}

TEST(SyncLink, WhenDisabledNothingMovesButChangesAreStillReported)
{
    LinkRig rig;
    rig.link->isEnabled = false;
    rig.putRemotePresets(presetsOf({ 60, 120, 180 }), Instant::sinceReferenceDate(100));
    rig.link->start();
    rig.link->publishLocal();
    // Neither the key nor the bytes concern the link; the change is reported all the same, even
    // while it is disabled.
    rig.store->set(std::string("{}"), "elsewhere");
    EXPECT_EQ(rig.applied, 0);
    EXPECT_EQ(rig.external, 1);
    EXPECT_EQ(rig.store->writes[kPresets], 0);
    // Over a memory store the synchronisation calls do nothing.
    rig.link->requestSynchronize();
    rig.link->synchronizeNow();
}

TEST(SyncLink, AFirstFullLoadPullsThenPublishesOnTheMainQueue)
{
    LinkRig rig;
    rig.link->start();
    rig.putRemotePresets(presetsOf({ 60, 120, 180 }), Instant::sinceReferenceDate(100));
    // Plays the store's report of a first full load by hand, because the record above was put in
    // place without any notice.
    for (auto& handler : rig.store->inner.handlers) handler(true);
    EXPECT_EQ(rig.external, 1);
    EXPECT_EQ(rig.applied, 1);
    // The pull has already run inside the handler, but the publish waits in the scheduler until
    // runDue(). The desk count of 0 here and 1 below shows that order.
    EXPECT_EQ(rig.store->writes[kDesk], 0);
    rig.scheduler->runDue();
    EXPECT_EQ(rig.store->writes[kDesk], 1);
}

// Writes made before the account appeared were dropped by the store; the
// publish after the first full load must put this device's records there.
TEST(SyncLink, RecordsDroppedWithoutAnAccountReachTheStoreWhenItAppears)
{
    // Accepts writes whether or not there is an account, so an empty map later on proves that the
    // store held them back.
    struct Backend final : KeyValueBackend {
        bool account = false;
        std::map<std::string, std::string> values;
        std::function<void()> accountChanged;
        bool hasAccount() const override { return account; }
        std::optional<std::string> data(const std::string& key) override
        {
            // Looks before using the index operator, which would insert an empty entry and spoil
            // the later checks on what the map holds.
            if (!values.count(key)) return std::nullopt;
            return values[key];
        }
        void setData(const std::string& key, std::string bytes) override { values[key] = std::move(bytes); }
        void remove(const std::string& key) override { values.erase(key); }
        bool synchronize() override { return true; }
        void onExternalChange(ExternalChange) override { }
        void onAccountChange(std::function<void()> handler) override { accountChanged = std::move(handler); }
    };
    auto backend = std::make_shared<Backend>();
    auto clock = std::make_shared<TestClock>();
    auto scheduler = std::make_shared<ManualScheduler>(clock);
    // Both runners do their work at once, so the store reacts within accountChanged(). Its
    // scheduler is separate from the rig's, which is the one run below for the link's publish.
    KeyValueSyncStore::Services services { scheduler, [](std::function<void()> work) { work(); },
        [](std::function<void()> work) { work(); }, backend, [](std::string_view) {} };
    auto store = KeyValueSyncStore::make(std::move(services));
    LinkRig rig(store);
    rig.link->start();
    rig.presets.update(rig.presets.presets.get()[2].id, 1200);
    EXPECT_TRUE(backend->values.empty());
    // Taken before the clock moves on, to compare with the stamp that finally reaches the backend.
    const Instant stamp = rig.link->presetRecord()->lastModified;

    rig.clock->advance(60);
    backend->account = true;
    backend->accountChanged();
    rig.scheduler->runDue();
    auto stored = SyncLink::PresetRecord::decode(backend->values[kPresets]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value.presets[2].seconds, 1200);
    // The record keeps the time of the edit and not of the late upload, 60 seconds on. A fresh
    // stamp would let this old edit beat a newer one made on another device in between.
    EXPECT_EQ(stored->lastModified, stamp);
    EXPECT_TRUE(backend->values.count(kDesk));
}

} // namespace
} // namespace bexo
