/*
 * Drives KeyValueSyncStore without real time, threads or a system store. StoreRig hands the store
 * a manual scheduler, two hand-run queues and a ScriptedBackend, and a test then moves the clock
 * and empties the queues itself. A write reaches the backend at once, while its synchronize waits
 * for the scheduler, passes through the background queue and reports back through the main one.
 * Queued work therefore runs only in settle, which advance calls after moving the clock. The last
 * test covers MemorySyncStore, which tells its handlers inside set.
 */
#include "core/sync/KeyValueSyncStore.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "core/sync/MemorySyncStore.h"
#include "platform/memory/ManualScheduler.h"

namespace bexo {
namespace {

// A key-value store whose account, answers and notifications a test scripts.
struct ScriptedBackend final : KeyValueBackend {
    bool account = true;
    bool synchronizeAnswer = true;
    int synchronizations = 0;
    std::map<std::string, std::string> values;
    std::vector<std::string> removed;
    // Stays empty until the store registers, so its truth value tells a test whether the change
    // observer is in place.
    ExternalChange external;
    std::function<void()> accountChanged;

    bool hasAccount() const override { return account; }
    std::optional<std::string> data(const std::string& key) override
    {
        auto found = values.find(key);
        if (found == values.end()) return std::nullopt;
        return found->second;
    }
    void setData(const std::string& key, std::string bytes) override { values[key] = std::move(bytes); }
    void remove(const std::string& key) override
    {
        values.erase(key);
        removed.push_back(key);
    }
    bool synchronize() override
    {
        ++synchronizations;
        return synchronizeAnswer;
    }
    void onExternalChange(ExternalChange handler) override { external = std::move(handler); }
    void onAccountChange(std::function<void()> handler) override { accountChanged = std::move(handler); }
};

struct StoreRig {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>(clock);
    std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
    std::deque<std::function<void()>> background;
    PostedWork main;
    std::vector<std::string> printed;
    std::vector<bool> calls;
    std::vector<double> handedToBackgroundAt;

    std::shared_ptr<KeyValueSyncStore> make(std::shared_ptr<KeyValueBackend> injected = nullptr)
    {
        KeyValueSyncStore::Services services;
        services.scheduler = scheduler;
        // These closures hold a bare pointer to the rig, so it must not be moved and must outlive
        // the stores and tasks that may call them.
        services.background = [this](std::function<void()> work) {
            handedToBackgroundAt.push_back(clock->now().secondsSinceReferenceDate());
            background.push_back(std::move(work));
        };
        services.toMain = main.poster();
        services.system = backend;
        services.print = [this](std::string_view line) { printed.emplace_back(line); };
        return KeyValueSyncStore::make(std::move(services), std::move(injected));
    }
    // Runs the background work, then what it handed back to the main thread.
    void settle()
    {
        while (!background.empty()) {
            // Taken off the queue before it runs, because the work may push more and the loop then
            // picks that up too.
            auto work = std::move(background.front());
            background.pop_front();
            work();
        }
        main.runPosted();
    }
    void advance(double seconds)
    {
        scheduler->advance(seconds);
        settle();
    }
};

TEST(KeyValueSyncStore, ABurstOfWritesCostsOneSynchronizeHalfASecondAfterTheLast)
{
    StoreRig rig;
    auto store = rig.make();
    for (int i = 0; i < 3; ++i) {
        // Writes land at 0, 0.1 and 0.2 s, and each one restarts the half-second wait, so the only
        // due time left is 0.2 + 0.5 = 0.7 s.
        store->set(std::string("v") + char('0' + i), "k");
        rig.advance(0.1);
    }
    EXPECT_EQ(rig.backend->synchronizations, 0);
    rig.advance(0.39); // 0.69 s: the third write was at 0.2 s
    EXPECT_EQ(rig.backend->synchronizations, 0);
    rig.advance(0.02);
    ASSERT_EQ(rig.backend->synchronizations, 1);
    // The clock ends at 0.71 s, yet the hand-over is stamped 0.7 s: the manual scheduler sets the
    // clock to the due time before it runs a task.
    EXPECT_NEAR(rig.handedToBackgroundAt.at(0), 0.7, 1e-9);
    rig.advance(5);
    EXPECT_EQ(rig.backend->synchronizations, 1);
    EXPECT_EQ(store->data("k"), "v2");
}

TEST(KeyValueSyncStore, RemovingAKeyStillSchedulesASynchronize)
{
    StoreRig rig;
    auto store = rig.make();
    store->set(std::string("x"), "k");
    store->set(std::nullopt, "k");
    EXPECT_EQ(rig.backend->removed, std::vector<std::string> { "k" });
    EXPECT_EQ(store->data("k"), std::nullopt);
    rig.advance(0.5);
    EXPECT_EQ(rig.backend->synchronizations, 1);
}

TEST(KeyValueSyncStore, WithoutAnAccountNothingGoesThroughAndTheLineIsPrintedOnce)
{
    StoreRig rig;
    rig.backend->account = false;
    // Put straight into the backend, so an empty read proves that the store checks the account and
    // not that the key is missing.
    rig.backend->values["k"] = "there";
    auto store = rig.make();
    EXPECT_EQ(store->data("k"), std::nullopt);
    EXPECT_TRUE(rig.printed.empty()); // reading prints nothing
    store->set(std::string("a"), "k");
    store->set(std::string("b"), "k");
    store->observe([&](bool flag) { rig.calls.push_back(flag); });
    EXPECT_EQ(rig.printed, std::vector<std::string> { "Bexo KVS skipped. No sync location." });
    EXPECT_EQ(rig.backend->values["k"], "there");
    // A refused write must not leave a delayed synchronize behind.
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);
}

TEST(KeyValueSyncStore, AnAccountAppearingAfterObserveIsOneFirstFullLoad)
{
    StoreRig rig;
    rig.backend->account = false;
    auto store = rig.make();
    store->observe([&](bool flag) { rig.calls.push_back(flag); });
    store->observe([&](bool flag) { rig.calls.push_back(!flag); }); // a second handler, told after the first
    ASSERT_TRUE(rig.backend->accountChanged);
    EXPECT_FALSE(rig.backend->external);

    rig.backend->account = true;
    rig.backend->accountChanged();
    // The second handler stores the opposite of its flag, so true then false shows both that each
    // got true and that they ran in registration order.
    EXPECT_EQ(rig.calls, (std::vector<bool> { true, false }));
    EXPECT_TRUE(rig.backend->external); // the change observer is in place
    rig.advance(0.5);
    EXPECT_EQ(rig.backend->synchronizations, 1);

    // The account is already known by now, so repeated news is not a second full load.
    rig.backend->accountChanged();
    EXPECT_EQ(rig.calls.size(), 2u);
}

// The account's news is posted to the main thread: an observer added in
// between finds the account there already, and the news still reaches
// every handler once.
TEST(KeyValueSyncStore, AnObserverAddedBeforeTheAccountsNewsArrivesLeavesItAFirstFullLoad)
{
    StoreRig rig;
    rig.backend->account = false;
    auto store = rig.make();
    store->observe([&](bool flag) { rig.calls.push_back(flag); });
    rig.backend->account = true;
    // If this call marked the account as known, the news below would look like a repeat and reach
    // no handler.
    store->observe([&](bool flag) { rig.calls.push_back(flag); });
    EXPECT_TRUE(rig.calls.empty());

    rig.backend->accountChanged();
    EXPECT_EQ(rig.calls, (std::vector<bool> { true, true }));
    rig.backend->accountChanged();
    EXPECT_EQ(rig.calls.size(), 2u);
}

TEST(KeyValueSyncStore, OnlyTheInitialSyncReasonIsAFirstFullLoad)
{
    StoreRig rig;
    auto store = rig.make();
    store->observe([&](bool flag) { rig.calls.push_back(flag); });
    EXPECT_TRUE(rig.calls.empty()); // not called at registration
    // Only 1 maps to true. The unknown 7 and a missing reason count as ordinary changes rather
    // than being dropped.
    const std::vector<std::optional<std::int64_t>> reasons { 1, 0, 2, 3, 7, std::nullopt };
    for (auto reason : reasons) rig.backend->external(reason);
    EXPECT_EQ(rig.calls, (std::vector<bool> { true, false, false, false, false, false }));
}

TEST(KeyValueSyncStore, ARefusedSynchronizeTurnsTheSystemStoreOffForGood)
{
    StoreRig rig;
    rig.backend->synchronizeAnswer = false;
    auto store = rig.make();
    store->set(std::string("a"), "k");
    rig.advance(0.5);
    EXPECT_EQ(rig.printed.size(), 1u);
    EXPECT_EQ(store->data("k"), std::nullopt);
    store->set(std::string("b"), "k");
    // Neither a new write nor an explicit request reopens the store, so the backend keeps the
    // value a and its count stays at 1.
    store->synchronizeNow();
    rig.advance(5);
    EXPECT_EQ(rig.backend->values["k"], "a");
    EXPECT_EQ(rig.backend->synchronizations, 1);
    EXPECT_EQ(rig.printed.size(), 1u); // silent from then on
}

TEST(KeyValueSyncStore, AnInjectedStoreNeedsNoAccountAndStaysReadableWhenRefused)
{
    StoreRig rig;
    rig.backend->account = false;
    auto injected = std::make_shared<ScriptedBackend>();
    injected->synchronizeAnswer = false;
    injected->account = false;
    auto store = rig.make(injected);
    store->set(std::string("a"), "k");
    rig.advance(0.5);
    EXPECT_EQ(injected->synchronizations, 1);
    // After a refusal an injected store still takes reads and writes; what stops is the scheduling
    // of further synchronizes.
    store->set(std::string("b"), "k");
    EXPECT_EQ(store->data("k"), "b");
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u);
    rig.advance(5);
    EXPECT_EQ(injected->synchronizations, 1);
}

TEST(KeyValueSyncStore, SynchronizeNowReplacesThePendingDelayedOne)
{
    StoreRig rig;
    auto store = rig.make();
    store->set(std::string("a"), "k");
    store->synchronizeNow();
    // The clock has not moved, so the work found here came straight from synchronizeNow. The
    // delayed one due at 0.5 s must be cancelled, or the count would reach 2 below.
    rig.settle();
    EXPECT_EQ(rig.backend->synchronizations, 1);
    EXPECT_NEAR(rig.handedToBackgroundAt.at(0), 0, 1e-9);
    rig.advance(5);
    EXPECT_EQ(rig.backend->synchronizations, 1);
}

TEST(KeyValueSyncStore, WorkThatOutlivesTheStoreDoesNothing)
{
    StoreRig rig;
    auto store = rig.make();
    store->set(std::string("a"), "k");
    store->synchronizeNow();
    // One task is already in the background queue when the last reference goes. It must find the
    // store gone; a strong reference in the task would keep the store alive and let it
    // synchronize.
    store.reset();
    rig.advance(5);
    EXPECT_EQ(rig.backend->synchronizations, 0);
}

TEST(MemorySyncStore, WritesTellEveryHandlerInOrderBeforeReturning)
{
    MemorySyncStore store;
    std::vector<int> order;
    // Each handler records a different number for each flag, so the list shows order and flag
    // together: 1 and 2 mean that a write is reported as false.
    store.observe([&](bool flag) { order.push_back(flag ? 10 : 1); });
    store.observe([&](bool flag) { order.push_back(flag ? 20 : 2); });
    EXPECT_TRUE(order.empty());
    store.set(std::string("x"), "k");
    EXPECT_EQ(order, (std::vector<int> { 1, 2 }));
    store.set(std::nullopt, "k");
    EXPECT_EQ(order, (std::vector<int> { 1, 2, 1, 2 }));
    EXPECT_EQ(store.data("k"), std::nullopt);
}

} // namespace
} // namespace bexo
