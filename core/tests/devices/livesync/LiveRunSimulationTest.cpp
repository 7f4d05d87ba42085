// Two devices drive one run at once and exchange their records through an
// exchange that delays, reorders and repeats them. Whatever the order of
// delivery, both must end on the same events and the same derived state.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/LiveApply.h"
#include "core/devices/livesync/LiveMerge.h"
#include "core/devices/livesync/ComputerWriteAdapter.h"

using namespace bexo;
using namespace bexo::fixtures;

namespace {

// One side of the exchange: what it knows of the run and the records it has produced but not yet
// delivered.
struct Device {
    std::string id;
    std::optional<ComputerWriteTrack> track;
    std::vector<TimerRun> outbox;

    // Needs a track, so the device must have begun the run or received a record first. The outbox
    // keeps each action's record separately, which later lets them arrive out of order.
    void act(const RunUserAction& action, Instant at)
    {
        auto write = ComputerWriteAdapter::perform(action, *track, at, id, std::nullopt);
        track = write.track;
        outbox.push_back(*write.record);
    }
    // Works without a track as well: the first record received creates it.
    void receive(const TimerRun& record, Instant at)
    {
        track = ComputerIngest::apply(track, record, at, std::nullopt).track;
    }
    // The state is worked out from the plan and events at the given time and is not stored, so
    // equal events and plans must give equal states.
    DerivedRun state(Instant at) const { return RunDerivation::derive(track->plan, track->events, at); }
};

// Every order of `records`, each delivered once; then the same with each
// delivered twice in a shuffled order.
std::vector<std::vector<TimerRun>> deliveries(std::vector<TimerRun> records)
{
    std::vector<std::vector<TimerRun>> orders;
    std::vector<std::size_t> index(records.size());
    // The indexes must start in ascending order, because next_permutation stops once it wraps back
    // to that order; any other start would skip some permutations. Permuting indexes also means
    // records need no ordering of their own.
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
    do {
        std::vector<TimerRun> order;
        for (std::size_t i : index) order.push_back(records[i]);
        orders.push_back(order);
    } while (std::next_permutation(index.begin(), index.end()));
    // The fixed seed gives the same shuffles on each run of a build, so a failure can be repeated.
    std::mt19937 shuffle(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<TimerRun> repeated = records;
        // Appends from the original list, since inserting a vector's own range into itself is not
        // allowed.
        repeated.insert(repeated.end(), records.begin(), records.end());
        std::shuffle(repeated.begin(), repeated.end(), shuffle);
        orders.push_back(repeated);
    }
    return orders;
}

} // namespace

TEST(LiveRunSimulation, PauseResumeAndSkipOnBothDevicesConvergeInEveryDeliveryOrder)
{
    Device computer { "MAC", std::nullopt, {} };
    Device companion { "PHONE", std::nullopt, {} };
    const auto begun = ComputerWriteAdapter::begin(pomodoroPlan(), T, computer.id, std::nullopt);
    computer.track = begun.track;
    companion.receive(*begun.record, T + 1);
    // The comparison below is meaningful only if both sides start from one plan.
    ASSERT_EQ(companion.track->plan, computer.track->plan);

    // Both act before either hears of the other.
    computer.act(RunUserAction::pause(), T + 100);
    computer.act(RunUserAction::resume(), T + 200);
    // The 100 s pause moves the end of phase 0 to T + 1600, so at T + 1700 this device is in phase
    // 1, the index it skips. The companion meanwhile skips phase 0 itself, so the two histories
    // truly conflict.
    computer.act(RunUserAction::skip(1), T + 1700);
    companion.act(RunUserAction::skip(0), T + 150);
    companion.act(RunUserAction::pause(), T + 400);
    companion.act(RunUserAction::resume(), T + 460);

    const Instant later = T + 2500;
    std::optional<DerivedRun> agreed;
    std::optional<std::vector<RunEvent>> agreedEvents;
    // Three records give 6 permutations and 20 shuffles, so 26 orders for each direction and 676
    // pairs.
    for (const auto& toCompanion : deliveries(computer.outbox)) {
        for (const auto& toComputer : deliveries(companion.outbox)) {
            // Fresh copies let each pair start from the state just after the local actions,
            // untouched by earlier deliveries.
            Device m = computer;
            Device p = companion;
            for (const auto& record : toCompanion) p.receive(record, later);
            for (const auto& record : toComputer) m.receive(record, later);
            ASSERT_EQ(m.track->events, p.track->events);
            ASSERT_EQ(m.state(later), p.state(later));
            // The first pair sets the reference. Comparing m with p alone would miss an outcome on
            // which both agree but which changes with the delivery order.
            if (!agreed) {
                agreed = m.state(later);
                agreedEvents = m.track->events;
            }
            ASSERT_EQ(m.state(later), *agreed);
            ASSERT_EQ(m.track->events, *agreedEvents);
        }
    }
    // Three actions on each device: none may be lost, and repeated deliveries may not add copies.
    EXPECT_EQ(agreedEvents->size(), 6u);
    EXPECT_TRUE(agreed->running);

    // The records themselves merge to one value in any order too.
    std::vector<TimerRun> all = computer.outbox;
    all.insert(all.end(), companion.outbox.begin(), companion.outbox.end());
    const auto merged = LiveTimerMerge::merge(all);
    // The reversed list also puts the companion's records first, so neither the order nor the
    // source may affect the merge.
    std::reverse(all.begin(), all.end());
    EXPECT_EQ(LiveTimerMerge::merge(all), merged);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].events, *agreedEvents);
}

TEST(LiveRunSimulation, APeersLargestVersionDoesNotWrap)
{
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // The peer is one phase ahead and already has the largest version, so its record is applied
    // and a further increase has nowhere to go.
    TimerRun local = pomodoroRecord(1, 3, "MAC");
    TimerRun peer = pomodoroRecord(2, largest, "PHONE");
    const auto decision = LiveApply::decide(local, peer, "MAC");
    ASSERT_TRUE(decision.applies());
    EXPECT_EQ(decision.record()->version, largest);
    EXPECT_EQ(LiveVersion::next(decision.record()->version, local.version), largest);

    // With an event present the merge takes the rebuilding path, which must keep the highest
    // version just as the plain choice does.
    peer.events = { RunEvent(RunEventID("PHONE", largest), T + 10, RunEventAction::pause()) };
    const TimerRun merged = LiveTimerMerge::preferred(local, peer);
    EXPECT_EQ(merged.version, largest);
    EXPECT_GT(merged.version, 0);

    // The largest counter stays the largest instead of wrapping around.
    const ComputerWriteTrack track(pomodoroPlan(), {}, largest);
    const auto write = ComputerWriteAdapter::perform(RunUserAction::pause(), track, T + 20, "MAC", std::nullopt);
    EXPECT_EQ(write.track.counter, largest);
}
