/*
 * Works out the day's water figures from the stored log and converts the log to and from JSON.
 * Several optional fields override a derived value: drunk replaces glasses times glass size,
 * goalVolume does the same for the goal, a default drink replaces the glass size, and volumeUnit
 * replaces the locale's choice. A new stored field has to be added to both toJson() and
 * fromJson(), or it is lost on reload.
 */
#include "core/water/WaterLog.h"

#include <algorithm>
#include <climits>

#include "core/water/WaterAmount.h"

namespace bexo {

// Everything except the day keeps the defaults of the WaterLog members.
WaterLog WaterLog::fresh(std::string day)
{
    WaterLog log;
    log.day = std::move(day);
    return log;
}

int WaterLog::milliliters() const
{
    // The test is for presence, not for a value above zero, so a stored 0 is returned as 0 and the
    // glasses are not counted.
    if (drunk) return *drunk;
    // Multiplied as long long because an int product could overflow, then clamped: 3,000,000
    // glasses of 1000 ml would be 3,000,000,000 and give INT_MAX, 2,147,483,647.
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(glasses) * glassMilliliters, INT_MIN, INT_MAX));
}

int WaterLog::goalMilliliters() const
{
    if (goalVolume) return *goalVolume;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(goal) * glassMilliliters, INT_MIN, INT_MAX));
}

// Returns a copy, with a missing list read as empty, so changing the result leaves the log as it
// was.
std::vector<Drink> WaterLog::ownDrinks() const
{
    return drinks.value_or(std::vector<Drink> {});
}

std::optional<Drink> WaterLog::defaultDrinkItem() const
{
    // An id that matches none of the own drinks also ends in no value, so defaultMilliliters()
    // falls back to the glass size when the chosen drink is gone.
    if (!defaultDrink || !drinks) return std::nullopt;
    for (const auto& drink : *drinks)
        if (drink.id == *defaultDrink) return drink;
    return std::nullopt;
}

int WaterLog::defaultMilliliters() const
{
    if (auto drink = defaultDrinkItem()) return drink->milliliters;
    return glassMilliliters;
}

bool WaterLog::usesOunces(const std::string& locale) const
{
    // A stored unit wins over the locale, and any stored text other than "oz" means millilitres.
    if (volumeUnit) return *volumeUnit == "oz";
    return WaterAmount::usesOunces(locale);
}

Json WaterLog::toJson() const
{
    Json out = Json::object();
    out["glasses"] = glasses;
    out["goal"] = goal;
    writeOptional(out, "lastDrink", lastDrink, InstantForm::since2001);
    out["day"] = day;
    out["glassMilliliters"] = glassMilliliters;
    out["healthOn"] = healthOn;
    out["healthDenied"] = healthDenied;
    out["pendingHealth"] = toJsonValue(pendingHealth);
    writeOptional(out, "nextReminder", nextReminder, InstantForm::since2001);
    out["intervalMinutes"] = intervalMinutes;
    out["accentID"] = accentID;
    out["soundOn"] = soundOn;
    out["remindersOn"] = remindersOn;
    out["needsArm"] = needsArm;
    writeOptional(out, "drunk", drunk);
    writeOptional(out, "drinks", drinks);
    writeOptional(out, "defaultDrink", defaultDrink);
    writeOptional(out, "volumeUnit", volumeUnit);
    writeOptional(out, "goalVolume", goalVolume);
    return out;
}

std::optional<WaterLog> WaterLog::fromJson(const Json& json)
{
    WaterLog log;
    // The chain stops at the first read that fails, an optional one included, and the partly
    // filled log is then dropped whole. Dates are read in the form toJson() writes.
    bool ok = readRequired(json, "glasses", log.glasses) && readRequired(json, "goal", log.goal)
        && readOptional(json, "lastDrink", log.lastDrink, InstantForm::since2001) && readRequired(json, "day", log.day)
        && readRequired(json, "glassMilliliters", log.glassMilliliters) && readRequired(json, "healthOn", log.healthOn)
        && readRequired(json, "healthDenied", log.healthDenied)
        && readRequired(json, "pendingHealth", log.pendingHealth)
        && readOptional(json, "nextReminder", log.nextReminder, InstantForm::since2001)
        && readRequired(json, "intervalMinutes", log.intervalMinutes) && readRequired(json, "accentID", log.accentID)
        && readRequired(json, "soundOn", log.soundOn) && readRequired(json, "remindersOn", log.remindersOn)
        && readRequired(json, "needsArm", log.needsArm) && readOptional(json, "drunk", log.drunk)
        && readOptional(json, "drinks", log.drinks) && readOptional(json, "defaultDrink", log.defaultDrink)
        && readOptional(json, "volumeUnit", log.volumeUnit) && readOptional(json, "goalVolume", log.goalVolume);
    if (!ok) return std::nullopt;
    return log;
}

} // namespace bexo
