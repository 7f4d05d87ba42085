/*
 * Checks the texts and sizes that the water row and its drink menu are made of. The tests of the
 * texts build a WaterLog, adjust its unit, drinks or goal, and pass it with a locale and a
 * language to free functions whose results are compared with literal strings. The locale picks the
 * decimal sign and, when the log stores no unit, the unit; the language picks the words. The last
 * two tests need no log: they feed in plain widths and rectangles.
 */
#include <gtest/gtest.h>

#include "app/water/WaterRowContent.h"

using namespace bexo;

namespace {

// The expected texts below rest on the fresh log's defaults: a 250 ml glass, a 2 L goal and no own
// drinks. Leaving `unit` out stores none, so the locale decides.
WaterLog logWith(std::optional<std::string> unit = std::nullopt)
{
    WaterLog log = WaterLog::fresh("2026-12-31");
    log.volumeUnit = std::move(unit);
    return log;
}

// Keeps the menu's order, so one comparison checks the count, the order and the wording together.
std::vector<std::string> titles(const std::vector<DrinkMenuItem>& items)
{
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item.title);
    return out;
}

} // namespace

TEST(WaterRowContent, VolumesInTheUnitTheLogOrTheLocaleChooses)
{
    struct Case {
        int ml;
        std::optional<std::string> unit;
        const char* locale;
        VolumeForm form;
        const char* text;
    };
    // 750 / 29.5735 is 25.36, shown as 25.4 oz. A stored unit wins over the locale, but the
    // decimal sign still follows the locale: "oz" with es_ES gives "25,4 oz".
    const Case cases[] = {
        { 250, std::nullopt, "es_ES", VolumeForm::size, "250 ml" },
        { 1000, "ml", "en_US", VolumeForm::size, "1 L" },
        { 1250, "ml", "en_US", VolumeForm::total, "1.25 L" },
        { 1250, std::nullopt, "es_ES", VolumeForm::total, "1,25 L" },
        { 750, std::nullopt, "en_US", VolumeForm::size, "25.4 oz" },
        { 750, "oz", "es_ES", VolumeForm::size, "25,4 oz" },
        { 750, std::nullopt, "en_US", VolumeForm::total, "25.4 oz" },
        // A stored unit other than "oz" is metric, even in the US.
        { 250, "cups", "en_US", VolumeForm::size, "250 ml" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(computerVolume(c.ml, logWith(c.unit), c.form, c.locale), c.text) << c.ml << " " << c.locale;
    }
}

TEST(WaterRowContent, TheRowsTextsAndBar)
{
    // The unit is stored because en_US alone would turn these texts into ounces.
    WaterLog log = logWith("ml");
    const WaterRowContent under = waterRowContent(log, 1250, "en_US", TextLanguage::english);
    EXPECT_EQ(under.amount, "1.25 L / 2 L");
    // 1250 of 2000 ml.
    EXPECT_DOUBLE_EQ(under.barFill, 0.625);
    EXPECT_EQ(under.buttonLabel, "Glass");
    EXPECT_EQ(under.buttonTooltip, "I drank water \u00B7 Glass");
    EXPECT_EQ(under.buttonSpoken, "Log Glass");
    EXPECT_EQ(under.menuTooltip, "Log a drink");

    // Over the goal the bar is full and no more; a goal of 0 ml divides by 1.
    EXPECT_DOUBLE_EQ(waterRowContent(log, 3000, "en_US", TextLanguage::english).barFill, 1.0);
    log.goalVolume = 0;
    const WaterRowContent noGoal = waterRowContent(log, 300, "en_US", TextLanguage::english);
    // Unlike the bar, progress is not capped: 300 / 1 stays 300.
    EXPECT_DOUBLE_EQ(noGoal.progress, 300.0);
    EXPECT_DOUBLE_EQ(noGoal.barFill, 1.0);

    const WaterRowContent spanish = waterRowContent(logWith("ml"), 500, "es_ES", TextLanguage::spanish);
    EXPECT_EQ(spanish.word, "Agua");
    EXPECT_EQ(spanish.amount, "0,5 L / 2 L");
    EXPECT_EQ(spanish.buttonSpoken, "Apuntar Vaso");
    EXPECT_EQ(spanish.buttonTooltip, "He bebido agua \u00B7 Vaso");
}

TEST(WaterRowContent, TheDefaultLabelIsTheChosenDrinkCutPastFourteenCharacters)
{
    WaterLog log = logWith("ml");
    // Fourteen characters is the longest label shown whole. From fifteen on, at most 13 are kept
    // and the ellipsis takes the fourteenth place.
    const Drink fourteen { Uuid::random(), "Fourteen chars", 500 };
    const Drink fifteen { Uuid::random(), "Big steel flask", 500 };
    const Drink unnamed { Uuid::random(), "", 500 };
    const Drink accents { Uuid::random(), "Cantimplora añeja", 500 };
    log.drinks = std::vector<Drink> { fourteen, fifteen, unnamed, accents };
    struct Case {
        std::optional<Uuid> chosen;
        const char* label;
        const char* shown;
    };
    const Case cases[] = {
        { std::nullopt, "Glass", "Glass" },
        { fourteen.id, "Fourteen chars", "Fourteen chars" },
        { fifteen.id, "Big steel flask", "Big steel fla\u2026" },
        { unnamed.id, "Bottle", "Bottle" },
        // Characters, not bytes; the cut is trimmed before the ellipsis.
        { accents.id, "Cantimplora añeja", "Cantimplora a\u2026" },
    };
    for (const Case& c : cases) {
        // The log holds the chosen drink's id; none means the glass.
        log.defaultDrink = c.chosen;
        const WaterRowContent content = waterRowContent(log, 0, "en_US", TextLanguage::english);
        EXPECT_EQ(defaultLabel(log, TextLanguage::english), c.label);
        EXPECT_EQ(content.buttonLabel, c.shown);
        // Only the button's own text is shortened; the tooltip carries the full label.
        EXPECT_EQ(content.buttonTooltip, std::string("I drank water \u00B7 ") + c.label);
    }
    // Trimming belongs to the cut: this label has 13 characters, so its trailing space stays. The
    // next has 16; its first 13 end in a space, which goes before the ellipsis is added.
    EXPECT_EQ(shortenedLabel("Twelve chars "), "Twelve chars ");
    EXPECT_EQ(shortenedLabel("Twelve chars   x"), "Twelve chars\u2026");
}

TEST(WaterRowContent, TheMenuHoldsTheGlassThenEachDrinkWithItsFractions)
{
    std::vector<int> logged;
    // Holds `logged` by reference, so the menu's actions may run only while this test's locals
    // exist.
    const auto record = [&](int ml) { logged.push_back(ml); };
    WaterLog log = logWith("ml");

    const auto glassOnly = drinkItems(log, "en_US", TextLanguage::english, record);
    ASSERT_EQ(glassOnly.size(), 1u);
    EXPECT_EQ(glassOnly[0].title, "Glass \u00B7 250 ml");
    // Fractions drop the half millilitre: 250 / 4 = 62.5 gives 62, and three quarters, 187.5,
    // gives 187.
    EXPECT_EQ(titles(glassOnly[0].parts),
        (std::vector<std::string> { "\u00BC \u00B7 62 ml", "\u00BD \u00B7 125 ml", "\u00BE \u00B7 187 ml" }));

    log.drinks = std::vector<Drink> { { Uuid::random(), "Flask", 750 }, { Uuid::random(), "", 1000 },
        { Uuid::random(), "Mug", 300 } };
    // Spanish words with en_US numbers: the glass and the unnamed drink are translated, while
    // typed names stay as they are.
    const auto items = drinkItems(log, "en_US", TextLanguage::spanish, record);
    EXPECT_EQ(titles(items),
        (std::vector<std::string> { "Vaso \u00B7 250 ml", "Flask \u00B7 750 ml", "Botella \u00B7 1 L", "Mug \u00B7 300 ml" }));
    EXPECT_EQ(titles(items[1].parts),
        (std::vector<std::string> { "\u00BC \u00B7 187 ml", "\u00BD \u00B7 375 ml", "\u00BE \u00B7 562 ml" }));
    for (const auto& item : items) EXPECT_EQ(item.parts.size(), 3u);

    // Runs the whole drink and then its parts, for the glass and the first own drink. What is
    // logged must be the figure the title shows, so a quarter of 750 ml logs 187.
    items[0].action();
    for (const auto& part : items[0].parts) part.action();
    items[1].action();
    for (const auto& part : items[1].parts) part.action();
    EXPECT_EQ(logged, (std::vector<int> { 250, 62, 125, 187, 750, 187, 375, 562 }));
}

// In ounces the menu reads what the row then counts: the 250 ml glass is
// "8.5 oz" in both, as the settings show it, not 8 oz in one of them.
TEST(WaterRowContent, InOuncesTheMenuReadsAsTheRowCounts)
{
    const WaterLog log = logWith("oz");
    const auto items = drinkItems(log, "en_US", TextLanguage::english, [](int) {});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].title, "Glass \u00B7 8.5 oz");
    // Each part is converted and rounded to one decimal: 125 / 29.5735 = 4.23 reads 4.2.
    EXPECT_EQ(titles(items[0].parts),
        (std::vector<std::string> { "\u00BC \u00B7 2.1 oz", "\u00BD \u00B7 4.2 oz", "\u00BE \u00B7 6.3 oz" }));
    EXPECT_EQ(computerVolume(250, log, VolumeForm::total, "en_US"), "8.5 oz");
    EXPECT_EQ(computerVolume(250, log, VolumeForm::size, "en_US"), "8.5 oz");
}

TEST(WaterRowContent, NarrowingDropsTheWordThenTheBar)
{
    const WaterRowWidths widths { 12, 40, 80, 70, 22 };
    const int full = waterRowWidth(WaterRowLayout::wordAndBar, widths);
    const int bar = waterRowWidth(WaterRowLayout::barOnly, widths);
    // Dropping the word frees its width of 40 and one gap.
    EXPECT_EQ(full - bar, 40 + kWaterRowSpacing);
    EXPECT_EQ(fitWaterRow(full + 50, widths), WaterRowLayout::wordAndBar);
    // An exact fit counts as fitting; one pixel less gives up the word.
    EXPECT_EQ(fitWaterRow(full, widths), WaterRowLayout::wordAndBar);
    EXPECT_EQ(fitWaterRow(full - 1, widths), WaterRowLayout::barOnly);
    EXPECT_EQ(fitWaterRow(bar - 1, widths), WaterRowLayout::compact);
    // The compact layout is the last resort, so even 10 px gets it.
    EXPECT_EQ(fitWaterRow(10, widths), WaterRowLayout::compact);
}

TEST(WaterRowContent, TheDrinkMenuStaysInsideTheWorkAreaWithTheUsualMargin)
{
    // A 1600 × 1000 screen with a 30 px panel along its top.
    const PixelRect area { 0, 30, 1600, 970 };
    // The gap is 4 and the margin 8. Under the button, the menu starts at 200 + 24 + 4 = 228. From
    // the button at 900 it would end at 928 + 180 = 1108, past the limit of 1000 - 8 = 992, so it
    // goes above. Beside the 880 px tall anchor, the place above fails too (100 - 4 - 180 = -84),
    // and the menu is held against the bottom limit.
    const struct {
        const char* what;
        PixelRect anchor;
        PixelRect frame;
    } cases[] = {
        { "room under the button", { 1200, 200, 40, 24 }, { 1200, 228, 220, 180 } },
        { "at the right edge: moved left", { 1540, 200, 40, 24 }, { 1600 - 8 - 220, 228, 220, 180 } },
        { "no room under: above the button", { 1200, 900, 40, 24 }, { 1200, 900 - 4 - 180, 220, 180 } },
        { "at the left edge of a second screen", { 1604, 200, 40, 24 }, { 1600 - 8 - 220, 228, 220, 180 } },
        { "no room either way: kept inside", { 1200, 100, 40, 880 }, { 1200, 1000 - 8 - 180, 220, 180 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(drinkMenuFrame(c.anchor, 220, 180, area, 4, 8), c.frame) << c.what;
    // Larger than the area: its top-left corner stays inside it.
    EXPECT_EQ(drinkMenuFrame({ 1540, 200, 40, 24 }, 2000, 1200, area, 4, 8), (PixelRect { 8, 38, 2000, 1200 }));
}
