/*
 * Converts a run's plan and events to and from JSON. Reading needs a valid plan but forgives
 * single bad events, while writing is all or nothing. Both directions use the instant form the
 * caller passes, down to each event.
 */
#include "core/devices/livesync/PlannedRun.h"

#include "core/devices/livesync/LiveRunLimits.h"

namespace bexo {

namespace {

// Holds the event an array entry reads as, or nothing: one bad entry never
// spoils its neighbours.
struct EventBox {
    std::optional<RunEvent> event;

    static EventBox fromJson(const Json& json, InstantForm form)
    {
        auto decoded = RunEvent::fromJson(json, form);
        // Only the value is carried over, so the reason an event did not read is lost here.
        return EventBox { decoded.value() };
    }
};

} // namespace

bool readLenientEvents(const Json* value, InstantForm form, std::vector<RunEvent>& out)
{
    // Cleared before any check, so a refused value leaves the list empty instead of holding old
    // events.
    out.clear();
    if (!value || value->is_null()) return true;
    // The size is tested before anything is reserved. An array of 10000 entries passes; one of
    // 10001 is refused whole, not cut short.
    if (!value->is_array() || value->size() > LiveRunLimits::maximumEvents) return false;
    out.reserve(value->size());
    for (const auto& element : *value) {
        EventBox box = EventBox::fromJson(element, form);
        if (box.event) out.push_back(std::move(*box.event));
    }
    return true;
}

std::optional<Json> eventsJson(const std::vector<RunEvent>& events, InstantForm form)
{
    Json out = Json::array();
    for (const auto& event : events) {
        auto json = event.toJson(form);
        // One event that does not encode abandons the list, so no document is written with an
        // event silently missing.
        if (!json) return std::nullopt;
        out.push_back(std::move(*json));
    }
    return out;
}

PlannedRun::PlannedRun(RunPlan plan, std::vector<RunEvent> events)
    : plan(std::move(plan))
    , events(std::move(events))
{
}

std::optional<Json> PlannedRun::toJson(InstantForm form) const
{
    auto planJson = plan.toJson(form);
    auto eventList = eventsJson(events, form);
    if (!planJson || !eventList) return std::nullopt;
    Json out = Json::object();
    out["plan"] = std::move(*planJson);
    out["events"] = std::move(*eventList);
    return out;
}

Decoded<PlannedRun> PlannedRun::fromJson(const Json& json, InstantForm form)
{
    using Result = Decoded<PlannedRun>;
    if (!json.is_object()) return Result::failure("a planned run is not an object");
    const Json* planJson = findKey(json, "plan");
    if (!planJson || planJson->is_null()) return Result::failure(missingOrMistypedKey("plan"));
    auto plan = RunPlan::fromJson(*planJson, form);
    if (!plan) return Result::failure(plan.error());
    PlannedRun run;
    run.plan = std::move(*plan);
    // Dropped entries are not reported: three events with one unreadable give a run with two, and
    // the read still succeeds. Only a refused list fails it.
    if (!readLenientEvents(findKey(json, "events"), form, run.events)) return Result::failure(mistypedKey("events"));
    return run;
}

} // namespace bexo
