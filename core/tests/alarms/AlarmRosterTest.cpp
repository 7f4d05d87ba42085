/*
 * Tests how AlarmRoster turns the live alarms and the timers that want one into cancel, stop and
 * schedule commands, that applying those commands settles the list, and when a timer rings inside
 * the app. The helpers build sources and requests around one fixed instant, so times are written
 * as offsets in seconds and the real clock plays no part. The reconcile wrapper passes the same
 * sound and "lime" that alarm() puts into its requests, so expected and actual commands can be
 * compared whole.
 */
#include <gtest/gtest.h>

#include "core/alarms/AlarmRoster.h"

using namespace bexo;

namespace {

const Instant now = Instant::sinceReferenceDate(10000);
const Uuid idA = *Uuid::fromText("00000000-0000-4000-8000-00000000000A");
const Uuid idB = *Uuid::fromText("00000000-0000-4000-8000-00000000000B");

// Without endsIn the source keeps no end time, which is how the paused and idle pomodoros below
// are built.
AlarmSource plain(const Uuid& id, TimerPhase phase, std::optional<double> endsIn, std::string name = "Tea")
{
    AlarmSource s;
    s.id = id;
    s.phase = phase;
    if (endsIn) s.endsAt = now + *endsIn;
    s.name = std::move(name);
    return s;
}

AlarmSource pomodoro(const Uuid& id, TimerPhase phase, std::optional<double> endsIn)
{
    AlarmSource s = plain(id, phase, endsIn, "Focus");
    s.pomodoro = true;
    return s;
}

AlarmRequest alarm(const Uuid& id, double firesIn, AlarmKind kind = AlarmKind::untilStop)
{
    return { id, now + firesIn, "Tea", std::string("Ring.caf"), kind, "lime" };
}

std::vector<AlarmCommand> reconcile(
    const std::vector<AlarmRequest>& live, const std::vector<AlarmSource>& sources, Instant at = now)
{
    return AlarmRoster::reconcile(live, sources, at, std::string("Ring.caf"), "lime");
}

using C = AlarmCommand;

} // namespace

TEST(AlarmRoster, ReconcileTable)
{
    EXPECT_TRUE(reconcile({}, {}).empty());
    // The live alarms are given as B, A, but the cancels must come out as A, B.
    EXPECT_EQ(reconcile({ alarm(idB, 60), alarm(idA, 60) }, {}), (std::vector<C> { C::cancel(idA), C::cancel(idB) }));

    // The padded name must be trimmed: the expected request carries plain "Tea". A name of nothing
    // but spaces falls back to "Bexo".
    const auto fresh = reconcile({}, { plain(idA, TimerPhase::running, 300, "  Tea \n") });
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0], C::schedule(alarm(idA, 300)));
    EXPECT_EQ(AlarmRoster::displayName("   "), "Bexo");

    // An end exactly at now is no longer ahead, so nothing is scheduled.
    EXPECT_TRUE(reconcile({}, { plain(idA, TimerPhase::running, 0) }).empty());
    EXPECT_EQ(
        reconcile({ alarm(idA, 300) }, { plain(idA, TimerPhase::paused, 300) }), (std::vector<C> { C::cancel(idA) }));
    // A moved end time is a cancel followed by a schedule under the same id. The order matters,
    // because a cancel coming second would hit the new alarm.
    EXPECT_EQ(reconcile({ alarm(idA, 300) }, { plain(idA, TimerPhase::running, 400) }),
        (std::vector<C> { C::cancel(idA), C::schedule(alarm(idA, 400)) }));
    EXPECT_TRUE(reconcile({ alarm(idA, 300) }, { plain(idA, TimerPhase::running, 300) }).empty());

    // The alarm fired five seconds ago. While the finished timer is still alarming it is left to
    // ring; once the flag drops it gets a stop, not the cancel used for alarms that have yet to
    // fire.
    AlarmSource ringing = plain(idA, TimerPhase::finished, -5);
    ringing.alarming = true;
    EXPECT_TRUE(reconcile({ alarm(idA, -5) }, { ringing }).empty());
    ringing.alarming = false;
    EXPECT_EQ(reconcile({ alarm(idA, -5) }, { ringing }), (std::vector<C> { C::stop(idA) }));

    // New timers are scheduled in the order of their ids, after the live ones.
    const auto two = reconcile({}, { plain(idB, TimerPhase::running, 60), plain(idA, TimerPhase::next, 90) });
    // A comes first although it ends later (90 against 60 seconds), so the order follows the id
    // and not the end time. A timer in the next phase gets an alarm just like a running one.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].id(), idA);
    EXPECT_EQ(two[1].id(), idB);
}

TEST(AlarmRoster, PhaseChimesAreHeldFourSeconds)
{
    // The identifier is made from the timer and the fire time, so the chime that fired three
    // seconds ago and the one due in 300 seconds have different ids and can stand side by side for
    // one timer.
    const Uuid fired = AlarmID::phaseChime(idA, now - 3);
    const AlarmRequest chime { fired, now - 3, "Focus", std::string("Ring.caf"), AlarmKind::phaseChime,
        "lime" };
    const auto running = pomodoro(idA, TimerPhase::running, 300);
    const auto nextChime = AlarmID::phaseChime(idA, now + 300);

    // The fired chime gets no command while its timer runs on; only the coming one is scheduled.
    EXPECT_EQ(reconcile({ chime }, { running }),
        (std::vector<C> { C::schedule(
            { nextChime, now + 300, "Focus", std::string("Ring.caf"), AlarmKind::phaseChime, "lime" }) }));
    // With the timer paused the chime is still kept at an age of three seconds. One second later
    // it is four seconds old and gets its stop.
    EXPECT_TRUE(reconcile({ chime }, { pomodoro(idA, TimerPhase::paused, std::nullopt) }).empty());
    EXPECT_EQ(reconcile({ chime }, { pomodoro(idA, TimerPhase::paused, std::nullopt) }, now + 1),
        (std::vector<C> { C::stop(fired) }));
    // An idle timer ends the hold at once, even though the chime is only three seconds old.
    EXPECT_EQ(
        reconcile({ chime }, { pomodoro(idA, TimerPhase::idle, std::nullopt) }), (std::vector<C> { C::stop(fired) }));

    const AlarmRequest ahead { nextChime, now + 300, "Focus", std::string("Ring.caf"), AlarmKind::phaseChime,
        "lime" };
    // This chime has not fired yet, so pausing cancels it instead of stopping it, and no hold
    // applies.
    EXPECT_EQ(reconcile({ ahead }, { pomodoro(idA, TimerPhase::paused, std::nullopt) }),
        (std::vector<C> { C::cancel(nextChime) }));
}

TEST(AlarmRoster, ApplyingAndReconcilingAgainIsQuiet)
{
    const std::vector<AlarmSource> sources { plain(idA, TimerPhase::running, 60),
        plain(idB, TimerPhase::running, 90) };
    // A is live at 30 seconds but wanted at 60, and B is missing, so the commands must both
    // replace and add. A second pass over the result must find nothing to do, or every reconcile
    // would issue commands again.
    const std::vector<AlarmRequest> live { alarm(idA, 30) };
    const auto commands = reconcile(live, sources);
    const auto after = AlarmRoster::applying(commands, live);
    EXPECT_TRUE(reconcile(after, sources).empty());

    // Scheduling under an id already in the list replaces that entry, leaving one alarm at 5
    // seconds. Stopping an id that is not there changes nothing.
    EXPECT_EQ(AlarmRoster::applying({ C::schedule(alarm(idA, 5)) }, { alarm(idA, 1) }),
        (std::vector<AlarmRequest> { alarm(idA, 5) }));
    EXPECT_TRUE(AlarmRoster::applying({ C::stop(idA) }, {}).empty());
}

TEST(AlarmRoster, InAppRinging)
{
    // The third instant may lie 0 to 2 seconds after the second, both ends included: 2.1 seconds
    // late or 0.1 early does not arm, nor does a false first argument.
    EXPECT_TRUE(AlarmRoster::shouldArmInAppLoop(true, now, now));
    EXPECT_TRUE(AlarmRoster::shouldArmInAppLoop(true, now, now + 2));
    EXPECT_FALSE(AlarmRoster::shouldArmInAppLoop(true, now, now + 2.1));
    EXPECT_FALSE(AlarmRoster::shouldArmInAppLoop(true, now, now - 0.1));
    EXPECT_FALSE(AlarmRoster::shouldArmInAppLoop(false, now, now));

    // The second set joins the result only when the flag is true.
    EXPECT_EQ(AlarmRoster::inAppRing({ idA }, { idB }, true), (std::set<Uuid> { idA, idB }));
    EXPECT_EQ(AlarmRoster::inAppRing({ idA }, { idB }, false), (std::set<Uuid> { idA }));

    const std::optional<std::string> file("Ring.caf");
    // Each refusal below changes one argument of this accepted call: first the path, twice, then
    // the missing sound file.
    EXPECT_TRUE(AlarmRoster::playsUntilStopInApp(AlarmPath::fallback, true, file, true, true));
    EXPECT_FALSE(AlarmRoster::playsUntilStopInApp(AlarmPath::alarmKit, true, file, true, true));
    EXPECT_FALSE(AlarmRoster::playsUntilStopInApp(AlarmPath::ask, true, file, true, true));
    EXPECT_FALSE(AlarmRoster::playsUntilStopInApp(AlarmPath::fallback, true, std::nullopt, true, true));
}
