#pragma once
// Two devices, each with its own journal folder and journal centre, meeting
// at one sync location: they edit the journal at the same time and must end
// with the same journal, nothing lost. Run over every kind of location.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/journal/center/JournalCenter.h"
#include "core/journal/cloud/JournalCloud.h"
#include "platform/MainThreadPost.h"
#include "platform/SerialQueue.h"
#include "platform/memory/ManualScheduler.h"

namespace bexo::testing {

// Passes every call on, counting the writes refused as a clash.
class ClashCountingLocation final : public SyncLocation {
public:
    ClashCountingLocation(std::shared_ptr<SyncLocation> inner, std::shared_ptr<std::atomic<int>> clashes)
        : inner_(std::move(inner))
        , clashes_(std::move(clashes))
    {
    }
    SyncResult<std::vector<SyncItemVersion>> list() override { return inner_->list(); }
    SyncResult<SyncItem> read(const std::string& name) override { return inner_->read(name); }
    SyncResult<std::string> write(const std::string& name, std::string_view bytes, const SyncPrecondition& when) override
    {
        auto result = inner_->write(name, bytes, when);
        if (!succeeded(result) && errorOf(result) == SyncLocationError::conflict) ++*clashes_;
        return result;
    }
    SyncResult<std::monostate> remove(const std::string& name) override { return inner_->remove(name); }
    SyncResult<std::monostate> createCollection() override { return inner_->createCollection(); }
    SyncResult<std::monostate> removeCollection() override { return inner_->removeCollection(); }
    void watch(std::function<void()> changed) override { inner_->watch(std::move(changed)); }

private:
    std::shared_ptr<SyncLocation> inner_;
    std::shared_ptr<std::atomic<int>> clashes_;
};

class SyncDevice {
public:
    static constexpr Instant kStart = Instant::sinceReferenceDate(700653600.0); // a Thursday, 10:00 UTC

    // The cloud starts at once unless `online` is false (startCloud() later).
    SyncDevice(std::string deviceID, std::shared_ptr<SyncLocation> location, bool online = true)
        : location_(std::move(location))
        , deviceID_(std::move(deviceID))
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bexo-device-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        launch(online);
    }
    ~SyncDevice()
    {
        worker_.sync();
        center.reset();
        worker_.sync();
        saves_.sync();
        std::filesystem::remove_all(folder_);
    }

    // One turn of this device's main thread: the centre's delayed cloud
    // note, a fetch and a send, and what the worker hands back.
    int turn()
    {
        worker_.sync();
        int ran = main_.runPosted();
        clock_->advance(JournalCenter::kCloudDelaySeconds + 0.1);
        ran += scheduler_->runDue();
        center->fetchChanges("test");
        worker_.sync();
        ran += main_.runPosted();
        center->sendChanges();
        worker_.sync();
        ran += main_.runPosted();
        return ran;
    }

    // Quits (every save and the cloud's work done) and launches again on
    // the same journal folder: the journal is read back from disk.
    void relaunch(bool online = true)
    {
        worker_.sync();
        center.reset();
        worker_.sync();
        saves_.sync();
        launch(online);
    }

    Instant now() const { return clock_->now(); }
    void finishPomodoro(double minutes)
    {
        const Uuid timer = Uuid::random();
        const Instant start = now();
        center->begin(JournalPending(Uuid::random(), timer, JournalKind::pomodoro, std::string("Focus"), minutes * 60,
            start, start + minutes * 60, false, JournalDevice::computer));
        clock_->advance(minutes * 60);
        center->finish(timer, now(), Calendar("UTC"), false);
    }

    std::unique_ptr<JournalCenter> center;

private:
    void launch(bool online)
    {
        JournalCenter::Services services { scheduler_, clock_, [] { return Calendar("UTC"); },
            journalCloudFactory([this] {
                return JournalCloud::Services { location_, main_.poster(), clock_, [] { return Calendar("UTC"); },
                    &worker_ };
            }),
            &saves_ };
        center = std::make_unique<JournalCenter>(folder_ / "Journal", JournalDevice::computer, deviceID_, true, std::move(services));
        if (online) center->startCloud();
    }

    std::shared_ptr<SyncLocation> location_;
    std::string deviceID_;
    std::filesystem::path folder_;
    std::shared_ptr<TestClock> clock_ = std::make_shared<TestClock>(kStart);
    std::shared_ptr<ManualScheduler> scheduler_ = std::make_shared<ManualScheduler>(clock_);
    PostedWork main_;
    SerialQueue worker_ { "test.device.cloud" };
    SerialQueue saves_ { "test.device.saves" };
};

inline void settle(SyncDevice& a, SyncDevice& b, int rounds = 6)
{
    for (int i = 0; i < rounds; ++i) {
        const int ran = a.turn() + b.turn();
        if (ran == 0 && a.center->snapshot() == b.center->snapshot()) return;
    }
}

// `makeLocation` gives each device its own view of the same location.
inline void twoDevicesConverge(const std::function<std::shared_ptr<SyncLocation>()>& makeLocation)
{
    auto clashes = std::make_shared<std::atomic<int>>(0);
    SyncDevice computer("MAC-A", std::make_shared<ClashCountingLocation>(makeLocation(), clashes));
    SyncDevice other("MAC-B", std::make_shared<ClashCountingLocation>(makeLocation(), clashes), false);
    const Calendar utc("UTC");

    // Both work at once: each finishes a Pomodoro (and so earns the same
    // first achievement), drinks water, and one parks a thought. The other
    // device is offline until the first has synced, so its first send
    // clashes with the achievement record already there.
    computer.finishPomodoro(25);
    other.finishPomodoro(30);
    computer.center->setWater(3, 8, computer.now(), std::nullopt, utc);
    other.center->setWater(5, 8, other.now(), 250, utc);
    const auto thought = computer.center->park("call the bank", std::nullopt, computer.now(), utc);
    ASSERT_TRUE(thought);
    computer.turn();
    other.center->startCloud();
    settle(computer, other);

    EXPECT_GE(clashes->load(), 1) << "the achievement clash was met";
    ASSERT_EQ(computer.center->snapshot(), other.center->snapshot());
    const JournalSnapshot first = computer.center->snapshot();
    EXPECT_EQ(first.entries.size(), 2u);
    EXPECT_EQ(first.water.size(), 2u);
    EXPECT_EQ(first.thoughts.size(), 1u);
    // The first Pomodoro (earned on both) and the full water day (3 + 5 of 8), once each.
    ASSERT_EQ(first.achievements.size(), 2u);
    EXPECT_NE(first.achievements[0].id, first.achievements[1].id);

    // Edits of the same items between two syncs: a reflection here, the
    // thought done on one device and deleted later on the other.
    const Uuid entryID = first.entries.back().id;
    computer.center->saveReflection(entryID, "steady", computer.now());
    computer.center->setThought(thought->id, true, computer.now());
    other.center->deleteThought(thought->id, other.now() + 30);
    settle(computer, other);

    ASSERT_EQ(computer.center->snapshot(), other.center->snapshot());
    const JournalSnapshot last = computer.center->snapshot();
    EXPECT_EQ(computer.center->entry(entryID)->reflection, "steady");
    ASSERT_EQ(last.thoughts.size(), 1u);
    EXPECT_TRUE(last.thoughts[0].deletedAt) << "the later change wins";
    EXPECT_EQ(last.entries.size(), 2u);
    EXPECT_EQ(last.water.size(), 2u);
}

} // namespace bexo::testing
