/*
 * Decides whether an ended run becomes a journal entry and how long it counts. A run stopped early
 * counts its elapsed time, and every other end counts the planned one.
 */
#include "core/journal/JournalRules.h"

#include <cmath>

#include "core/journal/JournalDay.h"
#include "core/journal/JournalText.h"

namespace bexo {

namespace {

double nonNegative(double seconds)
{
    // NaN needs its own test: each comparison with it is false, so it would pass both this check
    // and the minimum below.
    return std::isnan(seconds) || seconds < 0 ? 0 : seconds;
}

} // namespace

std::optional<JournalEntry> JournalRules::entry(const Request& request, const Calendar& calendar)
{
    double planned = nonNegative(request.plannedSeconds);
    double duration = planned;
    if (request.endReason == JournalEndReason::stoppedEarly) {
        if (request.kind == JournalKind::timer) return std::nullopt;
        double elapsed = nonNegative(request.elapsedSeconds);
        // At 59 seconds there is no entry, at exactly 60 there is.
        if (elapsed < minimumStopSeconds) return std::nullopt;
        duration = elapsed;
    }
    JournalEntry e;
    e.id = request.id;
    e.kind = request.kind;
    e.name = JournalText::clippedName(request.name);
    e.plannedSeconds = planned;
    e.durationSeconds = duration;
    e.endReason = request.endReason;
    e.startedAt = request.startedAt;
    e.endedAt = request.endedAt;
    e.device = request.device;
    e.dayKey = JournalDay::key(request.endedAt, calendar);
    return e;
}

bool JournalRules::offersReflection(const JournalEntry& entry)
{
    // A finished Pomodoro planned for 45 seconds is journaled but gets no offer.
    return entry.kind == JournalKind::pomodoro && entry.durationSeconds >= 60;
}

} // namespace bexo
