/*
 * Derives the colours, knob position and opacity of the drawn switches from the flags passed in.
 */
#include "app/controls/SwitchLooks.h"

#include "core/design/Theme.h"

namespace bexo {

using S = DesignTokens::Swatches;

SwitchLook SwitchLook::of(bool on, bool disabled)
{
    SwitchLook look;
    look.track = on ? S::ink : S::lineStrong;
    look.knobFill = on ? S::paper : S::sticker;
    // Off puts the knob at 2; on puts it at 2 + 16 = 18, leaving the same 2-point gap on the
    // right.
    look.knobX = on ? inset + travel : inset;
    look.opacity = disabled ? disabledOpacity : 1;
    return look;
}

std::uint32_t TileSwitchLook::offTrack(bool darkScheme, bool increasedContrast)
{
    if (increasedContrast) return TileColor::soft(S::lineStrong, darkScheme);
    return TileColor::soft(darkScheme ? S::line : S::inkSoft, darkScheme);
}

std::uint32_t TileSwitchLook::ink(bool darkScheme)
{
    return TileColor::soft(S::ink, darkScheme);
}

} // namespace bexo
