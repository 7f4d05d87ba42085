#include "app/water/WaterRowContent.h"

#include <algorithm>

#include <unicode/locid.h>

#include "app/text/MacText.h"
#include "core/foundation/UnicodeText.h"
#include "core/water/BexoWaterAmount.h"

namespace bexo {

std::string appLocale()
{
    return icu::Locale::getDefault().getName();
}

bool showsOunces(const BexoWaterLog& log, const std::string& locale)
{
    return log.usesOunces(locale);
}

std::string macVolume(int milliliters, const BexoWaterLog& log, VolumeForm form, const std::string& locale)
{
    const bool ounces = showsOunces(log, locale);
    return form == VolumeForm::size ? BexoWaterAmount::size(milliliters, ounces, locale)
                                    : BexoWaterAmount::total(milliliters, ounces, locale);
}

int dayMilliliters(const BexoWaterLog& log)
{
    return log.drunk ? *log.drunk : log.glasses * log.glassMilliliters;
}

int goalMilliliters(const BexoWaterLog& log)
{
    return log.goalVolume ? *log.goalVolume : log.goal * log.glassMilliliters;
}

std::string defaultLabel(const BexoWaterLog& log, TextLanguage language)
{
    const auto drink = log.defaultDrinkItem();
    if (!drink) return MacText::t("Glass", language);
    return drink->name.empty() ? MacText::t("Bottle", language) : drink->name;
}

std::string shortenedLabel(const std::string& label)
{
    if (text::characterCount(label) <= 14) return label;
    return text::trimmed(text::prefixCharacters(label, 13)) + "\u2026";
}

WaterRowContent waterRowContent(
    const BexoWaterLog& log, int milliliters, const std::string& locale, TextLanguage language)
{
    WaterRowContent c;
    const int goal = goalMilliliters(log);
    c.word = MacText::t("Water", language);
    c.amount = macVolume(milliliters, log, VolumeForm::total, locale) + " / "
        + macVolume(goal, log, VolumeForm::total, locale);
    c.progress = static_cast<double>(milliliters) / static_cast<double>(std::max(goal, 1));
    c.barFill = std::clamp(c.progress, 0.0, 1.0);
    const std::string label = defaultLabel(log, language);
    c.buttonLabel = shortenedLabel(label);
    c.buttonTooltip = MacText::t("I drank water", language) + " \u00B7 " + label;
    c.buttonSpoken = MacText::t("Log", language) + " " + label;
    c.menuTooltip = MacText::t("Log a drink", language);
    return c;
}

int waterRowWidth(WaterRowLayout layout, const WaterRowWidths& w)
{
    // Icon, [word], bar or spacer, amount, one-click, menu.
    int width = 2 * kWaterRowPadding + w.icon + w.amount + w.oneClick + w.menu;
    int gaps = 4;
    if (layout == WaterRowLayout::wordAndBar) {
        width += w.word;
        gaps += 1;
    }
    if (layout != WaterRowLayout::compact) width += kWaterBarMinimum;
    return width + gaps * kWaterRowSpacing;
}

WaterRowLayout fitWaterRow(int available, const WaterRowWidths& widths)
{
    for (const WaterRowLayout layout : { WaterRowLayout::wordAndBar, WaterRowLayout::barOnly }) {
        if (waterRowWidth(layout, widths) <= available) return layout;
    }
    return WaterRowLayout::compact;
}

std::vector<MacDrinkMenuItem> drinkItems(const BexoWaterLog& log, const std::string& locale, TextLanguage language,
    const std::function<void(int milliliters)>& logDrink)
{
    const auto entry = [&](std::string title, int ml) {
        return MacDrinkMenuItem { std::move(title), {}, [logDrink, ml] { logDrink(ml); } };
    };
    std::vector<MacDrinkMenuItem> items;
    const int glass = log.glassMilliliters;
    items.push_back(entry(
        MacText::t("Glass", language) + " \u00B7 " + macVolume(glass, log, VolumeForm::size, locale), glass));
    for (const BexoDrink& drink : log.ownDrinks()) {
        const std::string name = drink.name.empty() ? MacText::t("Bottle", language) : drink.name;
        const int d = drink.milliliters;
        MacDrinkMenuItem item = entry(name + " \u00B7 " + macVolume(d, log, VolumeForm::size, locale), d);
        struct Fraction {
            const char* sign;
            int numerator;
        };
        for (const Fraction f : { Fraction { "\u00BC", 1 }, Fraction { "\u00BD", 2 }, Fraction { "\u00BE", 3 } }) {
            const int ml = d * f.numerator / 4;
            item.parts.push_back(
                entry(std::string(f.sign) + " \u00B7 " + macVolume(ml, log, VolumeForm::size, locale), ml));
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace bexo
