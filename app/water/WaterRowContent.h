#pragma once
// What the water row and its drink menu show, as plain values: the amount
// texts in the display unit, the one-click button's label, tooltip and
// spoken text, the bar's fill, which of the three layouts fits a width, and
// the menu's entries.

#include <functional>
#include <string>
#include <vector>

#include "core/text/TextLookup.h"
#include "core/water/WaterLog.h"

namespace bexo {

// The process's locale as an ICU identifier ("en_US", "es_ES").
std::string appLocale();

// Ounces when the log's unit says "oz", metric for any other stored unit,
// and with none the locale's measurement system decides.
bool showsOunces(const WaterLog& log, const std::string& locale);

enum class VolumeForm { size, total };
// An amount as one drink's size ("250 ml", "8.5 oz") or a day's total
// ("1.25 L", "68 oz"), in the unit the log shows.
std::string computerVolume(int milliliters, const WaterLog& log, VolumeForm form, const std::string& locale);

// The day's millilitres: the stored amount, else glasses by glass size.
int dayMilliliters(const WaterLog& log);
// The goal in millilitres: the volume it was set as, else glasses by size.
int goalMilliliters(const WaterLog& log);

// The one-click drink's name: "Glass", the own drink's name, or "Bottle"
// for an own drink without one.
std::string defaultLabel(const WaterLog& log, TextLanguage language);
// Past 14 characters: the first 13, trimmed, and "…".
std::string shortenedLabel(const std::string& label);

struct WaterRowContent {
    std::string word;           // "Water", also the icon's spoken label
    std::string amount;         // "1.25 L / 2 L"
    double progress = 0;        // ml / max(goal, 1); may pass 1
    double barFill = 0;         // min(progress, 1)
    std::string buttonLabel;    // the shortened default label
    std::string buttonTooltip;  // "I drank water · Glass"
    std::string buttonSpoken;   // "Log Glass"
    std::string menuTooltip;    // "Log a drink", also spoken
    bool operator==(const WaterRowContent&) const = default;
};

// `milliliters` is the day's amount across devices.
WaterRowContent waterRowContent(
    const WaterLog& log, int milliliters, const std::string& locale, TextLanguage language);

// The row's layouts, widest first.
enum class WaterRowLayout { wordAndBar, barOnly, compact };

struct WaterRowWidths {
    int icon = 0;
    int word = 0;
    int amount = 0;
    int oneClick = 0;
    int menu = 0;
};

// The row's padding, spacing and the bar's least width, in points.
inline constexpr int kWaterRowPadding = 12;
inline constexpr int kWaterRowSpacing = 8;
inline constexpr int kWaterBarMinimum = 32;

// The natural width of a layout.
int waterRowWidth(WaterRowLayout layout, const WaterRowWidths& widths);
// The first layout, in order, that fits `available`; the compact one when
// none does.
WaterRowLayout fitWaterRow(int available, const WaterRowWidths& widths);

// One entry of the drink menu: a leaf logs, an entry with parts opens a
// submenu.
struct DrinkMenuItem {
    std::string title;
    std::vector<DrinkMenuItem> parts;
    std::function<void()> action;
};

// The glass, then each own drink, each with its quarter, half and three
// quarters. Every entry calls `logDrink` with its millilitres.
std::vector<DrinkMenuItem> drinkItems(const WaterLog& log, const std::string& locale, TextLanguage language,
    const std::function<void(int milliliters)>& logDrink);

// A rectangle in desktop pixels, y down: left, top, width, height.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// Where the drink menu of `size` goes: `drop` under the anchor's
// bottom-left corner, or above the anchor when the work area has no room
// under it; moved inside the work area to keep `inset` from its edges
// (as the popover keeps from them). Only the top-left corner is used.
PixelRect drinkMenuFrame(const PixelRect& anchor, int width, int height, const PixelRect& area, int drop, int inset);

} // namespace bexo
