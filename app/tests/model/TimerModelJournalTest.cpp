/*
 * Drives a timer model with a hand-moved clock and checks what it leaves in the journal: a pending
 * run while a timer or work phase counts, and an entry once it ends. Ticks turn elapsed time into
 * finishes, the scheduler delivers work queued for the next turn, such as the reflection offer,
 * and a serial queue writes journal.json in the background. Tests that read the file therefore
 * drain that queue first. Relaunching builds a second model on the same stored data, which shows
 * what survives a killed process. The last two tests start from journal files that do not read in
 * full and count the notices.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "ModelActionRig.h"
#include "core/journal/store/JournalDisk.h"
#include "platform/AtomicFile.h"

using namespace bexo;
using namespace bexo::testing;
namespace fs = std::filesystem;

namespace {

struct JournalBridgeTest : ::testing::Test {
    ModelTestRig rig;
    std::shared_ptr<TimerModel> model = rig.build(false);

    // Moving the clock does not by itself end a timer; the tick that follows compares the new time
    // with the end. Tests that want time to pass unseen advance rig.clock directly instead.
    void tickAfter(double seconds)
    {
        rig.clock->advance(seconds);
        model->tick();
    }
    // The model on the same settings and journal folder, as at the next
    // launch. The old one is gone without a word, as if killed, once its
    // writes are on disk.
    void relaunch()
    {
        // The queue has to be empty before the model goes. A write still waiting there could
        // otherwise land after the new model has read the folder, and the relaunch would start
        // from an older journal.
        SerialQueue::journalSaves().sync();
        model.reset();
        model = rig.build(false);
    }
    // Gives nothing when the file is absent, so callers assert on the result before they look
    // inside. It reads what is on disk at that moment, which can lag behind rig.journal until the
    // save queue has run.
    std::optional<JournalDisk> journalFile() const
    {
        auto bytes = readWholeFile(rig.journalFolder.path() / "journal.json");
        if (!bytes) return std::nullopt;
        return JournalDisk::decodeFile(*bytes);
    }
    // Uses the slot that has the focus rather than adding one, so the returned slot is the one the
    // model already had.
    TimerModel::Slot startPlain(double seconds)
    {
        const auto s = model->focused();
        model->setLength(s->id, seconds);
        model->start(s->id);
        return s;
    }
};

} // namespace

TEST_F(JournalBridgeTest, APlainTimerStartedPausedAndResumedKeepsOnePendingRun)
{
    const auto s = startPlain(600);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    // A copy, not a reference: the record is compared again after the pause and the resume have
    // changed the journal's own.
    const JournalPending begun = rig.journal->pendings()[0];
    EXPECT_EQ(begun.id, s->runID);
    EXPECT_EQ(begun.timerID, s->id);
    EXPECT_EQ(begun.kind, JournalKind::timer);
    EXPECT_EQ(begun.plannedSeconds, 600);
    EXPECT_EQ(begun.startedAt, ModelTestRig::kStart);
    EXPECT_EQ(begun.endsAt, ModelTestRig::kStart + 600);

    tickAfter(100);
    model->pause(s->id);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_TRUE(rig.journal->pendings()[0].paused);

    rig.clock->advance(50);
    model->resume(s->id);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    const JournalPending resumed = rig.journal->pendings()[0];
    EXPECT_FALSE(resumed.paused);
    EXPECT_EQ(resumed.id, begun.id);
    // The timer had 500 of its 600 seconds left when it paused at 100. It resumes at 150, so the
    // end is 150 + 500 = 650 seconds after the start.
    EXPECT_EQ(resumed.endsAt, ModelTestRig::kStart + 650) << "the end moves by the pause";
    EXPECT_EQ(s->endsAt(), resumed.endsAt);

    // 150 + 500 reaches the moved end exactly. The entry counts 600 seconds of running time,
    // without the 50 seconds of the pause.
    tickAfter(500);
    ASSERT_EQ(rig.journal->snapshot().entries.size(), 1u);
    EXPECT_EQ(rig.journal->snapshot().entries[0].durationSeconds, 600);
    EXPECT_TRUE(rig.journal->pendings().empty());
    // An offer would arrive on a later turn, so the due work has to run first; without it the
    // check below would pass even if one were on its way.
    rig.scheduler->runDue();
    EXPECT_FALSE(model->journalLink().reflection.get()) << "a plain timer is never offered a reflection";
}

TEST_F(JournalBridgeTest, StoppingAPlainTimerJournalsNothingAndAWorkPhaseAfterTenMinutesStopsEarly)
{
    // The plain timer is stopped halfway, at 300 of 600 seconds. Both its pending run and any
    // entry must be gone before the Pomodoro starts, because the counts below begin from an empty
    // journal.
    const auto s = startPlain(600);
    tickAfter(300);
    model->stop(s->id);
    EXPECT_TRUE(rig.journal->pendings().empty());
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());

    // The spaces around the intention are trimmed before it becomes the run's name, and the same
    // name carries over to the entry after the stop.
    model->intention = "  Draft the letter ";
    model->startPomodoro();
    const auto p = model->focused();
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_EQ(rig.journal->pendings()[0].name, "Draft the letter");
    EXPECT_EQ(rig.journal->pendings()[0].id, p->journalEntryID());
    tickAfter(600);
    model->stop(p->id);

    ASSERT_EQ(rig.journal->snapshot().entries.size(), 1u);
    const JournalEntry entry = rig.journal->snapshot().entries[0];
    EXPECT_EQ(entry.endReason, JournalEndReason::stoppedEarly);
    EXPECT_EQ(entry.durationSeconds, 600);
    EXPECT_EQ(entry.name, "Draft the letter");
    // Stopping the work phase also clears the model's intention, so it does not carry over to a
    // later Pomodoro.
    EXPECT_FALSE(model->pomodoroIntention.get());
    EXPECT_FALSE(model->journalLink().reflection.get()) << "the offer reaches the model on the next turn";
    rig.scheduler->runDue();
    ASSERT_TRUE(model->journalLink().reflection.get());
    EXPECT_EQ(model->journalLink().reflection.get()->id, entry.id);
}

TEST_F(JournalBridgeTest, OnlyTheLastWorkRoundOfASetOffersAReflection)
{
    // With auto start on, each phase follows the last without a call to start. The loop relies on
    // that: it only moves time.
    model->settings().pomodoroAutoStart = true;
    model->settings().pomodoroRounds = 4;
    model->settings().workMinutes = 25;
    model->settings().breakMinutes = 5;
    model->startPomodoro();
    const auto p = model->focused();
    // Each pass ends one work phase, and the first three also end the break after it. Four rounds
    // thus give four entries, and the fourth leaves the timer in the long break.
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(p->pomodoroPhase.get(), PomodoroPhase::work);
        // Asking the timer for its remaining time lands the tick exactly on the end of the phase,
        // whatever its length.
        tickAfter(p->remainingAt(rig.clock->now()));
        EXPECT_EQ(rig.journal->snapshot().entries.size(), static_cast<std::size_t>(round));
        rig.scheduler->runDue();
        // The offer is looked at after the due work has run, in every round, so rounds one to
        // three prove that none came and not that it was late.
        EXPECT_EQ(model->journalLink().reflection.get().has_value(), round == 4);
        if (round < 4) {
            tickAfter(p->remainingAt(rig.clock->now())); // the short break
            // The count is still the round number after the break, so a finished break adds no
            // entry.
            EXPECT_EQ(rig.journal->snapshot().entries.size(), static_cast<std::size_t>(round));
        }
    }
    EXPECT_EQ(p->pomodoroPhase.get(), PomodoroPhase::longBreak);
    EXPECT_TRUE(rig.journal->pendings().empty()) << "a break has no journal run";
}

TEST_F(JournalBridgeTest, AFinishWithoutABegunRunStillGetsAnEntry)
{
    const auto s = startPlain(300);
    // The discard goes by the timer's identifier, not the run's. The timer keeps its runID, and
    // that is how the entry made at the finish can still carry the right one.
    rig.journal->discard(s->id);
    ASSERT_TRUE(rig.journal->pendings().empty());
    tickAfter(300);
    ASSERT_EQ(rig.journal->snapshot().entries.size(), 1u);
    const JournalEntry& e = rig.journal->snapshot().entries[0];
    EXPECT_EQ(e.id, s->runID);
    EXPECT_EQ(e.endedAt, ModelTestRig::kStart + 300);
    // With no pending record to give a start, it is worked out backwards from the end: 300 seconds
    // after kStart, less the planned 300.
    EXPECT_EQ(e.startedAt, e.endedAt - 300);
}

TEST_F(JournalBridgeTest, AKilledAppJournalsTheRunThatEndedWhileAwayAtTheNextLaunch)
{
    const auto longOne = startPlain(7200);
    // The run identifiers are copied now, because the model and its slots are replaced twice
    // before they are compared.
    const Uuid longRun = *longOne->runID;
    ASSERT_TRUE(model->startNew(600));
    const auto shortOne = model->slots->back();
    const Uuid shortRun = *shortOne->runID;
    // A run whose timer will not come back.
    rig.journal->begin(JournalPending(Uuid::random(), Uuid::random(), JournalKind::timer, std::nullopt, 60,
        ModelTestRig::kStart, ModelTestRig::kStart + 60, false, JournalDevice::computer));
    ASSERT_EQ(rig.journal->pendings().size(), 3u);

    // No time has passed at this first relaunch, so neither real timer has ended and both must
    // come back still running.
    relaunch(); // no termination: the process died
    // Only the clock moves, with no tick, so the running model never sees the short timer end. At
    // the second launch the 600-second run is 3000 seconds past its end, while the 7200-second run
    // has 3600 left.
    rig.clock->advance(3600);
    relaunch();

    // The orphan's 60 seconds are over as well, yet it yields no entry: only a run whose timer is
    // restored is journaled.
    ASSERT_EQ(rig.journal->snapshot().entries.size(), 1u);
    const JournalEntry& e = rig.journal->snapshot().entries[0];
    EXPECT_EQ(e.id, shortRun);
    EXPECT_EQ(e.endReason, JournalEndReason::finished);
    EXPECT_EQ(e.endedAt, ModelTestRig::kStart + 600) << "journaled at its own end, not at the launch";
    ASSERT_EQ(rig.journal->pendings().size(), 1u) << "the orphan is dropped, the long run kept";
    EXPECT_EQ(rig.journal->pendings()[0].id, longRun);
    rig.scheduler->runDue();
    EXPECT_FALSE(model->journalLink().reflection.get());

    // The launch changed the journal in memory, and its write may still be queued. Draining the
    // queue makes the file comparable with memory.
    SerialQueue::journalSaves().sync();
    auto onDisk = journalFile();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->snapshot.entries, rig.journal->snapshot().entries);
    EXPECT_EQ(onDisk->pendings, rig.journal->pendings());
}

TEST_F(JournalBridgeTest, ARestoredTimerWithoutItsRunIdentifierTakesItFromThePendingRun)
{
    const auto s = startPlain(600);
    const Uuid run = *s->runID;
    // The timers reach the stored settings through work that is due on the scheduler, so it has to
    // run before the stored document is read and edited.
    rig.scheduler->runDue();
    SerialQueue::journalSaves().sync();
    // The stored timer lost its run identifier; its journal record kept it.
    auto stored = rig.prefs->data("vesk.timers");
    ASSERT_TRUE(stored);
    auto document = Json::parse(stored->begin(), stored->end());
    // Guards the test itself: if the key were stored under another name, the erase would do
    // nothing and the test would pass without a lost identifier.
    ASSERT_TRUE(document["slots"][0].contains("runID"));
    for (auto& slot : document["slots"]) slot.erase("runID");
    rig.prefs->setData("vesk.timers", bytesOf(document.dump()));

    relaunch();
    const auto restored = model->slot(s->id);
    ASSERT_TRUE(restored);
    // The pending record holds both the timer's and the run's identifier, so the timer's own,
    // which did survive, leads back to the run.
    EXPECT_EQ(restored->runID, run);
    ASSERT_EQ(rig.journal->pendings().size(), 1u);
    EXPECT_EQ(rig.journal->pendings()[0].id, run);
}

TEST_F(JournalBridgeTest, ABurstOfTimerActionsWritesTheJournalOnceWithTheNewestImage)
{
    // A write is in progress while the user starts, pauses, resumes and
    // stops timers; every change after it goes out in one further write.
    SerialQueue::journalSaves().sync();
    // Counted after the queue is drained, so that writes from building the model are not taken for
    // part of the burst.
    const int before = rig.journal->store().writeCount();
    std::promise<void> release;
    // The queued task takes its own copy of the shared future, so it can wait without depending on
    // this variable.
    std::shared_future<void> gate = release.get_future().share();
    SerialQueue::journalSaves().async([gate] { gate.wait(); });

    const auto s = startPlain(600);
    model->pause(s->id);
    model->resume(s->id);
    model->startPomodoro();
    const auto p = model->focused();
    tickAfter(120);
    model->stop(p->id);
    // The gate opens before the flush, since nothing behind it on the serial queue can run while
    // it waits.
    release.set_value();
    rig.journal->flushToDisk();

    // Six model calls follow the gate, from the first start to the stop, and together they cost
    // one write. The file checks below show that it holds the state after the last of them.
    EXPECT_EQ(rig.journal->store().writeCount(), before + 1);
    const auto file = journalFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->snapshot.entries.size(), 1u) << "the stopped work phase";
    ASSERT_EQ(file->pendings.size(), 1u) << "the plain timer still runs";
    EXPECT_EQ(file->pendings[0].timerID, s->id);
}

TEST(JournalSetAsideNotice, ABadEntryIsToldOnceWithWhereItWentAndTheRestShows)
{
    ModelTestRig rig;
    // A consistent record: the two times are 300000 milliseconds apart, which matches the 300
    // seconds of its duration.
    const std::string good = R"({"dayKey":"2023-11-14","device":"mac","durationSeconds":300,"endReason":"finished",)"
                             R"("endedAt":1700000300000,"id":"11111111-2222-4333-8444-555555555555","kind":"timer",)"
                             R"("plannedSeconds":300,"startedAt":1700000000000})";
    // Valid JSON with a duration that is text, so the file as a whole parses and only this entry
    // fails to read.
    const std::string bad = R"({"durationSeconds":"sixty","id":"11111111-2222-4333-8444-666666666666"})";
    ASSERT_TRUE(ensureDirectory(rig.journalFolder.path()));
    // The file must be in place before the model is built, because the journal is loaded during
    // the build.
    ASSERT_TRUE(writeFileAtomically(rig.journalFolder.path() / "journal.json",
        R"({"pendings":[],"presented":[],"snapshot":{"entries":[)" + good + "," + bad + "]}}")
                    .ok);

    auto model = rig.build(true);
    ASSERT_EQ(rig.journal->snapshot().entries.size(), 1u);
    ASSERT_EQ(rig.notifications->notices.size(), 1u);
    const auto& [identifier, body] = rig.notifications->notices[0];
    const fs::path copy = rig.journal->store().loadNotice().copy;
    EXPECT_EQ(copy.parent_path(), rig.journalFolder.path());
    EXPECT_EQ(body, "1 journal entry could not be read and was kept aside in " + copy.string() + ".");

    // Once: the next start finds nothing to tell.
    SerialQueue::journalSaves().sync();
    model.reset();
    model = rig.build(true);
    // The notices pile up across both launches, so a count that stays at one means the second
    // start added none.
    EXPECT_EQ(rig.notifications->notices.size(), 1u);
    EXPECT_EQ(rig.journal->snapshot().entries.size(), 1u);
}

TEST(JournalSetAsideNotice, AJournalThatDoesNotReadAtAllIsToldOnceWithTheFolderItIsKeptIn)
{
    ModelTestRig rig;
    ASSERT_TRUE(ensureDirectory(rig.journalFolder.path()));
    // The text stops after the key, so the document does not parse and no entry can be saved from
    // it, unlike the single bad entry in the test before.
    const std::string damaged = R"({"pendings":[],"snapshot":)"; // cut short
    ASSERT_TRUE(writeFileAtomically(rig.journalFolder.path() / "journal.json", damaged).ok);

    auto model = rig.build(true);
    EXPECT_TRUE(rig.journal->snapshot().entries.empty());
    ASSERT_EQ(rig.notifications->notices.size(), 1u);
    EXPECT_EQ(rig.notifications->notices[0],
        (std::pair<std::string, std::string> { "vesk.journal.unreadable",
            "Your journal couldn’t be read, so it shows empty. The old file is kept aside in "
                + rig.journalFolder.path().string() + " as journal.json.damaged-<date and time> when Bexo next saves." }));

    // The first write moves it there; the next start reads the new journal
    // and has nothing to tell.
    rig.journal->store().save(JournalDisk {});
    // The damaged file is moved as part of a write, so the write has to be finished before the
    // folder is listed.
    rig.journal->flushToDisk();
    SerialQueue::journalSaves().sync();
    int kept = 0;
    for (const auto& item : fs::directory_iterator(rig.journalFolder.path()))
        if (item.path().filename().string().starts_with("journal.json.damaged-")) {
            ++kept;
            // The copy must hold the same bytes as the damaged file, so that nothing of the user's
            // journal is lost in the move.
            EXPECT_EQ(readWholeFile(item.path()), damaged);
        }
    EXPECT_EQ(kept, 1);
    model.reset();
    model = rig.build(true);
    EXPECT_EQ(rig.notifications->notices.size(), 1u);
}
