/*
 * Covers the walk that lists coming Pomodoro phase ends, and the rules that give an end its title,
 * sound and meaning. upcomingEnds() takes the current phase, its round and its end, then adds the
 * length of each following phase until the requested count is reached or a long break has ended.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/timer/PomodoroSchedule.h"

using namespace bexo;

namespace {

using P = PomodoroPhase;
const Instant T = Instant::sinceReferenceDate(1000);

} // namespace

TEST(PomodoroSchedule, EightEndsFromTheFirstRound)
{
    // The first entry fires at T itself, since T is the end of the current phase. Each later one
    // adds the phase that starts there: 300 for the break, then 1500 for work gives T + 1800.
    const auto ends = PomodoroSchedule::upcomingEnds(P::work, 1, T, PomodoroLengths(1500, 300, 900, 4), 8);
    const std::vector<PomodoroUpcomingEnd> expected {
        { T, P::work, 1, P::shortBreak },
        { T + 300, P::shortBreak, 1, P::work },
        { T + 1800, P::work, 2, P::shortBreak },
        { T + 2100, P::shortBreak, 2, P::work },
        { T + 3600, P::work, 3, P::shortBreak },
        { T + 3900, P::shortBreak, 3, P::work },
        { T + 5400, P::work, 4, P::longBreak },
        { T + 6300, P::longBreak, 4, P::work },
    };
    EXPECT_EQ(ends, expected);
    EXPECT_TRUE(ends.back().completesPomodoro());
    EXPECT_TRUE(ends.back().postsBanner());
    EXPECT_EQ(ends.back().sound(), RingSound::pulseToBreak);
    EXPECT_EQ(ends[1].sound(), RingSound::pulseToFocus);
    EXPECT_EQ(ends[0].sound(), RingSound::pulseToBreak);
}

TEST(PomodoroSchedule, EdgesOfTheWalk)
{
    const PomodoroLengths lengths(1500, 300, 900, 4);
    // 20 are asked for, but round 4 of 4 leaves only the work end and the long break.
    const auto last = PomodoroSchedule::upcomingEnds(P::work, 4, T, lengths, 20);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0].next, P::longBreak);
    EXPECT_EQ(last[1].ended, P::longBreak);
    EXPECT_EQ(last[1].next, P::work);

    EXPECT_EQ(PomodoroSchedule::upcomingEnds(P::work, 0, T, lengths, 1)[0].round, 1);
    EXPECT_EQ(PomodoroSchedule::upcomingEnds(P::work, -7, T, lengths, 1)[0].round, 1);
    EXPECT_TRUE(PomodoroSchedule::upcomingEnds(P::work, 1, T, lengths, 0).empty());
    EXPECT_TRUE(PomodoroSchedule::upcomingEnds(P::work, 1, T, lengths, -1).empty());

    // Lengths of 0 or less count as one second, so the ends stay distinct: T, T + 1, T + 2, T + 3.
    const auto instant = PomodoroSchedule::upcomingEnds(P::work, 1, T, PomodoroLengths(0, 0, -5, 2), 4);
    ASSERT_EQ(instant.size(), 4u);
    EXPECT_EQ(instant[1].fire, T + 1);
    EXPECT_EQ(instant[3].fire, T + 3);

    // Rounds read from elsewhere can be anything: the walk stays bounded.
    const auto huge = PomodoroSchedule::upcomingEnds(
        P::shortBreak, std::numeric_limits<std::int64_t>::max(), T, PomodoroLengths(1500, 300, 900, 4), 3);
    // The walk goes on from a break into the next round, where adding 1 to the largest value would
    // be signed overflow.
    EXPECT_EQ(huge[0].round, std::numeric_limits<std::int64_t>::max());
}

TEST(PomodoroPhaseEnd, MeaningOfAnEnd)
{
    EXPECT_TRUE(PomodoroPhaseEnd::endsSession(P::work, 4, 4));
    EXPECT_FALSE(PomodoroPhaseEnd::endsSession(P::work, 3, 4));
    EXPECT_FALSE(PomodoroPhaseEnd::endsSession(P::shortBreak, 4, 4));
    // A count of 0 rounds acts like 1, so the first work phase already ends the session.
    EXPECT_TRUE(PomodoroPhaseEnd::endsSession(P::work, 1, 0));
    EXPECT_TRUE(PomodoroPhaseEnd::asksReflection(P::work, 5, 4));
    EXPECT_TRUE(PomodoroPhaseEnd::completesPomodoro(P::longBreak));
    EXPECT_EQ(PomodoroPhaseEnd::title(P::work), "Focus");
    EXPECT_EQ(PomodoroPhaseEnd::title(P::shortBreak), "Break");
    EXPECT_EQ(PomodoroPhaseEnd::title(P::longBreak), "Long break");
    // An upcoming end is titled by the phase that follows it, except after a long break.
    EXPECT_EQ(PomodoroPhaseEnd::title(PomodoroUpcomingEnd { T, P::longBreak, 4, P::work }), "Bexo");
    EXPECT_EQ(PomodoroPhaseEnd::title(PomodoroUpcomingEnd { T, P::work, 1, P::shortBreak }), "Break");
}
