/*
 * Converts drinks and sips to JSON and back, field by field. The key names are repeated in each
 * toJson() and fromJson() pair and have to change together. A reader fills a local value and hands
 * it out only when every field was read.
 */
#include "core/water/Drink.h"

namespace bexo {

Json Drink::toJson() const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["name"] = name;
    out["milliliters"] = milliliters;
    return out;
}

std::optional<Drink> Drink::fromJson(const Json& json)
{
    Drink drink;
    if (!readRequired(json, "id", drink.id) || !readRequired(json, "name", drink.name)
        || !readRequired(json, "milliliters", drink.milliliters))
        return std::nullopt;
    return drink;
}

Json WaterSip::toJson() const
{
    Json out = Json::object();
    out["id"] = id.text();
    // Written in the same instant form that fromJson() asks for; changing one side alone would
    // make stored dates unreadable or wrong.
    out["date"] = instantJson(date, InstantForm::since2001);
    out["milliliters"] = milliliters;
    return out;
}

std::optional<WaterSip> WaterSip::fromJson(const Json& json)
{
    WaterSip sip;
    if (!readRequired(json, "id", sip.id) || !readRequired(json, "date", sip.date, InstantForm::since2001)
        || !readRequired(json, "milliliters", sip.milliliters))
        return std::nullopt;
    return sip;
}

} // namespace bexo
