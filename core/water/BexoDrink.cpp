/*
 * Writes own drinks and water sips as JSON objects and reads them back. Both directions must spell
 * the same keys, or stored entries stop loading. Reading is all or nothing: one required field
 * that fails to read gives no value instead of a half-filled one.
 */
#include "core/water/BexoDrink.h"

namespace bexo {

Json BexoDrink::toJson() const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["name"] = name;
    out["milliliters"] = milliliters;
    return out;
}

std::optional<BexoDrink> BexoDrink::fromJson(const Json& json)
{
    BexoDrink drink;
    if (!readRequired(json, "id", drink.id) || !readRequired(json, "name", drink.name)
        || !readRequired(json, "milliliters", drink.milliliters))
        return std::nullopt;
    return drink;
}

Json BexoWaterSip::toJson() const
{
    Json out = Json::object();
    out["id"] = id.text();
    // The form given here has to match the one fromJson() passes for "date".
    out["date"] = instantJson(date, InstantForm::since2001);
    out["milliliters"] = milliliters;
    return out;
}

std::optional<BexoWaterSip> BexoWaterSip::fromJson(const Json& json)
{
    BexoWaterSip sip;
    if (!readRequired(json, "id", sip.id) || !readRequired(json, "date", sip.date, InstantForm::since2001)
        || !readRequired(json, "milliliters", sip.milliliters))
        return std::nullopt;
    return sip;
}

} // namespace bexo
