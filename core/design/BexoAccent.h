#pragma once
// The accent colour choice, stored as its raw text. Timers and presets keep
// one and never interpret it. Beside the enumeration: the accent's title,
// its colours (fill, ink on a fill, live-chip text) and its menu-bar tint.
// Coral has a soft and a plain value; the app turns the soft one on at launch.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"
#include "core/text/TextLookup.h"

namespace bexo {

enum class BexoAccent { lime, cyan, coral, violet };

template <> struct EnumTexts<BexoAccent> {
    static constexpr std::array<std::pair<BexoAccent, std::string_view>, 4> table { {
        { BexoAccent::lime, "lime" },
        { BexoAccent::cyan, "cyan" },
        { BexoAccent::coral, "coral" },
        { BexoAccent::violet, "violet" },
    } };
};

// Process-wide: false at start; set once by the app before any view exists.
bool accentSoftCoral();
void setAccentSoftCoral(bool soft);

// The raw text (also the accent's identifier).
constexpr std::string_view accentId(BexoAccent accent)
{
    return toText(accent);
}

// The English title ("Lime", "Cyan", "Coral", "Violet"), the key of the title.
constexpr std::string_view accentTitleKey(BexoAccent accent)
{
    switch (accent) {
    case BexoAccent::lime:
        return shownText("Lime");
    case BexoAccent::cyan:
        return shownText("Cyan");
    case BexoAccent::coral:
        return shownText("Coral");
    case BexoAccent::violet:
        return shownText("Violet");
    }
    return {};
}

// The title in the current language.
std::string accentTitle(BexoAccent accent);

// Colours as 0xRRGGBB; they do not change with the appearance. Coral reads
// the soft-coral switch at the moment of the call.
std::uint32_t accentColor(BexoAccent accent);
std::uint32_t accentCardInk(BexoAccent accent);
std::uint32_t accentLiveChipText(BexoAccent accent);
// The same colours as red, green and blue fractions (channel / 255).
std::array<double, 3> accentComponents(BexoAccent accent);
std::array<double, 3> accentCardInkComponents(BexoAccent accent);

// The tint of the menu-bar mark: the fill on a dark bar; on a light bar the
// bright accents (lime, cyan) switch to their card ink.
std::uint32_t accentMenuBarColor(BexoAccent accent, bool onDarkBar);

} // namespace bexo
