/*
 * Follows a stop through the layers it touches: mapping origin texts, noticing that an alarm fell
 * silent, changing a synced row, rewriting the stored archive and closing the journal entry. The
 * early tests work on plain values, while the later ones use in-memory preferences and a journal
 * in a temporary folder. All share a fixed moment and letter-based IDs, so due times and result
 * order are known beforehand. Operations with nothing to stop return no value or leave the stored
 * state unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/devices/activity/BexoActivityHostRecord.h"
#include "core/devices/activity/BexoActivityStop.h"
#include "core/devices/activity/BexoAlarmWatch.h"
#include "core/devices/activity/BexoRunOrigin.h"
#include "core/devices/activity/BexoSyncedStop.h"
#include "core/foundation/Calendar.h"
#include "core/journal/center/JournalCenter.h"
#include "core/stack/archive/BexoStackArchive.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

namespace {

// The fraction goes beyond milliseconds, so an update time that was not rounded would fail the
// comparisons below.
const Instant kNow = Instant::fromSecondsSince1970(1798675200.1234);

// `c` is a hexadecimal digit; any other throws rather than making no id.
Uuid id(char c)
{
    // The digit fills the first group and the rest is zero, so the IDs sort by their letter.
    return Uuid::fromText(std::string(8, c) + "-0000-0000-0000-000000000000").value();
}

// The end and the remaining 10 seconds are set for every phase, and the update time lies 100
// seconds back, so a stop has something visible to change.
BexoSyncedTimer syncedRow(Uuid rowID, TimerPhase phase, bool alarming = false, bool removed = false)
{
    BexoSyncedTimer row;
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

TEST(BexoRunOrigin, MapsTheOriginTextsExactly)
{
    // Without an origin text the second argument decides; a known text takes precedence over it.
    EXPECT_EQ(BexoRunOrigin::journalDevice(std::nullopt, JournalDevice::mac), JournalDevice::mac);
    EXPECT_EQ(BexoRunOrigin::journalDevice(std::string("iphone"), JournalDevice::mac), JournalDevice::iphone);
    EXPECT_EQ(BexoRunOrigin::journalDevice(std::string("mac"), JournalDevice::iphone), JournalDevice::mac);
    // "Mac" with a capital is not recognised as "mac".
    EXPECT_EQ(BexoRunOrigin::journalDevice(std::string("Mac"), JournalDevice::iphone), JournalDevice::iphone);
    EXPECT_EQ(BexoRunOrigin::activity(std::string("mac")), BexoActivityOrigin::mac);
    EXPECT_EQ(BexoRunOrigin::activity(std::string("Mac")), BexoActivityOrigin::iPhone);
    // There is no fallback argument here: a missing text gives iPhone, just like an unknown one.
    EXPECT_EQ(BexoRunOrigin::activity(std::nullopt), BexoActivityOrigin::iPhone);
}

TEST(BexoAlarmWatch, FindsTheAlarmsThatStoppedSounding)
{
    using P = BexoAlarmPresence;
    // Only alarms that were alerting can count as stopped. D was quiet and is ignored, C still
    // sounds, A is gone and B is no longer listed, so A and B are stops. F is missing as well but
    // is held back by the third argument. E went quiet and is named in the fourth, so it is
    // reported as a chime.
    const std::map<Uuid, P> previous { { id('B'), P::alerting }, { id('A'), P::alerting }, { id('C'), P::alerting },
        { id('D'), P::quiet }, { id('E'), P::alerting }, { id('F'), P::alerting } };
    const std::map<Uuid, P> current { { id('A'), P::gone }, { id('C'), P::alerting }, { id('D'), P::gone },
        { id('E'), P::quiet } };
    const auto dismissed = BexoAlarmWatch::dismissed(previous, current, { id('F') }, { id('E') });
    EXPECT_EQ(dismissed.stops, (std::vector<Uuid> { id('A'), id('B') })); // B is missing now
    EXPECT_EQ(dismissed.chimes, std::vector<Uuid> { id('E') });

    EXPECT_EQ(BexoAlarmStopRouting::effect(true), (BexoAlarmStopEffect { true, true, false }));
    EXPECT_EQ(BexoAlarmStopRouting::effect(false), (BexoAlarmStopEffect { false, false, true }));
    // The flag protects a finished timer from being ended, but has no such effect on an idle one.
    EXPECT_FALSE(BexoActivityReconcile::shouldEnd(TimerPhase::finished, true));
    EXPECT_TRUE(BexoActivityReconcile::shouldEnd(TimerPhase::finished, false));
    EXPECT_TRUE(BexoActivityReconcile::shouldEnd(TimerPhase::idle, true));
    EXPECT_FALSE(BexoActivityReconcile::shouldEnd(TimerPhase::next, false));
    // In the form that takes times, an end equal to now is already due. Without an end nothing is
    // due.
    EXPECT_TRUE(BexoActivityReconcile::shouldEnd(kNow, kNow, false));
    EXPECT_FALSE(BexoActivityReconcile::shouldEnd(kNow, kNow, true));
    EXPECT_FALSE(BexoActivityReconcile::shouldEnd(std::nullopt, kNow, false));
}

TEST(BexoSyncedStop, TurnsARingingRowIntoATombstone)
{
    // The row is idle yet alarming, so the alarm flag and not the phase makes it stoppable.
    const auto stopped = BexoSyncedStop::stopping(syncedRow(id('A'), TimerPhase::idle, true), kNow);
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->removed);
    EXPECT_FALSE(stopped->alarming);
    EXPECT_EQ(stopped->phase, TimerPhase::idle);
    // The remaining time returns to the full duration of 300, replacing the 10 left in the row.
    EXPECT_EQ(stopped->remaining, 300);
    EXPECT_FALSE(stopped->endDate);
    EXPECT_EQ(stopped->updatedAt, kNow.roundedToMilliseconds());
    // A row that is not alarming gives no result, and neither does one already removed.
    EXPECT_FALSE(BexoSyncedStop::stopping(syncedRow(id('A'), TimerPhase::idle), kNow));
    EXPECT_FALSE(BexoSyncedStop::stopping(syncedRow(id('A'), TimerPhase::running, false, true), kNow));

    const BexoStackSync payload({ syncedRow(id('A'), TimerPhase::running), syncedRow(id('B'), TimerPhase::finished, true) },
        id('B'), kNow - 100, "mac");
    const auto applied = BexoSyncedStop::apply(payload, id('B'), kNow);
    ASSERT_TRUE(applied);
    // The stopped row stays in its place as a tombstone and keeps the focus. Only the matching row
    // changes, while the payload as a whole gets the new update time.
    EXPECT_TRUE(applied->timers[1].removed);
    EXPECT_EQ(applied->timers[0], payload.timers[0]);
    EXPECT_EQ(applied->updatedAt, kNow.roundedToMilliseconds());
    EXPECT_EQ(applied->focusedID, id('B'));
    EXPECT_FALSE(BexoSyncedStop::apply(payload, id('F'), kNow));
}

TEST(BexoActivityStop, RewritesAnArchiveWithoutSyncRows)
{
    const BexoStack stack({ BexoStackTimer(id('A'), "Tea", 300, TimerPhase::running, kNow + 100),
                              BexoStackTimer(id('B'), "Idle", 300, TimerPhase::idle) },
        id('A'));
    // Encoded without sync data, so any sync rows found after the stop were added by it.
    const auto bytes = BexoStackArchive::encode(stack, std::nullopt);
    ASSERT_TRUE(bytes);
    // No archive, unreadable text and an idle target all give nothing, so a caller has nothing to
    // write back.
    EXPECT_FALSE(BexoActivityStop::apply(std::nullopt, id('A'), kNow, "iphone"));
    EXPECT_FALSE(BexoActivityStop::apply(std::string("not an archive"), id('A'), kNow, "iphone"));
    EXPECT_FALSE(BexoActivityStop::apply(*bytes, id('B'), kNow, "iphone")); // idle

    const auto rewritten = BexoActivityStop::apply(*bytes, id('A'), kNow, "iphone");
    ASSERT_TRUE(rewritten);
    const auto envelope = BexoStackArchive::Envelope::fromJson(*parseJson(*rewritten));
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->version, 2);
    // Both outcomes count as stopped: the timer is gone from the stack or is idle in it.
    const auto row = envelope->stack.timer(id('A'));
    EXPECT_TRUE(!row || row->phase == TimerPhase::idle);
    ASSERT_TRUE(envelope->sync);
    EXPECT_FALSE(envelope->sync->empty());

    // stop changes the stack it is given, hence the copy; a failed stop must leave that copy equal
    // to the original.
    BexoStack untouched = stack;
    EXPECT_FALSE(BexoActivityStop::stop(untouched, id('F'), kNow));
    EXPECT_EQ(untouched, stack);
    // Without an ID the focused timer is the target, but only if it can be stopped: with the focus
    // on idle B there is none.
    EXPECT_EQ(BexoActivityStop::target(stack, std::nullopt), id('A'));
    EXPECT_FALSE(BexoActivityStop::target(BexoStack(stack.timers, id('B')), std::nullopt));
}

TEST(BexoSyncedStop, CommitWritesTheStoppedStackIntoBothSuites)
{
    InMemoryPreferences suite;
    InMemoryPreferences standard;
    BexoSyncedStop::commit(id('A'), kNow, suite, standard, nullptr, "DEV"); // nothing stored: nothing written
    EXPECT_FALSE(suite.data(BexoActivityHostRecord::stackKey));

    const BexoStack stack({ BexoStackTimer(id('A'), "Tea", 300, TimerPhase::finished) }, id('A'));
    const auto bytes = *BexoStackArchive::encode(stack, std::nullopt);
    // Only the standard suite holds the archive, so commit has to find it there although the
    // shared suite is empty. The result then goes into both, byte for byte the same.
    standard.setData(BexoActivityHostRecord::stackKey, Bytes(bytes.begin(), bytes.end()));
    BexoSyncedStop::commit(id('A'), kNow, suite, standard, nullptr, "DEV");
    const auto written = suite.data(BexoActivityHostRecord::stackKey);
    ASSERT_TRUE(written);
    EXPECT_EQ(written, standard.data(BexoActivityHostRecord::stackKey));
    const auto rewritten = BexoStackArchive::decode(std::string(written->begin(), written->end()));
    ASSERT_TRUE(rewritten);
    const auto row = rewritten->timer(id('A'));
    EXPECT_TRUE(!row || row->phase == TimerPhase::idle);
}

TEST(BexoSyncedStop, FinishJournalClosesADueRunAndLeavesOneThatIsNotDue)
{
    const auto folder = std::filesystem::temp_directory_path()
        / ("bexo-synced-stop-" + std::to_string(::getpid()) + "-" + Uuid::random().text());
    std::filesystem::create_directories(folder);
    {
        // The inner scope ends this center before finishJournal opens the same folder, and the
        // flush makes sure both pending runs are on disk by then.
        JournalCenter center(folder, JournalDevice::iphone, "DEV", true, JournalCenter::Services {});
        // This run ended 10 seconds before kNow, 290 after its start, so it is due. The one below
        // has 600 of its 900 seconds still to go.
        center.begin(JournalPending(Uuid::random(), id('A'), JournalKind::timer, std::string("Tea"), 290, kNow - 300, kNow - 10, false, JournalDevice::iphone));
        center.begin(JournalPending(Uuid::random(), id('B'), JournalKind::timer, std::string("Rice"), 900, kNow - 300, kNow + 600, false, JournalDevice::iphone));
        center.store().flush();
    }
    BexoSyncedStop::finishJournal(id('A'), kNow, folder, "DEV");
    BexoSyncedStop::finishJournal(id('B'), kNow, folder, "DEV");

    // A fresh center reads the outcome back from disk: the due run has become an entry, and the
    // other is still pending.
    JournalCenter reread(folder, JournalDevice::iphone, "DEV", true, JournalCenter::Services {});
    EXPECT_EQ(reread.snapshot().entries.size(), 1u);
    ASSERT_EQ(reread.pendings().size(), 1u);
    EXPECT_EQ(reread.pendings()[0].timerID, id('B'));
    std::filesystem::remove_all(folder);
}
