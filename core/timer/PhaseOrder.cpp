/*
 * Settles a conflict between an incoming session and the local timer by a chain of tests in which
 * the first match decides. A stop request comes first, then run identity, phase index and revision
 * stamp; end times matter only when both sides are running. The order counts: within one run a
 * higher phase index wins even with an older stamp.
 */
#include "core/timer/PhaseOrder.h"

#include "core/timer/Timer.h"

namespace bexo {

namespace {

// A missing stamp counts as 0001-01-01 00:00:00 UTC: a stamp earlier still
// never wins against it.
constexpr Instant kDistantPast = Instant::sinceReferenceDate(-63114076800.0);

} // namespace

PhaseDecision PhaseOrder::decide(const SessionSnapshot& remote, const Timer& local)
{
    using D = PhaseDecision;
    const TimerPhase localPhase = local.phase;
    if (remote.clearsPomodoro && remote.phase == TimerPhase::idle) return D::stop;

    // Idle and next do not count as live, so a different run can replace a timer in either state
    // but not one in another phase.
    const bool localLive = local.pomodoroActive && localPhase != TimerPhase::idle && localPhase != TimerPhase::next;
    if (!remote.pomodoroActive) {
        if (local.pomodoroActive && localPhase != TimerPhase::idle)
            return localPhase == TimerPhase::next ? D::adopt : D::ignore;
        return D::adopt;
    }

    if (!remote.runID) return localLive ? D::ignore : D::adopt;
    if (local.runID && *local.runID != *remote.runID) return localLive ? D::ignore : D::adopt;
    if (!local.runID && localLive) return D::ignore;

    if (remote.phaseIndex > local.phaseIndex()) return D::adopt;
    if (remote.phaseIndex < local.phaseIndex()) return D::ignore;

    // A missing stamp is the distant past; equal stamps keep the local state.
    const Instant remoteStamp = remote.updatedAt.value_or(kDistantPast);
    const Instant localStamp = local.revision().value_or(kDistantPast);
    if (!(remoteStamp > localStamp)) return D::ignore;

    if (remote.pomodoroPhase != local.pomodoroPhase.get() || remote.pomodoroRound != local.pomodoroRound.get())
        return D::ignore;

    if (localPhase != TimerPhase::running || remote.phase != TimerPhase::running) return D::adopt;

    const auto localEnd = local.phaseEnd() ? local.phaseEnd() : local.endsAt();
    if (!localEnd) return D::adopt;
    const auto remoteEnd = remote.phaseEnd ? remote.phaseEnd : remote.endsAt;
    if (!remoteEnd) return D::adopt;

    // With a local end at 100, a remote end of 99.6 is adopted, as 100.1 is not below 100, while
    // 99.4 is ignored. A later remote end is adopted too.
    if (*remoteEnd + kEndTolerance < *localEnd) return D::ignore;
    return D::adopt;
}

SessionSnapshot AlarmDismissSync::payload(const SessionSnapshot& session, Instant at)
{
    SessionSnapshot out = session;
    out.alarming = false;
    // Left set on an idle session, this flag would make decide answer stop.
    out.clearsPomodoro = false;
    out.updatedAt = at;
    return out;
}

} // namespace bexo
