/*
 * Decides which shown timer takes a run record that arrives from elsewhere: the one already
 * showing it, one to replace, a new one or none. The target method tries the run identifier first,
 * then the record's slot, and last a Pomodoro or idle timer when the slot settles nothing. Slot
 * decisions mostly compare when runs began, which runBegan works out from the record.
 */
#include "core/devices/livesync/MacRead.h"

#include <algorithm>

#include "core/devices/livesync/LegacyRunSnapshot.h"

namespace bexo {

MacShownTimer::MacShownTimer(Uuid id, std::optional<Uuid> runID, bool pomodoro, bool live,
    std::optional<Instant> changedAt, std::optional<Uuid> slotID, std::optional<Instant> startedAt)
    : id(id)
    , runID(runID)
    , pomodoro(pomodoro)
    , live(live)
    , changedAt(changedAt)
    , slotID(slotID)
    , startedAt(startedAt)
{
}

Instant MacRead::runBegan(const TimerRun& record)
{
    if (record.runStartedAt) return *record.runStartedAt;
    // Only phase 0 starts together with its run; for a later phase the start has to come from the
    // rebuilt plan.
    if (record.phaseIndex == 0 && record.phaseStart) return *record.phaseStart;
    return LegacyRunSnapshot::plannedRun(record).plan.startedAt;
}

MacSlotChoice MacRead::stopChoice(const MacShownTimer& shown, const TimerRun& record)
{
    if (shown.runID == record.runID) return MacSlotChoice::same(shown.id);
    // A stop for another run takes the timer only if that run began no earlier: with a shown start
    // of 100, a run begun at 100 replaces and one begun at 99 is ignored. An unknown shown start
    // also means ignore.
    if (shown.startedAt && !(runBegan(record) < *shown.startedAt)) return MacSlotChoice::replace(shown.id);
    return MacSlotChoice::ignore();
}

MacSlotChoice MacRead::target(const std::vector<MacShownTimer>& shown, const TimerRun& remote,
    const RetiredUntil& retiredUntil, const RetiredRuns& retiredRuns)
{
    auto first = [&](auto predicate) -> const MacShownTimer* {
        const auto found = std::find_if(shown.begin(), shown.end(), predicate);
        return found == shown.end() ? nullptr : &*found;
    };
    const bool stopped = remote.state == TimerRunState::stopped;

    // This comes before the retirement checks, so a run still on show keeps receiving its updates.
    if (const auto* same = first([&](const MacShownTimer& s) { return s.runID == remote.runID; }))
        return MacSlotChoice::same(same->id);

    if (remote.slotID) {
        const Uuid slot = *remote.slotID;
        const bool occupied = first([&](const MacShownTimer& s) {
            return s.slotID == slot && s.live && (!s.runID || *s.runID != remote.runID);
        }) != nullptr;
        // A stop aimed at a slot with a live timer skips the retirement checks and is judged by
        // stopChoice below.
        if (!(stopped && occupied)) {
            const auto runs = retiredRuns.find(slot);
            if (runs != retiredRuns.end() && runs->second.count(remote.runID)) return MacSlotChoice::ignore();
            const auto until = retiredUntil.find(slot);
            // The limit itself counts as retired: with a limit of 100, a run begun at 100 is
            // ignored and one begun at 101 goes on.
            if (until != retiredUntil.end() && !(runBegan(remote) > until->second)) return MacSlotChoice::ignore();
        }
        if (const auto* s = first([&](const MacShownTimer& t) { return t.slotID == slot; })) {
            if (stopped) return stopChoice(*s, remote);
            // Ties keep the shown timer. Update times decide only when it has no start, and with
            // neither time known the record wins.
            if (s->startedAt)
                return runBegan(remote) > *s->startedAt ? MacSlotChoice::replace(s->id) : MacSlotChoice::ignore();
            if (s->changedAt)
                return remote.updatedAt > *s->changedAt ? MacSlotChoice::replace(s->id) : MacSlotChoice::ignore();
            return MacSlotChoice::replace(s->id);
        }
    }

    // From here on a stop never creates a timer; at most it reaches a shown Pomodoro.
    if (stopped) {
        if (remote.kind == TimerRunKind::pomodoro)
            if (const auto* s = first([](const MacShownTimer& t) { return t.pomodoro; })) return stopChoice(*s, remote);
        return MacSlotChoice::ignore();
    }
    if (remote.kind == TimerRunKind::pomodoro) {
        // A live Pomodoro is chosen before an idle one, and neither has its start compared.
        const auto* s = first([](const MacShownTimer& t) { return t.pomodoro && t.live; });
        if (!s) s = first([](const MacShownTimer& t) { return t.pomodoro; });
        if (s) return MacSlotChoice::replace(s->id);
    }
    if (const auto* s = first([](const MacShownTimer& t) { return !t.runID && !t.live; }))
        return MacSlotChoice::replace(s->id);
    return MacSlotChoice::create();
}

MacIngestResult MacRead::ingest(const std::optional<MacWriteTrack>& track, const TimerRun& remote, Instant now,
    const std::optional<Instant>& showingSince)
{
    return MacIngest::apply(track, remote, now, showingSince);
}

} // namespace bexo
