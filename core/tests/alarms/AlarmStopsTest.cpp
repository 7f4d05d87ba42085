/*
 * Tests what follows when an alarm is stopped: which plan is chosen, which path alarms take, and
 * how stops wait in the preferences until they are drained. The first two run as tables, one row
 * per combination. The mailbox runs on an in-memory store, so the bytes left behind can be checked
 * as well as the stops returned.
 */
#include <gtest/gtest.h>

#include "core/alarms/AlarmStops.h"
#include "platform/memory/InMemoryPreferences.h"

using namespace bexo;

TEST(AlarmStops, PlanTable)
{
    using K = AlarmKind;
    using P = TimerPhase;
    using S = AlarmStopPlan;
    // The phase chimes are only silenced, claimed or not. For untilStop a finished timer is
    // dismissed even when claimed, while a running or paused one must be finished first. A claim
    // on a running timer turns that into ignore, so it is not finished twice.
    struct Case {
        K kind;
        std::optional<P> phase;
        bool claimed;
        S plan;
    } cases[] = {
        { K::phaseChime, std::nullopt, true, S::silenceOnly },
        { K::phaseChime, P::running, false, S::silenceOnly },
        { K::untilStop, P::finished, true, S::dismissFinished },
        { K::untilStop, P::running, false, S::finishThenDismiss },
        { K::untilStop, P::paused, false, S::finishThenDismiss },
        { K::untilStop, P::running, true, S::ignore },
        { K::untilStop, P::next, false, S::ignore },
        { K::untilStop, P::idle, false, S::ignore },
        { K::untilStop, std::nullopt, false, S::ignore },
    };
    for (const auto& c : cases) EXPECT_EQ(AlarmStops::plan(c.kind, c.phase, c.claimed), c.plan);

    // A claim holds until that same id is released; releasing an unrelated id must leave it in
    // place.
    FinishOnce once;
    const Uuid x = Uuid::random();
    EXPECT_TRUE(once.claim(x));
    EXPECT_FALSE(once.claim(x));
    once.release(x);
    EXPECT_TRUE(once.claim(x));
    once.release(Uuid::random());
    EXPECT_TRUE(once.contains(x));
}

TEST(AlarmGate, RouteTable)
{
    using A = AlarmAuthorization;
    using R = AlarmPath;
    // Availability decides first: without it the path is the fallback and no settings row shows,
    // even when denied. The postponed flag makes a difference in the notDetermined rows, where it
    // turns ask into the fallback with a settings row.
    struct Case {
        bool available;
        A authorization;
        bool postponed;
        R path;
        bool row;
    } cases[] = {
        { false, A::authorized, false, R::fallback, false },
        { false, A::denied, true, R::fallback, false },
        { true, A::authorized, true, R::alarmKit, false },
        { true, A::denied, false, R::fallback, true },
        { true, A::notDetermined, true, R::fallback, true },
        { true, A::notDetermined, false, R::ask, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlarmGate::path(c.available, c.authorization, c.postponed), c.path);
        EXPECT_EQ(AlarmGate::showsSettingsRow(c.available, c.authorization, c.postponed), c.row);
    }
    EXPECT_EQ(AlarmGate::path(AlarmGate::systemAvailableOnLinux, A::authorized, false), R::fallback);
}

TEST(AlarmMailbox, OrderDuplicatesAndDamage)
{
    InMemoryPreferences store;
    EXPECT_TRUE(AlarmMailbox::drain(store).empty());
    // Draining an empty mailbox must not write the key.
    EXPECT_FALSE(store.hasStoredValue(AlarmMailbox::key));

    const AlarmStop a { Uuid::random(), true };
    const AlarmStop b { Uuid::random(), false };
    AlarmMailbox::enqueue(a, store);
    AlarmMailbox::enqueue(b, store);
    // The same stop queued twice is kept twice and in order, so this is a queue and not a set.
    AlarmMailbox::enqueue(a, store);
    EXPECT_EQ(AlarmMailbox::drain(store), (std::vector<AlarmStop> { a, b, a }));
    EXPECT_TRUE(AlarmMailbox::drain(store).empty());

    // The three damaged values are an object instead of an array, an entry without "dismiss", and
    // an array that never closes. Draining returns nothing and leaves the bytes as they were; the
    // next enqueue replaces them, so only the new stop comes back.
    for (const char* damaged : { R"({"id":"x"})", R"([{"id":"00000000-0000-4000-8000-000000000001"}])", "[" }) {
        store.setData(AlarmMailbox::key, bytesOf(damaged));
        EXPECT_TRUE(AlarmMailbox::drain(store).empty()) << damaged;
        EXPECT_EQ(textOf(*store.data(AlarmMailbox::key)), damaged);
        AlarmMailbox::enqueue(b, store);
        EXPECT_EQ(AlarmMailbox::drain(store), (std::vector<AlarmStop> { b }));
    }

    // An unknown key does not fail the read, but it is gone when the stop is written again.
    auto extra = AlarmStop::fromJson(
        *parseJson(R"({"id":"00000000-0000-4000-8000-000000000001","dismiss":true,"more":1})"));
    ASSERT_TRUE(extra);
    EXPECT_TRUE(extra->dismiss);
    EXPECT_EQ(dumpJson(extra->toJson()), R"({"id":"00000000-0000-4000-8000-000000000001","dismiss":true})");
}
