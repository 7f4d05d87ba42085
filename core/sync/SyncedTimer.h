#pragma once
// One row of the per-timer stack payload: the timer's content, the stamps
// that decide timer by timer which device's version is newer, and the
// removal flag that keeps a deleted timer around as a tombstone.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/timer/TimerPhase.h"

namespace bexo {

struct SyncedTimer {
    Uuid id;
    std::string name;
    double duration = 0;
    TimerPhase phase = TimerPhase::idle;
    std::optional<Instant> endDate;
    double remaining = 0;
    Instant createdAt;
    Instant updatedAt;
    std::string origin;
    bool removed = false;
    std::optional<Uuid> waitsFor;
    bool alarming = false;
    std::optional<Uuid> runID;
    std::optional<std::string> runOrigin;

    SyncedTimer() = default;
    // Rounds duration, remaining, endDate, createdAt and updatedAt to whole
    // milliseconds; every other value is taken as given.
    SyncedTimer(Uuid id, std::string name, double duration, TimerPhase phase, std::optional<Instant> endDate,
        double remaining, Instant createdAt, Instant updatedAt, std::string origin, bool removed,
        std::optional<Uuid> waitsFor, bool alarming, std::optional<Uuid> runID, std::optional<std::string> runOrigin);

    // The one order of rows in every payload: createdAt ascending, then the
    // identifier's text.
    static bool inRowOrder(const SyncedTimer& a, const SyncedTimer& b);

    // Dates in the form of the coder writing the enclosing document.
    // The form is the enclosing document's: a record read in another form
    // gives wrong instants without any error, so it is always named.
    Json toJson(InstantForm form) const;
    // Strict: a missing required key, a wrong type or an unknown phase gives none.
    static std::optional<SyncedTimer> fromJson(const Json& json, InstantForm form);

    bool operator==(const SyncedTimer&) const = default;
};

// A list of rows is read all or nothing.
std::optional<std::vector<SyncedTimer>> syncedTimersFromJson(const Json& json, InstantForm form);
Json syncedTimersJson(const std::vector<SyncedTimer>& rows, InstantForm form);

} // namespace bexo
