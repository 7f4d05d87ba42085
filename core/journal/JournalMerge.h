#pragma once
// Joins the local journal with a remote one. Every item is merged by its
// identity with a fixed winner rule, so the result depends only on the two
// inputs and their order (local first); items with equal sort keys keep the
// order they were met in. Achievements are evaluated again afterwards.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "core/journal/JournalAchievement.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalSnapshot.h"
#include "core/journal/JournalThought.h"
#include "core/journal/JournalWaterShare.h"

namespace bexo {

struct JournalMerge {
    JournalMerge() = delete;

    static JournalSnapshot snapshot(const JournalSnapshot& local, const JournalSnapshot& remote, JournalDevice device,
        Instant now, const Calendar& calendar);

    // Newest end first.
    static std::vector<JournalEntry> entries(
        const std::vector<JournalEntry>& local, const std::vector<JournalEntry>& remote);
    // The earlier-started version (the first on equal starts) with the
    // newer reflection of the two.
    static JournalEntry mergeEntry(const JournalEntry& held, const JournalEntry& incoming);
    // Ascending by "dayKey|deviceID".
    static std::vector<JournalWaterShare> water(
        const std::vector<JournalWaterShare>& local, const std::vector<JournalWaterShare>& remote);
    // In the fixed identifier order.
    static std::vector<JournalAchievement> achievements(
        const std::vector<JournalAchievement>& local, const std::vector<JournalAchievement>& remote);
    // Newest created first; deleted thoughts travel as tombstones.
    static std::vector<JournalThought> thoughts(
        const std::vector<JournalThought>& local, const std::vector<JournalThought>& remote);

private:
    using Reflection = std::pair<std::optional<std::string>, std::optional<Instant>>;
    static Reflection reflectionChoice(const JournalEntry& base, const JournalEntry& other);
    static std::optional<Instant> laterDate(std::optional<Instant> first, std::optional<Instant> second);
};

} // namespace bexo
