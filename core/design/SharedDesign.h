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

#include "core/design/Accent.h"

namespace bexo {

struct Shade {
    std::uint32_t rgb = 0;
    double opacity = 1;

    bool operator==(const Shade&) const = default;
};

// A 0xRRGGBB text ("#3B6B5B", "3B6B5B" or "0x3B6B5B"); none for anything else.
std::optional<std::uint32_t> hexColor(std::string_view text);

struct Palette {
    Palette() = delete;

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

    static Shade scrim(bool dark) { return dark ? Shade { 0x0C0D10, 0.18 } : Shade { 0xF4F4F2, 0.14 }; }
    static Shade raised(bool dark) { return { 0xFFFFFF, dark ? 0.07 : 0.48 }; }
    static Shade edge(bool dark) { return dark ? Shade { 0xFFFFFF, 0.12 } : Shade { 0x000000, 0.08 }; }
    static Shade hairline(bool dark) { return dark ? Shade { 0xFFFFFF, 0.12 } : Shade { 0x000000, 0.10 }; }
    static Shade foreground(bool dark) { return { dark ? 0xF4F4F2u : 0x0C0D10u }; }
    static Shade foregroundDim(bool dark) { return { dark ? 0x9AA0AAu : 0x4A4E56u }; }
    static Shade foregroundMute(bool dark) { return { dark ? 0x7C828Cu : 0x6B7078u }; }
    static Shade tileBackground(bool dark) { return { dark ? 0x18131Fu : 0xFFF6EAu }; }
    static Shade tile(bool dark) { return { dark ? 0x251E2Eu : 0xF4E7D5u }; }
    static Shade tile2(bool dark) { return { dark ? 0x30283Bu : 0xEADAC4u }; }
    static Shade tileInk(bool dark) { return { dark ? 0xFBF3EAu : 0x24182Fu }; }
    static Shade tileInk2(bool dark) { return { dark ? 0xA698B3u : 0x6E6078u }; }
    static Shade switchOff(bool dark) { return { dark ? 0x4A4258u : 0xE0D4C6u }; }
};

// A system font of the older set; the desktop takes the nearest shipped
// face where the set names the rounded system design.
struct FontSpec {
    enum class Weight { medium, semibold, heavy, black };
    enum class Design { rounded, standard };

    double size = 0;
    Weight weight = Weight::medium;
    Design design = Design::rounded;

    bool operator==(const FontSpec&) const = default;
};

struct SystemFont {
    SystemFont() = delete;
    using W = FontSpec::Weight;
    using D = FontSpec::Design;

    static constexpr FontSpec clock { 64, W::black, D::rounded };
    static constexpr FontSpec clockLarge { 72, W::black, D::rounded };
    static constexpr FontSpec phase { 12, W::heavy, D::rounded };
    static constexpr FontSpec headline { 22, W::black, D::rounded };
    static constexpr FontSpec name { 14, W::heavy, D::rounded };
    static constexpr FontSpec line { 15, W::semibold, D::rounded };
    static constexpr FontSpec preset { 13, W::heavy, D::rounded };
    static constexpr FontSpec control { 13, W::heavy, D::standard };
    static constexpr FontSpec syncNote { 12, W::medium, D::rounded };
};

struct LayoutMetrics {
    LayoutMetrics() = delete;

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
struct Rgb255 {
    double r = 0;
    double g = 0;
    double b = 0;

    Rgb255() = default;
    constexpr Rgb255(double r, double g, double b)
        : r(r)
        , g(g)
        , b(b)
    {
    }
    static Rgb255 fromHex(std::uint32_t hex);
    // Fractions times 255, rounded (halves away from zero).
    static Rgb255 fromUnit(double r, double g, double b);
    // Channels rounded and kept within 0 to 255, then packed.
    std::uint32_t hex() const;

    bool operator==(const Rgb255&) const = default;
};

struct CompanionPalette {
    CompanionPalette() = delete;

    static constexpr std::uint32_t screenLight = 0xF4E7D5;
    static constexpr std::uint32_t panelLight = 0xFFF6EA;
    static constexpr std::uint32_t inkLight = 0x24182F;
    static constexpr std::uint32_t secondaryLight = 0x6E6078;
    static constexpr std::uint32_t screenDark = 0x18131F;
    static constexpr std::uint32_t panelDark = 0x251E2E;
    static constexpr std::uint32_t inkDark = 0xFBF3EA;
    static constexpr std::uint32_t secondaryDark = 0xA698B3;
    static constexpr std::uint32_t insetDark = 0x30283B;

    static Shade screen(bool dark) { return { dark ? screenDark : screenLight }; }
    static Shade panel(bool dark) { return { dark ? panelDark : panelLight }; }
    static Shade ink(bool dark) { return { dark ? inkDark : inkLight }; }
    static Shade secondary(bool dark) { return { dark ? secondaryDark : secondaryLight }; }
    static Shade inset(bool dark) { return { dark ? insetDark : screenLight }; }
    static Shade ringTrack(bool dark) { return dark ? Shade { inkDark, 0.2 } : Shade { inkLight, 0.17 }; }
    static Shade selectedText(bool dark) { return { dark ? inkLight : panelLight }; }
};

struct CompanionAccent {
    CompanionAccent() = delete;

    static constexpr Rgb255 ink { 36, 24, 47 };
    static constexpr Rgb255 creamPanel { 255, 246, 234 };
    static constexpr Rgb255 screen { 244, 231, 213 };
    static constexpr Rgb255 charcoal { 37, 30, 46 };

    static Rgb255 mix(const Rgb255& a, const Rgb255& b, double t);
    static double luminance(const Rgb255& colour);
    static double contrast(const Rgb255& a, const Rgb255& b);
    // The brand darkened towards ink until it reaches 3:1 on the cream panel.
    static Rgb255 ringLight(const Rgb255& brand);
    static Rgb255 darkened(const Rgb255& brand);
    static Rgb255 tabLight(const Rgb255& ring);
    // The designed ink, or the darkest of it that reaches 4.5:1 on the brand.
    static Rgb255 glyph(const Rgb255& brand, const Rgb255& designed);
};

// The phone members of the accent; coral reads the soft-coral switch.
struct CompanionAccentColors {
    CompanionAccentColors() = delete;

    static Rgb255 brand(Accent accent);
    static Rgb255 ringLight(Accent accent);
    static Rgb255 dark(Accent accent);
    static Rgb255 tabLight(Accent accent);
    static Rgb255 glyph(Accent accent);
    static Rgb255 button(Accent accent, bool darkScheme);
    static Rgb255 ring(Accent accent, bool darkScheme);
    static Rgb255 tab(Accent accent, bool darkScheme);
};

} // namespace bexo
