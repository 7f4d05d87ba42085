/*
 * Declares the value record for one earned achievement and its JSON coding. Both directions
 * default to the same date form, so a caller that passes another form to one must pass it to the
 * other.
 */
#pragma once
// An earned achievement: which one, when, and on which device.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalJson.h"

namespace bexo {

struct JournalAchievement {
    JournalAchievementID id = JournalAchievementID::firstPomodoro;
    Instant earnedAt;
    JournalDevice device = JournalDevice::computer;

    Json toJson(InstantForm form = kJournalDefaultDateForm) const;
    static std::optional<JournalAchievement> fromJson(
        const Json& json, InstantForm form = kJournalDefaultDateForm, std::string* failedKey = nullptr);

    bool operator==(const JournalAchievement&) const = default;
};

} // namespace bexo
