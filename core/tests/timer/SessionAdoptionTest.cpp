/*
 * Tests how a timer takes over a session snapshot from another device. PhaseOrder::decide() weighs
 * the snapshot against the local timer and answers adopt, ignore or stop; applySyncedSession()
 * goes through that ordering, while applyLiveSession() applies the snapshot without it. The
 * builders below make a matching local and remote state for one run, and each case edits the few
 * fields it is about. Later tests cover the neighbouring ways in which a timer's length or end is
 * changed from outside: a custom length, a moved wall clock and a restored deadline.
 */
#include <gtest/gtest.h>

#include "core/sync/SessionSnapshot.h"
#include "core/timer/PhaseOrder.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

const Instant kNow = at(10, 0);
// Local and remote states share this run, because phase index and stamp are compared only within
// one run. Cases about another run replace it.
const Uuid kRun = *Uuid::fromText("11111111-2222-4333-8444-555555555555");

// Its run, phase index and end match remotePomodoro(), and only the stamp is a second older. An
// unedited running pair is therefore adopted, and an edited field alone explains any other answer.
Timer::Restored localPomodoro(TimerPhase phase)
{
    Timer::Restored s;
    s.id = Uuid::random();
    s.armed = 1500;
    s.phase = phase;
    s.remaining = 1500;
    s.pomodoroActive = true;
    s.runID = kRun;
    s.phaseIndex = 2;
    s.revision = kNow;
    // Only a running timer carries ends; in the other phases the time left stands on its own.
    if (phase == TimerPhase::running) {
        s.endsAt = kNow + 600;
        s.phaseEnd = kNow + 600;
    }
    return s;
}

SessionSnapshot remotePomodoro(TimerPhase phase = TimerPhase::running)
{
    SessionSnapshot s;
    s.phase = phase;
    s.presetSeconds = 1500;
    s.pomodoroActive = true;
    s.remaining = 600;
    s.runID = kRun;
    s.phaseIndex = 2;
    s.updatedAt = kNow + 1;
    if (phase == TimerPhase::running) s.endsAt = s.phaseEnd = kNow + 600;
    return s;
}

SessionSnapshot remotePlain(TimerPhase phase, double remaining = 120)
{
    SessionSnapshot s;
    s.phase = phase;
    s.presetSeconds = 300;
    s.remaining = remaining;
    s.runID = kRun;
    s.phaseIndex = 0;
    // The stamp equals the local one and the phase index 0 lies behind the local 2. Either would
    // lose under the Pomodoro ordering, so an adopted plain session shows that it is not ordered
    // that way.
    s.updatedAt = kNow;
    return s;
}

// The state is taken by value, so an edit never reaches the shared base that other cases start
// from.
template <class Edit> Timer::Restored with(Timer::Restored s, Edit edit)
{
    edit(s);
    return s;
}

template <class Edit> SessionSnapshot with(SessionSnapshot s, Edit edit)
{
    edit(s);
    return s;
}

// A restored timer on a rig's clocks and host.
struct Slot {
    explicit Slot(const Timer::Restored& stored)
        : rig(300, kNow)
        , timer(std::make_shared<Timer>(stored))
    {
        // A timer built from a stored record has to be tied to the rig's host and monotonic clock
        // by hand. Without this the recorded calls and the deadlines could not be checked against
        // the rig.
        timer->owner = rig.host;
        timer->useMonotonicClock(rig.monotonic);
        rig.timer = timer;
    }
    TimerRig rig;
    std::shared_ptr<Timer> timer;
};

} // namespace

TEST(PhaseOrder, DecideTable)
{
    using D = PhaseDecision;
    // The rows show which test wins. A clearing idle snapshot stops first; then a running or
    // paused Pomodoro refuses plain sessions and other runs. Within one run the phase index
    // decides, then the stamp, then a differing phase or round is refused. Only when both sides
    // run are the ends compared, and an end more than half a second sooner is ignored.
    const auto running = localPomodoro(TimerPhase::running);
    struct Case {
        const char* what;
        Timer::Restored local;
        SessionSnapshot remote;
        D expected;
    } cases[] = {
        { "clearing idle stops even a newer local run", with(running, [](auto& l) { l.revision = kNow + 99; }),
            with(remotePomodoro(TimerPhase::idle),
                [](auto& r) {
                    // The stamp is 198 seconds older than the local one, yet the stop wins. The
                    // flag works only together with the idle phase, as the next row shows.
                    r.clearsPomodoro = true;
                    r.pomodoroActive = false;
                    r.updatedAt = kNow - 99;
                }),
            D::stop },
        { "clearing but running is no stop",
            with(localPomodoro(TimerPhase::idle), [](auto& l) { l.pomodoroActive = false; }),
            with(remotePomodoro(), [](auto& r) { r.clearsPomodoro = true; }), D::adopt },
        { "queued local Pomodoro gives way to a plain session", localPomodoro(TimerPhase::next),
            remotePlain(TimerPhase::running), D::adopt },
        { "running local Pomodoro ignores a plain session", running, remotePlain(TimerPhase::running), D::ignore },
        { "paused local Pomodoro ignores a plain session", localPomodoro(TimerPhase::paused),
            remotePlain(TimerPhase::running), D::ignore },
        { "idle Pomodoro flag takes a plain session", localPomodoro(TimerPhase::idle), remotePlain(TimerPhase::paused),
            D::adopt },
        { "plain local takes a plain session", with(running, [](auto& l) { l.pomodoroActive = false; }),
            remotePlain(TimerPhase::running), D::adopt },
        { "no remote run: live Pomodoro ignores", running, with(remotePomodoro(), [](auto& r) { r.runID.reset(); }),
            D::ignore },
        { "no remote run: idle local adopts",
            with(localPomodoro(TimerPhase::idle), [](auto& l) { l.pomodoroActive = false; }),
            with(remotePomodoro(), [](auto& r) { r.runID.reset(); }), D::adopt },
        { "other run: live Pomodoro ignores", running,
            with(remotePomodoro(), [](auto& r) { r.runID = Uuid::random(); }), D::ignore },
        { "other run: queued Pomodoro adopts", localPomodoro(TimerPhase::next),
            with(remotePomodoro(), [](auto& r) { r.runID = Uuid::random(); }), D::adopt },
        { "live Pomodoro without a run ignores", with(running, [](auto& l) { l.runID.reset(); }),
            with(remotePomodoro(), [](auto& r) { r.phaseIndex = 9; }), D::ignore },
        { "later phase adopts despite an older stamp", running,
            with(remotePomodoro(),
                [](auto& r) {
                    // Index 3 beats the local 2 before any stamp is read, so clocks that disagree
                    // cannot hold back a later phase.
                    r.phaseIndex = 3;
                    r.updatedAt = kNow - 500;
                }),
            D::adopt },
        { "earlier phase ignores", running, with(remotePomodoro(), [](auto& r) { r.phaseIndex = 1; }), D::ignore },
        { "equal stamps ignore", running, with(remotePomodoro(), [](auto& r) { r.updatedAt = kNow; }), D::ignore },
        { "missing remote stamp ignores", running, with(remotePomodoro(), [](auto& r) { r.updatedAt.reset(); }),
            D::ignore },
        { "missing local stamp is the distant past", with(running, [](auto& l) { l.revision.reset(); }),
            remotePomodoro(), D::adopt },
        { "stamp before the distant past ignores", with(running, [](auto& l) { l.revision.reset(); }),
            with(remotePomodoro(), [](auto& r) { r.updatedAt = Instant::sinceReferenceDate(-7e10); }), D::ignore },
        { "other Pomodoro phase ignores", running,
            with(remotePomodoro(), [](auto& r) { r.pomodoroPhase = PomodoroPhase::shortBreak; }), D::ignore },
        { "other round ignores", running, with(remotePomodoro(), [](auto& r) { r.pomodoroRound = 2; }), D::ignore },
        { "local paused adopts", localPomodoro(TimerPhase::paused), remotePomodoro(), D::adopt },
        { "remote paused adopts", running, remotePomodoro(TimerPhase::paused), D::adopt },
        { "local without end adopts",
            with(running,
                [](auto& l) {
                    // The remote end is 599 seconds sooner than the local one was, which would be
                    // ignored if compared. With no local end there is nothing to compare.
                    l.endsAt.reset();
                    l.phaseEnd.reset();
                }),
            with(remotePomodoro(), [](auto& r) { r.phaseEnd = kNow + 1; }), D::adopt },
        { "remote without end adopts", running,
            with(remotePomodoro(),
                [](auto& r) {
                    // Both have to go, since endsAt is used when the phase end is missing.
                    r.phaseEnd.reset();
                    r.endsAt.reset();
                }),
            D::adopt },
        { "end 0.4 s sooner adopts", running, with(remotePomodoro(), [](auto& r) { r.phaseEnd = kNow + 599.6; }),
            D::adopt },
        { "end 0.5 s sooner adopts", running, with(remotePomodoro(), [](auto& r) { r.phaseEnd = kNow + 599.5; }),
            D::adopt },
        { "end 0.6 s sooner ignores", running, with(remotePomodoro(), [](auto& r) { r.phaseEnd = kNow + 599.4; }),
            D::ignore },
        { "remote endsAt stands in for its phase end", running,
            with(remotePomodoro(),
                [](auto& r) {
                    // 590 against the local 600 is ten seconds sooner. If endsAt were not read,
                    // this row would be adopted like the one without any end.
                    r.phaseEnd.reset();
                    r.endsAt = kNow + 590;
                }),
            D::ignore },
        { "later end adopts", running, with(remotePomodoro(), [](auto& r) { r.phaseEnd = kNow + 3600; }), D::adopt },
    };
    for (const auto& c : cases) {
        // A bare timer without host or clock is enough, as the decision reads state alone.
        Timer local(c.local);
        EXPECT_EQ(PhaseOrder::decide(c.remote, local), c.expected) << c.what;
    }
}

TEST(SessionAdoption, RunningPomodoroIsTakenOverWithBothDeadlines)
{
    Slot slot(with(localPomodoro(TimerPhase::idle), [](auto& l) {
        l.pomodoroActive = false;
        l.runID.reset();
    }));
    auto remote = with(remotePomodoro(), [](auto& r) {
        r.runOrigin = "iphone";
        r.intention = "draft";
        r.phaseStart = kNow - 900;
        r.pomodoroRound = 0;
        r.lengths = PomodoroLengths(1500, 300, 900, 20);
        r.phaseEnd = kNow + 400;
        r.endsAt = kNow + 999; // the phase end wins
    });
    Timer& t = *slot.timer;
    // Round 0 differs from the local round, so only the unordered path takes it.
    t.applySyncedSession(remote, *slot.rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::idle);
    t.applyLiveSession(remote, *slot.rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_TRUE(t.pomodoroActive);
    // Round 0 is raised to 1, the lowest round.
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_EQ(t.runID, kRun);
    EXPECT_EQ(t.runOrigin, "iphone");
    EXPECT_EQ(t.journalIntention, "draft");
    // The constructor already cut the 20 rounds to 8 before the snapshot was applied.
    EXPECT_EQ(t.runLengths()->rounds, 8);
    EXPECT_EQ(t.phaseIndex(), 2);
    EXPECT_EQ(t.phaseStart(), kNow - 900);
    EXPECT_EQ(t.revision(), kNow + 1);
    EXPECT_EQ(t.endsAt(), kNow + 400);
    EXPECT_EQ(t.phaseEnd(), kNow + 400);
    EXPECT_EQ(t.remaining, 400);
    EXPECT_EQ(t.armed, 1500);
    // The run length is the whole phase from the preset, not the 400 seconds left of it.
    EXPECT_EQ(t.runLength(), 1500);
    EXPECT_EQ(TimerInspector::deadline(t)->seconds, slot.rig.monotonic->seconds + 400);

    // An end already passed stays running until the next tick finishes it.
    Slot late(localPomodoro(TimerPhase::idle));
    late.timer->applyLiveSession(with(remotePomodoro(), [](auto& r) { r.phaseEnd = kNow - 30; }), *late.rig.clock);
    EXPECT_EQ(late.timer->phase, TimerPhase::running);
    EXPECT_EQ(late.timer->remaining, 0);
    EXPECT_TRUE(late.rig.host->calls.empty());
    late.timer->tick(*late.rig.clock);
    ASSERT_EQ(late.rig.host->calls.size(), 1u);
    // The tick reports the end 30 seconds back, not its own time.
    EXPECT_EQ(late.rig.host->calls[0].endedAt, kNow - 30);
}

TEST(SessionAdoption, PomodoroPhasesOtherThanRunning)
{
    struct Case {
        TimerPhase phase;
        double presetSeconds;
        double expectedArmed;
        double expectedRemaining;
        bool pomodoroAfter;
    } cases[] = {
        { TimerPhase::paused, 0, 1, 600, true },
        { TimerPhase::finished, 100000, 86400, 0, true },
        { TimerPhase::idle, 1200, 1200, 1200, false },
    };
    for (const auto& c : cases) {
        Slot slot(localPomodoro(TimerPhase::running));
        auto remote = with(remotePomodoro(c.phase), [&](auto& r) {
            r.presetSeconds = c.presetSeconds;
            // Every row gets a phase end, so the check below can tell which phases keep it.
            r.phaseEnd = kNow + 5;
            r.alarming = c.phase == TimerPhase::finished;
        });
        Timer& t = *slot.timer;
        t.applyLiveSession(remote, *slot.rig.clock);
        const char* label = toText(c.phase).data();
        EXPECT_EQ(t.phase, c.phase) << label;
        EXPECT_EQ(t.armed, c.expectedArmed) << label;
        EXPECT_EQ(t.remaining, c.expectedRemaining) << label;
        EXPECT_EQ(t.pomodoroActive, c.pomodoroAfter) << label;
        EXPECT_FALSE(t.endsAt()) << label;
        EXPECT_FALSE(TimerInspector::deadline(t)) << label;
        // Only a finished Pomodoro keeps the phase end, and its alarm.
        EXPECT_EQ(t.phaseEnd().has_value(), c.phase == TimerPhase::finished) << label;
        EXPECT_EQ(t.alarming, c.phase == TimerPhase::finished) << label;
        EXPECT_TRUE(slot.rig.host->calls.empty()) << label;
    }

    // A queued snapshot takes over the run fields and lengths, but the
    // phase and the times stay.
    Slot queued(with(localPomodoro(TimerPhase::running), [](auto& l) { l.waitsFor = Uuid::random(); }));
    Timer& t = *queued.timer;
    t.applyLiveSession(with(remotePomodoro(TimerPhase::next),
                           [](auto& r) {
                               r.presetSeconds = 900;
                               r.phaseIndex = 4;
                           }),
        *queued.rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::running);
    EXPECT_EQ(t.endsAt(), kNow + 600);
    EXPECT_EQ(t.phaseEnd(), kNow + 600);
    // The new length applies to armed and run length alone; the countdown still ends at its old
    // 600 seconds.
    EXPECT_EQ(t.armed, 900);
    EXPECT_EQ(t.runLength(), 900);
    EXPECT_EQ(t.phaseIndex(), 4);
    EXPECT_EQ(t.revision(), kNow + 1);
    EXPECT_FALSE(t.waitsFor);
}

TEST(SessionAdoption, PlainSnapshots)
{
    // Running with an end already passed finishes at once, reporting that end.
    Slot over(with(localPomodoro(TimerPhase::idle), [](auto& l) { l.pomodoroActive = false; }));
    over.timer->applySyncedSession(
        with(remotePlain(TimerPhase::running), [](auto& r) { r.endsAt = kNow - 10; }), *over.rig.clock);
    EXPECT_EQ(over.timer->phase, TimerPhase::finished);
    ASSERT_EQ(over.rig.host->calls.size(), 1u);
    // The host hears the end from ten seconds ago and not the time of adoption, so whatever
    // follows this timer can count from the right moment.
    EXPECT_EQ(over.rig.host->calls[0].endedAt, kNow - 10);
    EXPECT_TRUE(over.timer->alarming);

    // The live path finishes it the same way, then clears the alarm: only a
    // finished snapshot keeps its alarm there.
    Slot liveOver(with(localPomodoro(TimerPhase::idle), [](auto& l) { l.pomodoroActive = false; }));
    liveOver.timer->applyLiveSession(
        with(remotePlain(TimerPhase::running), [](auto& r) { r.endsAt = kNow - 10; }), *liveOver.rig.clock);
    EXPECT_EQ(liveOver.timer->phase, TimerPhase::finished);
    EXPECT_FALSE(liveOver.timer->alarming);
    ASSERT_EQ(liveOver.rig.host->calls.size(), 1u);
    EXPECT_EQ(liveOver.rig.host->calls[0].endedAt, kNow - 10);

    // Running without an end counts from now.
    Slot fresh(with(localPomodoro(TimerPhase::idle), [](auto& l) { l.pomodoroActive = false; }));
    fresh.timer->applySyncedSession(remotePlain(TimerPhase::running, 120), *fresh.rig.clock);
    EXPECT_EQ(fresh.timer->phase, TimerPhase::running);
    // The remaining 120 seconds are laid on the local clock, which sets wall end, phase end and
    // monotonic deadline alike.
    EXPECT_EQ(fresh.timer->endsAt(), kNow + 120);
    EXPECT_EQ(fresh.timer->phaseEnd(), kNow + 120);
    EXPECT_EQ(TimerInspector::deadline(*fresh.timer)->seconds, fresh.rig.monotonic->seconds + 120);
    EXPECT_EQ(fresh.timer->revision(), kNow); // a plain adoption leaves the stamp

    // Paused, with a time left from outside far beyond any phase.
    Slot paused(with(localPomodoro(TimerPhase::idle), [](auto& l) { l.pomodoroActive = false; }));
    paused.timer->applySyncedSession(remotePlain(TimerPhase::paused, 1e300), *paused.rig.clock);
    EXPECT_EQ(paused.timer->phase, TimerPhase::paused);
    // Time left from outside is held within 0 to 86400, so 1e300 becomes a full day and -5 becomes
    // 0.
    EXPECT_EQ(paused.timer->remaining, 86400);
    paused.timer->applySyncedSession(remotePlain(TimerPhase::paused, -5), *paused.rig.clock);
    EXPECT_EQ(paused.timer->remaining, 0);

    // Idle re-arms with the arming limits.
    Slot idle(with(localPomodoro(TimerPhase::paused), [](auto& l) { l.pomodoroActive = false; }));
    idle.timer->applySyncedSession(
        with(remotePlain(TimerPhase::idle), [](auto& r) { r.presetSeconds = 4; }), *idle.rig.clock);
    EXPECT_EQ(idle.timer->phase, TimerPhase::idle);
    // The preset of 4 is raised to 10, the floor for a timer at rest. Adopted running, paused and
    // finished timers may go down to 1, as PlainAdoptionClampsThePreset shows.
    EXPECT_EQ(idle.timer->armed, 10);
    EXPECT_EQ(idle.timer->runID, kRun);

    // A queued snapshot changes nothing past the run fields.
    Slot queued(with(localPomodoro(TimerPhase::paused), [](auto& l) { l.pomodoroActive = false; }));
    queued.timer->applySyncedSession(remotePlain(TimerPhase::next), *queued.rig.clock);
    EXPECT_EQ(queued.timer->phase, TimerPhase::paused);
}

TEST(SessionAdoption, FinishedPlainSnapshotRingsAndTellsTheHostOnce)
{
    Slot slot(with(localPomodoro(TimerPhase::running), [](auto& l) { l.pomodoroActive = false; }));
    auto ringing = with(remotePlain(TimerPhase::finished, 0), [](auto& r) { r.alarming = true; });
    Timer& t = *slot.timer;
    t.applySyncedSession(ringing, *slot.rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::finished);
    EXPECT_TRUE(t.alarming);
    EXPECT_EQ(t.remaining, 0);
    EXPECT_FALSE(t.endsAt() || t.phaseEnd() || TimerInspector::deadline(t));
    ASSERT_EQ(slot.rig.host->calls.size(), 1u);
    // The finish is reported at the local clock's time; the old local end 600 seconds ahead is
    // dropped.
    EXPECT_EQ(slot.rig.host->calls[0].endedAt, kNow);
    // The phase is set before the host is called, so a host that reads the timer in the callback
    // already sees it finished.
    EXPECT_EQ(slot.rig.host->calls[0].phaseAtCall, TimerPhase::finished);

    // The timer is already finished, so the same snapshot must not ring the host again. Snapshots
    // can arrive repeatedly.
    t.applyLiveSession(ringing, *slot.rig.clock);
    EXPECT_EQ(slot.rig.host->calls.size(), 1u);

    // The other device stopped its alarm: back to rest.
    t.applySyncedSession(with(ringing, [](auto& r) { r.alarming = false; }), *slot.rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_FALSE(t.alarming);
    // Rest means the full preset of 300 again, and going back to rest is no finish, so the host
    // hears nothing.
    EXPECT_EQ(t.remaining, 300);
    EXPECT_EQ(slot.rig.host->calls.size(), 1u);
}

TEST(SessionAdoption, StopAndIgnoreOnTheOrderedPath)
{
    Slot slot(localPomodoro(TimerPhase::running));
    Timer& t = *slot.timer;
    const Uuid otherRun = Uuid::random();
    auto stop = with(remotePomodoro(TimerPhase::idle), [&](auto& r) {
        // Another run, and a stamp older than the local one: neither protects the local Pomodoro
        // from a clearing idle snapshot.
        r.clearsPomodoro = true;
        r.pomodoroActive = false;
        r.presetSeconds = 1200;
        r.runID = otherRun;
        r.runOrigin = "iphone";
        r.phaseIndex = 6;
        r.updatedAt = kNow - 50;
    });
    t.applySyncedSession(stop, *slot.rig.clock);
    EXPECT_EQ(t.phase, TimerPhase::idle);
    EXPECT_FALSE(t.pomodoroActive);
    EXPECT_EQ(t.armed, 1200);
    EXPECT_EQ(t.remaining, 1200);
    EXPECT_EQ(t.runID, otherRun);
    EXPECT_EQ(t.runOrigin, "iphone");
    EXPECT_EQ(t.phaseIndex(), 6);
    // A stop copies the remote stamp even when it is older, so the revision can move backwards
    // here.
    EXPECT_EQ(t.revision(), kNow - 50);
    EXPECT_FALSE(t.endsAt() || TimerInspector::deadline(t));

    Slot kept(localPomodoro(TimerPhase::running));
    kept.timer->applySyncedSession(with(remotePomodoro(), [](auto& r) { r.phaseIndex = 1; }), *kept.rig.clock);
    // Index 1 lies behind the local 2, and an ignored snapshot leaves index, end and stamp
    // untouched.
    EXPECT_EQ(kept.timer->phaseIndex(), 2);
    EXPECT_EQ(kept.timer->endsAt(), kNow + 600);
    EXPECT_EQ(kept.timer->revision(), kNow);

    // The live path stops without ordering and silences the alarm; without
    // a stamp it takes the clock's time.
    Slot live(with(localPomodoro(TimerPhase::finished), [](auto& l) { l.alarming = true; }));
    live.timer->applyLiveSession(with(stop, [](auto& r) { r.updatedAt.reset(); }), *live.rig.clock);
    EXPECT_EQ(live.timer->phase, TimerPhase::idle);
    EXPECT_FALSE(live.timer->alarming);
    EXPECT_EQ(live.timer->revision(), kNow);
}

TEST(SessionAdoption, CustomLengthOnlyForIdleOrPausedPlainTimers)
{
    // The length is taken only when no countdown depends on the old one: running, finished and
    // queued timers refuse it, and so does a Pomodoro even at rest, since its phases set the
    // length.
    struct Case {
        TimerPhase phase;
        bool pomodoro;
        bool taken;
    } cases[] = { { TimerPhase::idle, false, true }, { TimerPhase::paused, false, true },
        { TimerPhase::running, false, false }, { TimerPhase::finished, false, false },
        { TimerPhase::next, false, false }, { TimerPhase::idle, true, false }, { TimerPhase::paused, true, false } };
    for (const auto& c : cases) {
        Timer t(with(localPomodoro(c.phase), [&](auto& l) {
            l.pomodoroActive = c.pomodoro;
            // These leftovers are planted so the idle case can show that they are cleared. A
            // paused timer is checked only for its length, time left and phase.
            l.alarming = true;
            l.runLength = 1500;
            l.endsAt = kNow + 5;
        }));
        const char* label = toText(c.phase).data();
        EXPECT_EQ(t.applyCustomLength(42), c.taken) << label << c.pomodoro;
        EXPECT_EQ(t.armed, c.taken ? 42 : 1500) << label;
        // A refusal returns false and keeps the armed 1500, which is checked above; the rest holds
        // for accepted lengths only.
        if (!c.taken) continue;
        EXPECT_EQ(t.remaining, 42) << label;
        EXPECT_EQ(t.phase, c.phase) << label;
        if (c.phase == TimerPhase::idle) {
            EXPECT_FALSE(t.alarming);
            EXPECT_EQ(t.runLength(), 0);
            EXPECT_FALSE(t.endsAt());
        }
    }
}

TEST(SessionAdoption, RebaseWallEnd)
{
    TimerRig rig(300, kNow);
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    // The time left is the wall end minus the given instant, never below 0, and the end is that
    // instant plus the time left. At +100 this gives 300 - 100 = 200 and the end stays; at +400
    // the old end is past, so 0 is left and the end moves up to the instant itself.
    t.rebaseWallEnd(kNow + 100);
    EXPECT_EQ(t.endsAt(), kNow + 300);
    EXPECT_EQ(t.remaining, 200);
    t.rebaseWallEnd(kNow + 400);
    EXPECT_EQ(t.endsAt(), kNow + 400);
    EXPECT_EQ(t.remaining, 0);

    // A paused timer is left alone.
    Timer paused(localPomodoro(TimerPhase::paused));
    paused.rebaseWallEnd(kNow);
    EXPECT_FALSE(paused.endsAt());
    EXPECT_EQ(paused.remaining, 1500);
}

TEST(SessionAdoption, RestoredDeadlineMovesTheEndAndThePhaseEndTogether)
{
    // Stored end three hours away but a 25-minute run: the clock was set back.
    Slot slot(with(localPomodoro(TimerPhase::running), [](auto& l) {
        l.pomodoroActive = false;
        l.runLength = 1500;
        l.endsAt = kNow + 3 * 3600;
        l.phaseEnd = kNow + 3 * 3600;
    }));
    Timer& t = *slot.timer;
    // Three hours are 10800 seconds, more than the run of 1500 can have left, so the time left is
    // cut to 1500. Both ends and the monotonic deadline are then set from that figure; moving only
    // some of them would let the display, the finish and the report disagree.
    t.adoptRestoredDeadline(kNow);
    EXPECT_EQ(t.remaining, 1500);
    EXPECT_EQ(t.endsAt(), kNow + 1500);
    EXPECT_EQ(t.phaseEnd(), kNow + 1500);
    EXPECT_EQ(TimerInspector::deadline(t)->seconds, slot.rig.monotonic->seconds + 1500);
    // Finishing reports the moved end, not the stale one hours later.
    slot.rig.advance(1500);
    t.tick(*slot.rig.clock);
    ASSERT_EQ(slot.rig.host->calls.size(), 1u);
    EXPECT_EQ(slot.rig.host->calls[0].endedAt, kNow + 1500);

    // An end within the run stays where it is.
    Slot within(with(localPomodoro(TimerPhase::running), [](auto& l) {
        l.runLength = 1500;
        l.endsAt = kNow + 600;
        l.phaseEnd = kNow + 600;
    }));
    // 600 seconds left fit into the run of 1500, so nothing is cut.
    within.timer->adoptRestoredDeadline(kNow);
    EXPECT_EQ(within.timer->endsAt(), kNow + 600);
    EXPECT_EQ(within.timer->remaining, 600);

    // Without a wall end the published time left counts, against the armed length.
    Slot noEnd(with(localPomodoro(TimerPhase::running), [](auto& l) {
        // A run length of 0 gives no limit, so the armed 100 takes its place and cuts the
        // published 5000 to 100.
        l.runLength = 0;
        l.armed = 100;
        l.remaining = 5000;
        l.endsAt.reset();
        l.phaseEnd.reset();
    }));
    noEnd.timer->adoptRestoredDeadline(kNow);
    EXPECT_EQ(noEnd.timer->remaining, 100);
    EXPECT_EQ(noEnd.timer->endsAt(), kNow + 100);
    EXPECT_EQ(noEnd.timer->phaseEnd(), kNow + 100);

    Slot paused(localPomodoro(TimerPhase::paused));
    paused.timer->adoptRestoredDeadline(kNow);
    // Only a running timer gets a deadline; one here would let a paused timer run out.
    EXPECT_FALSE(TimerInspector::deadline(*paused.timer));
    EXPECT_EQ(paused.timer->remaining, 1500);
}

TEST(SessionAdoption, DismissPayloadAndPhaseGate)
{
    auto ringing = with(remotePomodoro(TimerPhase::finished), [](auto& r) {
        r.alarming = true;
        r.clearsPomodoro = true;
    });
    // The payload is the ringing snapshot with the alarm off and a new stamp, while run and phase
    // stay. The clearing flag is dropped too, since it marks a snapshot as one that ends the
    // Pomodoro and a dismissal must not carry that along.
    auto payload = AlarmDismissSync::payload(ringing, kNow + 7);
    EXPECT_FALSE(payload.alarming);
    EXPECT_FALSE(payload.clearsPomodoro);
    EXPECT_EQ(payload.updatedAt, kNow + 7);
    EXPECT_EQ(payload.phase, TimerPhase::finished);
    EXPECT_EQ(payload.runID, kRun);
    EXPECT_TRUE(AlarmPhaseGate::catchesUp(true));
    EXPECT_FALSE(AlarmPhaseGate::catchesUp(false));
}

TEST(SessionAdoption, AdoptedLengthsKeepTheirStoredRounds)
{
    TimerRig rig;
    Timer& t = *rig.timer;
    // The constructor would cut 12 rounds to 8, so a count of 12 after adoption shows that the
    // lengths were taken over as they were and not built anew.
    t.applyLiveSession(runningPomodoro(0, decodedLengths(12, 1500)), *rig.clock);
    EXPECT_EQ(t.runLengths()->rounds, 12);
    EXPECT_EQ(t.roundsPerSet(), 12);
    EXPECT_EQ(t.pomodoroStatusText(), "Focus · 1/12");
    // Two skips make a round, so 16 lead from round 1 to round 9. With the count cut to 8, the set
    // would have ended after the eighth work phase and round 9 would not be reached.
    for (int i = 0; i < 16; ++i) t.skipPhase(*rig.clock); // eight rounds of work and break
    EXPECT_EQ(t.pomodoroRound, 9);
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::work);
    EXPECT_EQ(t.followingPhase(), (FollowingPhase { PomodoroPhase::shortBreak, 1500 }));
}

TEST(SessionAdoption, TwoMissingStampsAreEqualAndIgnored)
{
    const Uuid run = Uuid::random();
    auto local = stored(TimerPhase::running, 1500);
    local.pomodoroActive = true;
    local.endsAt = kNow + 600;
    local.runID = run;
    Timer timer(local);
    SessionSnapshot remote = runningPomodoro(0, PomodoroLengths(1500, 300, 900, 4));
    remote.runID = run;
    // A missing stamp reads as the distant past on both sides. The remote one is then not newer,
    // and only a newer stamp wins within the same phase.
    remote.updatedAt.reset();
    EXPECT_EQ(PhaseOrder::decide(remote, timer), PhaseDecision::ignore);
}

TEST(SessionAdoption, PlainAdoptionClampsThePreset)
{
    struct Case {
        double preset, armed;
    } cases[] = { { 0, 1 }, { -5, 1 }, { 100000, 86400 } };
    for (const auto& c : cases) {
        // Idle is left out because it arms with the higher floor of 10.
        for (TimerPhase phase : { TimerPhase::running, TimerPhase::paused, TimerPhase::finished }) {
            TimerRig rig;
            SessionSnapshot s;
            s.phase = phase;
            s.presetSeconds = c.preset;
            s.remaining = 50;
            // A finished plain snapshot without its alarm would send the timer back to idle, and
            // the phase check below would fail.
            s.alarming = true;
            if (phase == TimerPhase::running) s.endsAt = kNow + 50;
            rig.timer->applySyncedSession(s, *rig.clock);
            EXPECT_EQ(rig.timer->phase, phase) << c.preset << toText(phase);
            EXPECT_EQ(rig.timer->armed, c.armed) << c.preset << toText(phase);
            EXPECT_EQ(rig.timer->runLength(), c.armed) << c.preset << toText(phase);
        }
    }
}

TEST(SessionAdoption, PlainAdoptionReadsTheWallEndOnly)
{
    TimerRig rig;
    Timer& t = *rig.timer;
    t.start(*rig.clock);
    // Ten seconds of local run separate the clock from kNow, so an end counted from now can be
    // told from one counted from the start.
    rig.advance(10);
    SessionSnapshot s;
    s.phase = TimerPhase::running;
    s.presetSeconds = 600;
    s.phaseEnd = kNow + 100; // not a plain countdown's end
    s.phaseStart = kNow - 500;
    s.updatedAt = kNow + 5;
    s.remaining = 50;
    s.pomodoroPhase = PomodoroPhase::shortBreak;
    s.pomodoroRound = -3;
    t.applyLiveSession(s, *rig.clock);
    // With no endsAt, the 50 seconds left count from the clock at kNow + 10, which gives kNow +
    // 60. Had the phase end been read, the result would be kNow + 100.
    EXPECT_EQ(t.endsAt(), kNow + 60);
    EXPECT_EQ(t.phaseEnd(), kNow + 60);
    EXPECT_EQ(t.remaining, 50);
    EXPECT_EQ(deadlineLeft(rig, t), 50);
    // Pomodoro phase and round are taken even from a plain snapshot, with the round -3 raised to
    // 1.
    EXPECT_EQ(t.pomodoroPhase, PomodoroPhase::shortBreak);
    EXPECT_EQ(t.pomodoroRound, 1);
    EXPECT_EQ(t.revision(), kNow); // its own stamp and start stay
    EXPECT_EQ(t.phaseStart(), kNow);
}
