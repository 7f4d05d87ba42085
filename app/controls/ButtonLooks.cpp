/*
 * Maps a button's state to swatches, scales and key geometry, with no state kept between calls. In
 * the fills the order of the tests sets the priority: active is settled first, then pressed, then
 * hovered.
 */
#include "app/controls/ButtonLooks.h"

namespace bexo {

using S = DesignTokens::Swatches;

DesignTokens::Swatch ButtonLooks::squareIconFill(bool active, bool pressed, bool hovered)
{
    if (active) return pressed ? S::coralPressed : S::coral;
    if (pressed) return S::lineStrong;
    return hovered ? S::line : S::paperCard;
}

DesignTokens::Swatch ButtonLooks::squareIconLabel(bool active)
{
    return active ? S::onAccent : S::ink;
}

DesignTokens::Swatch ButtonLooks::chipFill(bool active, bool pressed, bool hovered)
{
    // An active chip has one stronger shade, shared by pressing and hovering.
    if (active) return pressed || hovered ? S::mintTrack : S::mint;
    if (pressed) return S::lineStrong;
    return hovered ? S::line : S::paperCard;
}

std::optional<DesignTokens::Swatch> ButtonLooks::flatFill(bool pressed, bool hovered)
{
    if (pressed) return S::lineStrong;
    if (hovered) return S::paperCard;
    return std::nullopt;
}

// Reduced motion drops the shrink, so only the fill shows the press.
double ButtonLooks::flatScale(bool pressed, bool reduceMotion)
{
    return pressed && !reduceMotion ? 0.96 : 1.0;
}

double ButtonLooks::pressScale(bool pressed, bool reduceMotion)
{
    return pressed && !reduceMotion ? 0.97 : 1.0;
}

DesignTokens::Swatch ButtonLooks::keyFace(PillLook look)
{
    return look == PillLook::coral ? S::coral : S::ink;
}

DesignTokens::Swatch ButtonLooks::keyLabel(PillLook look)
{
    return look == PillLook::coral ? S::onAccent : S::paper;
}

KeyGeometry KeyGeometry::at(double press, double hover)
{
    // Does not clamp t, so a spring's overshoot carries through: press -0.1 gives a face offset of
    // -0.3, slightly raised.
    const auto mix = [](double from, double to, double t) { return from + (to - from) * t; };
    KeyGeometry g;
    // At full press the face sinks 3 points, less than the 4 of baseOffset.
    g.faceOffset = mix(0, 3, press);
    g.highlightOpacity = mix(0.12, 0.20, hover);
    g.shadowOpacity = mix(0.32, 0.18, press);
    g.shadowRadius = mix(6, 2, press);
    g.shadowOffsetY = mix(4, 1, press);
    return g;
}

} // namespace bexo
