/*
 * Computes the WCAG contrast ratio in steps: each channel to linear light, a weighted sum to
 * luminance, then the ratio.
 */
#include "core/design/DesignTokens.h"

#include <algorithm>
#include <cmath>

namespace bexo {

namespace {

double linearChannel(std::uint32_t channel)
{
    const double s = channel / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double relativeLuminance(std::uint32_t hex)
{
    return 0.2126 * linearChannel((hex >> 16) & 0xFF) + 0.7152 * linearChannel((hex >> 8) & 0xFF)
        + 0.0722 * linearChannel(hex & 0xFF);
}

} // namespace

double DesignTokens::contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Taking max and min makes argument order irrelevant; black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace bexo
