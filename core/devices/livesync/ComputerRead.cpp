/*
 * Decides which shown timer an incoming record belongs to, going from the strongest evidence to
 * the weakest: the same run, then the same slot identity, then the kind of timer, then a free
 * slot. Competing runs in one slot are ordered by when they began, and a slot's retired runs are
 * kept from coming back. The choice only names a timer; folding the record into its track is left
 * to ComputerIngest.
 */
#include "core/devices/livesync/ComputerRead.h"

#include <algorithm>

#include "core/devices/livesync/LegacyRunSnapshot.h"

namespace bexo {

ComputerShownTimer::ComputerShownTimer(Uuid id, std::optional<Uuid> runID, bool pomodoro, bool live,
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

// Uses the recorded start if there is one. In phase 0 the phase start is the run start; in later
// phases the start is worked back through the rebuilt plan.
Instant ComputerRead::runBegan(const TimerRun& record)
{
    if (record.runStartedAt) return *record.runStartedAt;
    if (record.phaseIndex == 0 && record.phaseStart) return *record.phaseStart;
    return LegacyRunSnapshot::plannedRun(record).plan.startedAt;
}

// A stop for another run takes the slot only if that run began no earlier than the shown one. A
// late stop of an older run, or an unknown shown start, changes nothing.
ComputerSlotChoice ComputerRead::stopChoice(const ComputerShownTimer& shown, const TimerRun& record)
{
    if (shown.runID == record.runID) return ComputerSlotChoice::same(shown.id);
    if (shown.startedAt && !(runBegan(record) < *shown.startedAt)) return ComputerSlotChoice::replace(shown.id);
    return ComputerSlotChoice::ignore();
}

ComputerSlotChoice ComputerRead::target(const std::vector<ComputerShownTimer>& shown, const TimerRun& remote,
    const RetiredUntil& retiredUntil, const RetiredRuns& retiredRuns)
{
    auto first = [&](auto predicate) -> const ComputerShownTimer* {
        const auto found = std::find_if(shown.begin(), shown.end(), predicate);
        return found == shown.end() ? nullptr : &*found;
    };
    const bool stopped = remote.state == TimerRunState::stopped;

    if (const auto* same = first([&](const ComputerShownTimer& s) { return s.runID == remote.runID; }))
        return ComputerSlotChoice::same(same->id);

    if (remote.slotID) {
        const Uuid slot = *remote.slotID;
        // Occupied means the slot is live with something other than this run, including a live
        // timer that has no run ID.
        const bool occupied = first([&](const ComputerShownTimer& s) {
            return s.slotID == slot && s.live && (!s.runID || *s.runID != remote.runID);
        }) != nullptr;
        // A stop aimed at an occupied slot skips the retirement checks and is judged by stopChoice
        // alone.
        if (!(stopped && occupied)) {
            const auto runs = retiredRuns.find(slot);
            if (runs != retiredRuns.end() && runs->second.count(remote.runID)) return ComputerSlotChoice::ignore();
            const auto until = retiredUntil.find(slot);
            // The start must be strictly later: with the slot retired until 100, a run begun at
            // 100 is ignored and one begun at 101 goes on.
            if (until != retiredUntil.end() && !(runBegan(remote) > until->second)) return ComputerSlotChoice::ignore();
        }
        if (const auto* s = first([&](const ComputerShownTimer& t) { return t.slotID == slot; })) {
            if (stopped) return stopChoice(*s, remote);
            // Equal starts keep the shown run. Only when its start is unknown do the change times
            // decide, and with neither known the record takes the slot.
            if (s->startedAt)
                return runBegan(remote) > *s->startedAt ? ComputerSlotChoice::replace(s->id) : ComputerSlotChoice::ignore();
            if (s->changedAt)
                return remote.updatedAt > *s->changedAt ? ComputerSlotChoice::replace(s->id) : ComputerSlotChoice::ignore();
            return ComputerSlotChoice::replace(s->id);
        }
    }

    // From here the record has no slot identity, or none of the shown timers carries it. A stop
    // must never open a slot, so it can only reach a Pomodoro timer.
    if (stopped) {
        if (remote.kind == TimerRunKind::pomodoro)
            if (const auto* s = first([](const ComputerShownTimer& t) { return t.pomodoro; })) return stopChoice(*s, remote);
        return ComputerSlotChoice::ignore();
    }
    if (remote.kind == TimerRunKind::pomodoro) {
        // A live Pomodoro timer is preferred to an idle one, wherever it stands in the list.
        const auto* s = first([](const ComputerShownTimer& t) { return t.pomodoro && t.live; });
        if (!s) s = first([](const ComputerShownTimer& t) { return t.pomodoro; });
        if (s) return ComputerSlotChoice::replace(s->id);
    }
    // Both tests matter: a finished run may not be live but still holds its run ID, and must not
    // be overwritten.
    if (const auto* s = first([](const ComputerShownTimer& t) { return !t.runID && !t.live; }))
        return ComputerSlotChoice::replace(s->id);
    return ComputerSlotChoice::create();
}

ComputerIngestResult ComputerRead::ingest(const std::optional<ComputerWriteTrack>& track, const TimerRun& remote, Instant now,
    const std::optional<Instant>& showingSince)
{
    return ComputerIngest::apply(track, remote, now, showingSince);
}

} // namespace bexo
