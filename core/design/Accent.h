#pragma once
// The accent colour choice, stored as its raw text. Timers and presets keep
// one and never interpret it. Beside the enumeration: the accent's title,
// its colours (fill, ink on a fill, live-chip text) and its tray tint.
// Coral has a soft and a plain value; the app turns the soft one on at launch.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/EnumText.h"
#include "core/text/TextLookup.h"

namespace bexo {

enum class Accent { lime, cyan, coral, violet };

template <> struct EnumTexts<Accent> {
    static constexpr std::array<std::pair<Accent, std::string_view>, 4> table { {
        { Accent::lime, "lime" },
        { Accent::cyan, "cyan" },
        { Accent::coral, "coral" },
        { Accent::violet, "violet" },
    } };
};

// Process-wide: false at start; set once by the app before any view exists.
bool accentSoftCoral();
void setAccentSoftCoral(bool soft);

// The raw text (also the accent's identifier).
constexpr std::string_view accentId(Accent accent)
{
    return toText(accent);
}

// The English title ("Lime", "Cyan", "Coral", "Violet"), the key of the title.
constexpr std::string_view accentTitleKey(Accent accent)
{
    switch (accent) {
    case Accent::lime:
        return shownText("Lime");
    case Accent::cyan:
        return shownText("Cyan");
    case Accent::coral:
        return shownText("Coral");
    case Accent::violet:
        return shownText("Violet");
    }
    return {};
}

// The title in the current language.
std::string accentTitle(Accent accent);

// Colours as 0xRRGGBB; they do not change with the appearance. Coral reads
// the soft-coral switch at the moment of the call.
std::uint32_t accentColor(Accent accent);
std::uint32_t accentCardInk(Accent accent);
std::uint32_t accentLiveChipText(Accent accent);
// The same colours as red, green and blue fractions (channel / 255).
std::array<double, 3> accentComponents(Accent accent);
std::array<double, 3> accentCardInkComponents(Accent accent);

// The tint of the tray mark: the fill on a dark bar; on a light bar the
// bright accents (lime, cyan) switch to their card ink.
std::uint32_t accentTrayColor(Accent accent, bool onDarkBar);

} // namespace bexo
