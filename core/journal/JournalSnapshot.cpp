/*
 * Writes the four journal lists to one JSON object and reads them back, leaving each element to
 * the list helpers with the same date form.
 */
#include "core/journal/JournalSnapshot.h"

namespace bexo {

Json JournalSnapshot::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["entries"] = journaljson::list(entries, form);
    out["water"] = journaljson::list(water, form);
    out["achievements"] = journaljson::list(achievements, form);
    out["thoughts"] = journaljson::list(thoughts, form);
    return out;
}

std::optional<JournalSnapshot> JournalSnapshot::fromJson(const Json& json, InstantForm form, std::string* failedKey)
{
    if (!json.is_object()) {
        journaljson::fail(failedKey, "");
        return std::nullopt;
    }
    // The lists fill a local snapshot that is returned only when all four were read, so a caller
    // never gets half a journal.
    JournalSnapshot s;
    if (!journaljson::list(json, "entries", s.entries, form, failedKey, true)
        || !journaljson::list(json, "water", s.water, form, failedKey, true)
        || !journaljson::list(json, "achievements", s.achievements, form, failedKey, true)
        || !journaljson::list(json, "thoughts", s.thoughts, form, failedKey, true))
        return std::nullopt;
    return s;
}

} // namespace bexo
