/*
 * Turns the four kinds of journal item into cloud records and reads them back, keeping no state
 * between calls. A builder takes its starting record from startRecord, under the name recordName
 * gives, and writes the item's fields over it. A reader collects the required fields first and
 * fills an item only when it has them all. Builder and reader share the field keys only as
 * repeated literals, so a key changed in one has to change in the other. serverRecord stands
 * apart: it digs the server's copy out of a failed save.
 */
#include "core/journal/cloud/JournalCloudRecords.h"

namespace bexo {

namespace {

// Put in front of a thought's id by recordName and insisted on by thought(), which keeps thoughts
// apart from entries, whose names are the bare id.
constexpr std::string_view kThoughtPrefix = "thought-";

CloudRecord startRecord(std::string_view type, std::string name, const std::optional<std::string>& systemFields)
{
    if (systemFields) {
        auto confirmed = CloudRecord::fromSystemFields(*systemFields);
        // The archived record counts only under the very name being built; one archived for
        // another item would send these fields out under that item's name.
        if (confirmed && confirmed->name == name) return *confirmed;
    }
    return CloudRecord(std::string(type), std::move(name));
}

// Absence is written as a removal: the record may start from the confirmed copy, so a value
// cleared on this device would otherwise go back out with its old content.
void setOptional(CloudRecord& record, std::string_view key, const std::optional<std::string>& value)
{
    if (value)
        record.set(key, *value);
    else
        record.remove(key);
}

void setOptional(CloudRecord& record, std::string_view key, const std::optional<Instant>& value)
{
    if (value)
        record.set(key, *value);
    else
        record.remove(key);
}

// A missing field and a text that matches no case both give none, so a reader refuses an unknown
// kind just as it refuses a missing one.
template <TextEnum E> std::optional<E> textCase(const CloudRecord& record, std::string_view key)
{
    auto text = record.text(key);
    if (!text) return std::nullopt;
    return fromText<E>(*text);
}

} // namespace

std::string JournalCloudRecords::recordName(const JournalEntry& entry) { return entry.id.text(); }

std::string JournalCloudRecords::recordName(const JournalAchievement& achievement)
{
    // The name depends on the achievement alone, not on the device, so two devices that earn the
    // same one write to the same record.
    return std::string(toText(achievement.id));
}

std::string JournalCloudRecords::recordName(const JournalWaterShare& share) { return share.id(); }

std::string JournalCloudRecords::recordName(const JournalThought& thought)
{
    return std::string(kThoughtPrefix) + thought.id.text();
}

CloudRecord JournalCloudRecords::record(const JournalEntry& e, const std::optional<std::string>& systemFields)
{
    CloudRecord r = startRecord(entryType, recordName(e), systemFields);
    r.set("kind", std::string(toText(e.kind)));
    setOptional(r, "name", e.name);
    r.set("planned", e.plannedSeconds);
    r.set("duration", e.durationSeconds);
    r.set("reason", std::string(toText(e.endReason)));
    r.set("startedAt", e.startedAt);
    r.set("endedAt", e.endedAt);
    setOptional(r, "reflection", e.reflection);
    setOptional(r, "reflectionAt", e.reflectionUpdatedAt);
    r.set("device", std::string(toText(e.device)));
    r.set("dayKey", e.dayKey);
    return r;
}

CloudRecord JournalCloudRecords::record(const JournalAchievement& a, const std::optional<std::string>& systemFields)
{
    CloudRecord r = startRecord(achievementType, recordName(a), systemFields);
    r.set("earnedAt", a.earnedAt);
    r.set("device", std::string(toText(a.device)));
    return r;
}

CloudRecord JournalCloudRecords::record(const JournalWaterShare& w, const std::optional<std::string>& systemFields)
{
    CloudRecord r = startRecord(waterType, recordName(w), systemFields);
    r.set("dayKey", w.dayKey);
    r.set("deviceID", w.deviceID);
    r.set("glasses", w.glasses);
    r.set("goal", w.goal);
    r.set("updatedAt", w.updatedAt);
    // Only written when present: an absent value keeps the server's.
    if (w.healthMilliliters) r.set("healthMilliliters", *w.healthMilliliters);
    return r;
}

CloudRecord JournalCloudRecords::record(const JournalThought& t, const std::optional<std::string>& systemFields)
{
    CloudRecord r = startRecord(thoughtType, recordName(t), systemFields);
    r.set("text", t.text);
    r.set("createdAt", t.createdAt);
    r.set("dayKey", t.dayKey);
    setOptional(r, "during", t.during);
    setOptional(r, "doneAt", t.doneAt);
    // A deleted thought is still a full record: the deletion travels as a date, and taking it back
    // removes the key.
    setOptional(r, "deletedAt", t.deletedAt);
    r.set("updatedAt", t.updatedAt);
    r.set("device", std::string(toText(t.device)));
    return r;
}

std::optional<JournalEntry> JournalCloudRecords::entry(const CloudRecord& r)
{
    auto id = Uuid::fromText(r.name);
    auto kind = textCase<JournalKind>(r, "kind");
    auto planned = r.number("planned");
    auto duration = r.number("duration");
    auto reason = textCase<JournalEndReason>(r, "reason");
    auto startedAt = r.date("startedAt");
    auto endedAt = r.date("endedAt");
    auto device = textCase<JournalDevice>(r, "device");
    auto dayKey = r.text("dayKey");
    // Only name, reflection and reflectionAt may be absent: a record without "reflection" still
    // gives an entry, one without "dayKey" gives none.
    if (!id || !kind || !planned || !duration || !reason || !startedAt || !endedAt || !device || !dayKey)
        return std::nullopt;
    JournalEntry e;
    e.id = *id;
    e.kind = *kind;
    e.name = r.text("name");
    e.plannedSeconds = *planned;
    e.durationSeconds = *duration;
    e.endReason = *reason;
    e.startedAt = *startedAt;
    e.endedAt = *endedAt;
    e.reflection = r.text("reflection");
    e.reflectionUpdatedAt = r.date("reflectionAt");
    e.device = *device;
    e.dayKey = *dayKey;
    return e;
}

std::optional<JournalAchievement> JournalCloudRecords::achievement(const CloudRecord& r)
{
    auto id = fromText<JournalAchievementID>(r.name);
    auto earnedAt = r.date("earnedAt");
    auto device = textCase<JournalDevice>(r, "device");
    if (!id || !earnedAt || !device) return std::nullopt;
    JournalAchievement a;
    a.id = *id;
    a.earnedAt = *earnedAt;
    a.device = *device;
    return a;
}

std::optional<JournalWaterShare> JournalCloudRecords::water(const CloudRecord& r)
{
    // The record's name is not consulted here; the share is identified by its dayKey and deviceID
    // fields.
    auto dayKey = r.text("dayKey");
    auto deviceID = r.text("deviceID");
    auto glasses = r.integer("glasses");
    auto goal = r.integer("goal");
    auto updatedAt = r.date("updatedAt");
    if (!dayKey || !deviceID || !glasses || !goal || !updatedAt) return std::nullopt;
    JournalWaterShare w;
    w.dayKey = *dayKey;
    w.deviceID = *deviceID;
    w.glasses = *glasses;
    w.goal = *goal;
    w.updatedAt = *updatedAt;
    w.healthMilliliters = r.integer("healthMilliliters");
    return w;
}

std::optional<JournalThought> JournalCloudRecords::thought(const CloudRecord& r)
{
    if (!r.name.starts_with(kThoughtPrefix)) return std::nullopt;
    // The prefix has 8 characters, so the id starts at index 8. The check above also guarantees
    // that length, without which substr would throw.
    auto id = Uuid::fromText(std::string_view(r.name).substr(kThoughtPrefix.size()));
    auto text = r.text("text");
    auto createdAt = r.date("createdAt");
    auto dayKey = r.text("dayKey");
    auto updatedAt = r.date("updatedAt");
    auto device = textCase<JournalDevice>(r, "device");
    if (!id || !text || !createdAt || !dayKey || !updatedAt || !device) return std::nullopt;
    return JournalThought(*id, *text, *createdAt, *dayKey, r.text("during"), r.date("doneAt"), r.date("deletedAt"),
        *updatedAt, *device);
}

std::optional<CloudRecord> JournalCloudRecords::serverRecord(const CloudError& error)
{
    if (error.serverRecord) return error.serverRecord;
    // Partial errors can be nested: each is searched to the bottom before the next one, and the
    // first copy found wins.
    for (const auto& inner : error.partial)
        if (auto found = serverRecord(inner)) return found;
    return std::nullopt;
}

} // namespace bexo
