/*
 * Turns a water log into what its row and drink menu show: texts, progress, layout and menu
 * position. Amounts are held in whole millilitres and become ounces only when formatted by
 * computerVolume(), so the bar's progress and the logged amounts do not depend on the unit. The
 * layout functions work on measured widths passed in by the caller and draw nothing.
 */
#include "app/water/WaterRowContent.h"

#include <algorithm>

#include <unicode/locid.h>

#include "app/text/ViewTexts.h"
#include "core/foundation/UnicodeText.h"
#include "core/water/WaterAmount.h"

namespace bexo {

std::string appLocale()
{
    return icu::Locale::getDefault().getName();
}

bool showsOunces(const WaterLog& log, const std::string& locale)
{
    return log.usesOunces(locale);
}

std::string computerVolume(int milliliters, const WaterLog& log, VolumeForm form, const std::string& locale)
{
    const bool ounces = showsOunces(log, locale);
    return form == VolumeForm::size ? WaterAmount::size(milliliters, ounces, locale)
                                    : WaterAmount::total(milliliters, ounces, locale);
}

int dayMilliliters(const WaterLog& log)
{
    // A recorded volume wins, even a zero; otherwise the glasses are converted, so 3 glasses of
    // 250 ml give 750.
    return log.drunk ? *log.drunk : log.glasses * log.glassMilliliters;
}

int goalMilliliters(const WaterLog& log)
{
    return log.goalVolume ? *log.goalVolume : log.goal * log.glassMilliliters;
}

std::string defaultLabel(const WaterLog& log, TextLanguage language)
{
    const auto drink = log.defaultDrinkItem();
    if (!drink) return ViewTexts::t("Glass", language);
    // No default drink means a plain glass, while a drink without a name is called a bottle.
    return drink->name.empty() ? ViewTexts::t("Bottle", language) : drink->name;
}

std::string shortenedLabel(const std::string& label)
{
    // A label of 14 characters stays whole; one of 15 keeps 13 plus the ellipsis, again 14 at
    // most. Trimming avoids a space before the ellipsis.
    if (text::characterCount(label) <= 14) return label;
    return text::trimmed(text::prefixCharacters(label, 13)) + "\u2026";
}

WaterRowContent waterRowContent(
    const WaterLog& log, int milliliters, const std::string& locale, TextLanguage language)
{
    WaterRowContent c;
    const int goal = goalMilliliters(log);
    c.word = ViewTexts::t("Water", language);
    c.amount = computerVolume(milliliters, log, VolumeForm::total, locale) + " / "
        + computerVolume(goal, log, VolumeForm::total, locale);
    // The floor of 1 avoids dividing by zero when the goal is 0. Progress may pass 1, as 2500 of
    // 2000 ml gives 1.25, while the bar's fill stops at 1.
    c.progress = static_cast<double>(milliliters) / static_cast<double>(std::max(goal, 1));
    c.barFill = std::clamp(c.progress, 0.0, 1.0);
    const std::string label = defaultLabel(log, language);
    c.buttonLabel = shortenedLabel(label);
    // The tooltip and the spoken text carry the full label, since the button may show it
    // shortened.
    c.buttonTooltip = ViewTexts::t("I drank water", language) + " \u00B7 " + label;
    c.buttonSpoken = ViewTexts::t("Log", language) + " " + label;
    c.menuTooltip = ViewTexts::t("Log a drink", language);
    return c;
}

int waterRowWidth(WaterRowLayout layout, const WaterRowWidths& w)
{
    // Icon, [word], bar or spacer, amount, one-click, menu.
    int width = 2 * kWaterRowPadding + w.icon + w.amount + w.oneClick + w.menu;
    // Five pieces have four gaps between them, and the word adds a fifth. The compact row still
    // counts four, because its spacer takes the bar's place with no minimum width.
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
    // Tried from widest to narrowest, so the first fit shows the most. Compact is returned even
    // when it does not fit either.
    for (const WaterRowLayout layout : { WaterRowLayout::wordAndBar, WaterRowLayout::barOnly }) {
        if (waterRowWidth(layout, widths) <= available) return layout;
    }
    return WaterRowLayout::compact;
}

std::vector<DrinkMenuItem> drinkItems(const WaterLog& log, const std::string& locale, TextLanguage language,
    const std::function<void(int milliliters)>& logDrink)
{
    const auto entry = [&](std::string title, int ml) {
        // The callback is copied into the entry, so the menu can outlive this call's arguments.
        return DrinkMenuItem { std::move(title), {}, [logDrink, ml] { logDrink(ml); } };
    };
    // In ounces an entry reads as the row's total counts it: "Glass · 8.5 oz"
    // adds the 8.5 oz the row then shows.
    const VolumeForm form = showsOunces(log, locale) ? VolumeForm::total : VolumeForm::size;
    const auto withParts = [&](const std::string& name, int d) {
        DrinkMenuItem item = entry(name + " \u00B7 " + computerVolume(d, log, form, locale), d);
        struct Fraction {
            const char* sign;
            int numerator;
        };
        for (const Fraction f : { Fraction { "\u00BC", 1 }, Fraction { "\u00BD", 2 }, Fraction { "\u00BE", 3 } }) {
            // Multiplying before dividing keeps the loss under one millilitre: 250 ml gives 62,
            // 125 and 187. Label and logged amount use the same rounded value.
            const int ml = d * f.numerator / 4;
            item.parts.push_back(entry(std::string(f.sign) + " \u00B7 " + computerVolume(ml, log, form, locale), ml));
        }
        return item;
    };
    std::vector<DrinkMenuItem> items;
    items.push_back(withParts(ViewTexts::t("Glass", language), log.glassMilliliters));
    for (const Drink& drink : log.ownDrinks())
        items.push_back(withParts(drink.name.empty() ? ViewTexts::t("Bottle", language) : drink.name, drink.milliliters));
    return items;
}

PixelRect drinkMenuFrame(const PixelRect& anchor, int width, int height, const PixelRect& area, int drop, int inset)
{
    const int left = area.x + inset;
    const int top = area.y + inset;
    const int right = area.x + area.width - inset; // one past the last pixel
    const int bottom = area.y + area.height - inset;
    int y = anchor.y + anchor.height + drop;
    // The menu flips above the anchor only if it fits there. With top 10, bottom 990, an anchor at
    // 900 of height 30, drop 4 and menu height 200, below would end at 1134, so y becomes 696.
    if (y + height > bottom && anchor.y - drop - height >= top) y = anchor.y - drop - height;
    // A menu larger than the area keeps its top-left corner inside it.
    const int x = std::max(left, std::min(anchor.x, right - width));
    // Fitting neither way, the menu is pushed up from the bottom edge and may cover the anchor.
    y = std::max(top, std::min(y, bottom - height));
    return { x, y, width, height };
}

} // namespace bexo
