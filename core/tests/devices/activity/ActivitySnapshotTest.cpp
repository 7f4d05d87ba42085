/*
 * Covers the snapshot that a live activity shows: its JSON form, how it is built from a single
 * timer or from a stack, and what is computed from it later. The helpers supply a running work
 * phase with a known end, and the tests change one field at a time to reach the edge cases. Most
 * moments are given relative to that end, so remaining time, rollover and stale date can be
 * checked exactly without a real clock.
 */
#include <gtest/gtest.h>

#include "core/devices/activity/ActivitySnapshot.h"
#include "core/stack/TimerStack.h"
#include "timer/TimerTestSupport.h"

using namespace bexo;
using namespace bexo::testing_support;

namespace {

// Half a second has an exact binary form, so sums and differences with whole seconds can be
// compared for equality.
const Instant kEnd = Instant::fromSecondsSince1970(1798675200.5);

// By default this is the last round of four, followed by a long break of 900 seconds. The follow
// fields are set afterwards because the constructor does not take them.
ActivitySnapshot runningWork(std::int64_t round = 4, std::optional<ActivityPhase> follow = ActivityPhase::longBreak,
    std::optional<double> followLength = 900)
{
    ActivitySnapshot s(ActivityMode::pomodoro, ActivityPhase::work, kEnd, false, std::nullopt, round, 4,
        "line.1", "bexo-work", "lime", ActivityOrigin::companion, 1500, std::nullopt, std::nullopt, std::nullopt, 0,
        std::nullopt);
    s.followPhase = follow;
    s.followLength = followLength;
    return s;
}

// A line key is offered for every timer, which lets a test see when make drops it.
std::optional<ActivitySnapshot> snapshotOf(const Timer& timer, bool includeFinished = false,
    std::optional<std::string> name = std::nullopt, std::int64_t cycleTotal = 4)
{
    return ActivitySnapshot::make(timer, true, std::string("line.7"), "coral", ActivityOrigin::computer, cycleTotal,
        Instant(), name, includeFinished, std::nullopt, std::nullopt);
}

// Keys come out in the order the Json object iterates them. The expected list below is not
// alphabetical, so this relies on Json keeping insertion order.
std::vector<std::string> keysOf(const Json& json)
{
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    return keys;
}

} // namespace

TEST(ActivitySnapshot, WritesItsKeysInOrderAndLeavesOutWhatIsAbsent)
{
    ActivitySnapshot s = runningWork();
    s.timerID = Uuid::random(); // a Pomodoro never writes it
    s.nextName = "Tea";
    const Json json = s.toJson();
    // Absent optionals such as pausedRemaining and timerName leave no key behind, not even a null,
    // and an otherCount of 0 is left out too.
    EXPECT_EQ(keysOf(json), (std::vector<std::string> { "mode", "phase", "phaseEnd", "paused", "cycleIndex",
                                "cycleTotal", "lineKey", "poseKey", "expressionKey", "accentID", "startedOn",
                                "phaseLength", "nextName", "followPhase", "followLength" }));
    EXPECT_TRUE(json["phaseEnd"].is_number_float());
    // The text in JSON differs from the enumerator's name: companion is written as "iPhone".
    EXPECT_EQ(json["startedOn"], "iPhone");
    EXPECT_EQ(json["followPhase"], "longBreak");

    ActivitySnapshot plain(ActivityMode::timer, ActivityPhase::timer, std::nullopt, true, 42.0, 1, 1,
        std::nullopt, "bexo-eyes-away", "default", ActivityOrigin::computer, 300, std::string("Tea"), std::nullopt,
        std::nullopt, 2, Uuid::random());
    const Json plainJson = plain.toJson();
    EXPECT_TRUE(plainJson.contains("timerID"));
    EXPECT_EQ(plainJson["otherCount"], 2);
    EXPECT_EQ(ActivitySnapshot::fromJson(plainJson), plain);
    // A negative count does not make the read fail; after the round trip it is 0.
    plain.otherCount = -3;
    EXPECT_EQ(ActivitySnapshot::fromJson(plain.toJson())->otherCount, 0);
}

TEST(ActivitySnapshot, ReadsLenientlyWithDefaultsAndTheEndAlias)
{
    // An empty object is a valid snapshot: each field checked here falls back to the first work
    // round of four on the computer.
    const auto empty = ActivitySnapshot::fromJson(Json::object());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->mode, ActivityMode::pomodoro);
    EXPECT_EQ(empty->phase, ActivityPhase::work);
    EXPECT_EQ(empty->cycleIndex, 1);
    EXPECT_EQ(empty->cycleTotal, 4);
    EXPECT_EQ(empty->poseKey, "default");
    EXPECT_EQ(empty->expressionKey, "work");
    EXPECT_EQ(empty->accentID, "default");
    EXPECT_EQ(empty->startedOn, ActivityOrigin::computer);
    EXPECT_EQ(empty->phaseLength, 0);

    // "end" is a second name for phaseEnd and may be a whole number.
    EXPECT_EQ(ActivitySnapshot::fromJson(Json { { "end", 1798675200 } })->phaseEnd,
        Instant::fromSecondsSince1970(1798675200));
    // When both names are present, phaseEnd wins.
    EXPECT_EQ(ActivitySnapshot::fromJson(Json { { "end", 1 }, { "phaseEnd", 2.5 } })->phaseEnd,
        Instant::fromSecondsSince1970(2.5));
    // An unreadable phaseEnd does not fail the read but passes the choice on to the alias.
    EXPECT_EQ(ActivitySnapshot::fromJson(Json { { "phaseEnd", "soon" }, { "end", 7 } })->phaseEnd,
        Instant::fromSecondsSince1970(7));
    // A number too large for an instant counts as no end at all.
    EXPECT_EQ(ActivitySnapshot::fromJson(Json { { "phaseEnd", 1e300 } })->phaseEnd, std::nullopt);

    // The short break is spelled "break" in JSON, so the enumerator's own name is refused below.
    // The other refused cases are a wrong capital, a number given as text, an index too big for an
    // integer, a number used as a flag, and an array in place of an object.
    EXPECT_EQ(ActivitySnapshot::fromJson(Json { { "phase", "break" } })->phase, ActivityPhase::shortBreak);
    for (const Json& bad : { Json { { "phase", "shortBreak" } }, Json { { "startedOn", "mac" } },
             Json { { "cycleIndex", "2" } }, Json { { "cycleIndex", 1e30 } }, Json { { "paused", 1 } }, Json::array() })
        EXPECT_FALSE(ActivitySnapshot::fromJson(bad)) << bad.dump();
}

TEST(ActivitySnapshot, BuiltFromALiveTimer)
{
    TimerRig idle;
    EXPECT_FALSE(snapshotOf(*idle.timer));

    TimerRig plain(300);
    plain.timer->start(*plain.clock);
    // Advancing by the full 300 seconds lands exactly on the end, and the tick is what moves the
    // timer to finished.
    plain.advance(300);
    plain.timer->tick(*plain.clock);
    ASSERT_EQ(plain.timer->phase.get(), TimerPhase::finished);
    // A finished timer yields nothing unless the caller asks for it with includeFinished.
    EXPECT_FALSE(snapshotOf(*plain.timer));
    const auto finished = *snapshotOf(*plain.timer, true, std::string(" Tea "));
    EXPECT_EQ(finished.mode, ActivityMode::timer);
    EXPECT_EQ(finished.phase, ActivityPhase::timer);
    EXPECT_FALSE(finished.phaseEnd);
    // Finished is told apart from paused by the flag: the remaining time is 0, there is no end,
    // and paused stays false.
    EXPECT_EQ(finished.pausedRemaining, 0);
    EXPECT_FALSE(finished.paused);
    EXPECT_EQ(finished.poseKey, "bexo-lastthing");
    EXPECT_EQ(finished.expressionKey, "default");
    EXPECT_FALSE(finished.lineKey); // a plain timer carries no line
    EXPECT_EQ(finished.timerName, " Tea "); // as passed
    EXPECT_EQ(finished.otherCount, 0);
    EXPECT_FALSE(finished.timerID);

    TimerRig pomodoro;
    pomodoro.advanceOnFinish();
    pomodoro.timer->startPomodoro(25, *pomodoro.clock);
    // 1500 seconds of work and 300 of break make 1800, so 1810 is ten seconds into the second
    // round. Two phase ends are crossed, and tick is called twice before the round is checked.
    pomodoro.advance(25 * 60 + 5 * 60 + 10); // into round 2's work
    pomodoro.timer->tick(*pomodoro.clock);
    pomodoro.timer->tick(*pomodoro.clock);
    ASSERT_EQ(pomodoro.timer->pomodoroRound.get(), 2);
    const auto work = *snapshotOf(*pomodoro.timer);
    EXPECT_EQ(work.cycleIndex, 2);
    EXPECT_EQ(work.cycleTotal, 4);
    EXPECT_EQ(work.poseKey, "bexo-work");
    EXPECT_EQ(work.expressionKey, "work");
    EXPECT_EQ(work.lineKey, "line.7");
    // Round 2 of 4 is not the last, so the phase to follow is the short break of 300 seconds.
    EXPECT_EQ(work.followPhase, ActivityPhase::shortBreak);
    EXPECT_EQ(work.followLength, 300);
    EXPECT_EQ(work.phaseEnd, pomodoro.timer->endsAt());

    pomodoro.timer->pause(*pomodoro.clock);
    // While paused there is no known end, so neither phaseEnd nor a following phase is given. The
    // cycle total of 0 passed here is raised to 1.
    const auto paused = *snapshotOf(*pomodoro.timer, false, std::nullopt, 0);
    EXPECT_FALSE(paused.followPhase);
    EXPECT_FALSE(paused.phaseEnd);
    EXPECT_EQ(paused.pausedRemaining, pomodoro.timer->remaining.get());
    EXPECT_EQ(paused.cycleTotal, 1);
}

TEST(ActivitySnapshot, BuiltFromTheStack)
{
    const Instant now = Instant::fromSecondsSince1970(1798675200);
    const Uuid a = Uuid::random(), b = Uuid::random(), c = Uuid::random(), d = Uuid::random();
    // Only the focused timer counts: it is idle, so there is no snapshot although another timer is
    // running.
    TimerStack focusedIdle({ StackTimer(a, "Idle", 300, TimerPhase::idle), StackTimer(b, "Run", 300, TimerPhase::running, now + 300) }, a);
    EXPECT_FALSE(ActivitySnapshot::make(focusedIdle, "lime", ActivityOrigin::computer));

    StackTimer current(a, "   ", 300, TimerPhase::running, now + 300);
    // Set on the field directly, so that make meets a blank name whatever the constructor did with
    // its argument.
    current.name = "   ";
    // The last argument names the timer to follow, giving the chain current, Pasta, Rice. Only the
    // first link is reported as next.
    StackTimer first(b, " Pasta ", 660, TimerPhase::next, std::nullopt, std::nullopt, a);
    StackTimer second(c, "Rice", 900, TimerPhase::next, std::nullopt, std::nullopt, b);
    TimerStack stack({ current, first, second, StackTimer(d, "Other", 120, TimerPhase::paused) }, a);
    const auto s = *ActivitySnapshot::make(stack, "lime", ActivityOrigin::companion);
    // The stack path tidies names: a blank one becomes absent and " Pasta " loses its spaces,
    // whereas the single-timer path above keeps " Tea " as passed.
    EXPECT_FALSE(s.timerName);
    EXPECT_EQ(s.nextName, "Pasta");
    EXPECT_EQ(s.nextDuration, 660);
    EXPECT_EQ(s.timerID, a);
    EXPECT_EQ(s.phaseEnd, now + 300);
    EXPECT_EQ(s.otherCount, stack.otherActiveCount());
    EXPECT_EQ(s.poseKey, "bexo-eyes-away");

    // A length of half a second is raised to 1, but the remaining 0.25 is kept as it is.
    StackTimer tiny(a, "Tiny", 0.5, TimerPhase::paused, std::nullopt, 0.25);
    const auto paused = *ActivitySnapshot::make(TimerStack({ tiny }, a), "lime", ActivityOrigin::computer);
    EXPECT_TRUE(paused.paused);
    EXPECT_EQ(paused.pausedRemaining, 0.25);
    EXPECT_EQ(paused.phaseLength, 1);
    EXPECT_EQ(paused.poseKey, "bexo-eyes-away");
}

TEST(ActivitySnapshot, RollsOverOnePhaseOnly)
{
    // The end itself already counts as over. The long break then runs from kEnd to kEnd + 900,
    // keeps the pose and drops the line.
    const auto longBreak = *runningWork(4).rolledOver(kEnd);
    EXPECT_EQ(longBreak.phase, ActivityPhase::longBreak);
    EXPECT_EQ(longBreak.cycleIndex, 4);
    EXPECT_EQ(longBreak.expressionKey, "longbreak");
    EXPECT_EQ(longBreak.phaseLength, 900);
    EXPECT_EQ(longBreak.phaseEnd, kEnd + 900);
    EXPECT_EQ(longBreak.poseKey, "bexo-work");
    EXPECT_FALSE(longBreak.lineKey);
    // The rolled snapshot has no further phase to go to, so even a moment long after its 900
    // seconds yields nothing.
    EXPECT_FALSE(longBreak.rolledOver(kEnd + 10000));

    ActivitySnapshot shortBreak = runningWork(2, ActivityPhase::work, 1500);
    shortBreak.phase = ActivityPhase::shortBreak;
    // Going from a break to work starts a new round, so 2 becomes 3; going from work to the long
    // break above left the round at 4.
    EXPECT_EQ(shortBreak.rolledOver(kEnd + 1)->cycleIndex, 3);
    // Without a positive follow length the new phase would have no usable end, so there is no
    // rollover.
    EXPECT_FALSE(runningWork(4, ActivityPhase::longBreak, 0).rolledOver(kEnd + 1));
    EXPECT_FALSE(runningWork().rolledOver(kEnd - 1)); // not yet over
    ActivitySnapshot paused = runningWork();
    paused.paused = true;
    EXPECT_FALSE(paused.rolledOver(kEnd + 1));
}

TEST(ActivitySnapshot, DerivedValues)
{
    ActivitySnapshot s = runningWork();
    s.phaseLength = 60;
    // The range is counted back from the end: a length of 60 starts it at kEnd - 60. A length of 1
    // gives no range.
    EXPECT_EQ(s.countdownRange(), (ActivityRange { kEnd - 60, kEnd }));
    s.phaseLength = 1;
    EXPECT_FALSE(s.countdownRange());
    s.phaseLength = 100;
    // 50 of 100 seconds left is 0.5. Past the end the fraction stops at 0, and with 500 seconds
    // left it stops at 1 instead of reaching 5.
    EXPECT_EQ(s.remainingFraction(kEnd - 50), 0.5);
    EXPECT_EQ(s.remainingFraction(kEnd + 5), 0);
    EXPECT_EQ(s.remainingFraction(kEnd - 500), 1);
    EXPECT_EQ(s.staleDate(), kEnd);
    s.phaseLength = 0;
    // A length of 0 gives 0 and is never used as a divisor.
    EXPECT_EQ(s.remainingFraction(kEnd - 50), 0);

    // The key still holds its number placeholders; the round and total are not filled in here.
    EXPECT_EQ(s.phaseTitleKey(false), "Work \u00b7 %lld/%lld");
    EXPECT_EQ(s.bannerTitleKey(true), "Open Bexo to continue");
    ActivitySnapshot plain(ActivityMode::timer, ActivityPhase::timer, std::nullopt, true, 10.0, 1, 1,
        std::nullopt, "x", "default", ActivityOrigin::computer, 300, std::nullopt, std::nullopt, std::nullopt, 0,
        std::nullopt);
    EXPECT_EQ(plain.phaseTitleKey(false), "Pause");
    EXPECT_EQ(plain.bannerTitleKey(false), "Timer");
    // A paused snapshot has no end, so there is no moment at which it goes stale.
    EXPECT_FALSE(plain.staleDate());
    EXPECT_FALSE(plain.showsCycle());
}

TEST(ActivitySnapshot, SessionSnapshot)
{
    const Instant now = kEnd - 90;
    const auto running = runningWork().sessionSnapshot(now);
    EXPECT_EQ(running.phase, TimerPhase::running);
    // The remaining time is the end minus the given moment, here 90 seconds, and it stops at 0
    // once the end has passed.
    EXPECT_EQ(running.remaining, 90);
    EXPECT_EQ(running.endsAt, kEnd);
    EXPECT_TRUE(running.pomodoroActive);
    EXPECT_EQ(running.pomodoroRound, 4);
    EXPECT_EQ(runningWork().sessionSnapshot(kEnd + 10).remaining, 0);

    ActivitySnapshot finished = runningWork();
    // Not paused and without an end: the session is then reported as ending at the given moment,
    // with nothing remaining.
    finished.phaseEnd.reset();
    const auto endsNow = finished.sessionSnapshot(now);
    EXPECT_EQ(endsNow.endsAt, now);
    EXPECT_EQ(endsNow.remaining, 0);
}
