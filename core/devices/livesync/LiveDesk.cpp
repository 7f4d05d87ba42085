/*
 * Writes a desk and its timer rows to JSON and reads them back. The desk handles its own keys and
 * passes each element of the timers array to the row's reader. Reading stops at the first problem
 * and hands its description up, so a caller gets either a complete desk or one error. The key
 * names appear in both directions and have to stay the same in each.
 */
#include "core/devices/livesync/LiveDesk.h"

namespace bexo {

Json LiveDeskTimer::toJson() const
{
    Json out = Json::object();
    out["id"] = id;
    out["kind"] = kind;
    out["state"] = state;
    out["phase"] = phase;
    out["round"] = round;
    out["phaseIndex"] = phaseIndex;
    writeOptional(out, "phaseEnd", phaseEnd);
    writeOptional(out, "pausedRemaining", pausedRemaining);
    out["origin"] = origin;
    writeOptional(out, "label", label);
    out["workSeconds"] = workSeconds;
    out["shortBreakSeconds"] = shortBreakSeconds;
    out["longBreakSeconds"] = longBreakSeconds;
    out["rounds"] = rounds;
    out["startedOn"] = startedOn;
    writeOptional(out, "run", run);
    return out;
}

// Fills a local row and returns it only once all keys have been read, so a failure exposes no
// half-read row.
Decoded<LiveDeskTimer> LiveDeskTimer::fromJson(const Json& json)
{
    using Result = Decoded<LiveDeskTimer>;
    if (!json.is_object()) return Result::failure("a desk row is not an object");
    LiveDeskTimer row;
    // Each loop pairs keys with pointers to fields of one type, because the elements of a braced
    // list must share a type; a field of another type needs its own loop or line.
    for (auto [key, field] : { std::pair { "id", &row.id }, std::pair { "kind", &row.kind },
             std::pair { "state", &row.state }, std::pair { "phase", &row.phase } })
        if (!readRequired(json, key, *field)) return Result::failure(missingOrMistypedKey(key));
    for (auto [key, field] : { std::pair { "round", &row.round }, std::pair { "phaseIndex", &row.phaseIndex } })
        if (!readRequired(json, key, *field)) return Result::failure(missingOrMistypedKey(key));
    // For these keys only a wrong type is an error, hence the description that does not speak of a
    // missing key.
    for (auto [key, field] :
        { std::pair { "phaseEnd", &row.phaseEnd }, std::pair { "pausedRemaining", &row.pausedRemaining } })
        if (!readOptional(json, key, *field)) return Result::failure(mistypedKey(key));
    if (!readRequired(json, "origin", row.origin)) return Result::failure(missingOrMistypedKey("origin"));
    if (!readOptional(json, "label", row.label)) return Result::failure(mistypedKey("label"));
    for (auto [key, field] :
        { std::pair { "workSeconds", &row.workSeconds }, std::pair { "shortBreakSeconds", &row.shortBreakSeconds },
            std::pair { "longBreakSeconds", &row.longBreakSeconds }, std::pair { "rounds", &row.rounds } })
        if (!readRequired(json, key, *field)) return Result::failure(missingOrMistypedKey(key));
    if (!readRequired(json, "startedOn", row.startedOn)) return Result::failure(missingOrMistypedKey("startedOn"));
    if (!readOptional(json, "run", row.run)) return Result::failure(mistypedKey("run"));
    return row;
}

Json LiveDeskState::toJson() const
{
    Json rows = Json::array();
    // Rows are written in list order, and reading appends them in array order, so the order
    // survives a round trip.
    for (const auto& row : timers) rows.push_back(row.toJson());
    Json out = Json::object();
    out["version"] = version;
    out["deskID"] = deskID;
    out["timers"] = std::move(rows);
    return out;
}

Decoded<LiveDeskState> LiveDeskState::fromJson(const Json& json)
{
    using Result = Decoded<LiveDeskState>;
    if (!json.is_object()) return Result::failure("a desk is not an object");
    LiveDeskState desk;
    if (!readRequired(json, "version", desk.version)) return Result::failure(missingOrMistypedKey("version"));
    // An absent desk identifier reads as empty text, while one of the wrong type fails the desk.
    if (!readOr(json, "deskID", desk.deskID, std::string())) return Result::failure(mistypedKey("deskID"));
    const Json* rows = findKey(json, "timers");
    // The array itself is required, but it may be empty, which gives a desk without timers.
    if (!rows || !rows->is_array()) return Result::failure(missingOrMistypedKey("timers"));
    desk.timers.reserve(rows->size());
    for (const auto& element : *rows) {
        auto row = LiveDeskTimer::fromJson(element);
        // One unreadable row rejects the whole desk instead of being skipped. The row's error is
        // passed on unchanged, so it names the key but not the row's position.
        if (!row) return Result::failure(row.error());
        desk.timers.push_back(std::move(*row));
    }
    return desk;
}

} // namespace bexo
