/*
 * Checks two rules for a live pomodoro run: which phase a clock reading falls in when a floor
 * index limits the search, and which copy of a run to build on when a stored and a current copy
 * disagree about phase and silence. The first works on a plain phase list, the second on whole run
 * records.
 */
#include <gtest/gtest.h>

#include "LiveRunFixtures.h"
#include "core/devices/livesync/PomodoroPlace.h"

using namespace bexo;
using namespace bexo::fixtures;

TEST(PomodoroPhaseMath, PlaceStopsOnePhasePastTheFloor)
{
    const Instant ten = T; // 10:00
    const std::vector<TimerRunPhase> phases { { "work", 1500 }, { "shortBreak", 300 }, { "work", 1500 } };
    struct Case {
        const char* what;
        double minutesPastTen;
        std::int64_t floor;
        std::int64_t index;
        double startMinutes;
        double endMinutes;
    };
    // The phases run 10:00 to 10:25, 10:25 to 10:30 and 10:30 to 10:55. At 10:40 the clock is in
    // index 2, but floor 0 lets the result reach index 1 at most; floor 9 is cut to the last
    // index, 2.
    const Case cases[] = {
        { "10:10 from 0", 10, 0, 0, 0, 25 },
        { "10:27 from 0", 27, 0, 1, 25, 30 },
        { "10:40 from 0 stops one past the floor", 40, 0, 1, 25, 30 },
        { "10:10 from 1, before that phase", 10, 1, 1, 25, 30 },
        { "floor 9 is the last phase", 10, 9, 2, 30, 55 },
        { "a negative floor is 0", 10, -3, 0, 0, 25 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto place = PomodoroPhaseMath::place(ten + c.minutesPastTen * 60, ten, phases, c.floor);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->phaseIndex, c.index);
        EXPECT_EQ(place->name, phases[c.index].name);
        EXPECT_EQ(place->phaseStart, ten + c.startMinutes * 60);
        EXPECT_EQ(place->phaseEnd, ten + c.endMinutes * 60);
    }
    // With no phases there is no index to return, so the result is empty.
    EXPECT_FALSE(PomodoroPhaseMath::place(T, T, {}, 0));
}

TEST(LiveSilence, BaseTakesTheFurtherCopyWithTheStoredSilence)
{
    // A stored copy of another run is passed over, and if neither copy belongs to the asked run
    // the result is empty.
    TimerRun other = pomodoroRecord(4);
    other.runID = runB();
    EXPECT_EQ(LiveSilence::base(other, pomodoroRecord(1), runA()), pomodoroRecord(1));
    EXPECT_EQ(LiveSilence::base(other, other, runA()), std::nullopt);

    // A finished stored copy gives no base, even beside a current copy that is still going.
    TimerRun finished = pomodoroRecord(4);
    finished.state = TimerRunState::finished;
    EXPECT_EQ(LiveSilence::base(finished, pomodoroRecord(5), runA()), std::nullopt);

    TimerRun stored = pomodoroRecord(4);
    stored.silencedPhaseIndex = 3;
    TimerRun current = pomodoroRecord(3);
    current.silencedPhaseIndex = 1;
    EXPECT_EQ(LiveSilence::base(stored, current, runA()), stored);

    // Phase and silence come from different copies here: record 4 from the current one, silence 2
    // from the stored one.
    TimerRun storedBehind = pomodoroRecord(3);
    storedBehind.silencedPhaseIndex = 2;
    TimerRun expected = pomodoroRecord(4);
    expected.silencedPhaseIndex = 2;
    EXPECT_EQ(LiveSilence::base(storedBehind, pomodoroRecord(4), runA()), expected);

    // A stored copy without a silence clears the current mark of 4; with no stored copy at all,
    // that mark stays.
    TimerRun unsilencedStore = pomodoroRecord(3);
    TimerRun silencedNow = pomodoroRecord(4);
    silencedNow.silencedPhaseIndex = 4;
    EXPECT_FALSE(LiveSilence::base(unsilencedStore, silencedNow, runA())->silencedPhaseIndex);
    EXPECT_EQ(LiveSilence::base(std::nullopt, silencedNow, runA()), silencedNow);
}

TEST(LiveSilence, MarkingKeepsVersionAndEvents)
{
    TimerRun run = pomodoroRecord(2, 7, "MAC");
    run.events = { RunEvent(RunEventID("MAC", 1), T, RunEventAction::pause()) };
    const TimerRun marked = LiveSilence::marking(run, 2, T + 30, "PHONE");
    EXPECT_EQ(marked.silencedPhaseIndex, 2);
    EXPECT_EQ(marked.originDevice, "PHONE");
    EXPECT_EQ(marked.updatedAt, T + 30);
    EXPECT_EQ(marked.version, 7);
    EXPECT_EQ(marked.events, run.events);
}
