// Outside checks of the stack of named timers: rows and queries, queueing on
// both sides, pruning, the operations, the archive and desk, the ring handoff.

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/foundation/Clock.h"
#include "core/foundation/Json.h"
#include "core/foundation/UnicodeText.h"
#include "core/stack/BexoCountdown.h"
#include "core/stack/BexoDesk.h"
#include "core/stack/BexoRingHandoff.h"
#include "core/stack/BexoStack.h"
#include "core/stack/archive/BexoStackArchive.h"
#include "core/stack/archive/BexoStackUndo.h"
#include "core/sync/BexoSyncedDesk.h"
#include "core/timer/BexoTimer.h"

namespace bexo {
namespace {

// Fixed start for the stack tests: rows end at T plus some seconds, so no result depends on the
// real time.
const Instant T = Instant::sinceReferenceDate(700'000'000);

// The leading 0xA0 puts a hex letter into the id's text. Without it, lowercasing A in the row
// reader test would change nothing and prove nothing.
Uuid id(std::uint8_t n)
{
    Uuid::Bytes bytes {};
    bytes[0] = 0xA0;
    bytes[15] = n;
    return Uuid(bytes);
}

const Uuid A = id(1), B = id(2), C = id(3), D = id(4), R = id(5), X = id(6), Y = id(7), Z = id(8), I1 = id(11),
           I2 = id(12), I3 = id(13), R2 = id(14);

// The remaining time is left out, so the constructor fills it in from the armed length.
BexoStackTimer idle(Uuid rowID, double armed = 300)
{
    return BexoStackTimer(rowID, "", armed, TimerPhase::idle);
}

// The remaining time is derived as ends - T, so it agrees with the end only when read at T. The
// run id is random: two rows built with equal arguments still differ, which is why tests compare
// against a copy taken earlier.
BexoStackTimer running(Uuid rowID, Instant ends, double armed = 600, std::string name = "")
{
    return BexoStackTimer(
        rowID, name, armed, TimerPhase::running, ends, ends - T, std::nullopt, false, Uuid::random(), "mac");
}

// Carries no end; what is left is frozen in the remaining time. The origin differs from that of a
// running row, so a test can tell whether an operation kept it or wrote a new one.
BexoStackTimer paused(Uuid rowID, double left, double armed = 600)
{
    return BexoStackTimer(
        rowID, "", armed, TimerPhase::paused, std::nullopt, left, std::nullopt, false, Uuid::random(), "iphone");
}

// Nothing remains and the alarm is on, the same state markFinished is expected to produce.
BexoStackTimer finished(Uuid rowID, double armed = 600)
{
    return BexoStackTimer(
        rowID, "", armed, TimerPhase::finished, std::nullopt, 0.0, std::nullopt, true, Uuid::random());
}

// Has no run id yet, since the row has not started; its remaining time equals the armed length.
BexoStackTimer queued(Uuid rowID, std::optional<Uuid> after, double armed)
{
    return BexoStackTimer(rowID, "", armed, TimerPhase::next, std::nullopt, armed, after);
}

std::vector<Uuid> ids(const BexoStack& stack)
{
    std::vector<Uuid> out;
    for (const auto& row : stack.timers) out.push_back(row.id);
    return out;
}

// A missing row is reported as a failure without ending the test, so something must still be
// returned: a static default row keeps the reference valid. A returned reference into the stack
// lasts only until its rows are changed.
const BexoStackTimer& row(const BexoStack& stack, const Uuid& rowID)
{
    for (const auto& r : stack.timers)
        if (r.id == rowID) return r;
    static BexoStackTimer none;
    ADD_FAILURE() << "no row " << rowID.text();
    return none;
}

std::string repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// ---- Rows, rules and queries --------------------------------------------

TEST(StackExaminer, NameAndLengthRulesBeyondAscii)
{
    const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    struct Case {
        std::string in, stored;
    };
    // One family emoji is 18 bytes but one character to the reader. Cutting 81 of them to 80
    // leaves 1440 bytes, so the limit of 80 cannot be counting bytes.
    const std::vector<Case> names {
        { "\xC2\xA0word\xE3\x80\x80\xE2\x80\xA8", "word" }, // no-break, ideographic, line separator
        { repeat(family, 81), repeat(family, 80) },
    };
    for (const auto& c : names) EXPECT_EQ(BexoStack::storedName(c.in), c.stored) << c.in;

    // A length out of range gives an empty optional; it is not pulled to the nearest bound.
    for (double refused : { 0.0, std::numeric_limits<double>::infinity(), -0.5 })
        EXPECT_FALSE(BexoStack::clampedLength(refused)) << refused;
}

TEST(StackExaminer, QueriesByPhaseAndFallback)
{
    // A paused row reads its frozen rest even when it still carries an end.
    EXPECT_EQ(BexoStackTimer(A, "", 300, TimerPhase::paused, T + 900, 17.0).remainingAt(T), 17);

    // The focus names a removed row and none runs: the first row.
    BexoStack resting({ idle(A), paused(B, 3) }, D);
    // D is in no row, so the lookup falls through to a running row, finds none, and takes the
    // first.
    EXPECT_EQ(resting.current()->id, A);

    // Paused and queued rows count as active too.
    BexoStack mixed({ running(A, T + 10), finished(B), idle(C), queued(D, A, 60), paused(X, 5) }, A);
    // A is focused and left out, C is idle and not counted; B, D and X make three.
    EXPECT_EQ(mixed.otherActiveCount(), 3);

    // The first row with a matching identifier wins.
    BexoStack twins({ idle(A, 10), idle(A, 20) }, std::nullopt);
    // The constructor accepts two rows with one id, so a lookup has to settle which of them it
    // means.
    EXPECT_EQ(twins.timer(A)->armed, 10);
}

TEST(StackExaminer, RowJsonKeyOrderAndStrictReader)
{
    // The optional fields are filled too, so the key list below shows where they go: endsAt, for
    // example, sits between phase and remaining.
    BexoStackTimer full(
        A, "walk", 300, TimerPhase::running, Instant::fromSecondsSince1970(1.5), 120.0, B, true, C, "iphone");
    const Json good = full.toJson();
    std::vector<std::string> keys;
    for (const auto& [k, v] : good.items()) keys.push_back(k);
    // Compares the order as well as the set of keys; the writer's own order must survive in the
    // Json object.
    EXPECT_EQ(keys,
        (std::vector<std::string> {
            "id", "name", "armed", "phase", "endsAt", "remaining", "waitsFor", "alarming", "runID", "runOrigin" }));

    // The four keys not listed here (endsAt, waitsFor, runID, runOrigin) may be absent from a row.
    for (const char* key : { "id", "name", "armed", "phase", "remaining", "alarming" }) {
        // Starts again from the good row, so just one key is missing at a time.
        Json j = good;
        j.erase(key);
        EXPECT_FALSE(BexoStackTimer::fromJson(j)) << key;
    }
    struct Bad {
        const char* key;
        Json value;
    };
    // An optional key may be absent, but when present it must be readable: a malformed waitsFor or
    // runID fails the whole row. The number 1 does not pass for true.
    const std::vector<Bad> bad { { "alarming", 1 }, { "name", 5 }, { "waitsFor", "bad" }, { "runID", 7 } };
    for (const auto& b : bad) {
        Json j = good;
        j[b.key] = b.value;
        EXPECT_FALSE(BexoStackTimer::fromJson(j)) << b.key;
    }
    Json lower = good;
    lower["id"] = text::lowercased(A.text());
    EXPECT_EQ(BexoStackTimer::fromJson(lower)->id, A);
}

// ---- Queueing -----------------------------------------------------------

struct ExamMonotonic final : MonotonicClock {
    // Stands still until LiveFixture::advance adds to it.
    double seconds = 5000;
    MonotonicInstant now() const override { return { seconds }; }
};

// Stands in for the app around a timer: it gives fixed pomodoro settings and a wall clock the test
// controls, and records finishes instead of acting on them.
struct ExamHost final : BexoTimerHost {
    std::shared_ptr<TestClock> wall = std::make_shared<TestClock>(T);
    // Timer id and end time, in the order in which the finishes were reported.
    std::vector<std::pair<Uuid, Instant>> finishes;
    int workMinutes() const override { return 25; }
    int breakMinutes() const override { return 5; }
    int longBreakMinutes() const override { return 15; }
    int pomodoroRounds() const override { return 4; }
    const Clock& clock() const override { return *wall; }
    void timerDidFinish(BexoTimer& timer, Instant endedAt) override { finishes.push_back({ timer.id, endedAt }); }
};

// Builds live timers around one shared host and one monotonic clock, so timers made by the same
// fixture agree on the time.
struct LiveFixture {
    std::shared_ptr<ExamHost> host = std::make_shared<ExamHost>();
    std::shared_ptr<ExamMonotonic> mono = std::make_shared<ExamMonotonic>();
    std::unique_ptr<BexoTimer> make(Uuid timerID, double armed)
    {
        // Owner and clock are set before the timer is handed out, so a test cannot start it
        // without them.
        auto t = std::make_unique<BexoTimer>(timerID, armed);
        t->owner = host;
        t->useMonotonicClock(mono);
        return t;
    }
    // Moves both clocks by the same amount; moving one alone would make wall time and elapsed time
    // disagree.
    void advance(double s)
    {
        host->wall->advance(s);
        mono->seconds += s;
    }
};

TEST(StackExaminer, LiveQueueKeepsPhaseFieldsAndReleaseClamps)
{
    LiveFixture f;
    auto t = f.make(B, 600);
    t->startPomodoro(25, *f.host->wall);
    // Set by hand, so that queue has an alarm to clear.
    t->alarming = true;
    // Copies taken before queue, which must turn the alarm off and leave the pomodoro phase and
    // its end as they were.
    const auto phase = t->pomodoroPhase.get();
    const auto end = t->phaseEnd();
    t->queue(A);
    EXPECT_FALSE(t->alarming.get());
    EXPECT_EQ(t->pomodoroPhase.get(), phase);
    EXPECT_EQ(t->phaseEnd(), end);

    struct Case {
        double armed, startOffset, armedAfter, remaining;
    };
    // The first length is cut to 86400. In the second the run lasts 60 seconds but starts 100
    // seconds from now, so its end is 160 seconds away and remaining reads 160 while runLength
    // stays 60.
    const std::vector<Case> cases {
        { 100000, 0, 86400, 86400 }, { 60, 100, 60, 160 }, // start after now: more time than the length
    };
    for (const auto& c : cases) {
        auto q = f.make(C, c.armed);
        q->queue(A);
        // The start is given by the caller and need not be now; remaining is still measured from
        // the clock's present time.
        q->beginQueued(f.host->wall->now() + c.startOffset, *f.host->wall);
        EXPECT_EQ(q->phase.get(), TimerPhase::running);
        EXPECT_EQ(q->armed.get(), c.armedAfter);
        EXPECT_EQ(q->runLength(), c.armedAfter);
        EXPECT_EQ(q->remaining.get(), c.remaining);
    }
}

TEST(StackExaminer, StackQueueAndReleaseEdges)
{
    // The predecessor may be in any phase.
    BexoStack stack({ idle(A) }, A);
    // The last argument is the id for the new row, and queue returns it.
    EXPECT_EQ(stack.queue("", 5, A, X), X);

    // B and C both wait for A and are released together. Their lengths lie outside the range on
    // either side: 100000 is cut to 86400 and 0.2 is raised to 1. This ceiling is higher than the
    // 43200 that clampedLength accepts.
    BexoStack rows({ running(A, T + 5), queued(B, A, 100000), queued(C, A, 0.2) }, A);
    // Given an origin by hand, so the check below shows that the release clears it.
    rows.timers[1].runOrigin = "mac";
    std::vector<Uuid> done;
    rows.releaseFollowers(A, T, T, done);
    EXPECT_EQ(row(rows, B).armed, 86400);
    EXPECT_EQ(row(rows, B).remaining, 86400);
    EXPECT_FALSE(row(rows, B).runOrigin);
    EXPECT_EQ(row(rows, C).armed, 1);
    EXPECT_EQ(row(rows, C).endsAt, T + 1);
    // Both released rows end after T, so none is reported as done.
    EXPECT_TRUE(done.empty());

    // A destination below zero is clamped to the front.
    BexoStack moved({ running(R, T + 100), queued(X, R, 10), queued(Y, X, 20), queued(Z, Y, 30) }, R);
    // The index counts queued rows only: 0 is X, 1 is Y, 2 is Z. Y therefore moves ahead of X, and
    // the links are rewritten to match, Y waiting for R and X for Y.
    moved.moveQueued({ 1 }, -5);
    EXPECT_EQ(ids(moved), (std::vector<Uuid> { R, Y, X, Z }));
    EXPECT_EQ(row(moved, Y).waitsFor, R);
    EXPECT_EQ(row(moved, X).waitsFor, Y);
}

TEST(StackExaminer, ProjectedEndEdges)
{
    // No upper cap, unlike the release.
    BexoStack longChain({ running(A, T + 10), queued(B, A, 100000) }, std::nullopt);
    // A has 10 seconds left and B adds its full 100000, giving 100010.
    EXPECT_EQ(longChain.projectedEnd(B, T), T + 100010);
    // A running head without an end, or an idle or finished one, makes the end unknown.
    for (auto head : { BexoStackTimer(A, "", 60, TimerPhase::running, std::nullopt, 30.0), idle(A), finished(A) }) {
        // The running head still stores 30 seconds remaining, but that is not used as a substitute
        // for its missing end.
        BexoStack s({ head, queued(B, A, 5) }, std::nullopt);
        EXPECT_FALSE(s.projectedEnd(B, T)) << toText(head.phase);
    }
    // B is in the set passed in, so no end comes back, although the same call without the set gave
    // one.
    EXPECT_FALSE(longChain.projectedEnd(B, T, { B }));
}

// ---- Pruning --------------------------------------------------------------

TEST(StackExaminer, PruneEdges)
{
    // A single idle entry stays, whatever is given.
    EXPECT_EQ(BexoDesk::pruneIdle({ { I1, true } }, X, I2, I3, R, D), BexoPrunePlan({}, I1, false));

    // The stopped row and the idle one: the focused idle one survives.
    BexoStack s({ running(R, T + 60, 600, "run"), idle(I1) }, I1);
    // R turns idle and loses its place to I1, which holds the focus, even though R comes first in
    // the list.
    s.stop(R, T);
    EXPECT_EQ(ids(s), (std::vector<Uuid> { I1 }));
    EXPECT_EQ(s.focusedID, I1);
}

// ---- Operations -----------------------------------------------------------

TEST(StackExaminer, AddReusesAnIdleCurrentRow)
{
    BexoStack stack({ idle(I1) }, I1);
    // Returns I1 and not the offered B: an idle current row is filled in and started in place. The
    // id B would be needed only for a new row, so callers must use the returned one.
    EXPECT_EQ(stack.add(" b ", 60, true, T, B), I1);
    ASSERT_EQ(ids(stack), (std::vector<Uuid> { I1 }));
    EXPECT_EQ(stack.timers[0].name, "b");
    EXPECT_EQ(stack.timers[0].armed, 60);
    EXPECT_EQ(stack.timers[0].endsAt, T + 60);
    // The idle row had no run id; starting it gives it one.
    EXPECT_TRUE(stack.timers[0].runID);
}

TEST(StackExaminer, StartFocusedEdges)
{
    {
        // A resume keeps the origin and clears the alarm and the link.
        BexoStack stack({ paused(A, 42, 600) }, A);
        // Link and alarm are set by hand, because the helper builds a paused row with neither.
        stack.timers[0].waitsFor = X;
        stack.timers[0].alarming = true;
        EXPECT_TRUE(stack.startFocused(T));
        EXPECT_EQ(stack.timers[0].runOrigin, "iphone");
        EXPECT_FALSE(stack.timers[0].alarming);
        EXPECT_FALSE(stack.timers[0].waitsFor);
    }
    {
        // The fallback current row is started, focused and pruned around.
        BexoStack stack({ idle(A), idle(B) }, std::nullopt);
        // With no focus and nothing running, the current row is A, the first. Once A runs it is
        // active, so the idle B is pruned.
        EXPECT_TRUE(stack.startFocused(T));
        EXPECT_EQ(ids(stack), (std::vector<Uuid> { A }));
        EXPECT_EQ(stack.focusedID, A);
    }
    // Finished and queued rows refuse the start. The length and name passed along must not be
    // applied either, hence the comparison of the whole stack.
    for (auto r : { finished(A), queued(A, B, 5) }) {
        BexoStack stack({ r }, A);
        const BexoStack before = stack;
        EXPECT_FALSE(stack.startFocused(T, 60.0, std::string("z")));
        EXPECT_EQ(stack, before) << toText(r.phase);
    }
}

TEST(StackExaminer, BeginKeepsArmedAndDoesNotPrune)
{
    BexoStack stack({ idle(A, 0.2), idle(I1) }, I1);
    // The run gets at least 1 second while armed keeps its 0.2. I1 stays although it is idle
    // beside an active row, where startFocused would have removed it.
    stack.begin(A, T);
    const auto& r = stack.timers[0];
    EXPECT_EQ(r.remaining, 1);
    EXPECT_EQ(r.endsAt, T + 1);
    EXPECT_EQ(r.armed, 0.2);
    EXPECT_FALSE(r.runOrigin);
    EXPECT_EQ(ids(stack), (std::vector<Uuid> { A, I1 }));
    EXPECT_EQ(stack.focusedID, A);
}

TEST(StackExaminer, SetLengthAndRenameByPhase)
{
    BexoStack stack(
        { finished(X), idle(B), BexoStackTimer(C, "", 600, TimerPhase::paused, T + 9, 30.0), queued(D, A, 10) },
        std::nullopt);
    // A finished row refuses a new length; the three phases in the loop below accept one.
    EXPECT_FALSE(stack.setLength(X, 120));
    for (const Uuid& rowID : { B, C, D }) {
        // 119.6 is rounded to 120, and both fields take the new value: the paused row's 30 seconds
        // left are replaced, not kept or scaled.
        EXPECT_TRUE(stack.setLength(rowID, 119.6));
        EXPECT_EQ(row(stack, rowID).armed, 120);
        EXPECT_EQ(row(stack, rowID).remaining, 120);
    }
    EXPECT_FALSE(row(stack, C).endsAt); // a paused row loses its end
    EXPECT_EQ(row(stack, D).phase, TimerPhase::next);

    stack.rename(X, "  done  "); // any phase
    EXPECT_EQ(row(stack, X).name, "done");
    // 79 letters and the space make 80 characters, so the cut falls right after the space.
    stack.rename(B, repeat("r", 79) + " tail"); // the cut is not trimmed again
    EXPECT_EQ(row(stack, B).name, repeat("r", 79) + " ");
    const BexoStack renamed = stack;
    // Z names no row, so nothing may change.
    stack.rename(Z, "nobody");
    EXPECT_EQ(stack, renamed);
}

TEST(StackExaminer, RestartLengths)
{
    struct Case {
        BexoStackTimer r;
        std::optional<double> seconds;
        // Also the expected run length, as a restarted row ends at T + armed.
        std::optional<double> armed; // absent: unchanged
    };
    // 120.4 is rounded to 120. 50000 is above 43200, so the row falls back to its own 300. With no
    // length given, 0.3 is raised to 1. Finished and queued rows are left alone.
    const std::vector<Case> cases {
        { running(A, T + 10, 300), 120.4, 120 },
        { running(A, T + 10, 300), 50000.0, 300 }, // refused: its own length
        { running(A, T + 10, 0.3), std::nullopt, 1 },
        { finished(A), 60.0, {} },
        { queued(A, B, 60), 60.0, {} },
    };
    for (const auto& c : cases) {
        // The idle I1 stands beside the row and holds the focus, so a restart that pruned or moved
        // the focus would show.
        BexoStack stack({ c.r, idle(I1) }, I1);
        const BexoStack before = stack;
        stack.restart(A, T, c.seconds);
        if (!c.armed) {
            EXPECT_EQ(stack, before);
            continue;
        }
        const auto& r = stack.timers[0];
        EXPECT_EQ(r.armed, *c.armed);
        EXPECT_EQ(r.endsAt, T + *c.armed);
        // A restart counts as a new run, so it must not reuse the earlier run id.
        EXPECT_NE(r.runID, before.timers[0].runID);
        EXPECT_FALSE(r.runOrigin);
        EXPECT_EQ(stack.focusedID, I1); // focus stays, no pruning
        EXPECT_EQ(stack.timers.size(), 2u);
    }
    BexoStack cur({ idle(I1), running(A, T + 10, 300) }, A);
    // Without an id the current row is restarted, here the focused A: T + 3 plus its armed 300
    // gives T + 303.
    cur.restart(T + 3);
    EXPECT_EQ(row(cur, A).endsAt, T + 303);
}

TEST(StackExaminer, PauseAndResumeKeepWhatTheyShould)
{
    BexoStack stack({ running(A, T + 50, 600) }, A);
    // Set by hand to show which of the two calls touches them: pause keeps the alarm and resume
    // clears it.
    stack.timers[0].alarming = true;
    stack.timers[0].waitsFor = X;
    stack.pause(A, T);
    EXPECT_TRUE(stack.timers[0].alarming);
    EXPECT_EQ(stack.timers[0].runOrigin, "mac");
    stack.resume(A, T);
    EXPECT_FALSE(stack.timers[0].alarming);
    // Unlike startFocused, resume leaves the link in place.
    EXPECT_EQ(stack.timers[0].waitsFor, X);

    BexoStack noEnd({ BexoStackTimer(A, "", 60, TimerPhase::running, std::nullopt, 25.0) }, A);
    // Without an end there is nothing to measure, so the stored 25 seconds stay.
    noEnd.pause(T);
    EXPECT_EQ(noEnd.timers[0].remaining, 25);

    BexoStack negative({ BexoStackTimer(A, "", 60, TimerPhase::paused, std::nullopt, -4.0) }, A);
    // A negative rest counts as zero, so the end is T itself and not 4 seconds before it.
    negative.resume(T);
    EXPECT_EQ(negative.timers[0].remaining, 0);
    EXPECT_EQ(negative.timers[0].endsAt, T);

    // Only a running row can be paused and only a paused one resumed; for these phases both calls
    // do nothing.
    for (auto other : { idle(A), finished(A), queued(A, B, 5) }) {
        BexoStack s({ other }, A);
        const BexoStack before = s;
        s.resume(A, T);
        s.pause(A, T);
        EXPECT_EQ(s, before) << toText(other.phase);
    }
}

TEST(StackExaminer, StopAndMarkFinishedFields)
{
    {
        BexoStack stack({ running(A, T + 100, 600, "walk") }, A);
        stack.timers[0].waitsFor = X;
        stack.timers[0].alarming = true;
        // Copied before the stop, since a stopped row is expected to keep its run id and origin
        // while it loses name, link and alarm.
        const auto run = stack.timers[0].runID;
        stack.stop(A, T);
        ASSERT_EQ(stack.timers.size(), 1u);
        EXPECT_EQ(stack.timers[0],
            BexoStackTimer(A, "", 600, TimerPhase::idle, std::nullopt, 600.0, std::nullopt, false, run, "mac"));
    }
    {
        // A stopped queued row goes idle and its own followers start now.
        BexoStack stack({ running(R, T + 5), queued(B, R, 10), queued(C, B, 10) }, R);
        // B goes idle and is pruned at once, because R and C are active. C waited for B, not for
        // R, so it starts at T and ends at T + 10.
        stack.stop(B, T);
        EXPECT_EQ(ids(stack), (std::vector<Uuid> { R, C }));
        EXPECT_EQ(row(stack, C).endsAt, T + 10);
        EXPECT_EQ(stack.focusedID, R);
    }
    BexoStack done({ BexoStackTimer(A, "n", 60, TimerPhase::running, T + 5, 5.0, B, false, C, "mac") }, A);
    // Name, length, run id and origin survive; the end and the link go, the rest drops to 0 and
    // the alarm comes on.
    done.markFinished(A);
    EXPECT_EQ(done.timers[0],
        BexoStackTimer(A, "n", 60, TimerPhase::finished, std::nullopt, 0.0, std::nullopt, true, C, "mac"));
    const BexoStack before = done;
    done.markFinished(X);
    EXPECT_EQ(done, before);
}

// ---- Archive and desk -----------------------------------------------------

TEST(StackExaminer, ArchiveBytes)
{
    // The end is a small number of milliseconds, so it can be found literally in the encoded text.
    const BexoStack plain({ idle(A, 60), running(B, Instant::fromMillisecondsSince1970(1500), 120, "b") }, B);
    auto bytes = BexoStackArchive::encode(plain, std::nullopt);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->find_first_of(" \n"), std::string::npos); // compact
    EXPECT_NE(bytes->find(R"("endsAt":1500)"), std::string::npos);

    // An empty list is written out and reads back as an empty list, which is not the same as
    // passing no list.
    auto emptySync = BexoStackArchive::encode(plain, std::vector<BexoSyncedTimer> {});
    ASSERT_TRUE(emptySync);
    EXPECT_NE(emptySync->find(R"("sync":[])"), std::string::npos);
    EXPECT_EQ(BexoStackArchive::decodeSync(*emptySync), std::vector<BexoSyncedTimer> {});

    // A fraction of a millisecond is kept, not rounded.
    const BexoStack fine({ running(A, Instant::fromMillisecondsSince1970(1500.25)) }, A);
    auto fineBytes = BexoStackArchive::encode(fine, std::nullopt);
    ASSERT_TRUE(fineBytes);
    EXPECT_NE(fineBytes->find(R"("endsAt":1500.25)"), std::string::npos);
    EXPECT_EQ(BexoStackArchive::decode(*fineBytes), fine);

    // JSON has no way to write NaN, so encoding gives nothing instead of a damaged archive.
    EXPECT_FALSE(
        BexoStackArchive::encode(BexoStack({ idle(A, std::numeric_limits<double>::quiet_NaN()) }, A), std::nullopt));
}

TEST(StackExaminer, ArchiveRefusesOtherTopLevels)
{
    // The object must hold a list of readable rows under "timers"; one bad row, or an object in
    // place of the list, refuses the archive.
    for (const char* text : { "[]", "null", "", "2", R"({"timers":[{"id":1}]})", R"({"timers":{}})" })
        EXPECT_FALSE(BexoStackArchive::decode(text)) << text;

    // A legacy session's length has a floor of 1 second and no ceiling.
    BexoSessionSnapshot snap;
    snap.phase = TimerPhase::paused;
    // Above the 43200 that clampedLength accepts and not a whole number, yet taken over unchanged.
    snap.presetSeconds = 50000.5;
    snap.remaining = 12;
    // The session becomes a stack with one row, which also gets the focus.
    auto one = BexoStackArchive::stack(snap);
    ASSERT_EQ(one.timers.size(), 1u);
    EXPECT_EQ(one.timers[0].armed, 50000.5);
    EXPECT_EQ(one.timers[0].phase, TimerPhase::paused);
    EXPECT_EQ(one.focusedID, one.timers[0].id);
}

TEST(StackExaminer, SyncedDeskKeysAndRanges)
{
    BexoSyncedDesk desk({ BexoStackTimer(A, "a", 60, TimerPhase::idle) }, A, 25, 5, 15, 4, true, "mac");
    const Json json = desk.toJson();
    std::vector<std::string> keys;
    for (const auto& [k, v] : json.items()) keys.push_back(k);
    // As with rows, the writing order of the keys is part of the check.
    EXPECT_EQ(keys,
        (std::vector<std::string> { "timers", "focusedID", "workMinutes", "breakMinutes", "longBreakMinutes", "rounds",
            "autoStart", "platform" }));
    EXPECT_EQ(BexoSyncedDesk::fromJson(json), desk);
    EXPECT_EQ(desk.stack(), BexoStack(desk.timers, A));

    // focusedID and platform are not in this list of required keys.
    for (const char* key : { "timers", "workMinutes", "breakMinutes", "longBreakMinutes", "rounds", "autoStart" }) {
        Json j = json;
        j.erase(key);
        EXPECT_FALSE(BexoSyncedDesk::fromJson(j)) << key;
    }
    Json badFlag = json;
    // A number is not accepted as a flag.
    badFlag["autoStart"] = 1;
    EXPECT_FALSE(BexoSyncedDesk::fromJson(badFlag));

    // Numbers outside the app's ranges are kept as given.
    Json wild = json;
    // The reader checks the type but not the range, so code using these values cannot count on
    // sensible ones.
    wild["workMinutes"] = 500;
    wild["rounds"] = -3;
    auto read = BexoSyncedDesk::fromJson(wild);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->workMinutes, 500);
    EXPECT_EQ(read->rounds, -3);
}

// ---- Ring handoff -----------------------------------------------------------

TEST(StackExaminer, HandoffTakesTheFirstListedWhenNoneFinished)
{
    BexoStack s({ running(A, T + 5), running(B, T + 5), running(C, T + 100) }, C);
    BexoRingHandoff h;
    // The stack is changed by this call: the focus moves from C to B, and C is remembered as the
    // place to return to. B is chosen because it leads the list passed in, although A comes first
    // in the stack.
    h.noteFinished({ B, A }, s);
    EXPECT_EQ(h.takenID, B);
    EXPECT_EQ(h.returnID, C);
    EXPECT_EQ(s.focusedID, B);
}

} // namespace
} // namespace bexo
