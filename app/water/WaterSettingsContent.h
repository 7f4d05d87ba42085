#pragma once
// What the water settings show and do, as plain values: the goal and glass
// rows with their steps, the unit choice, the own drinks with the add
// button and the "Reminder logs" choice, and the editing of one own drink
// (name and amount in the display unit).

#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Uuid.h"
#include "core/text/TextLookup.h"
#include "core/water/WaterLog.h"

namespace bexo {

struct WaterSettingsSteps {
    WaterSettingsSteps() = delete;

    static constexpr int kGoalLowest = 1;
    static constexpr int kGoalHighest = 16;
    static constexpr int kGlassStep = 50;
    static constexpr int kGlassLowest = 50;
    static constexpr int kGlassHighest = 1000;
    // The size of a new own drink: 24 oz in ounce display, else 750 ml.
    static constexpr int kNewDrinkOunces = 710;
    static constexpr int kNewDrinkMilliliters = 750;

    // At a bound the step asks for the same value again.
    static int goalMinus(int goal);
    static int goalPlus(int goal);
    static int glassMinus(int milliliters);
    static int glassPlus(int milliliters);
};

// One entry of the "Reminder logs" choice: the glass (no id) or an own drink.
struct DrinkChoice {
    std::optional<Uuid> id;
    std::string title; // "Glass · 250 ml", "Bottle · 750 ml"
    bool operator==(const DrinkChoice&) const = default;
};

struct WaterSettingsContent {
    std::string goalValue; // "8 glasses", or the goal volume with own drinks ("2.25 L")
    std::string glassValue; // "250 ml", "8.5 oz"
    bool ounces = false;
    std::vector<Drink> drinks; // the own drinks, in stored order
    bool showsAdd = false; // fewer than three own drinks
    bool showsPicker = false; // at least one own drink
    std::vector<DrinkChoice> choices;
    // The choice shown: the default drink while it is an own drink, else the glass.
    std::optional<Uuid> chosen;
};

WaterSettingsContent waterSettingsContent(const WaterLog& log, const std::string& locale, TextLanguage language);

// The own drinks with a new, unnamed one at the end.
std::vector<Drink> drinksWithNewOne(const WaterLog& log, bool ounces, Uuid id);
// The own drinks less every drink with that id.
std::vector<Drink> drinksWithout(const WaterLog& log, const Uuid& id);

// The name and amount being typed for one own drink.
struct DrinkRowDraft {
    std::string name;
    std::string amount;

    // The amount as typed, in millilitres: "," reads as "."; no locale is
    // consulted. None for text that is not a number, for 0 and below, and
    // for infinities and NaN. A finite amount too large for an int
    // saturates (the store then keeps at most 3000 ml).
    static std::optional<int> amountMilliliters(const std::string& text, bool ounces);
    // The stored amount as the field shows it: ounces to a tenth in the
    // locale's form, millilitres as plain digits.
    static std::string amountText(int milliliters, bool ounces, const std::string& locale);

    void load(const Drink& drink, bool ounces, const std::string& locale);
    // The own drinks to store after an edit, or none when nothing is to be
    // written: an unreadable amount (the fields load the stored drink
    // again), no change, or a drink deleted meanwhile. An amount the user
    // left as loaded keeps the stored millilitres, so showing 25.4 oz never
    // turns a 750 ml drink into 751 ml.
    std::optional<std::vector<Drink>> save(
        const Drink& shown, const std::vector<Drink>& current, bool ounces, const std::string& locale);

private:
    std::string loadedAmount_;
    int loadedMilliliters_ = 0;
};

} // namespace bexo
