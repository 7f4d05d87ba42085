/*
 * Stores the host device and its Pomodoro settings as one JSON document under a single preferences
 * key. `write` serialises through `toJson` to bytes, and `load` reverses the path through
 * `fromJson`. Because the whole record sits under one key, its fields are replaced together.
 */
#include "core/devices/activity/ActivityHostRecord.h"

#include "platform/Preferences.h"

namespace bexo {

ActivityHostRecord::ActivityHostRecord(std::string deviceID, std::int64_t workMinutes,
    std::int64_t breakMinutes, std::int64_t longBreakMinutes, std::int64_t rounds, bool syncEnabled)
    : deviceID(std::move(deviceID))
    , workMinutes(workMinutes)
    , breakMinutes(breakMinutes)
    , longBreakMinutes(longBreakMinutes)
    , rounds(rounds)
    , syncEnabled(syncEnabled)
{
}

Json ActivityHostRecord::toJson() const
{
    return Json { { "deviceID", deviceID }, { "workMinutes", workMinutes }, { "breakMinutes", breakMinutes },
        { "longBreakMinutes", longBreakMinutes }, { "rounds", rounds }, { "syncEnabled", syncEnabled } };
}

std::optional<ActivityHostRecord> ActivityHostRecord::fromJson(const Json& json)
{
    ActivityHostRecord record;
    // No defaults are filled in: one missing key rejects the record, so a new required key makes
    // records stored without it unreadable.
    const bool read = readRequired(json, "deviceID", record.deviceID)
        && readRequired(json, "workMinutes", record.workMinutes) && readRequired(json, "breakMinutes", record.breakMinutes)
        && readRequired(json, "longBreakMinutes", record.longBreakMinutes) && readRequired(json, "rounds", record.rounds)
        && readRequired(json, "syncEnabled", record.syncEnabled);
    if (!read) return std::nullopt;
    return record;
}

void ActivityHostRecord::write(Preferences& suite) const
{
    const std::string text = dumpJson(toJson());
    suite.setData(key, Bytes(text.begin(), text.end()));
}

std::optional<ActivityHostRecord> ActivityHostRecord::load(const Preferences& suite)
{
    const auto bytes = suite.data(key);
    if (!bytes) return std::nullopt;
    // The view points into `bytes`, which has to stay alive until parsing is done.
    const auto json = parseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // Unparsable text gives the same result as nothing stored, so callers can't tell the two
    // apart.
    if (!json) return std::nullopt;
    return fromJson(*json);
}

} // namespace bexo
