/*
 * Checks a session that queues actions, sends them one after another stamped with the desk version
 * it holds, and takes over the desks that come back. A conflict is sent again at once on the newer
 * desk, an unavailable service leaves the queue in place for a later flush, and other refusals
 * drop the action. The transports differ in when they answer: scripted steps, answers held back by
 * the test, or a small service with its own desk. Time moves only when the test advances the
 * scheduler.
 */
#include <gtest/gtest.h>

#include <deque>

#include "core/foundation/Log.h"
#include "core/devices/livesync/LiveDeskSession.h"
#include "platform/memory/ManualScheduler.h"

using namespace bexo;

namespace {

// Collects the livesync lines for as long as it lives. The sink is set for the whole program and
// points at this object, so the destructor has to put the old one back. Declared first in a test,
// it is destroyed last and outlives the session that logs.
struct LogLines {
    LogLines()
    {
        old = Log::setSink([this](LogLevel, std::string_view category, std::string_view message) {
            if (category == "livesync") lines.emplace_back(message);
        });
    }
    ~LogLines() { Log::setSink(std::move(old)); }
    std::vector<std::string> lines;
    Log::Sink old;
};

LiveDeskState desk(std::int64_t version, std::string deskID = "D", std::vector<LiveDeskTimer> rows = {})
{
    return LiveDeskState(version, std::move(deskID), std::move(rows));
}

LiveDeskAction action(std::string id, std::string type = "pause", std::string kind = "pomodoro")
{
    return LiveDeskAction(std::move(id), std::move(type), "T1", std::move(kind), std::nullopt, 1500, 300, 900, 4, "Mac", 0);
}

LiveDeskTimer row(std::string id, std::string kind, std::int64_t run, std::int64_t phaseIndex)
{
    LiveDeskTimer timer;
    timer.id = std::move(id);
    timer.kind = std::move(kind);
    timer.state = "running";
    timer.run = run;
    timer.phaseIndex = phaseIndex;
    return timer;
}

// Holds each send until the test answers it, as a real service would.
class HeldTransport final : public LiveDeskTransport {
public:
    void perform(const LiveDeskAction& action, std::int64_t baseVersion, Completion done) override
    {
        sent.push_back({ action.actionId, baseVersion });
        answers.push_back(std::move(done));
    }
    void answer(LiveDeskResult result)
    {
        // The completion is taken out of the queue before it runs, because it may send the next
        // action at once and so add a new one. Calling this with nothing outstanding is not
        // allowed: front() on an empty deque is undefined.
        auto done = std::move(answers.front());
        answers.pop_front();
        done(std::move(result));
    }
    std::vector<std::pair<std::string, std::int64_t>> sent;
    std::deque<Completion> answers;
};

// A desk service: one versioned desk, refusing actions made on an older one.
class SimulatedDeskService final : public LiveDeskTransport {
public:
    void perform(const LiveDeskAction& action, std::int64_t baseVersion, Completion done) override
    {
        // The version must match exactly. The refusal carries the current desk, so the sender can
        // stamp its action again without asking for it.
        if (baseVersion != desk.version) {
            done(LiveDeskError::rejected(409, desk));
            return;
        }
        auto existing = std::find_if(
            desk.timers.begin(), desk.timers.end(), [&](const LiveDeskTimer& t) { return t.id == action.timerId; });
        // Starting a timer that already exists falls through to the next branch, where it changes
        // no row but still raises the version.
        if (action.type == "start" && existing == desk.timers.end()) {
            desk.timers.push_back(row(action.timerId, action.kind, 1, 0));
        } else if (existing != desk.timers.end()) {
            if (action.type == "pause") existing->state = "paused";
            if (action.type == "resume") existing->state = "running";
            // Erasing makes the iterator invalid, so this stays the last use of it.
            if (action.type == "stop") desk.timers.erase(existing);
        } else {
            // An unknown timer is refused without a desk, and the version stays as it was.
            done(LiveDeskError { LiveDeskError::Rejected { 404, std::nullopt } });
            return;
        }
        // The version goes up before the answer, so the sender gets the number its next action
        // must carry. The answer arrives while the send is still on the stack, unlike with the
        // held transport.
        ++desk.version;
        done(desk);
    }
    LiveDeskState desk = LiveDeskState(1, "DESK", {});
};

} // namespace

TEST(LiveDeskSession, AConflictIsRetriedOnceOnTheServicesDesk)
{
    LogLines log;
    ManualScheduler scheduler(std::make_shared<TestClock>());
    LiveDeskSession session(desk(5), scheduler);
    FakeDeskTransport fake(desk(0));
    // The action first goes out on version 5. The refusal brings desk 7, which is adopted and
    // stamped on the second try, and that one returns desk 8. The log shows the final outcome
    // alone, not the conflict.
    fake.steps = { { 409, desk(7) }, { 200, desk(8) } };
    session.submit(action("A1"), fake);
    ASSERT_EQ(fake.actions.size(), 2u);
    EXPECT_EQ(fake.actions[0].baseVersion, 5);
    EXPECT_EQ(fake.actions[1].baseVersion, 7);
    EXPECT_EQ(session.state().version, 8);
    EXPECT_TRUE(session.queue().empty());
    EXPECT_EQ(log.lines, std::vector<std::string> { "desk sent pause pomodoro now v8" });
}

TEST(LiveDeskSession, RefusalsTable)
{
    struct Case {
        const char* what;
        std::deque<FakeDeskTransport::Step> steps;
        std::int64_t version;
        std::vector<std::string> lines;
    };
    // One retry is allowed, so a second conflict drops the action after its desk 9 is taken over.
    // A refusal's desk is adopted even when lower, 2 over 5. After a success the version has to
    // rise, unless the desk has another identifier; an empty one does not count as another, so 4
    // leaves 5 in place. The log line names the version that came back, v4, not the one kept.
    const Case cases[] = {
        { "two conflicts adopt both desks and drop", { { 409, desk(7) }, { 409, desk(9) } }, 9,
            { "desk drop 409 pause" } },
        { "404 without a desk keeps the state", { { 404, std::nullopt } }, 5, { "desk drop 404 pause" } },
        { "404 with a lower desk adopts it", { { 404, desk(2) } }, 2, { "desk drop 404 pause" } },
        { "same desk back: kept, still logged", { { 200, desk(5) } }, 5, { "desk sent pause pomodoro now v5" } },
        { "another desk ID wins even when lower", { { 200, desk(1, "OTHER") } }, 1,
            { "desk sent pause pomodoro now v1" } },
        { "an empty desk ID needs a higher version", { { 200, desk(4, "") } }, 5,
            { "desk sent pause pomodoro now v4" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogLines log;
        ManualScheduler scheduler(std::make_shared<TestClock>());
        LiveDeskSession session(desk(5), scheduler);
        FakeDeskTransport fake(desk(0));
        fake.steps = c.steps;
        session.submit(action("A1"), fake);
        EXPECT_EQ(session.state().version, c.version);
        EXPECT_TRUE(session.queue().empty());
        EXPECT_EQ(log.lines, c.lines);
    }
}

TEST(LiveDeskSession, AnUnavailableServiceKeepsTheQueueAndTheNextFlushWaits)
{
    // Both statuses mean that the service may accept the action later, so unlike a 404 they must
    // not drop it.
    for (int status : { 503, 429 }) {
        SCOPED_TRACE(status);
        ManualScheduler scheduler(std::make_shared<TestClock>());
        LiveDeskSession session(desk(5), scheduler);
        FakeDeskTransport fake(desk(6));
        // One step is scripted; after it the fake answers with its own desk, version 6.
        fake.steps = { { status, std::nullopt } };
        session.submit(action("A1"), fake);
        ASSERT_EQ(session.queue().size(), 1u);
        session.submit(action("A2"), fake); // waits before sending
        EXPECT_EQ(fake.actions.size(), 1u);
        EXPECT_EQ(session.queue().size(), 2u);
        // The wait is 0.2 s: nothing goes out at 0.199. At 0.2 both queued actions are sent, A1
        // for the second time, which makes three sends in all.
        scheduler.advance(0.199);
        EXPECT_EQ(fake.actions.size(), 1u);
        scheduler.advance(0.001);
        EXPECT_EQ(fake.actions.size(), 3u);
        EXPECT_TRUE(session.queue().empty());
        EXPECT_EQ(session.state().version, 6);
    }
}

TEST(LiveDeskSession, AFlushDuringAPassSendsNothingTwice)
{
    ManualScheduler scheduler(std::make_shared<TestClock>());
    LiveDeskSession session(desk(5), scheduler);
    HeldTransport held;
    session.submit(action("A1"), held);
    // While a pass is running, submit and flush only leave work for it. A second pass would send
    // A1 again, as it stays in the queue until its answer is in.
    session.submit(action("A2"), held); // arrives while A1 is out
    session.flush(held);
    ASSERT_EQ(held.sent.size(), 1u);
    // The answer frees the pass to go on, so A2 leaves without another flush.
    held.answer(desk(6));
    ASSERT_EQ(held.sent.size(), 2u);
    EXPECT_EQ(held.sent[1].first, "A2");
    held.answer(LiveDeskError::rejected(409, desk(9)));
    ASSERT_EQ(held.sent.size(), 3u);
    EXPECT_EQ(held.sent[2], (std::pair<std::string, std::int64_t> { "A2", 9 })); // re-stamped by its identity
    held.answer(desk(10));
    EXPECT_TRUE(session.queue().empty());
    EXPECT_FALSE(session.passRunning());
    EXPECT_EQ(held.sent.size(), 3u);
}

TEST(LiveDeskSession, GuardedActionsCarryTheRunAndPhaseTheyWereShownFor)
{
    ManualScheduler scheduler(std::make_shared<TestClock>());
    FakeDeskTransport fake(desk(0));
    // The action names timer T1, which has no row. The guard comes from the only Pomodoro row, run
    // 42 in phase 3, and the plain row T9 does not count. The service can then tell whether the
    // press was meant for a phase that has since passed.
    LiveDeskSession one(desk(5, "D", { row("P1", "pomodoro", 42, 3), row("T9", "timer", 7, 0) }), scheduler);
    one.submit(action("A1", "pause"), fake);
    EXPECT_EQ(fake.actions.back().expectRun, 42);
    EXPECT_EQ(fake.actions.back().expectPhase, 3);

    // With two Pomodoro rows it is unclear which one was meant, so no guard is set.
    LiveDeskSession two(desk(5, "D", { row("P1", "pomodoro", 42, 3), row("P2", "pomodoro", 43, 1) }), scheduler);
    two.submit(action("A2", "pause"), fake);
    EXPECT_FALSE(fake.actions.back().expectRun);

    // A start is not tied to a row on the desk: the run it brought along, 11, stays, and no phase
    // is added.
    LiveDeskAction start = action("A3", "start");
    start.expectRun = 11;
    LiveDeskSession three(desk(5, "D", { row("P1", "pomodoro", 42, 3) }), scheduler);
    three.submit(start, fake);
    EXPECT_EQ(fake.actions.back().expectRun, 11);
    EXPECT_FALSE(fake.actions.back().expectPhase);
}

TEST(LiveDeskSession, IngestAdoptsByTheSameRuleAndTheFakeFallsBack)
{
    ManualScheduler scheduler(std::make_shared<TestClock>());
    LiveDeskSession session(desk(5), scheduler);
    // The same version is no news and returns false. A higher one is adopted, and so is version 1
    // of a desk with another identifier, whose count starts afresh.
    EXPECT_FALSE(session.ingest(desk(5)));
    EXPECT_TRUE(session.ingest(desk(6)));
    EXPECT_TRUE(session.ingest(desk(1, "NEW")));
    // No steps are scripted, so both actions are answered with this desk. The first answer raises
    // the session from 1 to 3, and the second changes nothing.
    FakeDeskTransport fake(desk(3, "NEW"));
    session.submit(action("A1"), fake);
    session.submit(action("A2"), fake);
    EXPECT_EQ(fake.actions.size(), 2u);
    EXPECT_EQ(session.state(), desk(3, "NEW"));
}

TEST(LiveDeskSession, TwoSessionsOverOneServiceConverge)
{
    ManualScheduler scheduler(std::make_shared<TestClock>());
    SimulatedDeskService service;
    // Both sessions start from their own copy of desk 1 and learn of each other's changes only
    // through answers and ingest.
    LiveDeskSession computer(service.desk, scheduler);
    LiveDeskSession companion(service.desk, scheduler);
    auto make = [](std::string id, std::string type, std::string timer) {
        LiveDeskAction a(std::move(id), std::move(type), std::move(timer), "timer", std::nullopt, 300, 0, 0, 1, "Mac", 0);
        return a;
    };
    // Traced by version: M1 makes desk 2. P1 goes out on 1, is refused, and makes 3 on the retry.
    // M2 goes out on 2, is refused, learns of T2 that way and makes 4. P2 goes out on 3, is
    // refused and makes 5.
    computer.submit(make("M1", "start", "T1"), service);
    companion.submit(make("P1", "start", "T2"), service); // based on an old desk: 409, then again
    computer.submit(make("M2", "pause", "T2"), service); // mac has not seen T2 yet: 409, then again
    companion.submit(make("P2", "stop", "T1"), service);
    computer.flush(service);
    companion.flush(service);
    EXPECT_TRUE(computer.queue().empty());
    EXPECT_TRUE(companion.queue().empty());
    // The computer still holds desk 4, from its own last action, and needs this step to see that
    // T1 was stopped; the companion already has 5.
    companion.ingest(service.desk);
    computer.ingest(service.desk);
    EXPECT_EQ(computer.state(), service.desk);
    EXPECT_EQ(companion.state(), service.desk);
    ASSERT_EQ(service.desk.timers.size(), 1u);
    EXPECT_EQ(service.desk.timers[0].id, "T2");
    EXPECT_EQ(service.desk.timers[0].state, "paused");
}
