/*
 * Turns a WaterLog into the plain values the water settings show, and turns edits back into new
 * drink lists. Nothing here writes to the log: each function returns a value or a changed copy of
 * the own drinks, and storing it is left to the caller. One drink's editing goes through
 * DrinkRowDraft, where load() must come before save() so that an untouched amount can be told from
 * a typed one.
 */
#include "app/water/WaterSettingsContent.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/text/ViewTexts.h"
#include "app/water/WaterRowContent.h"
#include "core/foundation/Rounding.h"
#include "core/foundation/UnicodeText.h"
#include "core/water/WaterAmount.h"

namespace bexo {

// Only the lower bound is enforced: 1 stays 1, while a stored goal of 20 steps to 19.
int WaterSettingsSteps::goalMinus(int goal)
{
    return std::max(goal - 1, kGoalLowest);
}

int WaterSettingsSteps::goalPlus(int goal)
{
    return std::min(goal + 1, kGoalHighest);
}

int WaterSettingsSteps::glassMinus(int milliliters)
{
    return std::max(milliliters - kGlassStep, kGlassLowest);
}

// Steps are relative, not snapped to multiples of 50: 330 becomes 380, and 980 is cut to 1000.
int WaterSettingsSteps::glassPlus(int milliliters)
{
    return std::min(milliliters + kGlassStep, kGlassHighest);
}

WaterSettingsContent waterSettingsContent(const WaterLog& log, const std::string& locale, TextLanguage language)
{
    WaterSettingsContent c;
    c.ounces = showsOunces(log, locale);
    c.drinks = log.ownDrinks();
    c.goalValue = c.drinks.empty() ? std::to_string(log.goal) + " " + ViewTexts::t("glasses", language)
                                   : computerVolume(goalMilliliters(log), log, VolumeForm::total, locale);
    c.glassValue = computerVolume(log.glassMilliliters, log, VolumeForm::size, locale);
    c.showsAdd = c.drinks.size() < static_cast<std::size_t>(Drink::maximum);
    c.showsPicker = !c.drinks.empty();
    // The glass has no id and comes first, so the list is never empty and an unset `chosen`
    // matches this entry.
    c.choices.push_back({ std::nullopt,
        ViewTexts::t("Glass", language) + " \u00B7 " + computerVolume(log.glassMilliliters, log, VolumeForm::size, locale) });
    for (const Drink& drink : c.drinks) {
        const std::string name = drink.name.empty() ? ViewTexts::t("Bottle", language) : drink.name;
        c.choices.push_back(
            { drink.id, name + " \u00B7 " + computerVolume(drink.milliliters, log, VolumeForm::size, locale) });
    }
    if (const auto item = log.defaultDrinkItem()) c.chosen = item->id;
    return c;
}

// The maximum is not checked here; `showsAdd` tells whether another drink fits.
std::vector<Drink> drinksWithNewOne(const WaterLog& log, bool ounces, Uuid id)
{
    std::vector<Drink> drinks = log.ownDrinks();
    Drink drink;
    drink.id = id;
    drink.milliliters = ounces ? WaterSettingsSteps::kNewDrinkOunces : WaterSettingsSteps::kNewDrinkMilliliters;
    drinks.push_back(std::move(drink));
    return drinks;
}

std::vector<Drink> drinksWithout(const WaterLog& log, const Uuid& id)
{
    std::vector<Drink> drinks = log.ownDrinks();
    std::erase_if(drinks, [&](const Drink& d) { return d.id == id; });
    return drinks;
}

std::optional<int> DrinkRowDraft::amountMilliliters(const std::string& text, bool ounces)
{
    std::string typed = text::trimmed(text);
    std::replace(typed.begin(), typed.end(), ',', '.');
    std::string_view digits = typed;
    // std::from_chars refuses a leading plus, so one is dropped by hand. "+-5" still fails, at the
    // check for positive values.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    double value = 0;
    // Parsing stops at the first character that doesn't belong to the number, so `end` must reach
    // the end of the text: "250 ml" is refused.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Past a double's range ("1e400") the amount would be infinite, below it
    // zero: both revert, as the whole text must read.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    // std::from_chars also accepts "inf" and "nan", which pass the checks above.
    if (!std::isfinite(value) || !(value > 0)) return std::nullopt;
    const double milliliters = ounces ? value * WaterAmount::millilitersPerOunce : value;
    // Halves away from zero, saturating at the integer range.
    return roundedInteger<int>(milliliters);
}

std::string DrinkRowDraft::amountText(int milliliters, bool ounces, const std::string& locale)
{
    if (!ounces) return std::to_string(milliliters);
    std::string shown = WaterAmount::size(milliliters, true, locale);
    const std::string unit = " oz";
    // The field holds the bare number. A locale's decimal comma can stay, as amountMilliliters
    // reads it back as a point.
    if (shown.ends_with(unit)) shown.erase(shown.size() - unit.size());
    return shown;
}

void DrinkRowDraft::load(const Drink& drink, bool ounces, const std::string& locale)
{
    name = drink.name;
    amount = amountText(drink.milliliters, ounces, locale);
    loadedAmount_ = amount;
    loadedMilliliters_ = drink.milliliters;
}

std::optional<std::vector<Drink>> DrinkRowDraft::save(
    const Drink& shown, const std::vector<Drink>& current, bool ounces, const std::string& locale)
{
    std::optional<int> milliliters;
    // The text as loaded stands for the millilitres it was loaded from.
    if (amount == loadedAmount_ && !loadedAmount_.empty()) {
        // This holds even if the display unit changed since load(), because the text is not parsed
        // again.
        milliliters = loadedMilliliters_;
    } else {
        milliliters = amountMilliliters(amount, ounces);
    }
    if (!milliliters) {
        // Reloading also discards a name typed in the same edit.
        load(shown, ounces, locale);
        return std::nullopt;
    }
    Drink edited = shown;
    edited.name = name;
    edited.milliliters = *milliliters;
    if (edited.name == shown.name && edited.milliliters == shown.milliliters) return std::nullopt;
    std::vector<Drink> drinks = current;
    // The position comes from `current`, which may have changed since `shown` was displayed; the
    // other drinks and their order are kept.
    const auto found = std::find_if(drinks.begin(), drinks.end(), [&](const Drink& d) { return d.id == shown.id; });
    if (found == drinks.end()) return std::nullopt;
    *found = edited;
    return drinks;
}

} // namespace bexo
