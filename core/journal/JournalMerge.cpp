/*
 * Joins two copies of the journal into one, matching records by identity and settling each
 * conflict by the rule for its kind. Entries combine fields from both sides, water shares and
 * thoughts go to the later update, and achievements keep the earlier date. Entries, water and
 * achievements are merged before the achievements are evaluated again, so the joined history can
 * earn what neither copy had alone. Results come out in a defined order and the inputs stay
 * unchanged.
 */
#include "core/journal/JournalMerge.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/foundation/UnicodeText.h"
#include "core/journal/JournalMath.h"

namespace bexo {

namespace {

// Items by identity in the order first met; a replacement keeps the slot.
template <class Item> struct ByIdentity {
    std::vector<Item> items;
    // Holds positions and not pointers, since `items` may move when it grows. Items must not be
    // reordered while lookups are still needed; the callers sort only at the end.
    std::unordered_map<Uuid, std::size_t> index;

    Item* find(const Uuid& id)
    {
        auto it = index.find(id);
        return it == index.end() ? nullptr : &items[it->second];
    }
    void put(const Item& item)
    {
        // A repeated identity overwrites, so within one local list the last record wins.
        if (Item* held = find(item.id)) {
            *held = item;
            return;
        }
        index.emplace(item.id, items.size());
        items.push_back(item);
    }
};

std::optional<std::string> trimmedReflection(const std::optional<std::string>& text)
{
    if (!text) return std::nullopt;
    std::string trimmed = text::trimmed(*text);
    // Text made only of blanks counts as no reflection, so it cannot displace a real one.
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

} // namespace

JournalSnapshot JournalMerge::snapshot(const JournalSnapshot& local, const JournalSnapshot& remote,
    JournalDevice device, Instant now, const Calendar& calendar)
{
    JournalSnapshot merged;
    merged.entries = entries(local.entries, remote.entries);
    merged.water = water(local.water, remote.water);
    // Takes the merged lists, and the merged achievements as those already held, so known dates
    // survive and only missing ones are added with `device`.
    merged.achievements = JournalMath::evaluate(
        merged.entries, merged.water, achievements(local.achievements, remote.achievements), device, now, calendar);
    merged.thoughts = thoughts(local.thoughts, remote.thoughts);
    return merged;
}

std::vector<JournalEntry> JournalMerge::entries(
    const std::vector<JournalEntry>& local, const std::vector<JournalEntry>& remote)
{
    ByIdentity<JournalEntry> map;
    map.items.reserve(local.size() + remote.size());
    for (const auto& entry : local) map.put(entry);
    for (const auto& entry : remote) {
        // The merged entry is built as a separate value before it overwrites the slot that `held`
        // refers to.
        if (JournalEntry* held = map.find(entry.id))
            *held = mergeEntry(*held, entry);
        else
            map.put(entry);
    }
    // Newest end first; entries with equal ends stay in the order met, local before remote.
    std::stable_sort(map.items.begin(), map.items.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.endedAt > b.endedAt; });
    // A member is not moved out by a plain return, so without the move the whole list would be
    // copied.
    return std::move(map.items);
}

JournalEntry JournalMerge::mergeEntry(const JournalEntry& held, const JournalEntry& incoming)
{
    // The copy that started earlier supplies every field but the reflection and its date; on a tie
    // the held one does.
    bool heldIsBase = held.startedAt <= incoming.startedAt;
    const JournalEntry& base = heldIsBase ? held : incoming;
    const JournalEntry& other = heldIsBase ? incoming : held;
    auto [text, updatedAt] = reflectionChoice(base, other);
    JournalEntry result = base;
    result.reflection = std::move(text);
    result.reflectionUpdatedAt = updatedAt;
    return result;
}

JournalMerge::Reflection JournalMerge::reflectionChoice(const JournalEntry& base, const JournalEntry& other)
{
    auto baseText = trimmedReflection(base.reflection);
    auto otherText = trimmedReflection(other.reflection);
    // With no text on either side the later date is still kept.
    if (!baseText && !otherText)
        return { std::nullopt, laterDate(base.reflectionUpdatedAt, other.reflectionUpdatedAt) };
    // A side with text wins over one without, whatever the dates, and brings its own date along.
    if (!otherText) return { baseText, base.reflectionUpdatedAt };
    if (!baseText) return { otherText, other.reflectionUpdatedAt };
    // An absent date is the distant past.
    bool otherIsNewer = other.reflectionUpdatedAt
        && (!base.reflectionUpdatedAt || *other.reflectionUpdatedAt > *base.reflectionUpdatedAt);
    // Equal dates, or none on either side, leave the base's text in place.
    if (otherIsNewer) return { otherText, other.reflectionUpdatedAt };
    return { baseText, base.reflectionUpdatedAt };
}

std::optional<Instant> JournalMerge::laterDate(std::optional<Instant> first, std::optional<Instant> second)
{
    if (!first) return second;
    if (!second) return first;
    return *second >= *first ? second : first;
}

std::vector<JournalWaterShare> JournalMerge::water(
    const std::vector<JournalWaterShare>& local, const std::vector<JournalWaterShare>& remote)
{
    std::map<std::string, JournalWaterShare> byKey;
    auto meet = [&](const JournalWaterShare& share) {
        // Inserts only when the key is new; otherwise `it` points to the share already held, which
        // the next test may replace.
        auto [it, added] = byKey.try_emplace(share.id(), share);
        // The share met later wins a tie, so remote beats local.
        if (!added && share.updatedAt >= it->second.updatedAt) it->second = share;
    };
    for (const auto& share : local) meet(share);
    for (const auto& share : remote) meet(share);
    std::vector<JournalWaterShare> result;
    result.reserve(byKey.size());
    // The map makes the result ascend by key, independent of the order of the inputs.
    for (auto& [key, share] : byKey) result.push_back(std::move(share));
    return result;
}

std::vector<JournalAchievement> JournalMerge::achievements(
    const std::vector<JournalAchievement>& local, const std::vector<JournalAchievement>& remote)
{
    std::map<JournalAchievementID, JournalAchievement> byID;
    auto meet = [&](const JournalAchievement& achievement) {
        auto [it, added] = byID.try_emplace(achievement.id, achievement);
        // The earliest date wins: earned on the 4th here and the 2nd there gives the 2nd, with
        // that record's device. A tie keeps the local one.
        if (!added && achievement.earnedAt < it->second.earnedAt) it->second = achievement;
    };
    for (const auto& a : local) meet(a);
    for (const auto& a : remote) meet(a);
    std::vector<JournalAchievement> result;
    // Output follows the fixed identifier table and not the order of arrival.
    for (JournalAchievementID id : kJournalAchievementIDs)
        if (auto it = byID.find(id); it != byID.end()) result.push_back(it->second);
    return result;
}

std::vector<JournalThought> JournalMerge::thoughts(
    const std::vector<JournalThought>& local, const std::vector<JournalThought>& remote)
{
    ByIdentity<JournalThought> map;
    map.items.reserve(local.size() + remote.size());
    for (const auto& thought : local) map.put(thought);
    for (const auto& thought : remote) {
        if (JournalThought* held = map.find(thought.id)) {
            // Strictly later, so a tie keeps the held thought, unlike water, where remote wins it.
            // The whole record is replaced, with no mixing of fields.
            if (thought.updatedAt > held->updatedAt) *held = thought;
        } else {
            map.put(thought);
        }
    }
    // Sorted by creation and not by update, so editing a thought does not move it to the top.
    std::stable_sort(map.items.begin(), map.items.end(),
        [](const JournalThought& a, const JournalThought& b) { return a.createdAt > b.createdAt; });
    return std::move(map.items);
}

} // namespace bexo
