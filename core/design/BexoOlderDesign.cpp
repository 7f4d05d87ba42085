/*
 * Parses and converts colours, and derives the shades of each accent for the light and dark
 * schemes. An accent's packed fill becomes a BexoRGB with channels from 0 to 255, which is then
 * blended toward ink or charcoal. The light ring is adjusted by contrast, and the light tab is
 * made from that ring, so a change to the ring moves the tab as well. Nothing is cached, so coral
 * follows the soft-coral switch at each call.
 */
#include "core/design/BexoOlderDesign.h"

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
    // The two branches meet near channel 10: 10 / 255 is 0.0392 and takes the straight line, 11 /
    // 255 is 0.0431 and takes the power curve.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

std::optional<std::uint32_t> hexColor(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    else if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    // Counted after the prefix is gone, so "#EE8A74" and "0xEE8A74" pass while short forms such as
    // "#FFF" do not.
    if (text.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit without reporting an error,
    // so "12G456" is caught only by the check on `end`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Yields fractions from 0 to 1, unlike BexoRGB, whose channels run to 255; the two must not be
// mixed.
std::array<double, 3> BexoPalette::rgb(std::uint32_t hex)
{
    return { ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0 };
}

BexoRGB BexoRGB::fromHex(std::uint32_t hex)
{
    return { static_cast<double>((hex >> 16) & 0xFF), static_cast<double>((hex >> 8) & 0xFF),
        static_cast<double>(hex & 0xFF) };
}

BexoRGB BexoRGB::fromUnit(double r, double g, double b)
{
    return { channel(r * 255), channel(g * 255), channel(b * 255) };
}

std::uint32_t BexoRGB::hex() const
{
    auto packed = [](double value) {
        const double rounded = channel(value);
        // NaN is tested first because clamp would pass it through, and converting it to an integer
        // is undefined. Values out of range are clamped so they cannot spill into a neighbouring
        // channel.
        return static_cast<std::uint32_t>(std::isnan(rounded) ? 0 : std::clamp(rounded, 0.0, 255.0));
    };
    return (packed(r) << 16) | (packed(g) << 8) | packed(b);
}

// `t` is the share of `b`: 0 gives `a`, 1 gives `b`, both rounded to whole channels.
BexoRGB BexoPhoneAccent::mix(const BexoRGB& a, const BexoRGB& b, double t)
{
    return { channel(b.r * t + a.r * (1 - t)), channel(b.g * t + a.g * (1 - t)), channel(b.b * t + a.b * (1 - t)) };
}

double BexoPhoneAccent::luminance(const BexoRGB& c)
{
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double BexoPhoneAccent::contrast(const BexoRGB& a, const BexoRGB& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Larger over smaller makes the order of the arguments irrelevant. White against black gives
    // 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

BexoRGB BexoPhoneAccent::ringLight(const BexoRGB& brand)
{
    BexoRGB candidate = brand;
    for (int i = 0; i <= 20; ++i) {
        // Starts at the brand itself and adds 5% ink per step, so the first shade to reach 3.0 is
        // the one closest to the brand. If none does, the last step leaves pure ink.
        candidate = mix(brand, ink, i * 0.05);
        if (contrast(candidate, creamPanel) >= 3.0) break;
    }
    return candidate;
}

BexoRGB BexoPhoneAccent::darkened(const BexoRGB& brand)
{
    return mix(brand, charcoal, 0.22);
}

BexoRGB BexoPhoneAccent::tabLight(const BexoRGB& ring)
{
    return mix(ring, ink, 0.05);
}

BexoRGB BexoPhoneAccent::glyph(const BexoRGB& brand, const BexoRGB& designed)
{
    // A designed ink that already reads well on the brand is kept unchanged.
    if (contrast(designed, brand) >= 4.5) return designed;
    BexoRGB result = designed;
    for (int i = 0; i <= 100; ++i) {
        const double keep = 1 - i / 100.0;
        const BexoRGB candidate { channel(designed.r * keep), channel(designed.g * keep), channel(designed.b * keep) };
        if (contrast(candidate, brand) >= 4.5) result = candidate;
    }
    return result;
}

BexoRGB BexoPhoneAccentColors::brand(BexoAccent accent)
{
    return BexoRGB::fromHex(accentColor(accent));
}

BexoRGB BexoPhoneAccentColors::ringLight(BexoAccent accent)
{
    return BexoPhoneAccent::ringLight(brand(accent));
}

BexoRGB BexoPhoneAccentColors::dark(BexoAccent accent)
{
    return BexoPhoneAccent::darkened(brand(accent));
}

BexoRGB BexoPhoneAccentColors::tabLight(BexoAccent accent)
{
    // Starts from the adjusted ring, not from the brand, and adds 5% ink to it.
    return BexoPhoneAccent::tabLight(ringLight(accent));
}

BexoRGB BexoPhoneAccentColors::glyph(BexoAccent accent)
{
    return BexoPhoneAccent::glyph(brand(accent), BexoRGB::fromHex(accentCardInk(accent)));
}

// The light scheme uses the brand as it is, without the contrast step that the ring goes through.
BexoRGB BexoPhoneAccentColors::button(BexoAccent accent, bool darkScheme)
{
    return darkScheme ? dark(accent) : brand(accent);
}

BexoRGB BexoPhoneAccentColors::ring(BexoAccent accent, bool darkScheme)
{
    return darkScheme ? dark(accent) : ringLight(accent);
}

BexoRGB BexoPhoneAccentColors::tab(BexoAccent accent, bool darkScheme)
{
    return darkScheme ? dark(accent) : tabLight(accent);
}

} // namespace bexo
