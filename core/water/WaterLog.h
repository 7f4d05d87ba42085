#pragma once
// One day's water state together with the water settings shared by the
// desktop and phone apps, stored as one JSON document.

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/water/Drink.h"

namespace bexo {

struct WaterLog {
    static constexpr int defaultGoal = 8; // glasses
    static constexpr int defaultGlassMilliliters = 250;

    int glasses = 0;
    int goal = defaultGoal;
    std::optional<Instant> lastDrink;
    std::string day;
    int glassMilliliters = defaultGlassMilliliters;
    bool healthOn = false;
    bool healthDenied = false;
    std::vector<WaterSip> pendingHealth; // oldest first, at most 40
    std::optional<Instant> nextReminder;
    int intervalMinutes = 60;
    std::string accentID = "coral";
    bool soundOn = true;
    bool remindersOn = false;
    bool needsArm = false;
    std::optional<int> drunk; // millilitres; absent in a log that only counts glasses
    std::optional<std::vector<Drink>> drinks;
    std::optional<Uuid> defaultDrink;
    std::optional<std::string> volumeUnit; // "ml" or "oz"; absent: the locale decides
    std::optional<int> goalVolume; // millilitres, when the goal was set in millilitres

    static WaterLog fresh(std::string day);

    int milliliters() const;
    int goalMilliliters() const;
    std::vector<Drink> ownDrinks() const;
    std::optional<Drink> defaultDrinkItem() const;
    // The one-tap drink's size, else the glass size.
    int defaultMilliliters() const;
    // `locale` is an ICU locale identifier such as "en_US".
    bool usesOunces(const std::string& locale) const;

    bool operator==(const WaterLog&) const = default;

    Json toJson() const;
    static std::optional<WaterLog> fromJson(const Json& json);
};

} // namespace bexo
