/*
 * Exercises the slot list of a TimerModel: spawning, binding, removing, pruning, undoing an
 * autostart and starting queued followers. A test puts slots into chosen phases with add or
 * spawnSlot, calls one model method, and then checks the list, the focus, the journal and the
 * rig's recorders. The rule behind the removal tests is that a list which would end up empty gets
 * one idle 300-second slot, which is focused. Saves are queued on the scheduler, so a test must
 * call runDue before it counts them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ModelActionRig.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// The rig is declared before the model because members are initialised in that order and the model
// is built from the rig. This model does not tick by itself.
struct SlotsTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    TimerModel::Slot add(TimerPhase phase, double armed = 600) { return addSlot(*model, *rig.clock, phase, armed); }
    // Checks the state left when no slot survives: a single idle slot of 300 seconds, focused and
    // bound to the model. A failed ASSERT here leaves only this helper; the calling test goes on.
    void expectOneFocusedFallback()
    {
        ASSERT_EQ(model->slots->size(), 1u);
        const auto only = model->slots->front();
        EXPECT_EQ(only->phase.get(), TimerPhase::idle);
        EXPECT_EQ(only->armed.get(), 300);
        EXPECT_EQ(model->focusedID.get(), only->id);
        EXPECT_FALSE(only->owner.expired());
    }
};

// Serves the test that needs the automatic tick, which SlotsTest leaves off.
class TimerModelSlots : public ModelFixture { };

} // namespace

TEST_F(SlotsTest, SpawnClampsTheLengthAppendsAndKeepsTheFocus)
{
    struct Case {
        double armed;
        double expected;
    };
    // Lengths are held between 1 second and 86400, one day: -3 becomes 1 and 100000 becomes 86400.
    // Not-a-number compares false with both bounds, so a plain clamp would let it through; it has
    // to come out as 1.
    const Case cases[]
        = { { 0, 1 }, { -3, 1 }, { 1, 1 }, { 5, 5 }, { 86400, 86400 }, { 100000, 86400 }, { std::nan(""), 1 } };
    const Uuid focus = model->focusedID.get();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.armed);
        const auto s = model->spawnSlot(c.armed);
        EXPECT_EQ(s->armed.get(), c.expected);
        EXPECT_EQ(s->phase.get(), TimerPhase::idle);
        EXPECT_EQ(model->slots->back(), s);
        EXPECT_FALSE(s->owner.expired());
    }
    // None of the spawns above may move the focus.
    EXPECT_EQ(model->focusedID.get(), focus);
}

TEST_F(SlotsTest, ChangesOfBoundSlotsReachTheViewsAndThoseOfGoneSlotsDoNot)
{
    const auto kept = add(TimerPhase::running);
    const auto gone = add(TimerPhase::running);
    int changes = 0;
    Subscription views = model->objectWillChange.connect([&] { ++changes; });
    model->removeSlot(gone->id, false);
    // The removal itself may announce changes, so the count starts again before the removed slot
    // is touched.
    changes = 0;
    gone->name = "Gone";
    EXPECT_EQ(changes, 0);
    kept->name = "Kept";
    EXPECT_EQ(changes, 1);

    // A slot replaced by another object with the same identifier (a restore,
    // a synced desk) is bound anew; the old object is let go.
    auto replacement = std::make_shared<Timer>(kept->id, 120.0);
    TimerModel::Slots next = model->slots.get();
    // Shared pointers compare by address, so this swaps the object itself, although both timers
    // carry the same identifier.
    std::replace(next.begin(), next.end(), kept, replacement);
    model->slots = std::move(next);
    // The identifier is unchanged, so binding that compared only identifiers would miss the swap:
    // the old object would go on forwarding and the new one would stay silent.
    model->bindSlots();
    changes = 0;
    kept->name = "Old";
    EXPECT_EQ(changes, 0);
    replacement->name = "New";
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(replacement->owner.expired());

    // A thousand new slots each bind once; all of them forward.
    for (int i = 0; i < 1000; ++i) model->spawnSlot(60);
    changes = 0;
    for (const auto& s : model->slots.get()) s->name = "Each";
    // One change for each slot. A slot bound again by later spawns would forward twice and push
    // the count above the size of the list.
    EXPECT_EQ(changes, int(model->slots->size()));
}

TEST_F(SlotsTest, RemovingTheFocusedSlotMovesTheFocus)
{
    const auto idle = model->slots->front();
    const auto activeA = add(TimerPhase::running);
    const auto activeB = add(TimerPhase::paused);
    const auto idleLast = add(TimerPhase::idle);
    model->focusedID = idleLast->id;
    // The list behind the removed slot is idle, running, paused. The focus goes to the paused one,
    // so paused counts as active and the later of two active slots wins.
    EXPECT_TRUE(model->removeSlot(idleLast->id, true));
    EXPECT_EQ(model->focusedID.get(), activeB->id); // the last active one

    // The list is set directly to leave out activeB, so that removing activeA leaves no active
    // slot at all.
    model->slots = TimerModel::Slots { idle, activeA };
    model->focusedID = activeA->id;
    model->removeSlot(activeA->id, false);
    EXPECT_EQ(model->focusedID.get(), idle->id); // none active: the first

    // Removing an unfocused slot leaves the focus where it was.
    const auto extra = add(TimerPhase::idle);
    model->removeSlot(extra->id, true);
    EXPECT_EQ(model->focusedID.get(), idle->id);
    // An unknown identifier is reported with false.
    EXPECT_FALSE(model->removeSlot(Uuid::random(), true));
}

TEST_F(SlotsTest, RemovingTheOnlySlotLeavesAFocusedFallback)
{
    const auto only = model->slots->front();
    model->removeSlot(only->id, true);
    expectOneFocusedFallback();
    // The fallback is a new slot with its own identifier; an identifier kept from before no longer
    // finds one.
    EXPECT_NE(model->slots->front()->id, only->id);
}

TEST_F(SlotsTest, PruneDropsSpareIdleSlotsButKeepsTheOnesInUse)
{
    const auto running = add(TimerPhase::running);
    // Dictation reserves an idle slot beside the running one, and a pull
    // sets one of its own.
    model->focusedID = running->id;
    // The focused slot is running, so the idle field cannot use it and reserves a new one. With an
    // idle slot in focus there would be no reservation to test.
    model->presentIdleField();
    ASSERT_TRUE(model->dictationSlot());
    const auto dictation = model->slot(*model->dictationSlot());
    model->beginPull();
    ASSERT_TRUE(model->pullSlot());
    const auto pulled = model->slot(*model->pullSlot());
    const auto spare = add(TimerPhase::idle);
    const auto kept = add(TimerPhase::idle);
    model->focusedID = spare->id;
    // The argument names an idle slot to spare. The focused spare slot is not protected while
    // others remain, and the slot the model started with goes too, being idle and unreserved.
    model->pruneIdle(kept->id);
    // The survivors keep their order in the list: one is running, two are reserved, and one was
    // named by the caller.
    EXPECT_EQ(model->slots.get(), (TimerModel::Slots { running, dictation, pulled, kept }));
    // The focused slot went: the last active one takes the focus.
    EXPECT_EQ(model->focusedID.get(), running->id);
}

TEST_F(SlotsTest, PruneOfOnlyIdleSlotsKeepsOne)
{
    const auto first = model->slots->front();
    const auto second = add(TimerPhase::idle);
    model->focusedID = second->id;
    model->pruneIdle(std::nullopt);
    // With no active slot and none named to keep, the focused slot stays, which here is also the
    // last one, so the focus need not move.
    EXPECT_EQ(model->slots.get(), TimerModel::Slots { second });
    EXPECT_EQ(model->focusedID.get(), second->id);
    EXPECT_FALSE(model->slot(first->id));
}

TEST_F(SlotsTest, PruneOfAnEmptyListPutsTheFallbackIn)
{
    // Emptied by hand, so focusedID now names a slot that is no longer in the list. Pruning must
    // repair both.
    model->slots = TimerModel::Slots {};
    model->pruneIdle(std::nullopt);
    expectOneFocusedFallback();
}

TEST_F(SlotsTest, UndoAutostartRemovesTheStartedSlotsAndSaves)
{
    const auto idle = model->slots->front();
    const auto a = add(TimerPhase::running);
    const auto b = add(TimerPhase::running);
    model->focusedID = b->id;
    // This recorder count goes up by one for each save here. It is read beforehand so the checks
    // below can compare against it.
    const int saves = rig.notifications->legacyCleanups;
    model->undoAutostart({ a->id, b->id });
    EXPECT_EQ(model->slots.get(), TimerModel::Slots { idle });
    EXPECT_EQ(model->focusedID.get(), idle->id);
    // The save waits for the scheduler's turn; without this call the count would not have moved
    // yet.
    rig.scheduler->runDue();
    EXPECT_EQ(rig.notifications->legacyCleanups, saves + 1);

    // Unknown identifiers change nothing but still save and re-sync.
    rig.sound->startAlarm(false);
    model->undoAutostart({ Uuid::random() });
    EXPECT_EQ(model->slots.get(), TimerModel::Slots { idle });
    rig.scheduler->runDue();
    EXPECT_EQ(rig.notifications->legacyCleanups, saves + 2);
    // The loop was started by hand with no slot ringing. That it is off now proves that the alarm
    // was synced again even though no slot was removed.
    EXPECT_FALSE(rig.sound->looping());

    model->undoAutostart({});
    rig.scheduler->runDue();
    // An empty list of identifiers does nothing, not even a save, so the count stays where it was.
    EXPECT_EQ(rig.notifications->legacyCleanups, saves + 2);

    // Undoing the last slot gives the same fallback as removing it.
    model->undoAutostart({ idle->id });
    expectOneFocusedFallback();
}

TEST_F(SlotsTest, FollowersOfOneEndAllBeginAtThatEndInChainOrder)
{
    const auto head = add(TimerPhase::running, 60);
    const auto a = model->spawnSlot(100);
    const auto b = model->spawnSlot(200);
    const auto later = model->spawnSlot(50);
    const auto running = add(TimerPhase::running, 500);
    a->queue(head->id);
    b->queue(head->id);
    later->queue(a->id); // follows a, not the head
    running->waitsFor = head->id; // not queued: not a follower
    // The end lies at 60 seconds but the followers are started at 90. Slot a must end at 160,
    // measured from the end, and not at 190, measured from now.
    const Instant end = rig.clock->now() + 60;
    rig.clock->advance(90);
    model->startFollowers(head->id, end);
    EXPECT_EQ(a->endsAt(), end + 100);
    EXPECT_EQ(b->endsAt(), end + 200);
    EXPECT_EQ(later->phase.get(), TimerPhase::next);
    EXPECT_EQ(running->endsAt(), ModelTestRig::kStart + 500);
    const auto pendings = rig.journal->pendings();
    // Each started follower opens a run in the journal, in list order. The slot that follows a and
    // the one already running add none.
    ASSERT_EQ(pendings.size(), 2u);
    EXPECT_EQ(pendings[0].timerID, a->id);
    EXPECT_EQ(pendings[1].timerID, b->id);

    // With no end given they start from now.
    model->startFollowers(a->id, std::nullopt);
    // No end is passed, so the 50 seconds count from the current time of the clock.
    EXPECT_EQ(later->endsAt(), rig.clock->now() + 50);
}

TEST_F(SlotsTest, QueuedSlotsAtLaunchBeginUnlessTheirPredecessorStillRuns)
{
    // Two rows have no predecessor phase, and waitsForNothing tells them apart: one slot waits for
    // nothing, the other for an identifier that matches no slot.
    struct Case {
        const char* name;
        std::optional<TimerPhase> predecessor; // none: waits for no slot
        bool waitsForNothing;
        bool begins;
    };
    const Case cases[] = {
        { "no predecessor", std::nullopt, true, true },
        { "predecessor gone", std::nullopt, false, true },
        { "predecessor idle", TimerPhase::idle, false, true },
        { "predecessor finished", TimerPhase::finished, false, true },
        { "predecessor running", TimerPhase::running, false, false },
        { "predecessor paused", TimerPhase::paused, false, false },
        { "predecessor queued", TimerPhase::next, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelTestRig r;
        auto m = r.build(false);
        const auto follower = m->spawnSlot(120);
        if (c.predecessor) {
            const auto p = addSlot(*m, *r.clock, *c.predecessor);
            follower->queue(p->id);
        } else {
            follower->queue(Uuid::random());
            // queue needs an identifier, so the slot is queued first and the link cleared
            // afterwards. That leaves a slot in the next phase with nothing to wait for.
            if (c.waitsForNothing) follower->waitsFor.reset();
        }
        const auto pendingBefore = r.journal->pendings().size();
        m->releaseQueuedIfPredecessorGone();
        // An idle, finished or absent predecessor has no end to come, so its follower would wait
        // forever. A running, paused or queued one can still end, and its follower has to stay
        // queued.
        EXPECT_EQ(follower->phase.get() == TimerPhase::running, c.begins);
        if (c.begins) {
            EXPECT_EQ(follower->endsAt(), r.clock->now() + 120);
        }
        EXPECT_EQ(r.journal->pendings().size(), pendingBefore); // no journal call here
    }
}

TEST_F(TimerModelSlots, UndoAutostartStopsTheTickAndLeavesTheJournalRuns)
{
    build(true);
    model->startNew(60);
    // startNew puts the focus on the timer it makes, so focused gives a handle to it.
    TimerModel::Slot a = model->focused();
    model->startNew(90);
    TimerModel::Slot b = model->focused();
    ASSERT_TRUE(model->tickScheduled());
    model->undoAutostart({ a->id, b->id });
    // Nothing runs any more, so the tick must stop too.
    EXPECT_FALSE(model->tickScheduled());
    ASSERT_EQ(model->slots->size(), 1u);
    EXPECT_EQ(model->focusedID.get(), first()->id);
    // Both runs stay open in the journal after their slots are gone; undoing an autostart does not
    // close them.
    EXPECT_EQ(rig.journal->pendings().size(), 2u);
}
