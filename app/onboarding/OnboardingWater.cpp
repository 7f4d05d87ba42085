/*
 * Turns a stored water log into the state of one welcome step and writes the answer back. seeded
 * builds the value, minus and plus move its counter, the caption methods read it, and save hands
 * it to the model's water. fromBottle decides which counter is live; the other one is left as it
 * was, so switching between vessels loses no count.
 */
#include "app/onboarding/OnboardingWater.h"

#include <algorithm>
#include <cmath>

#include "app/model/TimerModel.h"
#include "app/onboarding/WelcomeTexts.h"
#include "core/text/TextLookup.h"
#include "core/water/WaterAmount.h"

namespace bexo {

OnboardingWater OnboardingWater::seeded(const WaterLog& log, const std::string& locale)
{
    OnboardingWater water;
    // A stored goal of 20 seeds 12 glasses and a goal of 0 seeds 1, although plus can later take
    // the count on to 16.
    water.glasses = std::clamp(log.goal, 1, kMaxSeededGlasses);
    // Set before the default drink is looked at, so that the drink's own size wins over the ounce
    // size.
    if (ounces(log, locale)) water.bottleMl = kOuncesBottle;
    if (const auto drink = log.defaultDrinkItem()) {
        water.fromBottle = true;
        water.bottleMl = drink->milliliters;
        const double perBottle = std::max(drink->milliliters, 1);
        const double bottles = std::round(static_cast<double>(log.goalMilliliters()) / perBottle);
        // A goal of 2000 ml with a 750 ml drink is 2.67 bottles, which rounds to 3. The limit is
        // applied while the value is still a double, because casting one too large for int is
        // undefined.
        water.bottles = static_cast<int>(std::clamp(bottles, 1.0, static_cast<double>(kMaxBottles)));
    }
    return water;
}

bool OnboardingWater::ounces(const WaterLog& log, const std::string& locale)
{
    return log.usesOunces(locale);
}

std::vector<int> OnboardingWater::bottleSizes(bool ounces)
{
    if (ounces) return { 500, 710, 946, 1183 };
    return { 500, 750, 1000, 1200 };
}

int OnboardingWater::dailyMilliliters(const WaterLog& log) const
{
    // One factor is widened before the multiplication; widening the product would come after an
    // int overflow.
    const long long total = fromBottle ? static_cast<long long>(bottles) * bottleMl
                                       : static_cast<long long>(glasses) * log.glassMilliliters;
    return static_cast<int>(std::clamp<long long>(total, 0, 1'000'000'000));
}

std::string OnboardingWater::unitWord() const
{
    if (!fromBottle) return localizedPlural("glass", "glasses", glasses);
    return localizedPlural("bottle", "bottles", bottles);
}

std::string OnboardingWater::caption(const WaterLog& log, const std::string& locale) const
{
    return unitWord() + " \u00B7 " + WaterAmount::total(dailyMilliliters(log), ounces(log, locale), locale) + " "
        + WelcomeTexts::t("a day");
}

std::string OnboardingWater::glassesCaption(const WaterLog& log, const std::string& locale)
{
    return WaterAmount::size(log.glassMilliliters, ounces(log, locale), locale);
}

std::string OnboardingWater::bottleCaption(const WaterLog& log, const std::string& locale) const
{
    return sizeText(bottleMl, log, locale);
}

std::string OnboardingWater::sizeText(int milliliters, const WaterLog& log, const std::string& locale) const
{
    return WaterAmount::size(milliliters, ounces(log, locale), locale);
}

void OnboardingWater::minus()
{
    // A reference to the live counter, so the assignment below changes the member itself.
    int& counted = fromBottle ? bottles : glasses;
    counted = std::max(counted - 1, 1);
}

void OnboardingWater::plus()
{
    if (fromBottle)
        bottles = std::min(bottles + 1, kMaxBottles);
    else
        glasses = std::min(glasses + 1, kMaxGlasses);
}

void OnboardingWater::save(TimerModel& model) const
{
    if (!fromBottle) {
        model.water().setDefaultDrink(std::nullopt);
        model.water().setGoal(glasses);
        return;
    }
    // A local list: a bottle added here reaches the model through setDrinks, and a matching drink
    // leaves the stored list untouched.
    std::vector<Drink> drinks = model.water().log.get().ownDrinks();
    const auto found
        = std::find_if(drinks.begin(), drinks.end(), [this](const Drink& d) { return d.milliliters == bottleMl; });
    Uuid chosen;
    if (found != drinks.end()) {
        chosen = found->id;
    } else {
        const Drink bottle { Uuid::random(), "", bottleMl };
        if (drinks.size() >= 3) drinks.pop_back();
        drinks.push_back(bottle);
        // The list is stored before the default is set, so the chosen id already names a drink in
        // it.
        model.water().setDrinks(drinks);
        chosen = bottle.id;
    }
    model.water().setDefaultDrink(chosen);
    // The store limits the goal; the product is kept in range before it.
    const long long goal = static_cast<long long>(bottles) * bottleMl;
    model.water().setGoalMilliliters(static_cast<int>(std::clamp<long long>(goal, 0, 1'000'000'000)));
}

} // namespace bexo
