// The stored timers alone: the save of a turn, its owner, the publish a
// change owes and the damaged document kept aside, on in-memory preferences
// and a scheduler the test turns.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/model/StoredTimers.h"
#include "platform/memory/InMemoryPreferences.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

constexpr std::string_view kTimers = "vesk.timers";

struct StoredTimersTest : ::testing::Test {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>();
    ManualScheduler scheduler { clock };
    InMemoryPreferences prefs;
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::optional<Bytes> document = bytesOf(R"({"slots":[]})");
    int encodes = 0;
    bool syncOn = false;
    std::vector<SyncTrace::Source> published;
    int wrote = 0;

    StoredTimers stored { StoredTimers::Services { scheduler, prefs,
        [this] { return std::weak_ptr<const void>(owner); },
        [this] {
            ++encodes;
            return document;
        },
        [this] { return syncOn; }, [this] { published.push_back(SyncTrace::source()); }, [this] { ++wrote; } } };
};

} // namespace

TEST_F(StoredTimersTest, OneTurnsChangesAreWrittenOnceAtItsEndOrAtOnceWithoutAnOwner)
{
    stored.persist();
    stored.persist();
    stored.persist();
    EXPECT_TRUE(stored.savePending());
    EXPECT_EQ(encodes, 0);
    EXPECT_EQ(scheduler.runDue(), 1);
    EXPECT_EQ(encodes, 1);
    EXPECT_EQ(prefs.writeCount(kTimers), 1);
    EXPECT_EQ(wrote, 1);
    EXPECT_FALSE(stored.savePending());

    // A flush writes what waits, and only that.
    stored.flush();
    EXPECT_EQ(encodes, 1);
    stored.persist();
    stored.flush();
    EXPECT_EQ(prefs.writeCount(kTimers), 2);
    EXPECT_EQ(scheduler.runDue(), 0);

    // An owner that is going (or not yet shared) writes at once.
    owner.reset();
    stored.persist();
    EXPECT_EQ(prefs.writeCount(kTimers), 3);
    EXPECT_FALSE(stored.savePending());
}

TEST_F(StoredTimersTest, ASaveWaitingWhenItsOwnerWentWritesNothing)
{
    stored.persist();
    owner.reset();
    scheduler.runDue();
    EXPECT_EQ(encodes, 0);
    EXPECT_FALSE(prefs.hasStoredValue(kTimers));
}

// The publish is owed by the change that asked, not decided when the turn
// ends, and goes out as coming from the last change that owed it; a document
// that does not encode writes and publishes nothing.
TEST_F(StoredTimersTest, AWriteCarriesThePublishAChangeOwedAsComingFromIt)
{
    stored.persist(); // sync off: owes nothing
    syncOn = true;
    scheduler.runDue();
    EXPECT_TRUE(published.empty());

    {
        SyncTraceScope user(SyncTrace::Source::user);
        stored.persist();
    }
    syncOn = false; // a pull applying another device's desk
    stored.persist();
    scheduler.runDue();
    EXPECT_EQ(published, std::vector<SyncTrace::Source> { SyncTrace::Source::user });

    syncOn = true;
    document.reset();
    stored.persist();
    stored.flush();
    EXPECT_EQ(prefs.writeCount(kTimers), 2);
    EXPECT_EQ(wrote, 2);
    document = bytesOf(R"({"slots":[]})");
    stored.persist();
    stored.flush();
    syncOn = false;
    stored.persist();
    stored.flush();
    EXPECT_EQ(published.size(), 2u);
}

TEST_F(StoredTimersTest, AStoredDocumentThatDoesNotReadIsKeptAsideAtTheFirstWrite)
{
    const Bytes damaged = bytesOf(R"({"slots":[{"phase":"ringing"}]})");
    prefs.setData(kTimers, damaged);
    EXPECT_FALSE(stored.restore());
    EXPECT_TRUE(stored.keepsUnreadable());
    EXPECT_FALSE(prefs.hasStoredValue(StoredTimers::kUnreadableKey));

    stored.persist();
    stored.flush();
    EXPECT_EQ(prefs.data(StoredTimers::kUnreadableKey), damaged);
    EXPECT_FALSE(stored.keepsUnreadable());

    // Nothing stored is nothing to keep.
    InMemoryPreferences empty;
    StoredTimers fresh { StoredTimers::Services { scheduler, empty, [] { return std::weak_ptr<const void>(); },
        [] { return std::optional<Bytes>(); }, [] { return false; }, [] {}, [] {} } };
    EXPECT_FALSE(fresh.restore());
    EXPECT_FALSE(fresh.keepsUnreadable());
}
