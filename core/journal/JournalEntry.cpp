/*
 * Writes a journal entry as a JSON object and reads one back, member by member. Dates follow the
 * caller's form, which the object does not record, so both directions must be given the same one.
 * Reading fills a local entry and returns it only when each member has been accepted, so a caller
 * never sees a half-read record.
 */
#include "core/journal/JournalEntry.h"

namespace bexo {

using namespace journaljson;

Json JournalEntry::toJson(InstantForm form) const
{
    Json out = Json::object();
    // Room for every member at once: a large journal encodes thousands.
    out.get_ref<Json::object_t&>().reserve(12);
    out["id"] = id.text();
    out["kind"] = toText(kind);
    writeOptional(out, "name", name);
    out["plannedSeconds"] = numberJson(plannedSeconds);
    out["durationSeconds"] = numberJson(durationSeconds);
    out["endReason"] = toText(endReason);
    out["startedAt"] = instantJson(startedAt, form);
    out["endedAt"] = instantJson(endedAt, form);
    writeOptional(out, "reflection", reflection);
    writeOptional(out, "reflectionUpdatedAt", reflectionUpdatedAt, form);
    out["device"] = toText(device);
    out["dayKey"] = dayKey;
    return out;
}

std::optional<JournalEntry> JournalEntry::fromJson(const Json& json, InstantForm form, std::string* failedKey)
{
    if (!json.is_object()) {
        fail(failedKey, "");
        return std::nullopt;
    }
    JournalEntry e;
    // The chain stops at the first failure, so its order decides which key is reported: with both
    // "kind" and "device" unreadable, "kind" is named. A new field needs a link here and a line in
    // toJson, or it is lost on a round trip.
    if (!required(json, "id", e.id, failedKey) || !required(json, "kind", e.kind, failedKey)
        || !optional(json, "name", e.name, failedKey) || !required(json, "plannedSeconds", e.plannedSeconds, failedKey)
        || !required(json, "durationSeconds", e.durationSeconds, failedKey)
        || !required(json, "endReason", e.endReason, failedKey)
        || !required(json, "startedAt", e.startedAt, form, failedKey)
        || !required(json, "endedAt", e.endedAt, form, failedKey)
        || !optional(json, "reflection", e.reflection, failedKey)
        || !optional(json, "reflectionUpdatedAt", e.reflectionUpdatedAt, form, failedKey)
        || !required(json, "device", e.device, failedKey) || !required(json, "dayKey", e.dayKey, failedKey))
        return std::nullopt;
    return e;
}

} // namespace bexo
