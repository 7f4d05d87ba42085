#pragma once
// One device's water count for one day, and the combined water of a day
// that the statistics build from the shares (never stored).

#include <cstdint>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/journal/JournalJson.h"

namespace bexo {

struct JournalWaterShare {
    std::string dayKey;
    std::string deviceID;
    std::int64_t glasses = 0;
    std::int64_t goal = 0;
    Instant updatedAt;
    std::optional<std::int64_t> healthMilliliters;

    // Identity: day key and device identifier joined by "|".
    std::string id() const { return dayKey + "|" + deviceID; }

    Json toJson(InstantForm form = kJournalDefaultDateForm) const;
    static std::optional<JournalWaterShare> fromJson(
        const Json& json, InstantForm form = kJournalDefaultDateForm, std::string* failedKey = nullptr);

    bool operator==(const JournalWaterShare&) const = default;
};

struct JournalWaterDay {
    std::string dayKey;
    std::int64_t glasses = 0;
    std::int64_t goal = 0;

    bool operator==(const JournalWaterDay&) const = default;
};

} // namespace bexo
