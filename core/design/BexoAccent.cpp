/*
 * Maps an accent to its title and to the colours drawn with it. Fill and card ink are the two base
 * tables; the chip text, the fractions and the menu-bar tint are derived from them. Coral alone
 * varies, by a flag shared across the process.
 */
#include "core/design/BexoAccent.h"

#include <atomic>

#include "core/design/BexoSoft.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

// Atomic so that any thread may read it while another sets it; a reader gets just the flag, with
// no ordering of other memory.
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

std::string accentTitle(BexoAccent accent)
{
    return localized(accentTitleKey(accent));
}

std::uint32_t accentColor(BexoAccent accent)
{
    switch (accent) {
    case BexoAccent::lime:
        return 0xD8FF47;
    case BexoAccent::cyan:
        return 0x33F2EB;
    case BexoAccent::coral:
        return accentSoftCoral() ? kSoftCoralFill : kPlainCoralFill;
    case BexoAccent::violet:
        return 0xB861FF;
    }
    return kPlainCoralFill;
}

std::uint32_t accentCardInk(BexoAccent accent)
{
    switch (accent) {
    case BexoAccent::lime:
        return 0x1C2800;
    case BexoAccent::cyan:
        return 0x002E2C;
    case BexoAccent::coral:
        // Must follow the same flag as the fill, so that each coral keeps its own ink.
        return accentSoftCoral() ? kSoftCoralInk : kPlainCoralInk;
    case BexoAccent::violet:
        return 0x2A083D;
    }
    // Only a value cast from outside the enumeration gets here.
    return kPlainCoralInk;
}

std::uint32_t accentLiveChipText(BexoAccent accent)
{
    // Violet's card ink is too light on a live chip.
    return accent == BexoAccent::violet ? 0x160420 : accentCardInk(accent);
}

std::array<double, 3> accentComponents(BexoAccent accent)
{
    // Violet, 0xB861FF, has channels 184, 97 and 255, which gives about 0.72, 0.38 and 1.
    return rgbFractions(accentColor(accent));
}

std::array<double, 3> accentCardInkComponents(BexoAccent accent)
{
    return rgbFractions(accentCardInk(accent));
}

std::uint32_t accentMenuBarColor(BexoAccent accent, bool onDarkBar)
{
    switch (accent) {
    case BexoAccent::lime:
    case BexoAccent::cyan:
        // Only these two accents depend on the bar; coral and violet keep their fill on both.
        return onDarkBar ? accentColor(accent) : accentCardInk(accent);
    case BexoAccent::coral:
    case BexoAccent::violet:
        return accentColor(accent);
    }
    return accentColor(accent);
}

} // namespace bexo
