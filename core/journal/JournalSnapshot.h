#pragma once
// The whole journal: the unit exchanged between disk, cloud and views. The
// lists keep the order their owner gave them.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Json.h"
#include "core/journal/JournalAchievement.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalJson.h"
#include "core/journal/JournalThought.h"
#include "core/journal/JournalWaterShare.h"

namespace bexo {

struct JournalSnapshot {
    std::vector<JournalEntry> entries;
    std::vector<JournalWaterShare> water;
    std::vector<JournalAchievement> achievements;
    std::vector<JournalThought> thoughts;

    // All four lists are written, empty ones included.
    Json toJson(InstantForm form = kJournalDefaultDateForm) const;
    // A missing list reads as empty; one bad element fails the whole snapshot.
    static std::optional<JournalSnapshot> fromJson(
        const Json& json, InstantForm form = kJournalDefaultDateForm, std::string* failedKey = nullptr);

    bool operator==(const JournalSnapshot&) const = default;
};

} // namespace bexo
