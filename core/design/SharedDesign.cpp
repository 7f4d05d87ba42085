/*
 * Converts colours between hex, unit and 0 to 255 forms, and derives the phone's accent variants.
 * An accent is first looked up as a brand colour; CompanionAccent then mixes it towards a dark
 * tone or tests its contrast, and the scheme flag picks the variant. Mixed channels are rounded at
 * once, so contrast is measured on the colour that is returned.
 */
#include "core/design/SharedDesign.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

double channel(double value)
{
    return roundHalfAwayFromZero(value);
}

// WCAG 2.0 luminance of one 0 to 255 channel.
double linear(double value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::optional<std::uint32_t> hexColor(std::string_view text)
{
    // The prefix must go first, because from_chars does not accept "0x" even in base 16.
    if (text.starts_with('#'))
        text.remove_prefix(1);
    else if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    if (text.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Checking the end catches partial parses: "#0x1234" leaves six characters, but parsing stops
    // at the x.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::array<double, 3> Palette::rgb(std::uint32_t hex)
{
    return { ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0 };
}

Rgb255 Rgb255::fromHex(std::uint32_t hex)
{
    return { static_cast<double>((hex >> 16) & 0xFF), static_cast<double>((hex >> 8) & 0xFF),
        static_cast<double>(hex & 0xFF) };
}

Rgb255 Rgb255::fromUnit(double r, double g, double b)
{
    return { channel(r * 255), channel(g * 255), channel(b * 255) };
}

std::uint32_t Rgb255::hex() const
{
    auto packed = [](double value) {
        const double rounded = channel(value);
        // NaN and out-of-range values are handled before the cast, where they would be undefined;
        // a channel of 256 would also spill into its neighbour.
        return static_cast<std::uint32_t>(std::isnan(rounded) ? 0 : std::clamp(rounded, 0.0, 255.0));
    };
    return (packed(r) << 16) | (packed(g) << 8) | packed(b);
}

Rgb255 CompanionAccent::mix(const Rgb255& a, const Rgb255& b, double t)
{
    // t = 0 gives a and t = 1 gives b. Mixing 255 towards 37 at 0.22 gives 207.04, stored as 207.
    return { channel(b.r * t + a.r * (1 - t)), channel(b.g * t + a.g * (1 - t)), channel(b.b * t + a.b * (1 - t)) };
}

double CompanionAccent::luminance(const Rgb255& c)
{
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double CompanionAccent::contrast(const Rgb255& a, const Rgb255& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb255 CompanionAccent::ringLight(const Rgb255& brand)
{
    Rgb255 candidate = brand;
    for (int i = 0; i <= 20; ++i) {
        // Each step mixes from the brand again, so rounding does not build up. The last step, t =
        // 1, is plain ink.
        candidate = mix(brand, ink, i * 0.05);
        if (contrast(candidate, creamPanel) >= 3.0) break;
    }
    return candidate;
}

Rgb255 CompanionAccent::darkened(const Rgb255& brand)
{
    return mix(brand, charcoal, 0.22);
}

Rgb255 CompanionAccent::tabLight(const Rgb255& ring)
{
    return mix(ring, ink, 0.05);
}

Rgb255 CompanionAccent::glyph(const Rgb255& brand, const Rgb255& designed)
{
    if (contrast(designed, brand) >= 4.5) return designed;
    Rgb255 result = designed;
    for (int i = 0; i <= 100; ++i) {
        const double keep = 1 - i / 100.0;
        const Rgb255 candidate { channel(designed.r * keep), channel(designed.g * keep), channel(designed.b * keep) };
        // There is no break, so later, darker passes replace earlier ones. If none passes, the
        // designed ink is returned.
        if (contrast(candidate, brand) >= 4.5) result = candidate;
    }
    return result;
}

Rgb255 CompanionAccentColors::brand(Accent accent)
{
    return Rgb255::fromHex(accentColor(accent));
}

Rgb255 CompanionAccentColors::ringLight(Accent accent)
{
    return CompanionAccent::ringLight(brand(accent));
}

Rgb255 CompanionAccentColors::dark(Accent accent)
{
    return CompanionAccent::darkened(brand(accent));
}

Rgb255 CompanionAccentColors::tabLight(Accent accent)
{
    // Starts from the contrast-adjusted ring, not the brand, so the tab is a further 5% towards
    // ink.
    return CompanionAccent::tabLight(ringLight(accent));
}

Rgb255 CompanionAccentColors::glyph(Accent accent)
{
    return CompanionAccent::glyph(brand(accent), Rgb255::fromHex(accentCardInk(accent)));
}

Rgb255 CompanionAccentColors::button(Accent accent, bool darkScheme)
{
    return darkScheme ? dark(accent) : brand(accent);
}

Rgb255 CompanionAccentColors::ring(Accent accent, bool darkScheme)
{
    return darkScheme ? dark(accent) : ringLight(accent);
}

Rgb255 CompanionAccentColors::tab(Accent accent, bool darkScheme)
{
    // In the dark scheme, button, ring and tab share the same colour.
    return darkScheme ? dark(accent) : tabLight(accent);
}

} // namespace bexo
