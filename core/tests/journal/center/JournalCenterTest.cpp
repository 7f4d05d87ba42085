/*
 * Follows runs through the journal centre: begun as pending, paused, discarded or closed into
 * entries, and then saved, merged with other devices and passed to the cloud. Most tests use the
 * rig, compare counts of writes, signals, offers and notes before and after a step, and advance
 * the manual scheduler to let delayed work happen. Dates are handed to the centre as arguments, so
 * a run can end without the clock moving. The last test builds its own centre on a small disk to
 * follow a failing save through its retries.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/journal/store/JournalDisk.h"
#include "core/tests/journal/JournalFixtures.h"
#include "core/tests/journal/center/JournalCenterRig.h"
#include "platform/AtomicFile.h"
#include "platform/MainThreadPost.h"
#include "platform/SaveHealth.h"
#include "platform/tests/SmallDisk.h"

using namespace bexo;
using bexo::journaltest::idNumber;
using bexo::testing::JournalCenterRig;

namespace {

// A run carries two identifiers: its timer's, by which it is paused and closed, and its own, which
// its journal entry keeps.
const Uuid kTimer = idNumber(1);
const Uuid kOtherTimer = idNumber(2);
const Uuid kRun = idNumber(11);
const Uuid kOtherRun = idNumber(12);

} // namespace

TEST(JournalCenter, BeginReplacesTheRunOfTheSameTimerAndLeavesAnEqualOneAlone)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.begin(JournalCenterRig::run(kRun, kTimer));
    ASSERT_EQ(rig.writes(), 1);
    // Taken after the first begin, so that what follows measures only the repeated one.
    const int signals = rig.signals;

    c.begin(JournalCenterRig::run(kRun, kTimer));
    EXPECT_EQ(rig.writes(), 1) << "an unchanged run is not saved again";
    EXPECT_EQ(rig.signals, signals);

    // A new run of the same timer takes the old one's place.
    c.begin(JournalCenterRig::run(kOtherRun, kTimer, JournalKind::timer, 300));
    ASSERT_EQ(c.pendings().size(), 1u);
    EXPECT_EQ(c.pendings()[0].id, kOtherRun);
    EXPECT_EQ(c.pendings()[0].plannedSeconds, 300);
    EXPECT_EQ(rig.writes(), 2);

    // So does a run of the same identifier on another slot.
    c.begin(JournalCenterRig::run(kOtherRun, kOtherTimer));
    // The run moved from kTimer to kOtherTimer, so the count stays at 1: one run identifier is
    // never pending on two timers.
    ASSERT_EQ(c.pendings().size(), 1u);
    EXPECT_EQ(c.pendings()[0].timerID, kOtherTimer);
    EXPECT_EQ(rig.writes(), 3);

    // This run shares neither its timer nor its identifier with the pending one, so it is added
    // beside it instead of replacing it.
    c.begin(JournalCenterRig::run(kRun, kTimer));
    EXPECT_EQ(c.pendings().size(), 2u);
    EXPECT_EQ(rig.writes(), 4);
    EXPECT_EQ(rig.cloud->made, 0) << "pending runs never reach the cloud";
}

TEST(JournalCenter, PauseKeepsTheStoredEndUnlessGivenOneAndDiscardSavesOnlyWhatGoes)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.begin(JournalCenterRig::run(kRun, kTimer));
    // Kept as a copy, because the calls below change the pending run it was read from.
    const Instant end = c.pendings()[0].endsAt;

    ASSERT_EQ(rig.writes(), 1);
    // With no end given, only the paused flag changes, and that alone is worth a save.
    c.markPaused(kTimer, true, std::nullopt);
    EXPECT_TRUE(c.pendings()[0].paused);
    EXPECT_EQ(c.pendings()[0].endsAt, end);
    ASSERT_EQ(rig.writes(), 2);
    // Resuming hands in the new end: after 90 s of pause it moves from kNow + 1500 to kNow + 1590.
    c.markPaused(kTimer, false, end + 90);
    EXPECT_FALSE(c.pendings()[0].paused);
    EXPECT_EQ(c.pendings()[0].endsAt, end + 90);
    ASSERT_EQ(rig.writes(), 3);

    c.markPaused(kOtherTimer, true, std::nullopt);
    c.discard(kOtherTimer);
    c.discardRun(kOtherRun);
    EXPECT_EQ(rig.writes(), 3) << "unknown timers and runs change nothing";

    // Discarding drops the run without journaling it, so the entries stay empty, but the removal
    // itself is saved.
    c.discard(kTimer);
    EXPECT_TRUE(c.pendings().empty());
    EXPECT_TRUE(c.snapshot().entries.empty());
    EXPECT_EQ(rig.writes(), 4);
}

TEST(JournalCenter, FinishJournalsOnceSortedNewestFirstAndEarnsAchievements)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.begin(JournalCenterRig::run(kRun, kTimer));
    c.begin(JournalCenterRig::run(kOtherRun, kOtherTimer, JournalKind::timer, 300));

    // The runs are closed in order of their ends, 300 s and then 1500 s, so finding kRun first
    // below shows that entries are sorted and not merely appended.
    auto first = c.finish(kOtherTimer, JournalCenterRig::kNow + 300, rig.calendar, false);
    auto second = c.finish(kTimer, JournalCenterRig::kNow + 1500, rig.calendar, false);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->durationSeconds, 1500);
    EXPECT_EQ(second->endReason, JournalEndReason::finished);
    EXPECT_EQ(second->endedAt, JournalCenterRig::kNow + 1500);
    EXPECT_EQ(second->dayKey, "2023-03-16");
    EXPECT_EQ(second->name, "Write");

    // Closing removed the pending run, so a second finish finds nothing to close and adds no
    // entry, even with a later end and an offer asked for.
    EXPECT_FALSE(c.finish(kTimer, JournalCenterRig::kNow + 1600, rig.calendar, true)) << "the run is gone";
    ASSERT_EQ(c.snapshot().entries.size(), 2u);
    EXPECT_EQ(c.snapshot().entries[0].id, kRun) << "newest end first";
    EXPECT_TRUE(c.pendings().empty());
    // The plain timer earned nothing. The achievement is dated by the end passed to finish; the
    // rig's clock still stands at kNow.
    ASSERT_EQ(c.snapshot().achievements.size(), 1u);
    EXPECT_EQ(c.snapshot().achievements[0].id, JournalAchievementID::firstPomodoro);
    EXPECT_EQ(c.snapshot().achievements[0].earnedAt, JournalCenterRig::kNow + 1500);
}

TEST(JournalCenter, OnlyPomodorosOfAMinuteOrMoreAreOfferedAReflection)
{
    // A row says how a run closes, whether it leaves an entry and whether a reflection is offered.
    // The two outcomes differ: a finished Pomodoro of 59 s is journaled but not offered, while one
    // stopped after 30 s is not even journaled.
    struct Case {
        const char* what;
        JournalKind kind;
        double planned;
        bool stopAfter; // stop early after half the length instead of finishing
        bool askOffer;
        bool journaled;
        bool offered;
    };
    const Case cases[] = {
        { "Pomodoro of 25 min", JournalKind::pomodoro, 1500, false, true, true, true },
        { "caller asks for none", JournalKind::pomodoro, 1500, false, false, true, false },
        { "Pomodoro of 59 s", JournalKind::pomodoro, 59, false, true, true, false },
        { "plain timer", JournalKind::timer, 1500, false, true, true, false },
        { "Pomodoro stopped after 5 min", JournalKind::pomodoro, 600, true, true, true, true },
        { "Pomodoro stopped after 30 s", JournalKind::pomodoro, 60, true, true, false, false },
        { "timer stopped early", JournalKind::timer, 600, true, true, false, false },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A new rig for each row starts the offer count at 0 and leaves no entry behind for kRun,
        // which would otherwise be given back as the answer.
        JournalCenterRig rig;
        rig.center->begin(JournalCenterRig::run(kRun, kTimer, k.kind, k.planned));
        // Stopped rows end halfway: 600 s planned gives 300 s worked, which is journaled and
        // offered for a Pomodoro, and 60 s planned gives 30 s, which is neither.
        const Instant end = JournalCenterRig::kNow + (k.stopAfter ? k.planned / 2 : k.planned);
        // stop takes the seconds worked apart from the end date and has no offer flag, so askOffer
        // has no effect in the stopped rows.
        auto entry = k.stopAfter ? rig.center->stop(kTimer, k.planned / 2, end, rig.calendar)
                                 : rig.center->finish(kTimer, end, rig.calendar, k.askOffer);
        EXPECT_EQ(entry.has_value(), k.journaled);
        // The run leaves the pending list even when it was too short, or of the wrong kind, to be
        // journaled.
        EXPECT_TRUE(rig.center->pendings().empty());
        EXPECT_EQ(rig.offers, k.offered ? 1 : 0);
        if (k.offered) {
            EXPECT_EQ(rig.lastOffer->entry, *entry);
        }
        if (entry && k.stopAfter) {
            EXPECT_EQ(entry->endReason, JournalEndReason::stoppedEarly);
        }
    }
}

TEST(JournalCenter, ClosingARunJournaledElsewhereAnswersThatEntryAndOffersNothing)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.startCloud();
    // Lets the delayed note that starting the cloud schedules go out first, so the count taken
    // next is a steady baseline.
    rig.scheduler->advance(1);
    const auto notes = rig.cloud->notes.size();

    // The same run as closed on the companion, 100 s earlier than the local finish below. The
    // differing end and device show which of the two entries comes back.
    JournalEntry merged = journaltest::pomodoroEndingAt(
        JournalCenterRig::kNow + 1400, rig.calendar, JournalEndReason::finished, 1500, kRun);
    merged.device = JournalDevice::companion;
    JournalSnapshot remote;
    remote.entries.push_back(merged);
    c.applyRemote(remote);
    // Begun after the merge, so the run is pending here although its entry already exists.
    c.begin(JournalCenterRig::run(kRun, kTimer));

    auto answer = c.finish(kTimer, JournalCenterRig::kNow + 1500, rig.calendar, true);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, merged);
    EXPECT_EQ(c.snapshot().entries.size(), 1u);
    EXPECT_TRUE(c.pendings().empty());
    EXPECT_EQ(rig.offers, 0);
    // A full second is longer than the cloud delay, so a note scheduled by the merge or the close
    // would have appeared by now.
    rig.scheduler->advance(1);
    EXPECT_EQ(rig.cloud->notes.size(), notes) << "neither the merge nor the close notes the cloud";
}

TEST(JournalCenter, FinishIfDueWaitsForTheEndThenJournalsAtItAndSendsAtOnce)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.startCloud();
    c.begin(JournalCenterRig::run(kRun, kTimer));
    const Instant end = JournalCenterRig::kNow + 1500;

    // One second early nothing happens and the run stays pending. At exactly the end, below, it
    // counts as due.
    EXPECT_FALSE(c.finishIfDue(kTimer, end - 1, rig.calendar));
    EXPECT_EQ(c.pendings().size(), 1u);
    EXPECT_FALSE(c.finishIfDue(kOtherTimer, end + 1, rig.calendar));

    // The scheduler has not moved since startCloud, so the note scheduled there is still waiting.
    // The entry's immediate note replaces it, which is why the count stays at 1 after the advance
    // below.
    rig.cloud->notes.clear();
    const int sends = rig.cloud->sends;
    auto entry = c.finishIfDue(kTimer, end, rig.calendar);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->durationSeconds, 1500);
    EXPECT_EQ(entry->endedAt, end);
    // finishIfDue takes no offer flag; a Pomodoro of full length is offered a reflection here
    // without asking.
    EXPECT_EQ(rig.offers, 1);
    ASSERT_EQ(rig.cloud->notes.size(), 1u) << "noted at once, not half a second later";
    EXPECT_EQ(rig.cloud->notes[0].entries.size(), 1u);
    EXPECT_EQ(rig.cloud->sends, sends + 1);
    rig.scheduler->advance(1);
    EXPECT_EQ(rig.cloud->notes.size(), 1u) << "the delayed note was cancelled";
}

TEST(JournalCenter, BackfillJournalsEndedLiveRunsKeepsRunningOnesAndDropsOrphans)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    // An hour after all six runs began: lengths of 600 s and 1500 s are over, and the one of 7200
    // s is not.
    const Instant now = JournalCenterRig::kNow + 3600;
    const Uuid ended = idNumber(21), paused = idNumber(22), running = idNumber(23), orphan = idNumber(24),
               replaced = idNumber(25), late = idNumber(26);
    const Uuid endedTimer = idNumber(31), pausedTimer = idNumber(32), runningTimer = idNumber(33),
               orphanTimer = idNumber(34), replacedTimer = idNumber(35), lateTimer = idNumber(36);
    c.begin(JournalCenterRig::run(ended, endedTimer, JournalKind::timer, 600));
    // Its stored end, kNow + 1500, has passed as well, but a paused run is not due and has to stay
    // pending.
    c.begin(JournalCenterRig::run(paused, pausedTimer, JournalKind::pomodoro, 1500, JournalCenterRig::kNow, true));
    c.begin(JournalCenterRig::run(running, runningTimer, JournalKind::pomodoro, 7200));
    c.begin(JournalCenterRig::run(orphan, orphanTimer));
    c.begin(JournalCenterRig::run(replaced, replacedTimer));
    c.begin(JournalCenterRig::run(late, lateTimer, JournalKind::pomodoro, 1500));
    // Which run each timer holds now. A pending run survives or is journaled only if its timer
    // still holds that very run: orphanTimer is absent, and replacedTimer holds run 99 instead of
    // 25, so both of those runs are dropped without an entry.
    const std::map<Uuid, Uuid> live { { endedTimer, ended }, { pausedTimer, paused }, { runningTimer, running },
        { replacedTimer, idNumber(99) }, { lateTimer, late } };

    auto journaled = c.backfill(now, live, rig.calendar);
    ASSERT_EQ(journaled.size(), 2u);
    EXPECT_EQ(journaled[0].id, ended) << "in pending order";
    // Entries get the planned end, kNow + 600 here, and not the moment of the backfill, kNow +
    // 3600.
    EXPECT_EQ(journaled[0].endedAt, JournalCenterRig::kNow + 600);
    EXPECT_EQ(journaled[1].id, late);
    EXPECT_EQ(journaled[1].durationSeconds, 1500);
    EXPECT_EQ(rig.offers, 0) << "no reflection for runs that ended while the app was away";

    ASSERT_EQ(c.pendings().size(), 2u);
    EXPECT_EQ(c.pendings()[0].id, paused);
    EXPECT_EQ(c.pendings()[1].id, running);
    EXPECT_EQ(c.snapshot().entries.size(), 2u);
}

TEST(JournalCenter, ReflectionsAreTrimmedJoinedClippedAndNeverCleared)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.begin(JournalCenterRig::run(kRun, kTimer));
    // Journaled before the cloud starts, so the counts taken below hold no traffic still to come
    // from this entry.
    c.finish(kTimer, JournalCenterRig::kNow + 1500, rig.calendar, false);
    c.startCloud();
    rig.scheduler->advance(1);
    const int writes = rig.writes();
    const auto notes = rig.cloud->notes.size();

    // Text that is blank after trimming and an identifier with no entry both leave the journal as
    // it is, without a save.
    c.saveReflection(kRun, "  \n \t ", JournalCenterRig::kNow + 1600);
    c.saveReflection(idNumber(77), "unknown entry", JournalCenterRig::kNow + 1600);
    EXPECT_FALSE(c.snapshot().entries[0].reflection);
    EXPECT_EQ(rig.writes(), writes);

    c.saveReflection(kRun, "  calm\nfocus  ", JournalCenterRig::kNow + 1700);
    EXPECT_EQ(c.snapshot().entries[0].reflection, "calm focus");
    EXPECT_EQ(c.snapshot().entries[0].reflectionUpdatedAt, JournalCenterRig::kNow + 1700);
    // The scheduler was not advanced since the save, so this note cannot be a delayed one.
    EXPECT_EQ(rig.cloud->notes.size(), notes + 1) << "a reflection goes out at once";

    // 100 characters are cut to the 80 a reflection may have. The blank text that follows does not
    // erase them, so a stored reflection can be replaced but not emptied this way.
    c.saveReflection(kRun, std::string(100, 'r'), JournalCenterRig::kNow + 1800);
    EXPECT_EQ(c.snapshot().entries[0].reflection, std::string(80, 'r'));
    c.saveReflection(kRun, "   ", JournalCenterRig::kNow + 1900);
    EXPECT_EQ(c.snapshot().entries[0].reflection, std::string(80, 'r'));
}

TEST(JournalCenter, RemoteSnapshotsMergeInAndAnEqualOneChangesNothing)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.begin(JournalCenterRig::run(kRun, kTimer));
    const int writes = rig.writes();
    const int signals = rig.signals;

    // Merging the centre's own snapshot gives the same journal, so there is neither a signal nor a
    // save. Without that check each echo from the cloud would cost a write.
    c.applyRemote(c.snapshot());
    EXPECT_EQ(rig.signals, signals);
    EXPECT_EQ(rig.writes(), writes);

    // Brings one entry and one thought but no achievement, so the achievement found below was
    // worked out locally after the merge.
    JournalSnapshot remote;
    remote.entries.push_back(journaltest::pomodoroEndingAt(JournalCenterRig::kNow - 60, rig.calendar));
    remote.thoughts.push_back(
        journaltest::thought(idNumber(40), "buy tea", JournalCenterRig::kNow - 90, JournalCenterRig::kNow - 90));
    c.applyRemote(remote);
    EXPECT_EQ(c.snapshot().entries.size(), 1u);
    EXPECT_EQ(c.snapshot().thoughts.size(), 1u);
    EXPECT_EQ(c.snapshot().achievements.size(), 1u) << "achievements are evaluated over the merge";
    EXPECT_EQ(c.pendings().size(), 1u) << "pending runs stay";
    // The merged data and the achievement it earned cost one write together.
    EXPECT_EQ(rig.writes(), writes + 1);
}

TEST(JournalCenter, DayFiguresReadTheDayAndEarlierDaysLeaveTodayOut)
{
    JournalCenterRig rig;
    const Calendar& cal = rig.calendar;
    const Instant today = JournalCenterRig::kNow;
    JournalSnapshot remote;
    // Two entries today at 09:00 and 09:59, two on the 15th at 10:00 and 09:00, none on the 14th
    // and one on the 13th.
    remote.entries = {
        journaltest::pomodoroEndingAt(today - 3600, cal),
        journaltest::timerEndingAt(today - 60, cal),
        journaltest::pomodoroEndingAt(today - 86400, cal, JournalEndReason::stoppedEarly, 600),
        journaltest::pomodoroEndingAt(today - 86400 - 3600, cal),
        journaltest::pomodoroEndingAt(today - 3 * 86400, cal),
    };
    rig.center->applyRemote(remote);
    JournalCenter& c = *rig.center;

    const auto day = c.entries("2023-03-16");
    ASSERT_EQ(day.size(), 2u);
    // The list for a day runs newest first: the timer of 09:59 comes before the Pomodoro of 09:00.
    EXPECT_GT(day[0].endedAt, day[1].endedAt);
    EXPECT_EQ(c.pomodoroCount("2023-03-16"), 1);
    EXPECT_EQ(c.timerCount("2023-03-16"), 1);
    // Focus time includes a Pomodoro stopped early: 600 s from that one plus 1500 s from the
    // finished one.
    EXPECT_EQ(c.focusSeconds("2023-03-15"), 2100);
    EXPECT_EQ(c.earlierDays(today, cal), (std::vector<std::string> { "2023-03-15", "2023-03-13" }));
    // Today and the 15th count. The empty 14th ends the streak, so the Pomodoro on the 13th adds
    // nothing.
    EXPECT_EQ(c.streak(today, cal), 2);
    EXPECT_TRUE(c.entries("2023-3-16").empty()) << "keys match exactly";
}

TEST(JournalCenter, TheJournalSurvivesANewCentreOnTheSameFolder)
{
    JournalCenterRig rig;
    rig.center->begin(JournalCenterRig::run(kRun, kTimer));
    rig.center->begin(JournalCenterRig::run(kOtherRun, kOtherTimer, JournalKind::timer, 300));
    rig.center->finish(kOtherTimer, JournalCenterRig::kNow + 300, rig.calendar, false);
    // Copied by value, because reopening destroys the centre it came from. It holds both a pending
    // run and an entry, so both have to survive.
    const JournalDisk before = rig.center->disk();
    rig.center->flushToDisk();

    rig.reopen();
    EXPECT_EQ(rig.center->disk(), before);
    // Decoding the file directly checks what is on disk apart from what the new centre says it
    // loaded.
    auto bytes = readWholeFile(rig.folder / "journal.json");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(JournalDisk::decodeFile(*bytes), before);
}

TEST(JournalCenter, WithoutPersistenceNothingIsReadOrWritten)
{
    JournalCenterRig rig;
    rig.center->begin(JournalCenterRig::run(kRun, kTimer));
    rig.center->flushToDisk();
    // What the saving centre left on disk, to be compared byte for byte once the centre without
    // persistence has changed its own state.
    const auto bytes = readWholeFile(rig.folder / "journal.json");

    rig.reopen(false);
    EXPECT_TRUE(rig.center->pendings().empty()) << "starts empty whatever the folder holds";
    rig.center->begin(JournalCenterRig::run(kOtherRun, kOtherTimer));
    rig.center->park("tea", std::nullopt, JournalCenterRig::kNow, rig.calendar);
    // writes() flushes first, so even an explicit flush writes nothing. The new centre began
    // counting at 0.
    EXPECT_EQ(rig.writes(), 0);
    EXPECT_EQ(readWholeFile(rig.folder / "journal.json"), bytes);
}

TEST(JournalCenter, CloudStartsOnceAndJournaledEntriesReachItHalfASecondLaterCoalesced)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.begin(JournalCenterRig::run(kRun, kTimer));
    c.begin(JournalCenterRig::run(kOtherRun, kOtherTimer, JournalKind::timer, 300));

    c.startCloud();
    // A second start while an engine is running does nothing: no new engine and no second round of
    // calls.
    c.startCloud();
    EXPECT_EQ(rig.cloud->made, 1);
    EXPECT_EQ(rig.cloud->calls, "swk") << "start, water, kick, in that order";
    // Starting also schedules a note, so the engine hears of the journal even if nothing changes
    // afterwards.
    rig.scheduler->advance(JournalCenter::kCloudDelaySeconds);
    EXPECT_EQ(rig.cloud->calls, "swkn");

    c.finish(kTimer, JournalCenterRig::kNow + 1, rig.calendar, false);
    // The second finish restarts the half second. It comes at 0.25 s, so the note is due at 0.75
    // s: at 0.74 s there is still only the one from the start, and the last 0.01 s brings it.
    rig.scheduler->advance(0.25);
    c.finish(kOtherTimer, JournalCenterRig::kNow + 2, rig.calendar, false);
    rig.scheduler->advance(0.49);
    EXPECT_EQ(rig.cloud->notes.size(), 1u) << "not yet";
    rig.scheduler->advance(0.01);
    ASSERT_EQ(rig.cloud->notes.size(), 2u);
    EXPECT_EQ(rig.cloud->notes[1].entries.size(), 2u) << "one note with the newest snapshot";
    EXPECT_EQ(rig.cloud->sends, 0) << "the engine sends on its own";

    // Stopping cancels a waiting note, and requests no longer reach an engine.
    c.begin(JournalCenterRig::run(idNumber(50), idNumber(51), JournalKind::timer, 60));
    // Schedules a note that stopCloud must cancel. Without the cancelling, the advance of 1 s
    // below would bring a third note.
    c.finish(idNumber(51), JournalCenterRig::kNow + 3, rig.calendar, false);
    c.stopCloud();
    EXPECT_EQ(rig.cloud->stops, 1);
    rig.scheduler->advance(1);
    EXPECT_EQ(rig.cloud->notes.size(), 2u);
    c.fetchChanges("wake");
    c.sendChanges();
    EXPECT_TRUE(rig.cloud->fetches.empty());
    // Starts as true, so that reading false proves the callback ran. With no engine the request is
    // answered with false straight away and not left hanging.
    bool answered = true;
    c.syncNow([&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);

    c.startCloud();
    EXPECT_EQ(rig.cloud->made, 2) << "a new engine after a stop";
    // The new engine is handed the current journal as its mirror, including the entry whose note
    // was cancelled by the stop.
    EXPECT_EQ(rig.cloud->firstMirror, c.snapshot());
    c.fetchChanges("activation");
    EXPECT_EQ(rig.cloud->fetches, (std::vector<std::string> { "activation" }));
    c.syncNow([&](bool ok) { answered = ok; });
    EXPECT_TRUE(answered);
}

TEST(JournalCenter, TheEnginesMergeJoinsTheJournalAndNothingItSendsClearsIt)
{
    JournalCenterRig rig;
    JournalCenter& c = *rig.center;
    c.begin(JournalCenterRig::run(kRun, kTimer));
    c.finish(kTimer, JournalCenterRig::kNow + 1500, rig.calendar, false);
    // A presented mark and, on the next line, a pending run put more on disk than entries, so the
    // comparison of the whole disk state below would notice if either were lost.
    c.markPresented(JournalAchievementID::firstPomodoro);
    c.begin(JournalCenterRig::run(kOtherRun, kOtherTimer));
    c.startCloud();
    ASSERT_TRUE(c.cloud());

    JournalSnapshot remote;
    remote.entries.push_back(journaltest::timerEndingAt(JournalCenterRig::kNow - 10, rig.calendar));
    // Calls the hook the centre put on its engine, the way an engine delivers what it merged. The
    // remote entry joins the local one instead of replacing it.
    c.cloud()->onMerged(remote);
    EXPECT_EQ(c.snapshot().entries.size(), 2u);

    // An empty mirror (a location that lost everything) merges as nothing.
    const JournalDisk before = c.disk();
    c.cloud()->onMerged(JournalSnapshot {});
    EXPECT_EQ(c.disk(), before);
    EXPECT_EQ(c.pendings().size(), 1u);
}

TEST(JournalCenter, WithoutACloudEngineEveryCloudStepIsSkipped)
{
    // Saves as usual, but with an empty cloud factory, so startCloud has nothing to make an engine
    // with.
    JournalCenterRig rig(true, false);
    JournalCenter& c = *rig.center;
    c.startCloud();
    EXPECT_FALSE(c.cloud());
    c.begin(JournalCenterRig::run(kRun, kTimer));
    // Journaling does not depend on the cloud: the run still becomes an entry.
    EXPECT_TRUE(c.finish(kTimer, JournalCenterRig::kNow + 1500, rig.calendar, true));
    EXPECT_EQ(rig.scheduler->pendingCount(), 0u) << "no delayed note is scheduled";
    bool answered = true;
    c.syncNow([&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
}

TEST(JournalCenterSaves, AWriteThatFindsTheDiskFullIsToldAndTriedAgainUntilItLands)
{
    // Declared first and so destroyed last, after the centre and the queue that write to it.
    bexo::testing::SmallDisk disk;
    BEXO_REQUIRE_SMALL_DISK(disk);
    const std::filesystem::path folder = disk.path() / "Journal";
    const std::filesystem::path file = folder / JournalFileStore::fileName;
    auto clock = std::make_shared<TestClock>(JournalCenterRig::kNow);
    auto scheduler = std::make_shared<ManualScheduler>(clock);
    SerialQueue saves { "test.journal.full" };
    PostedWork posted;
    JournalCenter::Services services { scheduler, clock, [] { return Calendar("UTC"); }, {}, &saves };
    // Results of saves are collected here and run when the test asks, so it decides when the main
    // thread hears of a failure.
    services.toMain = posted.poster();
    JournalCenter center(folder, JournalDevice::computer, "MAC-1", true, std::move(services));
    // Everything the save queue did, and what it told the main thread.
    auto settle = [&] {
        // Queue first, then posted work: the write has to finish before its result is posted. The
        // other way round the result would stay unheard until the next settle.
        saves.sync();
        posted.runPosted();
    };

    disk.fill();
    // The thought is accepted in memory although it cannot be saved; only after settling does the
    // centre report the failure.
    ASSERT_TRUE(center.park("buy milk", std::nullopt, clock->now(), Calendar("UTC")));
    settle();
    ASSERT_TRUE(center.saveFailure());
    EXPECT_NE(center.saveFailure()->find("No space left on device"), std::string::npos) << *center.saveFailure();
    // The health record is shared by the whole process and keyed by file path, so it is checked
    // for this file here and again once the save has landed.
    EXPECT_TRUE(SaveHealth::shared().failing(file.string()));
    EXPECT_FALSE(std::filesystem::exists(file));

    // Tried again after 2 s, then 4 s, each a failure while the disk is full.
    ASSERT_EQ(scheduler->pendingCount(), 1u);
    EXPECT_EQ(*scheduler->nextDue() - clock->now(), 2);
    // Advancing runs the retry, which only queues a write. settle then carries out that write and
    // delivers the second failure, and the wait doubles from 2 s to 4 s.
    scheduler->advance(2);
    settle();
    ASSERT_EQ(scheduler->pendingCount(), 1u);
    EXPECT_EQ(*scheduler->nextDue() - clock->now(), 4);
    EXPECT_FALSE(center.flushToDisk()) << "quit tries again and hears the failure";

    // Room again: the next try lands without another change.
    disk.makeRoom();
    // The wait is read from the scheduler instead of being written as 4 s, so the test does not
    // depend on what the failed flush did to the schedule.
    scheduler->advance(*scheduler->nextDue() - clock->now());
    settle();
    EXPECT_FALSE(center.saveFailure());
    EXPECT_FALSE(SaveHealth::shared().failing(file.string()));
    EXPECT_EQ(scheduler->pendingCount(), 0u) << "nothing more is tried once it landed";
    // A second store on the same folder reads the file itself. It finds the thought parked while
    // the disk was full, so the retry wrote the current journal.
    JournalFileStore reread(folder, saves);
    ASSERT_EQ(reread.load().snapshot.thoughts.size(), 1u);
}
