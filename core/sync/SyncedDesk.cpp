/*
 * Builds the desk record, hands its rows out as a stack, and turns it into a JSON object and back.
 * Reading fills a default desk key by key and returns it only when every key has read, so a caller
 * gets a complete desk or none.
 */
#include "core/sync/SyncedDesk.h"

#include <utility>

namespace bexo {

SyncedDesk::SyncedDesk(std::vector<StackTimer> timers, std::optional<Uuid> focusedID, int workMinutes,
    int breakMinutes, int longBreakMinutes, int rounds, bool autoStart, std::string platform)
    : timers(std::move(timers))
    , focusedID(focusedID)
    , workMinutes(workMinutes)
    , breakMinutes(breakMinutes)
    , longBreakMinutes(longBreakMinutes)
    , rounds(rounds)
    , autoStart(autoStart)
    , platform(std::move(platform))
{
}

TimerStack SyncedDesk::stack() const
{
    return TimerStack(timers, focusedID);
}

Json SyncedDesk::toJson() const
{
    Json out = Json::object();
    out["timers"] = toJsonValue(timers);
    writeOptional(out, "focusedID", focusedID);
    out["workMinutes"] = workMinutes;
    out["breakMinutes"] = breakMinutes;
    out["longBreakMinutes"] = longBreakMinutes;
    out["rounds"] = rounds;
    out["autoStart"] = autoStart;
    out["platform"] = platform;
    return out;
}

std::optional<SyncedDesk> SyncedDesk::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    SyncedDesk desk;
    // The chain stops at the first key that fails, and the partly filled local desk is dropped
    // with it. The names must match those in toJson. A new key read with readRequired would make
    // every record written without it unreadable.
    if (!readRequired(json, "timers", desk.timers) || !readOptional(json, "focusedID", desk.focusedID)
        || !readRequired(json, "workMinutes", desk.workMinutes)
        || !readRequired(json, "breakMinutes", desk.breakMinutes)
        || !readRequired(json, "longBreakMinutes", desk.longBreakMinutes) || !readRequired(json, "rounds", desk.rounds)
        || !readRequired(json, "autoStart", desk.autoStart) || !readRequired(json, "platform", desk.platform))
        return std::nullopt;
    return desk;
}

} // namespace bexo
