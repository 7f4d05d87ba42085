/*
 * Converts run events and their identities to and from JSON, and hashes identities for use in
 * sets. One table ties each action to its type text and payload key; toJson() looks it up by kind
 * and fromJson() by text, so both directions stay in step. Reading stops at the first missing or
 * mistyped key and returns a failure that names it.
 */
#include "core/devices/livesync/RunEvent.h"

#include <cmath>

namespace bexo {

namespace {

using Kind = RunEventAction::Kind;

struct ActionText {
    Kind kind;
    const char* type;
    const char* payloadKey; // nullptr for actions without a phase
};

// textOf() falls back to the fourth row by position, so reordering the rows changes that fallback.
// A new action needs a row here and a case in makeAction().
constexpr ActionText kActionTexts[] = {
    { Kind::skip, "skip", "fromPhase" },
    { Kind::restartPhase, "restartPhase", "phase" },
    { Kind::dismiss, "dismiss", "phase" },
    { Kind::pause, "pause", nullptr },
    { Kind::resume, "resume", nullptr },
    { Kind::stop, "stop", nullptr },
};

const ActionText& textOf(Kind kind)
{
    for (const auto& entry : kActionTexts)
        if (entry.kind == kind) return entry;
    return kActionTexts[3];
}

// The phase is used by the first three kinds and ignored for the others.
RunEventAction makeAction(Kind kind, std::int64_t phase)
{
    switch (kind) {
    case Kind::skip:
        return RunEventAction::skip(phase);
    case Kind::restartPhase:
        return RunEventAction::restartPhase(phase);
    case Kind::dismiss:
        return RunEventAction::dismiss(phase);
    case Kind::pause:
        return RunEventAction::pause();
    case Kind::resume:
        return RunEventAction::resume();
    case Kind::stop:
        return RunEventAction::stop();
    }
    return RunEventAction::pause();
}

} // namespace

// In the initialisers the name in brackets is the parameter, which hides the member of the same
// name.
RunEventID::RunEventID(std::string deviceID, std::int64_t counter)
    : deviceID(std::move(deviceID))
    , counter(counter)
{
}

Json RunEventID::toJson() const
{
    Json out = Json::object();
    out["deviceID"] = deviceID;
    out["counter"] = counter;
    return out;
}

Decoded<RunEventID> RunEventID::fromJson(const Json& json)
{
    if (!json.is_object()) return Decoded<RunEventID>::failure("an event identity is not an object");
    RunEventID id;
    if (!readRequired(json, "deviceID", id.deviceID))
        return Decoded<RunEventID>::failure(missingOrMistypedKey("deviceID"));
    if (!readRequired(json, "counter", id.counter))
        return Decoded<RunEventID>::failure(missingOrMistypedKey("counter"));
    return id;
}

RunEvent::RunEvent(RunEventID id, Instant at, RunEventAction action)
    : id(std::move(id))
    , at(at)
    , action(action)
{
}

std::optional<Json> RunEvent::toJson(InstantForm form) const
{
    // JSON has no number for NaN or infinity, so an event at such a moment is not written at all.
    if (!std::isfinite(at.secondsSinceReferenceDate())) return std::nullopt;
    const ActionText& text = textOf(action.kind());
    Json out = Json::object();
    out["id"] = id.toJson();
    out["at"] = instantJson(at, form);
    out["type"] = text.type;
    // A skip from phase 2 is written with "type":"skip" and "fromPhase":2; a pause carries no
    // phase key.
    if (text.payloadKey) out[text.payloadKey] = action.phase();
    return out;
}

Decoded<RunEvent> RunEvent::fromJson(const Json& json, InstantForm form)
{
    using Result = Decoded<RunEvent>;
    if (!json.is_object()) return Result::failure("an event is not an object");
    const Json* idJson = findKey(json, "id");
    // An explicit null counts as a missing identity.
    if (!idJson || idJson->is_null()) return Result::failure(missingOrMistypedKey("id"));
    auto id = RunEventID::fromJson(*idJson);
    if (!id) return Result::failure(id.error());
    Instant at;
    if (!readRequired(json, "at", at, form)) return Result::failure(missingOrMistypedKey("at"));
    std::string type;
    if (!readRequired(json, "type", type)) return Result::failure(missingOrMistypedKey("type"));

    for (const auto& entry : kActionTexts) {
        if (type != entry.type) continue;
        // Stays 0 for actions without a payload. The value read is not range-checked: during
        // replay, a skip or restart naming a phase other than the current one has no effect.
        std::int64_t phase = 0;
        if (entry.payloadKey && !readRequired(json, entry.payloadKey, phase))
            return Result::failure(missingOrMistypedKey(entry.payloadKey));
        return RunEvent(std::move(*id), at, makeAction(entry.kind, phase));
    }
    // An unknown type is a failure, not an ignored event, so the caller decides what to do with
    // it.
    return Result::failure("unknown run event " + type);
}

} // namespace bexo

std::size_t std::hash<bexo::RunEventID>::operator()(const bexo::RunEventID& id) const noexcept
{
    std::size_t seed = std::hash<std::string> {}(id.deviceID);
    // Mixes the counter into the device's hash, so events of one device spread over the buckets.
    // RunDerivation::ordered() relies on this hash to find repeats.
    seed ^= std::hash<std::int64_t> {}(id.counter) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}
