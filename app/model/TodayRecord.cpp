/*
 * Converts the day's record and its marks to JSON and to stored bytes, and back. encoded runs
 * toJson and then makes the text; decoded parses the text and then runs fromJson, and a failure at
 * either step gives none.
 */
#include "app/model/TodayRecord.h"

#include "app/model/StoredJsonText.h"

namespace bexo {

Json TodayMark::toJson() const
{
    Json out = Json::object();
    out["id"] = toJsonValue(id);
    out["endedAt"] = instantJson(endedAt, InstantForm::since2001);
    return out;
}

std::optional<TodayMark> TodayMark::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    TodayMark mark;
    if (!readRequired(json, "id", mark.id) || !readRequired(json, "endedAt", mark.endedAt, InstantForm::since2001))
        return std::nullopt;
    return mark;
}

TodayRecord TodayRecord::fresh(Instant now, const Calendar& calendar)
{
    TodayRecord record;
    // The start of the day stands for the whole day: records made at noon and at 23:59 of one day
    // carry the same `day`.
    record.day = calendar.startOfDay(now);
    return record;
}

Json TodayRecord::toJson() const
{
    Json out = Json::object();
    out["day"] = instantJson(day, InstantForm::since2001);
    out["pomodoros"] = pomodoros;
    out["timers"] = timers;
    out["counted"] = toJsonValue(counted);
    return out;
}

std::optional<TodayRecord> TodayRecord::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    TodayRecord record;
    // A failed key gives up the whole record, so counts never come back without the day they
    // belong to.
    if (!readRequired(json, "day", record.day, InstantForm::since2001)
        || !readRequired(json, "pomodoros", record.pomodoros) || !readRequired(json, "timers", record.timers)
        || !readRequired(json, "counted", record.counted))
        return std::nullopt;
    return record;
}

std::optional<Bytes> TodayRecord::encoded() const
{
    return storedJsonText(toJson());
}

std::optional<TodayRecord> TodayRecord::decoded(const Bytes& data)
{
    auto json = parseJson(textOf(data));
    if (!json) return std::nullopt;
    return fromJson(*json);
}

} // namespace bexo
