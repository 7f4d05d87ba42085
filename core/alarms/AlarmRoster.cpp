/*
 * Works out which system alarms should exist for the timers and which commands turn the live set
 * into that set. reconcile builds the wanted list with desiredAlarms, matches it with the live
 * alarms by id and returns commands; applying replays such commands on a list. The remaining
 * functions decide about ringing inside the app. Nothing here keeps state or reads a clock: the
 * caller passes in the time and the live alarms.
 */
#include "core/alarms/AlarmRoster.h"

#include <algorithm>
#include <map>

#include "core/foundation/UnicodeText.h"

namespace bexo {

namespace {

// Makes the order of results depend on the ids, not on the order the timers or live alarms came
// in. Requests with equal ids keep their order.
void sortByID(std::vector<AlarmRequest>& requests)
{
    std::stable_sort(requests.begin(), requests.end(),
        [](const AlarmRequest& a, const AlarmRequest& b) { return a.id < b.id; });
}

// A live alarm no longer wanted is left alone for now: a phase chime that
// has just fired while a Pomodoro is on, or the alarm of a plain timer that
// still rings.
bool shouldHold(const AlarmRequest& request, const std::vector<AlarmSource>& sources, Instant now)
{
    if (request.kind == AlarmKind::phaseChime) {
        const bool pomodoroOn = std::any_of(sources.begin(), sources.end(),
            [](const AlarmSource& s) { return s.pomodoro && s.phase != TimerPhase::idle; });
        // Any active Pomodoro will do, because a chime's id is mixed with its fire time and the
        // request does not name its timer. The window includes the fire time and excludes its end.
        return pomodoroOn && request.fire <= now && now < request.fire + AlarmRoster::chimeSeconds;
    }
    return std::any_of(sources.begin(), sources.end(), [&](const AlarmSource& s) {
        return s.id == request.id && !s.pomodoro && s.phase == TimerPhase::finished && s.alarming;
    });
}

} // namespace

// A name of nothing but whitespace becomes fallbackName.
std::string AlarmRoster::displayName(const std::string& name)
{
    std::string kept = text::trimmed(name);
    return kept.empty() ? fallbackName : kept;
}

std::vector<AlarmRequest> AlarmRoster::desiredAlarms(const std::vector<AlarmSource>& sources, Instant now,
    const std::optional<std::string>& soundFile, const std::string& accentID)
{
    std::vector<AlarmRequest> desired;
    for (const auto& source : sources) {
        if (source.phase != TimerPhase::running && source.phase != TimerPhase::next) continue;
        // An end exactly at now is already past and gets no alarm.
        if (!source.endsAt || !(*source.endsAt > now)) continue;
        AlarmRequest request;
        request.fire = *source.endsAt;
        request.name = displayName(source.name);
        request.soundFile = soundFile;
        request.accentID = accentID;
        request.kind = source.pomodoro ? AlarmKind::phaseChime : AlarmKind::untilStop;
        // A plain timer keeps its id when its end moves, so reconcile sees a changed request. A
        // Pomodoro end moved to another second gets a new id, so the old chime is dropped and
        // another scheduled.
        request.id = source.pomodoro ? AlarmID::phaseChime(source.id, *source.endsAt) : source.id;
        desired.push_back(std::move(request));
    }
    sortByID(desired);
    return desired;
}

std::vector<AlarmCommand> AlarmRoster::reconcile(const std::vector<AlarmRequest>& live,
    const std::vector<AlarmSource>& sources, Instant now, const std::optional<std::string>& soundFile,
    const std::string& accentID)
{
    const auto desired = desiredAlarms(sources, now, soundFile, accentID);
    // Holds pointers into desired, which must not change while this map is in use.
    std::map<Uuid, const AlarmRequest*> wanted;
    for (const auto& request : desired) wanted.emplace(request.id, &request);
    std::set<Uuid> liveIDs;
    for (const auto& request : live) liveIDs.insert(request.id);

    std::vector<AlarmRequest> existing = live;
    sortByID(existing);
    std::vector<AlarmCommand> commands;
    for (const auto& request : existing) {
        if (auto found = wanted.find(request.id); found != wanted.end()) {
            // Any differing field, even the name or accent, replaces the alarm. Cancel must come
            // first: both commands carry the same id, and the reverse order would remove the new
            // alarm.
            if (!(*found->second == request)) {
                commands.push_back(AlarmCommand::cancel(request.id));
                commands.push_back(AlarmCommand::schedule(*found->second));
            }
        } else if (!shouldHold(request, sources, now)) {
            // An alarm whose time has come is stopped; one still ahead is cancelled. A chime fired
            // at 100 is held until 100 + chimeSeconds while a Pomodoro is on, then stopped here.
            commands.push_back(
                request.fire <= now ? AlarmCommand::stop(request.id) : AlarmCommand::cancel(request.id));
        }
    }
    for (const auto& request : desired)
        if (!liveIDs.count(request.id)) commands.push_back(AlarmCommand::schedule(request));
    return commands;
}

std::vector<AlarmRequest> AlarmRoster::applying(
    const std::vector<AlarmCommand>& commands, std::vector<AlarmRequest> live)
{
    for (const auto& command : commands) {
        // Runs for each kind of command, so scheduling an id that is already live replaces it
        // instead of doubling it.
        std::erase_if(live, [&](const AlarmRequest& r) { return r.id == command.id(); });
        if (command.kind == AlarmCommand::Kind::schedule) live.push_back(command.request);
    }
    return live;
}

bool AlarmRoster::shouldArmInAppLoop(bool sceneActive, Instant fire, Instant now)
{
    // Both ends count: a finish noticed exactly loopArmGrace late still arms the loop.
    return sceneActive && fire <= now && now <= fire + loopArmGrace;
}

std::set<Uuid> AlarmRoster::inAppRing(std::set<Uuid> ringing, const std::vector<Uuid>& justFinished, bool arm)
{
    // Only adds: timers already ringing stay in the set whether or not arm is true.
    if (arm) ringing.insert(justFinished.begin(), justFinished.end());
    return ringing;
}

bool AlarmRoster::playsUntilStopInApp(AlarmPath route, bool sceneActive,
    const std::optional<std::string>& soundFile, bool soundEnabled, bool anyFinishedAlarm)
{
    // soundFile is tested for being present, not for its text; none means silent.
    return route == AlarmPath::fallback && sceneActive && soundEnabled && soundFile && anyFinishedAlarm;
}

} // namespace bexo
