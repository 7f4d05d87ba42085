#pragma once
// A run's plan with its events: the document exchanged on its own, and the
// same pair as an in-memory result (rebuilt from a flat live record).

#include <optional>
#include <vector>

#include "core/foundation/Json.h"
#include "core/devices/livesync/LiveDecoded.h"
#include "core/devices/livesync/RunEvent.h"
#include "core/devices/livesync/RunPlan.h"

namespace bexo {

struct PlannedRun {
    RunPlan plan;
    std::vector<RunEvent> events;

    PlannedRun() = default;
    PlannedRun(RunPlan plan, std::vector<RunEvent> events);

    // "events" is always written, possibly empty.
    std::optional<Json> toJson(InstantForm form) const;
    // Lenient in its events: a missing or null "events" is none, an event that
    // does not read is dropped; "events" that is not an array, or holds more
    // than LiveRunLimits allows, fails the document.
    static Decoded<PlannedRun> fromJson(const Json& json, InstantForm form);

    bool operator==(const PlannedRun&) const = default;
};

struct PlannedSnapshot {
    RunPlan plan;
    std::vector<RunEvent> events;

    bool operator==(const PlannedSnapshot&) const = default;
};

// Reads an event array entry by entry, keeping those that read. False when
// the value is neither absent, null nor an array of a bounded size.
bool readLenientEvents(const Json* value, InstantForm form, std::vector<RunEvent>& out);
// The events as a JSON array; no value when one does not encode.
std::optional<Json> eventsJson(const std::vector<RunEvent>& events, InstantForm form);

} // namespace bexo
