/*
 * Carries a desk's timers, focus and settings to JSON and back through one flat object. Writing
 * and reading share the key names, so renaming a required key on one side alone makes fromJson
 * reject what toJson writes. Minutes and rounds are stored as given.
 */
#include "core/sync/BexoSyncedDesk.h"

#include <utility>

namespace bexo {

BexoSyncedDesk::BexoSyncedDesk(std::vector<BexoStackTimer> timers, std::optional<Uuid> focusedID, int workMinutes,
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

BexoStack BexoSyncedDesk::stack() const
{
    return BexoStack(timers, focusedID);
}

Json BexoSyncedDesk::toJson() const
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

std::optional<BexoSyncedDesk> BexoSyncedDesk::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    BexoSyncedDesk desk;
    // Reading stops at the first field that fails, and the half-filled desk is discarded, so a
    // caller gets a complete record or none. The optional focus can fail the record too.
    if (!readRequired(json, "timers", desk.timers) || !readOptional(json, "focusedID", desk.focusedID)
        || !readRequired(json, "workMinutes", desk.workMinutes)
        || !readRequired(json, "breakMinutes", desk.breakMinutes)
        || !readRequired(json, "longBreakMinutes", desk.longBreakMinutes) || !readRequired(json, "rounds", desk.rounds)
        || !readRequired(json, "autoStart", desk.autoStart) || !readRequired(json, "platform", desk.platform))
        return std::nullopt;
    return desk;
}

} // namespace bexo
