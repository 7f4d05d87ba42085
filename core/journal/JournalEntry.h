#pragma once
// One journaled Pomodoro or timer run. The constructor stores every field
// unchanged; the journal rules clip the name before.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalJson.h"

namespace bexo {

struct JournalEntry {
    Uuid id;
    JournalKind kind = JournalKind::pomodoro;
    std::optional<std::string> name;
    double plannedSeconds = 0;
    double durationSeconds = 0;
    JournalEndReason endReason = JournalEndReason::finished;
    Instant startedAt;
    Instant endedAt;
    std::optional<std::string> reflection;
    std::optional<Instant> reflectionUpdatedAt;
    JournalDevice device = JournalDevice::computer;
    // Day of `endedAt` in the calendar in force when journaled; never recomputed.
    std::string dayKey;

    Json toJson(InstantForm form = kJournalDefaultDateForm) const;
    static std::optional<JournalEntry> fromJson(
        const Json& json, InstantForm form = kJournalDefaultDateForm, std::string* failedKey = nullptr);

    bool operator==(const JournalEntry&) const = default;
};

} // namespace bexo
