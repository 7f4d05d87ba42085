/*
 * Covers the exchange between a TimerModel and its sync link in both directions. Outgoing tests
 * look at the session timer, the plain rows and the desk the model offers; incoming ones call the
 * link's hooks as the other side would. These use the rig's recording link, while the last test
 * joins two models through one in-memory store with the link from bexoSyncLinkFactory. Publishing
 * and saving go through the scheduler, so runDue has to come before their effects are checked.
 */
#include <gtest/gtest.h>

#include "app/services/SyncLink.h"
#include "app/tests/model/ModelTestRig.h"
#include "core/sync/SyncKey.h"
#include "core/sync/MemorySyncStore.h"

namespace bexo {
namespace {

using testing::ModelTestRig;

// A model with sync switched on and no store behind it, so tests talk to rig.link directly. Sync
// is enabled after the build because the call is made on the finished model.
struct SyncedModel {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model;
    SyncedModel()
    {
        model = rig.build();
        model->enableCloudSync(nullptr, "device", false);
    }
};

TEST(TimerModelSyncBridge, ARunningPomodoroIsTheSessionEvenWhenAnotherSlotHasFocus)
{
    SyncedModel m;
    const Uuid plain = m.model->slots.get().front()->id;
    m.model->startPomodoro();
    ASSERT_TRUE(m.model->syncedSessionTimer()->pomodoroActive.get());
    // Moves the focus away from the Pomodoro, so a link that followed the focus would now give the
    // plain timer.
    m.model->focusedID = plain;
    EXPECT_TRUE(m.rig.link->timer()->pomodoroActive.get());
    // The session timer is carried on its own, so it must not also appear among the plain rows.
    for (const auto& row : m.model->plainSyncRows()) EXPECT_NE(row.id, m.model->syncedSessionTimer()->id);
}

TEST(TimerModelSyncBridge, TheDeskCarriesRowsByPhaseAndTheSettings)
{
    SyncedModel m;
    // The lone untouched default slot is not published.
    EXPECT_TRUE(m.model->syncedDesk().timers.empty());
    const auto first = m.model->slots.get().front();
    first->armed = 600;
    m.model->start(first->id);
    const auto second = m.model->spawnSlot(120);
    m.model->start(second->id);
    m.rig.clock->advance(30);
    // Paused 30 seconds into 120, which leaves the 90 seconds expected below.
    m.model->pause(second->id);
    m.model->settings().workMinutes = 50;
    m.model->settings().pomodoroRounds = 6;

    const auto desk = m.rig.link->desk();
    ASSERT_TRUE(desk);
    ASSERT_EQ(desk->timers.size(), 2u);
    EXPECT_EQ(desk->timers[0].phase, TimerPhase::running);
    EXPECT_TRUE(desk->timers[0].endsAt);
    // The running row still says 600 although 30 seconds have passed; its endsAt tells when it
    // ends. The paused row has no end, so its remaining value must be the true one.
    EXPECT_EQ(desk->timers[0].remaining, 600);
    EXPECT_EQ(desk->timers[1].phase, TimerPhase::paused);
    EXPECT_FALSE(desk->timers[1].endsAt);
    EXPECT_NEAR(desk->timers[1].remaining, 90, 1e-6);
    EXPECT_FALSE(desk->timers[1].runOrigin);
    EXPECT_EQ(desk->workMinutes, 50);
    EXPECT_EQ(desk->rounds, 6);
    EXPECT_EQ(desk->platform, "mac");

    // A focused Pomodoro is not among the rows, so there is no focus.
    m.model->startPomodoro();
    EXPECT_FALSE(m.model->syncedDesk().focusedID);
}

TEST(TimerModelSyncBridge, AnIncomingDeskChangesOnlyTheValuesInRange)
{
    SyncedModel m;
    m.model->settings().workMinutes = 25;
    m.model->settings().breakMinutes = 5;
    m.model->settings().longBreakMinutes = 15;
    m.model->settings().pomodoroRounds = 4;
    m.model->settings().pomodoroAutoStart = false;
    // Each value is judged alone. Work 0, long break 61 and 9 rounds are out of range and leave
    // the settings as they were, while the break of 10 and the auto start are taken over from the
    // same desk.
    m.rig.link->applyDesk(SyncedDesk({}, std::nullopt, 0, 10, 61, 9, true, "iphone"));
    EXPECT_EQ(m.model->settings().workMinutes.get(), 25);
    EXPECT_EQ(m.model->settings().breakMinutes.get(), 10);
    EXPECT_EQ(m.model->settings().longBreakMinutes.get(), 15);
    EXPECT_EQ(m.model->settings().pomodoroRounds.get(), 4);
    EXPECT_TRUE(m.model->settings().pomodoroAutoStart.get());
    // An accepted value is also stored, not just shown.
    EXPECT_EQ(m.rig.prefs->integer("vesk.pomodoro.breakMinutes"), 10);
}

TEST(TimerModelSyncBridge, AppliedChangesRewriteTheTimersAndOutsideChangesMarkTheJournalSynced)
{
    SyncedModel m;
    int changes = 0;
    auto subscription = m.model->objectWillChange.connect([&] { ++changes; });
    const auto before = m.rig.link->publishes.size();
    // The hook is called by hand, as the link does after it has written changes into the timers.
    // The publish it leads to is only queued, hence runDue before the count.
    m.rig.link->onApplied();
    m.rig.scheduler->runDue();
    EXPECT_EQ(m.rig.link->publishes.size(), before + 1); // the rewrite asks to publish
    EXPECT_GE(changes, 1);
    m.rig.clock->advance(10);
    m.rig.link->onExternalChange();
    EXPECT_TRUE(m.rig.prefs->storedValue("bexo.journal.syncedAt"));
}

// Two models over one store: a preset changed on one shows on the other.
TEST(TimerModelSyncBridge, TwoModelsShareTheirPresetsAndPomodoroLengths)
{
    auto store = std::make_shared<MemorySyncStore>();
    ModelTestRig rigA;
    ModelTestRig rigB;
    auto withLink = [](ModelTestRig& rig) {
        auto d = rig.dependencies(false);
        // Replaces the rig's recording link with a working one on that rig's own scheduler, so
        // each side runs its turns separately.
        d.makeSyncLink = bexoSyncLinkFactory(rig.scheduler);
        return TimerModel::make(std::move(d));
    };
    auto a = withLink(rigA);
    auto b = withLink(rigB);
    a->enableCloudSync(store, "DEVICE-A", false);
    rigB.clock->advance(1);
    b->enableCloudSync(store, "DEVICE-B", false);

    // The clocks are moved so that each edit falls later than the other side's time: A edits at
    // second 5 while B is at 1, and B edits at 11 while A is at 5.
    rigA.clock->advance(5);
    rigA.presets->update(rigA.presets->presets.get()[0].id, 420);
    // The preset shows on B with no turn run and no pull.
    EXPECT_EQ(rigB.presets->presets.get()[0].seconds, 420);

    rigB.clock->advance(10);
    b->settings().workMinutes = 40;
    // The work length takes more steps than the preset: B persists, its queued turn runs, and only
    // then can A pull the value.
    b->storedTimers().persist();
    rigB.scheduler->runDue();
    a->cloudSyncLink()->pull();
    EXPECT_EQ(a->settings().workMinutes.get(), 40);
}

} // namespace
} // namespace bexo
