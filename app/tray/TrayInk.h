#pragma once
// The status image's tint made readable on the bar it sits on: the accent
// moved towards black on a light bar, or towards white on a dark one, just
// far enough to reach the contrast asked for (4.5:1 for the clock's
// digits, 3:1 for the mark). The status chip paints its own bar in the
// two colours here.

#include <cstdint>

namespace bexo {

struct TrayInk {
    TrayInk() = delete;

    static constexpr std::uint32_t lightBar = 0xECECEC;
    static constexpr std::uint32_t darkBar = 0x262626;
    static constexpr double textContrast = 4.5;
    static constexpr double markContrast = 3.0;

    static std::uint32_t bar(bool dark) { return dark ? darkBar : lightBar; }
    // WCAG 2.0 contrast of two 0xRRGGBB colours, 1 to 21.
    static double contrast(std::uint32_t a, std::uint32_t b);
    // `tint` itself when it already reaches `minimum` on `bar`, else the
    // least mix of it with black or white (whichever lies away from the
    // bar) that does.
    static std::uint32_t readable(std::uint32_t tint, std::uint32_t bar, double minimum);
};

} // namespace bexo
