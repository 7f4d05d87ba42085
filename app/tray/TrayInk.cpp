/*
 * Finds a tint that stands out enough from a bar colour by bisecting the share of black or white
 * mixed into it, measuring each candidate as the packed colour that would be returned.
 */
#include "app/tray/TrayInk.h"

#include <algorithm>
#include <cmath>

#include "core/design/SharedDesign.h"

namespace bexo {

namespace {

Rgb255 rgb(std::uint32_t hex)
{
    return Rgb255(double((hex >> 16) & 0xFF), double((hex >> 8) & 0xFF), double(hex & 0xFF));
}

std::uint32_t hex(const Rgb255& c)
{
    // Clamping first keeps a channel within eight bits, so it cannot spill into its neighbour when
    // packed.
    const auto channel = [](double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 255.0))); };
    return (channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b);
}

} // namespace

double TrayInk::contrast(std::uint32_t a, std::uint32_t b)
{
    return CompanionAccent::contrast(rgb(a), rgb(b));
}

std::uint32_t TrayInk::readable(std::uint32_t tint, std::uint32_t bar, double minimum)
{
    if (contrast(tint, bar) >= minimum) return tint;
    const Rgb255 from = rgb(tint);
    // Around luminance 0.18 black and white contrast about equally: 0.23 / 0.05 = 4.6 against 1.05
    // / 0.23 = 4.57.
    const bool lightBar = CompanionAccent::luminance(rgb(bar)) > 0.18;
    const Rgb255 towards = lightBar ? Rgb255(0, 0, 0) : Rgb255(255, 255, 255);
    // The contrast grows with the share of black (or white): the least
    // share that reaches the minimum, to a hundredth, after rounding.
    double low = 0, high = 1;
    // Twelve halvings leave a gap of 1/4096. The upper end moves only to shares that passed, or
    // stays at 1.
    for (int i = 0; i < 12; ++i) {
        const double mid = (low + high) / 2;
        if (contrast(hex(CompanionAccent::mix(from, towards, mid)), bar) >= minimum)
            high = mid;
        else
            low = mid;
    }
    return hex(CompanionAccent::mix(from, towards, high));
}

} // namespace bexo
