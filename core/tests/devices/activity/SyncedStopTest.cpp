/*
 * Checks what a stopped timer or a dismissed alarm leaves behind, from a single synced row up to
 * an archive in preferences and a journal on disk. Pure functions come first: they take a row,
 * payload or archive and return the changed one, or nothing when there is nothing to stop. The
 * commit and journal cases then run a stop against stores the test fills beforehand and read the
 * result back. The cases share one fixed instant and ids built from a repeated digit, so times and
 * order can be compared exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/devices/activity/ActivityHostRecord.h"
#include "core/devices/activity/ActivityStop.h"
#include "core/devices/activity/AlarmWatch.h"
#include "core/devices/activity/RunOrigin.h"
#include "core/devices/activity/SyncedStop.h"
#include "core/foundation/Calendar.h"
#include "core/journal/center/JournalCenter.h"
#include "core/stack/archive/StackArchive.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

// The fraction runs past the millisecond, so a stamp stored without rounding would differ from the
// roundedToMilliseconds() value expected below.
const Instant kNow = Instant::fromSecondsSince1970(1798675200.1234);

// `c` is a hexadecimal digit; any other throws rather than making no id.
Uuid id(char c)
{
    return Uuid::fromText(std::string(8, c) + "-0000-0000-0000-000000000000").value();
}

// The end date, the 10 seconds left and the older updatedAt are set whatever the phase, so a stop
// has to visibly clear, reset or restamp each of them.
SyncedTimer syncedRow(Uuid rowID, TimerPhase phase, bool alarming = false, bool removed = false)
{
    SyncedTimer row;
    row.id = rowID;
    row.name = "Tea";
    row.duration = 300;
    row.phase = phase;
    row.endDate = kNow + 10;
    row.remaining = 10;
    row.updatedAt = kNow - 100;
    row.alarming = alarming;
    row.removed = removed;
    return row;
}

} // namespace

TEST(RunOrigin, MapsTheOriginTextsExactly)
{
    // A missing origin takes the fallback given as second argument. The next two calls pass the
    // opposite device as fallback, which shows that a known text overrides it.
    EXPECT_EQ(RunOrigin::journalDevice(std::nullopt, JournalDevice::computer), JournalDevice::computer);
    EXPECT_EQ(RunOrigin::journalDevice(std::string("iphone"), JournalDevice::computer), JournalDevice::companion);
    EXPECT_EQ(RunOrigin::journalDevice(std::string("mac"), JournalDevice::companion), JournalDevice::computer);
    EXPECT_EQ(RunOrigin::journalDevice(std::string("Mac"), JournalDevice::companion), JournalDevice::companion);
    EXPECT_EQ(RunOrigin::activity(std::string("mac")), ActivityOrigin::computer);
    // The match is case-sensitive: "Mac" is not "mac" and lands on the companion, as a missing
    // text does here, where no fallback is passed.
    EXPECT_EQ(RunOrigin::activity(std::string("Mac")), ActivityOrigin::companion);
    EXPECT_EQ(RunOrigin::activity(std::nullopt), ActivityOrigin::companion);
}

TEST(AlarmWatch, FindsTheAlarmsThatStoppedSounding)
{
    using P = AlarmPresence;
    // D is the only one that was quiet before, so its going away later is no dismissal.
    const std::map<Uuid, P> previous { { id('B'), P::alerting }, { id('A'), P::alerting }, { id('C'), P::alerting },
        { id('D'), P::quiet }, { id('E'), P::alerting }, { id('F'), P::alerting } };
    // B and F are left out on purpose: an id absent from the current map counts as no longer
    // alerting, while C still alerts and must not be reported.
    const std::map<Uuid, P> current { { id('A'), P::gone }, { id('C'), P::alerting }, { id('D'), P::gone },
        { id('E'), P::quiet } };
    // The third argument suppresses F although it vanished like B. The fourth moves E from the
    // stops to the chimes.
    const auto dismissed = AlarmWatch::dismissed(previous, current, { id('F') }, { id('E') });
    // The order comes from the ids and not from the initializer above, which lists B first.
    EXPECT_EQ(dismissed.stops, (std::vector<Uuid> { id('A'), id('B') })); // B is missing now
    EXPECT_EQ(dismissed.chimes, std::vector<Uuid> { id('E') });

    EXPECT_EQ(AlarmStopRouting::effect(true), (AlarmStopEffect { true, true, false }));
    EXPECT_EQ(AlarmStopRouting::effect(false), (AlarmStopEffect { false, false, true }));
    // A true flag keeps a finished activity, but not an idle one.
    EXPECT_FALSE(ActivityReconcile::shouldEnd(TimerPhase::finished, true));
    EXPECT_TRUE(ActivityReconcile::shouldEnd(TimerPhase::finished, false));
    EXPECT_TRUE(ActivityReconcile::shouldEnd(TimerPhase::idle, true));
    EXPECT_FALSE(ActivityReconcile::shouldEnd(TimerPhase::next, false));
    // Reaching the end exactly already ends the activity. The flag holds it back here too, and
    // without an end date it stays.
    EXPECT_TRUE(ActivityReconcile::shouldEnd(kNow, kNow, false));
    EXPECT_FALSE(ActivityReconcile::shouldEnd(kNow, kNow, true));
    EXPECT_FALSE(ActivityReconcile::shouldEnd(std::nullopt, kNow, false));
}

TEST(SyncedStop, TurnsARingingRowIntoATombstone)
{
    // The row is idle yet alarming: the ringing alone is enough to make it stoppable.
    const auto stopped = SyncedStop::stopping(syncedRow(id('A'), TimerPhase::idle, true), kNow);
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->removed);
    EXPECT_FALSE(stopped->alarming);
    EXPECT_EQ(stopped->phase, TimerPhase::idle);
    // Back to the full duration, not the 10 seconds the row had left.
    EXPECT_EQ(stopped->remaining, 300);
    EXPECT_FALSE(stopped->endDate);
    EXPECT_EQ(stopped->updatedAt, kNow.roundedToMilliseconds());
    // An idle silent row and an already removed one give no result, so repeating a stop does not
    // produce a newer stamp.
    EXPECT_FALSE(SyncedStop::stopping(syncedRow(id('A'), TimerPhase::idle), kNow));
    EXPECT_FALSE(SyncedStop::stopping(syncedRow(id('A'), TimerPhase::running, false, true), kNow));

    const StackSync payload({ syncedRow(id('A'), TimerPhase::running), syncedRow(id('B'), TimerPhase::finished, true) },
        id('B'), kNow - 100, "mac");
    const auto applied = SyncedStop::apply(payload, id('B'), kNow);
    ASSERT_TRUE(applied);
    EXPECT_TRUE(applied->timers[1].removed);
    // Only the row with the given id changes, while the payload's own stamp moves and the focus
    // stays, even on a removed row.
    EXPECT_EQ(applied->timers[0], payload.timers[0]);
    EXPECT_EQ(applied->updatedAt, kNow.roundedToMilliseconds());
    EXPECT_EQ(applied->focusedID, id('B'));
    EXPECT_FALSE(SyncedStop::apply(payload, id('F'), kNow));
}

TEST(ActivityStop, RewritesAnArchiveWithoutSyncRows)
{
    const TimerStack stack({ StackTimer(id('A'), "Tea", 300, TimerPhase::running, kNow + 100),
                              StackTimer(id('B'), "Idle", 300, TimerPhase::idle) },
        id('A'));
    // No sync rows go in, so the rows found in the envelope further down must come from the stop
    // itself.
    const auto bytes = StackArchive::encode(stack, std::nullopt);
    ASSERT_TRUE(bytes);
    // Absent bytes, text that does not decode and an idle timer each give no archive, which leaves
    // the caller nothing to write.
    EXPECT_FALSE(ActivityStop::apply(std::nullopt, id('A'), kNow, "iphone"));
    EXPECT_FALSE(ActivityStop::apply(std::string("not an archive"), id('A'), kNow, "iphone"));
    EXPECT_FALSE(ActivityStop::apply(*bytes, id('B'), kNow, "iphone")); // idle

    const auto rewritten = ActivityStop::apply(*bytes, id('A'), kNow, "iphone");
    ASSERT_TRUE(rewritten);
    const auto envelope = StackArchive::Envelope::fromJson(*parseJson(*rewritten));
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->version, 2);
    const auto row = envelope->stack.timer(id('A'));
    // Both outcomes are accepted: the stopped timer may be dropped from the stack or kept as idle.
    EXPECT_TRUE(!row || row->phase == TimerPhase::idle);
    ASSERT_TRUE(envelope->sync);
    EXPECT_FALSE(envelope->sync->empty());

    // stop() edits the stack in place, hence the copy: an unknown id must leave it equal to the
    // source.
    TimerStack untouched = stack;
    EXPECT_FALSE(ActivityStop::stop(untouched, id('F'), kNow));
    EXPECT_EQ(untouched, stack);
    // Without an id the focused timer is the target, provided it is not idle. Focus on B therefore
    // yields none, although A is running.
    EXPECT_EQ(ActivityStop::target(stack, std::nullopt), id('A'));
    EXPECT_FALSE(ActivityStop::target(TimerStack(stack.timers, id('B')), std::nullopt));
}

TEST(SyncedStop, CommitWritesTheStoppedStackIntoBothSuites)
{
    InMemoryPreferences suite;
    InMemoryPreferences standard;
    SyncedStop::commit(id('A'), kNow, suite, standard, nullptr, "DEV"); // nothing stored: nothing written
    EXPECT_FALSE(suite.data(ActivityHostRecord::stackKey));

    const TimerStack stack({ StackTimer(id('A'), "Tea", 300, TimerPhase::finished) }, id('A'));
    const auto bytes = *StackArchive::encode(stack, std::nullopt);
    // Only the second store is filled, so commit has to find the stack there and still write the
    // result to both.
    standard.setData(ActivityHostRecord::stackKey, Bytes(bytes.begin(), bytes.end()));
    SyncedStop::commit(id('A'), kNow, suite, standard, nullptr, "DEV");
    const auto written = suite.data(ActivityHostRecord::stackKey);
    ASSERT_TRUE(written);
    EXPECT_EQ(written, standard.data(ActivityHostRecord::stackKey));
    const auto rewritten = StackArchive::decode(std::string(written->begin(), written->end()));
    ASSERT_TRUE(rewritten);
    const auto row = rewritten->timer(id('A'));
    EXPECT_TRUE(!row || row->phase == TimerPhase::idle);
}

TEST(SyncedStop, FinishJournalClosesADueRunAndLeavesOneThatIsNotDue)
{
    // Process id and random id keep test runs that overlap from sharing a folder.
    const auto folder = std::filesystem::temp_directory_path()
        / ("bexo-synced-stop-" + std::to_string(::getpid()) + "-" + Uuid::random().text());
    std::filesystem::create_directories(folder);
    {
        // This center lives in its own block, so it is flushed and gone before finishJournal works
        // on the same folder.
        JournalCenter center(folder, JournalDevice::companion, "DEV", true, JournalCenter::Services {});
        // A ended 10 seconds before kNow and is due. B below has 600 seconds to go and must stay
        // pending.
        center.begin(JournalPending(Uuid::random(), id('A'), JournalKind::timer, std::string("Tea"), 290, kNow - 300, kNow - 10, false, JournalDevice::companion));
        center.begin(JournalPending(Uuid::random(), id('B'), JournalKind::timer, std::string("Rice"), 900, kNow - 300, kNow + 600, false, JournalDevice::companion));
        center.store().flush();
    }
    SyncedStop::finishJournal(id('A'), kNow, folder, "DEV");
    SyncedStop::finishJournal(id('B'), kNow, folder, "DEV");

    // A fresh center shows what reached the disk, not what an earlier one held in memory.
    JournalCenter reread(folder, JournalDevice::companion, "DEV", true, JournalCenter::Services {});
    EXPECT_EQ(reread.snapshot().entries.size(), 1u);
    ASSERT_EQ(reread.pendings().size(), 1u);
    EXPECT_EQ(reread.pendings()[0].timerID, id('B'));
    std::filesystem::remove_all(folder);
}
