/*
 * Decides which device announces a timer, and which pending banner requests are left over. The
 * desk's timers are first reduced to id sets, and the two ownership questions are then lookups in
 * whichever set the caller passes.
 */
#include "core/banners/TimerNoteOwner.h"

#include "core/banners/PhaseBannerGate.h"

namespace bexo {

TimerNoteOwner::LiveDeskIDs TimerNoteOwner::liveDeskIDs(const LiveDeskState& desk)
{
    LiveDeskIDs ids;
    for (const auto& timer : desk.timers) {
        if (timer.state == "stopped") continue;
        ids.all.insert(timer.id);
        if (timer.startedOn == "Mac") ids.computer.insert(timer.id);
    }
    return ids;
}

// Either id is enough for a match; without a run id only the timer's own id counts. The texts must
// be spelt exactly as on the desk.
bool TimerNoteOwner::deskAnnounces(
    const Uuid& id, const std::optional<Uuid>& runID, const std::set<std::string>& liveDeskIDs)
{
    return liveDeskIDs.count(id.text()) || (runID && liveDeskIDs.count(runID->text()));
}

bool TimerNoteOwner::companionArmsAlarm(
    const Uuid& id, const std::optional<Uuid>& runID, const std::set<std::string>& computerLiveDeskIDs)
{
    // Expects the `computer` set: given `all`, this would also give up alarms of timers started
    // elsewhere.
    return !deskAnnounces(id, runID, computerLiveDeskIDs);
}

std::vector<std::string> BannerLedger::stale(
    const std::vector<std::string>& pendingIDs, const std::set<std::string>& liveRunIDs)
{
    std::vector<std::string> stale;
    for (const auto& id : pendingIDs) {
        const std::string_view text = id;
        // An id shorter than the prefix yields a shorter piece, so it cannot match.
        if (text.substr(0, PhaseBannerGate::pulsePrefix.size()) == PhaseBannerGate::pulsePrefix)
            stale.push_back(id);
        else if (text.substr(0, PhaseBannerGate::donePrefix.size()) == PhaseBannerGate::donePrefix
            && !liveRunIDs.count(std::string(text.substr(PhaseBannerGate::donePrefix.size()))))
            stale.push_back(id);
    }
    return stale;
}

} // namespace bexo
