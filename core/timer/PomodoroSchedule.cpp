/*
 * Projects the coming phase ends of a run and gives the sound, title and session rules for a
 * single end. The projection walks phase by phase, adding the length of the next phase to the last
 * end time. It stops at the limit or once a long break has been listed.
 */
#include "core/timer/PomodoroSchedule.h"

#include <algorithm>
#include <limits>

#include "core/text/CoreTextTable.h"

namespace bexo {

namespace {

constexpr double kShortestPhaseSeconds = 1;

// Stays at the largest value, because signed overflow would be undefined.
std::int64_t nextRound(std::int64_t round)
{
    return round == std::numeric_limits<std::int64_t>::max() ? round : round + 1;
}

} // namespace

RingSound PomodoroUpcomingEnd::sound() const
{
    return PomodoroPhaseEnd::sound(ended);
}

std::vector<PomodoroUpcomingEnd> PomodoroSchedule::upcomingEnds(
    PomodoroPhase phase, std::int64_t round, Instant phaseEnd, const PomodoroLengths& lengths, int limit)
{
    std::vector<PomodoroUpcomingEnd> ends;
    if (limit <= 0) return ends;
    // The cap keeps a huge limit from reserving memory for entries the loop may never reach.
    ends.reserve(std::min(limit, 64));
    std::int64_t current = std::max<std::int64_t>(round, 1);
    Instant fire = phaseEnd;
    while (static_cast<int>(ends.size()) < limit) {
        PomodoroPhase next = PomodoroPhase::work;
        if (phase == PomodoroPhase::work)
            next = current < lengths.rounds ? PomodoroPhase::shortBreak : PomodoroPhase::longBreak;
        // With 2 rounds and lengths of 25, 5 and 15 minutes, work in round 1 ending at minute 0
        // gives ends at 0, 5, 30 and 45.
        ends.push_back({ fire, phase, current, next });
        if (phase == PomodoroPhase::longBreak) break;
        const double length = lengths.seconds(next);
        // A zero or negative length counts as one second, so the end times keep rising.
        fire = fire + (length > kShortestPhaseSeconds ? length : kShortestPhaseSeconds);
        // The round moves on only after the short break, so that break is listed with the round of
        // the work before it.
        if (phase == PomodoroPhase::shortBreak && current < lengths.rounds) current = nextRound(current);
        phase = next;
    }
    return ends;
}

RingSound PomodoroPhaseEnd::sound(PomodoroPhase ended)
{
    return ended == PomodoroPhase::shortBreak ? RingSound::pulseToFocus : RingSound::pulseToBreak;
}

bool PomodoroPhaseEnd::completesPomodoro(PomodoroPhase ended)
{
    return ended == PomodoroPhase::longBreak;
}

bool PomodoroPhaseEnd::endsSession(PomodoroPhase ended, std::int64_t round, std::int64_t rounds)
{
    // A rounds value below 1 counts as 1, so the first work phase then ends the session.
    return ended == PomodoroPhase::work && round >= std::max<std::int64_t>(rounds, 1);
}

bool PomodoroPhaseEnd::asksReflection(PomodoroPhase ended, std::int64_t round, std::int64_t rounds)
{
    return endsSession(ended, round, rounds);
}

std::string PomodoroPhaseEnd::title(PomodoroPhase phase)
{
    switch (phase) {
    case PomodoroPhase::work:
        return coreText("Focus");
    case PomodoroPhase::shortBreak:
        return coreText("Break");
    case PomodoroPhase::longBreak:
        return coreText("Long break");
    }
    return {};
}

std::string PomodoroPhaseEnd::title(const PomodoroUpcomingEnd& end)
{
    return end.completesPomodoro() ? coreText("Bexo") : title(end.next);
}

} // namespace bexo
