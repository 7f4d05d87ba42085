/*
 * Builds the record of a run in progress and carries it to and from JSON. The public constructor
 * clips the name through JournalText, while fromJson starts from the private default constructor
 * and fills the fields itself. toJson and fromJson must keep the same key names, and dates have to
 * be read in the InstantForm they were written in.
 */
#include "core/journal/JournalPending.h"

#include <utility>

#include "core/journal/JournalText.h"

namespace bexo {

using namespace journaljson;

JournalPending::JournalPending(Uuid id, Uuid timerID, JournalKind kind, std::optional<std::string> name,
    double plannedSeconds, Instant startedAt, Instant endsAt, bool paused, JournalDevice device)
    : id(id)
    , timerID(timerID)
    , kind(kind)
    , name(JournalText::clippedName(name))
    , plannedSeconds(plannedSeconds)
    , startedAt(startedAt)
    , endsAt(endsAt)
    , paused(paused)
    , device(device)
{
}

Json JournalPending::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["timerID"] = timerID.text();
    out["kind"] = toText(kind);
    writeOptional(out, "name", name);
    out["plannedSeconds"] = numberJson(plannedSeconds);
    out["startedAt"] = instantJson(startedAt, form);
    out["endsAt"] = instantJson(endsAt, form);
    out["paused"] = paused;
    out["device"] = toText(device);
    return out;
}

std::optional<JournalPending> JournalPending::fromJson(const Json& json, InstantForm form, std::string* failedKey)
{
    // Without an object there is no key to blame, so the failure is told with an empty one.
    if (!json.is_object()) {
        fail(failedKey, "");
        return std::nullopt;
    }
    JournalPending p;
    // The chain ends at the first key that fails; only the name goes through optional.
    if (!required(json, "id", p.id, failedKey) || !required(json, "timerID", p.timerID, failedKey)
        || !required(json, "kind", p.kind, failedKey) || !optional(json, "name", p.name, failedKey)
        || !required(json, "plannedSeconds", p.plannedSeconds, failedKey)
        || !required(json, "startedAt", p.startedAt, form, failedKey)
        || !required(json, "endsAt", p.endsAt, form, failedKey) || !required(json, "paused", p.paused, failedKey)
        || !required(json, "device", p.device, failedKey))
        return std::nullopt;
    return p;
}

} // namespace bexo
