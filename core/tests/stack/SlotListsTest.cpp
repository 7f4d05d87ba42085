#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/stack/SlotLists.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

// Live slots with a host that starts followers the way the app model does:
// listed over its slots, begun from the end the finished timer reported.
struct LiveDesk {
    std::shared_ptr<TestClock> clock = std::make_shared<TestClock>(at(9, 0));
    std::shared_ptr<ManualMonotonicClock> monotonic = std::make_shared<ManualMonotonicClock>();
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>(clock);
    std::vector<std::shared_ptr<Timer>> slots;

    LiveDesk()
    {
        host->onFinish = [this](Timer& finished, Instant endedAt) {
            for (const auto& id : TimerStack::followerIDs(finished.id, queueSlots(slots)))
                for (const auto& slot : slots)
                    if (slot->id == id) slot->beginQueued(endedAt, *clock);
        };
    }

    Timer& add(double armed)
    {
        auto timer = std::make_shared<Timer>(Uuid::random(), armed);
        timer->owner = host;
        timer->useMonotonicClock(monotonic);
        slots.push_back(timer);
        return *timer;
    }
};

} // namespace

TEST(SlotLists, ChainOfLiveFollowersStartsFromReportedEnds)
{
    LiveDesk desk;
    Timer& a = desk.add(60);
    Timer& b = desk.add(30);
    Timer& c = desk.add(30);
    Timer& d = desk.add(30);
    a.start(*desk.clock);
    b.queue(a.id);
    c.queue(b.id);
    d.queue(a.id);
    d.start(*desk.clock); // started by the user: no longer a follower

    desk.clock->advance(200);
    desk.monotonic->seconds += 200;
    a.tick(*desk.clock);

    // A reports its scheduled end; B is over at once and reports the moment
    // of its release, from which C runs its full length.
    ASSERT_GE(desk.host->calls.size(), 2u);
    EXPECT_EQ(desk.host->calls[0].endedAt, at(9, 1));
    EXPECT_EQ(desk.host->calls[1].timer, b.id);
    EXPECT_EQ(desk.host->calls[1].endedAt, at(9, 3, 20));
    EXPECT_EQ(b.phase.get(), TimerPhase::finished);
    EXPECT_EQ(c.phase.get(), TimerPhase::running);
    EXPECT_EQ(c.endsAt(), at(9, 3, 50));
    EXPECT_EQ(d.phase.get(), TimerPhase::running);
}

TEST(SlotLists, PruneDescribesLiveSlots)
{
    LiveDesk desk;
    Timer& running = desk.add(300);
    Timer& spare = desk.add(300);
    Timer& queued = desk.add(120);
    Timer& dictation = desk.add(300);
    running.start(*desk.clock);
    queued.queue(running.id);

    PrunePlan plan = SlotPruning::pruneIdle(
        deskEntries(desk.slots), spare.id, std::nullopt, std::nullopt, std::nullopt, dictation.id);
    EXPECT_EQ(plan, PrunePlan({ spare.id }, queued.id, false));
}
