/*
 * Compares the alarms the timers call for with those already live and returns the difference as
 * commands. desiredAlarms turns timers in the running or next phase into requests, reconcile sets
 * them against the live list, and applying replays the commands on that list so the caller can
 * keep it for the next round. The last three functions answer whether the app itself should ring.
 * The current time is passed in, not read here.
 */
#include "core/alarms/BexoAlarmRoster.h"

#include <algorithm>
#include <map>

#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

void sortByID(std::vector<BexoAlarmRequest>& requests)
{
    std::stable_sort(requests.begin(), requests.end(),
        [](const BexoAlarmRequest& a, const BexoAlarmRequest& b) { return a.id < b.id; });
}

// A live alarm no longer wanted is left alone for now: a phase chime that
// has just fired while a Pomodoro is on, or the alarm of a plain timer that
// still rings.
bool shouldHold(const BexoAlarmRequest& request, const std::vector<BexoAlarmSource>& sources, Instant now)
{
    if (request.kind == BexoAlarmKind::phaseChime) {
        const bool pomodoroOn = std::any_of(sources.begin(), sources.end(),
            [](const BexoAlarmSource& s) { return s.pomodoro && s.phase != TimerPhase::idle; });
        // With chimeSeconds at 4, a chime due at 100 is held from 100 up to but not including 104,
        // so it can sound out instead of being stopped halfway.
        return pomodoroOn && request.fire <= now && now < request.fire + BexoAlarmRoster::chimeSeconds;
    }
    return std::any_of(sources.begin(), sources.end(), [&](const BexoAlarmSource& s) {
        return s.id == request.id && !s.pomodoro && s.phase == TimerPhase::finished && s.alarming;
    });
}

} // namespace

std::string BexoAlarmRoster::displayName(const std::string& name)
{
    std::string kept = text::trimmed(name);
    return kept.empty() ? fallbackName : kept;
}

std::vector<BexoAlarmRequest> BexoAlarmRoster::desiredAlarms(const std::vector<BexoAlarmSource>& sources, Instant now,
    const std::optional<std::string>& soundFile, const std::string& accentID)
{
    std::vector<BexoAlarmRequest> desired;
    for (const auto& source : sources) {
        if (source.phase != TimerPhase::running && source.phase != TimerPhase::next) continue;
        // An end equal to now counts as past, so a timer without a future end gets no request.
        if (!source.endsAt || !(*source.endsAt > now)) continue;
        BexoAlarmRequest request;
        request.fire = *source.endsAt;
        request.name = displayName(source.name);
        request.soundFile = soundFile;
        request.accentID = accentID;
        request.kind = source.pomodoro ? BexoAlarmKind::phaseChime : BexoAlarmKind::untilStop;
        // A plain timer keeps its own id when its end moves, so reconcile sees a changed request;
        // a chime's id is built from the end time as well.
        request.id = source.pomodoro ? BexoAlarmID::phaseChime(source.id, *source.endsAt) : source.id;
        desired.push_back(std::move(request));
    }
    sortByID(desired);
    return desired;
}

std::vector<BexoAlarmCommand> BexoAlarmRoster::reconcile(const std::vector<BexoAlarmRequest>& live,
    const std::vector<BexoAlarmSource>& sources, Instant now, const std::optional<std::string>& soundFile,
    const std::string& accentID)
{
    const auto desired = desiredAlarms(sources, now, soundFile, accentID);
    // The map points into desired, which must stay unchanged while the map is in use.
    std::map<Uuid, const BexoAlarmRequest*> wanted;
    for (const auto& request : desired) wanted.emplace(request.id, &request);
    std::set<Uuid> liveIDs;
    for (const auto& request : live) liveIDs.insert(request.id);

    std::vector<BexoAlarmRequest> existing = live;
    sortByID(existing);
    std::vector<BexoAlarmCommand> commands;
    for (const auto& request : existing) {
        if (auto found = wanted.find(request.id); found != wanted.end()) {
            if (!(*found->second == request)) {
                // The old alarm goes before the new one is scheduled, since both carry the same
                // id.
                commands.push_back(BexoAlarmCommand::cancel(request.id));
                commands.push_back(BexoAlarmCommand::schedule(*found->second));
            }
        } else if (!shouldHold(request, sources, now)) {
            // An alarm whose time has come may be ringing and is stopped; one still ahead is
            // cancelled.
            commands.push_back(
                request.fire <= now ? BexoAlarmCommand::stop(request.id) : BexoAlarmCommand::cancel(request.id));
        }
    }
    for (const auto& request : desired)
        if (!liveIDs.count(request.id)) commands.push_back(BexoAlarmCommand::schedule(request));
    return commands;
}

std::vector<BexoAlarmRequest> BexoAlarmRoster::applying(
    const std::vector<BexoAlarmCommand>& commands, std::vector<BexoAlarmRequest> live)
{
    for (const auto& command : commands) {
        // Every command first drops its id, so a schedule replaces an entry instead of doubling
        // it, and cancel and stop need nothing more.
        std::erase_if(live, [&](const BexoAlarmRequest& r) { return r.id == command.id(); });
        if (command.kind == BexoAlarmCommand::Kind::schedule) live.push_back(command.request);
    }
    return live;
}

bool BexoAlarmRoster::shouldArmInAppLoop(bool sceneActive, Instant fire, Instant now)
{
    // Both ends count: fire 100 with a grace of 2 arms from 100 through 102.
    return sceneActive && fire <= now && now <= fire + loopArmGrace;
}

std::set<Uuid> BexoAlarmRoster::inAppRing(std::set<Uuid> ringing, const std::vector<Uuid>& justFinished, bool arm)
{
    if (arm) ringing.insert(justFinished.begin(), justFinished.end());
    return ringing;
}

bool BexoAlarmRoster::playsUntilStopInApp(BexoAlarmPath route, bool sceneActive,
    const std::optional<std::string>& soundFile, bool soundEnabled, bool anyFinishedAlarm)
{
    return route == BexoAlarmPath::fallback && sceneActive && soundEnabled && soundFile && anyFinishedAlarm;
}

} // namespace bexo
