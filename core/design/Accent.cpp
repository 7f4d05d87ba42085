/*
 * Gives each accent its title, fill, ink and tray tint. The colours are fixed except for coral,
 * whose fill and ink follow one process-wide switch. The other colour functions build on
 * accentColor and accentCardInk, so a changed value there reaches them too.
 */
#include "core/design/Accent.h"

#include <atomic>

#include "core/design/DesignTokens.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

// Relaxed order is enough because the flag stands alone and no other data is published through it.
std::atomic<bool> softCoral { false };

constexpr std::uint32_t kSoftCoralFill = 0xEE8A74;
constexpr std::uint32_t kPlainCoralFill = 0xFF6B61;
constexpr std::uint32_t kSoftCoralInk = 0x2B2320;
constexpr std::uint32_t kPlainCoralInk = 0x3B0F0A;

} // namespace

bool accentSoftCoral()
{
    return softCoral.load(std::memory_order_relaxed);
}
void setAccentSoftCoral(bool soft)
{
    softCoral.store(soft, std::memory_order_relaxed);
}

std::string accentTitle(Accent accent)
{
    return localized(accentTitleKey(accent));
}

std::uint32_t accentColor(Accent accent)
{
    switch (accent) {
    case Accent::lime:
        return 0xD8FF47;
    case Accent::cyan:
        return 0x33F2EB;
    case Accent::coral:
        return accentSoftCoral() ? kSoftCoralFill : kPlainCoralFill;
    case Accent::violet:
        return 0xB861FF;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return kPlainCoralFill;
}

std::uint32_t accentCardInk(Accent accent)
{
    switch (accent) {
    case Accent::lime:
        return 0x1C2800;
    case Accent::cyan:
        return 0x002E2C;
    case Accent::coral:
        // Ink and fill read the switch in separate calls; flipping it between them would pair the
        // soft fill with the plain ink.
        return accentSoftCoral() ? kSoftCoralInk : kPlainCoralInk;
    case Accent::violet:
        return 0x2A083D;
    }
    return kPlainCoralInk;
}

std::uint32_t accentLiveChipText(Accent accent)
{
    // Violet's card ink is too light on a live chip.
    return accent == Accent::violet ? 0x160420 : accentCardInk(accent);
}

std::array<double, 3> accentComponents(Accent accent)
{
    return rgbFractions(accentColor(accent));
}

std::array<double, 3> accentCardInkComponents(Accent accent)
{
    return rgbFractions(accentCardInk(accent));
}

std::uint32_t accentTrayColor(Accent accent, bool onDarkBar)
{
    switch (accent) {
    case Accent::lime:
    case Accent::cyan:
        // Lime on a light bar gives 0x1C2800 instead of 0xD8FF47.
        return onDarkBar ? accentColor(accent) : accentCardInk(accent);
    case Accent::coral:
    case Accent::violet:
        return accentColor(accent);
    }
    return accentColor(accent);
}

} // namespace bexo
