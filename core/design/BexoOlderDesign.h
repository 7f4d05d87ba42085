#pragma once
// The older design set that predates the tokens: the palette, the rounded
// fonts, the layout metrics, colours as 0-255 channels, and the companion
// phone's palette and accent rules. The desktop app draws with the tokens;
// these stay exact for the shared core. Colours are 0xRRGGBB with an
// opacity; Qt colours are made from them in ui/ only.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/design/BexoAccent.h"

namespace bexo {

struct BexoShade {
    std::uint32_t rgb = 0;
    double opacity = 1;

    bool operator==(const BexoShade&) const = default;
};

// A 0xRRGGBB text ("#3B6B5B", "3B6B5B" or "0x3B6B5B"); none for anything else.
std::optional<std::uint32_t> hexColor(std::string_view text);

struct BexoPalette {
    BexoPalette() = delete;

    static constexpr std::uint32_t ink = 0x0C0D10;
    static constexpr std::uint32_t inkRaised = 0x16181D;
    static constexpr std::uint32_t inkEdge = 0x23262C;
    static constexpr std::uint32_t paper = 0xF4F4F2;
    static constexpr std::uint32_t paperDim = 0x9AA0AA;
    static constexpr std::uint32_t paperMute = 0x7C828C;
    static constexpr std::uint32_t coralDeep = 0xE84A40;
    static constexpr std::uint32_t charcoal = 0x1C1C1E;
    static constexpr std::uint32_t onCoral = ink;
    static constexpr std::uint32_t breakFill = 0x8FDCC2;
    static constexpr std::uint32_t breakInk = 0x0D3A2D;
    static constexpr std::uint32_t longFill = 0xFFD36A;
    static constexpr std::uint32_t longInk = 0x3D2C00;
    static constexpr double popoverTintOpacityDark = 0.55;
    static constexpr double popoverTintOpacityLight = 0.6;

    static std::array<double, 3> inkComponents() { return rgb(ink); }
    static std::array<double, 3> tileBackgroundComponents(bool dark) { return rgb(dark ? 0x18131F : 0xFFF6EA); }
    static std::array<double, 3> rgb(std::uint32_t hex);

    static BexoShade scrim(bool dark) { return dark ? BexoShade { 0x0C0D10, 0.18 } : BexoShade { 0xF4F4F2, 0.14 }; }
    static BexoShade raised(bool dark) { return { 0xFFFFFF, dark ? 0.07 : 0.48 }; }
    static BexoShade edge(bool dark) { return dark ? BexoShade { 0xFFFFFF, 0.12 } : BexoShade { 0x000000, 0.08 }; }
    static BexoShade hairline(bool dark) { return dark ? BexoShade { 0xFFFFFF, 0.12 } : BexoShade { 0x000000, 0.10 }; }
    static BexoShade foreground(bool dark) { return { dark ? 0xF4F4F2u : 0x0C0D10u }; }
    static BexoShade foregroundDim(bool dark) { return { dark ? 0x9AA0AAu : 0x4A4E56u }; }
    static BexoShade foregroundMute(bool dark) { return { dark ? 0x7C828Cu : 0x6B7078u }; }
    static BexoShade tileBackground(bool dark) { return { dark ? 0x18131Fu : 0xFFF6EAu }; }
    static BexoShade tile(bool dark) { return { dark ? 0x251E2Eu : 0xF4E7D5u }; }
    static BexoShade tile2(bool dark) { return { dark ? 0x30283Bu : 0xEADAC4u }; }
    static BexoShade tileInk(bool dark) { return { dark ? 0xFBF3EAu : 0x24182Fu }; }
    static BexoShade tileInk2(bool dark) { return { dark ? 0xA698B3u : 0x6E6078u }; }
    static BexoShade switchOff(bool dark) { return { dark ? 0x4A4258u : 0xE0D4C6u }; }
};

// A system font of the older set; the desktop takes the nearest shipped
// face where the set names the rounded system design.
struct BexoFontSpec {
    enum class Weight { medium, semibold, heavy, black };
    enum class Design { rounded, standard };

    double size = 0;
    Weight weight = Weight::medium;
    Design design = Design::rounded;

    bool operator==(const BexoFontSpec&) const = default;
};

struct BexoFont {
    BexoFont() = delete;
    using W = BexoFontSpec::Weight;
    using D = BexoFontSpec::Design;

    static constexpr BexoFontSpec clock { 64, W::black, D::rounded };
    static constexpr BexoFontSpec clockLarge { 72, W::black, D::rounded };
    static constexpr BexoFontSpec phase { 12, W::heavy, D::rounded };
    static constexpr BexoFontSpec headline { 22, W::black, D::rounded };
    static constexpr BexoFontSpec name { 14, W::heavy, D::rounded };
    static constexpr BexoFontSpec line { 15, W::semibold, D::rounded };
    static constexpr BexoFontSpec preset { 13, W::heavy, D::rounded };
    static constexpr BexoFontSpec control { 13, W::heavy, D::standard };
    static constexpr BexoFontSpec syncNote { 12, W::medium, D::rounded };
};

struct BexoLayout {
    BexoLayout() = delete;

    static constexpr double radiusSM = 8;
    static constexpr double radiusMD = 16;
    static constexpr double radiusHero = 20;
    static constexpr double cardPadding = 14;
    static constexpr double stack = 12;
    static constexpr double controlGap = 8;
    static constexpr double presetGap = 6;
    static constexpr double controlHeight = 40;
    static constexpr double iconWidth = 52;
    static constexpr double iconHeight = 36;
    static constexpr double presetHeight = 36;
    static constexpr double pillHeight = 24;
    static constexpr double clockSize = 64;
    static constexpr double clockSizeLarge = 72;
    static constexpr double clockTracking = -0.02;
    static constexpr double bexoWidth = 112;
};

// A colour as three channels on the 0 to 255 scale.
struct BexoRGB {
    double r = 0;
    double g = 0;
    double b = 0;

    BexoRGB() = default;
    constexpr BexoRGB(double r, double g, double b)
        : r(r)
        , g(g)
        , b(b)
    {
    }
    static BexoRGB fromHex(std::uint32_t hex);
    // Fractions times 255, rounded (halves away from zero).
    static BexoRGB fromUnit(double r, double g, double b);
    // Channels rounded and kept within 0 to 255, then packed.
    std::uint32_t hex() const;

    bool operator==(const BexoRGB&) const = default;
};

struct BexoPhonePalette {
    BexoPhonePalette() = delete;

    static constexpr std::uint32_t screenLight = 0xF4E7D5;
    static constexpr std::uint32_t panelLight = 0xFFF6EA;
    static constexpr std::uint32_t inkLight = 0x24182F;
    static constexpr std::uint32_t secondaryLight = 0x6E6078;
    static constexpr std::uint32_t screenDark = 0x18131F;
    static constexpr std::uint32_t panelDark = 0x251E2E;
    static constexpr std::uint32_t inkDark = 0xFBF3EA;
    static constexpr std::uint32_t secondaryDark = 0xA698B3;
    static constexpr std::uint32_t insetDark = 0x30283B;

    static BexoShade screen(bool dark) { return { dark ? screenDark : screenLight }; }
    static BexoShade panel(bool dark) { return { dark ? panelDark : panelLight }; }
    static BexoShade ink(bool dark) { return { dark ? inkDark : inkLight }; }
    static BexoShade secondary(bool dark) { return { dark ? secondaryDark : secondaryLight }; }
    static BexoShade inset(bool dark) { return { dark ? insetDark : screenLight }; }
    static BexoShade ringTrack(bool dark) { return dark ? BexoShade { inkDark, 0.2 } : BexoShade { inkLight, 0.17 }; }
    static BexoShade selectedText(bool dark) { return { dark ? inkLight : panelLight }; }
};

struct BexoPhoneAccent {
    BexoPhoneAccent() = delete;

    static constexpr BexoRGB ink { 36, 24, 47 };
    static constexpr BexoRGB creamPanel { 255, 246, 234 };
    static constexpr BexoRGB screen { 244, 231, 213 };
    static constexpr BexoRGB charcoal { 37, 30, 46 };

    static BexoRGB mix(const BexoRGB& a, const BexoRGB& b, double t);
    static double luminance(const BexoRGB& colour);
    static double contrast(const BexoRGB& a, const BexoRGB& b);
    // The brand darkened towards ink until it reaches 3:1 on the cream panel.
    static BexoRGB ringLight(const BexoRGB& brand);
    static BexoRGB darkened(const BexoRGB& brand);
    static BexoRGB tabLight(const BexoRGB& ring);
    // The designed ink, or the darkest of it that reaches 4.5:1 on the brand.
    static BexoRGB glyph(const BexoRGB& brand, const BexoRGB& designed);
};

// The phone members of the accent; coral reads the soft-coral switch.
struct BexoPhoneAccentColors {
    BexoPhoneAccentColors() = delete;

    static BexoRGB brand(BexoAccent accent);
    static BexoRGB ringLight(BexoAccent accent);
    static BexoRGB dark(BexoAccent accent);
    static BexoRGB tabLight(BexoAccent accent);
    static BexoRGB glyph(BexoAccent accent);
    static BexoRGB button(BexoAccent accent, bool darkScheme);
    static BexoRGB ring(BexoAccent accent, bool darkScheme);
    static BexoRGB tab(BexoAccent accent, bool darkScheme);
};

} // namespace bexo
