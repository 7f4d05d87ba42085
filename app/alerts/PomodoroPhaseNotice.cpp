/*
 * Builds the title, body and button set of a phase-end banner from a timer that has already moved
 * on, so the phase it reads is the one that follows, not the one that ended.
 */
#include "app/alerts/PomodoroPhaseNotice.h"

#include <algorithm>
#include <cmath>

#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

std::string minutesOf(double seconds)
{
    // Rounds to the nearest minute but gives at least 1: 330 s is 5.5 and becomes "6", while 20 s
    // rounds to 0 and is lifted to "1".
    return std::to_string(static_cast<long long>(std::max(1.0, std::round(seconds / 60.0))));
}

} // namespace

PomodoroPhaseNotice PomodoroPhaseNotice::after(const Timer& timer)
{
    PomodoroPhaseNotice notice;
    // An inactive Pomodoro means the set is over; buttons keeps its default, none.
    if (!timer.pomodoroActive.get()) {
        notice.title = localized("Pomodoro set done.");
        notice.body = localized("Nice work.");
        return notice;
    }
    const bool waits = timer.waitsAtStart();
    const std::string length = minutesOf(timer.runLength() > 0 ? timer.runLength() : timer.armed.get());
    switch (timer.pomodoroPhase.get()) {
    case PomodoroPhase::shortBreak:
        notice.title = fillPlaceholders(localized("Focus done. Break: %lld min."), { length });
        notice.buttons = waits ? Buttons::startBreak : Buttons::skip;
        break;
    case PomodoroPhase::longBreak:
        notice.title = fillPlaceholders(localized("Focus done. Long break: %lld min."), { length });
        notice.buttons = waits ? Buttons::startBreak : Buttons::skip;
        break;
    case PomodoroPhase::work:
        notice.title = fillPlaceholders(localized("Break over. Focus round %lld of %lld."),
            { std::to_string(timer.pomodoroRound.get()), std::to_string(timer.roundsPerSet()) });
        notice.buttons = waits ? Buttons::startFocus : Buttons::skip;
        break;
    }
    notice.body = waits ? localized("Start it when you're ready.") : localized("Already under way.");
    return notice;
}

} // namespace bexo
