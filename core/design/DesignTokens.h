/*
 * Holds compile-time design constants plus small constexpr pickers that choose among them. A
 * Swatch pairs a light and a dark colour, and a caller turns it into one 0xRRGGBB number by flag
 * or by optional appearance. FontRole and Animation are plain records filled by the constants and
 * helpers of Fonts and Motion, while paint() maps a timer phase to four swatches. The structs that
 * only group constants delete their constructor, so they act as named scopes. Nothing here is
 * mutable, so call order does not matter; only contrast() has its body outside this header.
 */
#pragma once
// The app's design tokens as plain values: paper-and-ink swatches for light
// and dark appearance, the two faces and their font roles, radii, spacing,
// sizes, motion and the Pomodoro phase paints. The Qt layer (ui/design)
// turns them into colours, fonts and animations.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/timer/TimerPhase.h"

namespace bexo {

// The appearance a colour is drawn in. An appearance that is neither (no
// match) draws the light value.
enum class Appearance { light, dark };

namespace DesignTokens {

// A light and a dark 0xRRGGBB value.
struct Swatch {
    std::uint32_t light = 0;
    std::uint32_t dark = 0;

    // For callers that already know the appearance. resolved() is the variant for an appearance
    // that may be absent.
    constexpr std::uint32_t hex(bool isDark) const { return isDark ? dark : light; }
    // The value an adaptive colour resolves to in `appearance`.
    constexpr std::uint32_t resolved(std::optional<Appearance> appearance) const
    {
        // An empty optional compares unequal to a value, so a missing appearance falls through to
        // light without a separate check.
        return appearance == Appearance::dark ? dark : light;
    }
    constexpr bool operator==(const Swatch&) const = default;
};

struct Swatches {
    Swatches() = delete;
    static constexpr Swatch paper { 0xFBF4EA, 0x1E1917 };
    static constexpr Swatch paperDeep { 0xF3EADF, 0x241E1B };
    static constexpr Swatch paperCard { 0xEFE4D6, 0x2B2320 };
    static constexpr Swatch line { 0xE5D8C9, 0x3A302B };
    static constexpr Swatch lineStrong { 0xD8C9B8, 0x4A3F39 };
    // The light and dark values mirror paper: ink's dark value is paper's light one, 0xFBF4EA.
    // Changing one of the pair without the other breaks that match.
    static constexpr Swatch ink { 0x2B2320, 0xFBF4EA };
    static constexpr Swatch inkSoft { 0x5C4F48, 0xD9CCBF };
    static constexpr Swatch inkMuted { 0x7A6B63, 0xA8998F };
    static constexpr Swatch coral { 0xEE8A74, 0xE3826D };
    // Light and dark are equal here, as in onPressed, onAccent and sticker, so these four look the
    // same in both appearances. The onPressed value is paper's light one and onAccent is ink's
    // light one.
    static constexpr Swatch coralPressed { 0xB5523F, 0xB5523F };
    static constexpr Swatch onPressed { 0xFBF4EA, 0xFBF4EA };
    static constexpr Swatch coralWash { 0xF7CFC3, 0x3A2620 };
    static constexpr Swatch coralInk { 0x8F3F30, 0xF2A08E };
    static constexpr Swatch mint { 0xCFE7DC, 0x22332C };
    static constexpr Swatch mintDeep { 0x4C8572, 0x6FA893 };
    static constexpr Swatch mintInk { 0x3B6B5B, 0xA9D3C1 };
    static constexpr Swatch mintTrack { 0xA9CFBF, 0x34483F };
    static constexpr Swatch dusk { 0xE4DEF0, 0x2C2840 };
    static constexpr Swatch duskInk { 0x5F5492, 0xBDB3E3 };
    static constexpr Swatch duskTrack { 0xD3CCE6, 0x3D3858 };
    static constexpr Swatch onAccent { 0x2B2320, 0x2B2320 };
    static constexpr Swatch sticker { 0xFFFFFF, 0xFFFFFF };

    // Pairs a swatch with its identifier as text, since C++ gives no way here to list the members.
    // A new swatch needs its own row in the table below and a larger array size: too many rows
    // fail to compile, but a size larger than the rows leaves entries with an empty name and zero
    // colours.
    struct Named {
        std::string_view name;
        Swatch swatch;
    };
    // Every swatch in its declared order (swatch sheets, checks).
    static constexpr std::array<Named, 22> all { {
        { "paper", paper },
        { "paperDeep", paperDeep },
        { "paperCard", paperCard },
        { "line", line },
        { "lineStrong", lineStrong },
        { "ink", ink },
        { "inkSoft", inkSoft },
        { "inkMuted", inkMuted },
        { "coral", coral },
        { "coralPressed", coralPressed },
        { "onPressed", onPressed },
        { "coralWash", coralWash },
        { "coralInk", coralInk },
        { "mint", mint },
        { "mintDeep", mintDeep },
        { "mintInk", mintInk },
        { "mintTrack", mintTrack },
        { "dusk", dusk },
        { "duskInk", duskInk },
        { "duskTrack", duskTrack },
        { "onAccent", onAccent },
        { "sticker", sticker },
    } };
};

// ---- Type ----------------------------------------------------------------

enum class Face { display, text };

struct Typeface {
    Typeface() = delete;
    static constexpr std::string_view display = "Bricolage Grotesque";
    static constexpr std::string_view text = "Inter";
    // Base names of the shipped files; a face may ship several cuts
    // ("Inter-Regular.otf", "Inter-SemiBold.otf", ...).
    static constexpr std::string_view displayResource = "BricolageGrotesque";
    // This is a stem and not a full file name. It happens to equal the family name for the text
    // face, while the display face's family has a space that its stem lacks, so family() and
    // resource() are not interchangeable.
    static constexpr std::string_view textResource = "Inter";

    // Any value other than display yields the text face, and resource() follows the same rule, so
    // the two stay in step for a given face.
    static constexpr std::string_view family(Face face) { return face == Face::display ? display : text; }
    static constexpr std::string_view resource(Face face)
    {
        return face == Face::display ? displayResource : textResource;
    }
};

enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

// The text style a role scales with.
enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    subheadline,
    body,
    callout,
    footnote,
    caption,
    caption2,
};

// One face at a size relative to a text style, with a weight and
// monospaced digits.
struct FontRole {
    // Field order matters, because Fonts fills this aggregate by position: face, size, weight,
    // style. Moving a field would break those initialisers.
    Face face = Face::text;
    double size = 0;
    Weight weight = Weight::regular;
    TextStyle relativeTo = TextStyle::body;
    // The initialisers in Fonts stop after the fourth field, so each role built there keeps this
    // default of true.
    bool monospacedDigits = true;

    constexpr bool operator==(const FontRole&) const = default;
};

struct Fonts {
    Fonts() = delete;
    // This and text() are the base builders; the sized roles below go through one of them and fix
    // the weight and text style, leaving the size to the caller.
    static constexpr FontRole display(double size, Weight weight, TextStyle relativeTo)
    {
        return { Face::display, size, weight, relativeTo };
    }
    static constexpr FontRole text(double size, Weight weight, TextStyle relativeTo)
    {
        return { Face::text, size, weight, relativeTo };
    }
    static constexpr FontRole hero(double size) { return display(size, Weight::heavy, TextStyle::largeTitle); }
    // Delegates to hero(), so a change to the hero weight or text style also changes the phase
    // word.
    static constexpr FontRole phaseWord(double size) { return hero(size); }
    static constexpr FontRole listNumber(double size) { return display(size, Weight::bold, TextStyle::title3); }
    static constexpr FontRole pill(double size) { return display(size, Weight::heavy, TextStyle::headline); }
    // The fixed roles spell out their fields instead of calling display() or text(), because a
    // constexpr member function cannot be used in a constant initialiser while its class is still
    // incomplete.
    static constexpr FontRole title { Face::display, 22, Weight::heavy, TextStyle::title2 };
    static constexpr FontRole body { Face::text, 15, Weight::regular, TextStyle::body };
    static constexpr FontRole bodyStrong { Face::text, 15, Weight::semibold, TextStyle::body };
    static constexpr FontRole button(double size) { return text(size, Weight::semibold, TextStyle::body); }
    static constexpr FontRole label(double size) { return text(size, Weight::semibold, TextStyle::footnote); }
    static constexpr FontRole caption(double size) { return text(size, Weight::regular, TextStyle::caption); }
};

constexpr double heroTracking(double size)
{
    // The step is at 160 inclusive: a size of 159 gives -2 and 160 gives -3, with no blending
    // between them.
    return size >= 160 ? -3 : -2;
}
// Being inline, this is one shared constant across the sources that include the header.
inline constexpr double heroLineHeight = 0.82;

// ---- Metrics (points) ----------------------------------------------------

struct Radius {
    Radius() = delete;
    static constexpr double lengthChip = 12;
    static constexpr double chip = 14;
    static constexpr double group = 16;
    static constexpr double popover = 18;
    static constexpr double card = 20;
    static constexpr double sheet = 28;
};

struct Space {
    Space() = delete;
    static constexpr double xxs = 4;
    static constexpr double xs = 8;
    static constexpr double sm = 10;
    static constexpr double md = 16;
    static constexpr double lg = 24;
    static constexpr double xl = 32;
    static constexpr double xxl = 64;
    static constexpr double companionMargin = 24;
    static constexpr double companionTop = 64;
    static constexpr double companionBottom = 40;
    static constexpr double popoverVertical = 18;
    static constexpr double popoverHorizontal = 20;
};

struct Size {
    Size() = delete;
    static constexpr double iconButton = 44;
    static constexpr double computerIconButton = 30;
    static constexpr double computerRowButton = 32;
    static constexpr double computerButton = 34;
    static constexpr double computerStart = 44;
    static constexpr double computerRow = 48;
    static constexpr double popoverWidth = 360;
    static constexpr double play = 96;
    static constexpr double pause = 72;
    static constexpr double alarmStop = 84;
    static constexpr double pillButton = 60;
    static constexpr double hudHeight = 40;
    static constexpr double hudProgress = 3;
    static constexpr double progressBar = 4;
    static constexpr double dashWidth = 16;
    static constexpr double dashHeight = 5;
    static constexpr double outline = 1.5;
    static constexpr double hairline = 1;
};

// ---- Motion --------------------------------------------------------------

struct Animation {
    enum class Kind { easeOut, spring };
    // The kind decides which numbers below carry meaning: easeOut uses duration, and spring uses
    // response, dampingFraction and blendDuration. The unused ones stay 0 in the constants of
    // Motion, which matters because equality compares all the fields.
    Kind kind = Kind::easeOut;
    double duration = 0; // easeOut: seconds
    double response = 0; // spring: seconds
    double dampingFraction = 0; // spring
    double blendDuration = 0; // spring: seconds

    constexpr bool operator==(const Animation&) const = default;
};

struct Motion {
    Motion() = delete;
    // Values go by position: kind, duration, response, dampingFraction, blendDuration. So fade
    // sets only its 0.25 second duration, while sheet leaves duration at 0 and sets response 0.45
    // and damping 0.85.
    static constexpr Animation fade { Animation::Kind::easeOut, 0.25, 0, 0, 0 };
    static constexpr Animation sheet { Animation::Kind::spring, 0, 0.45, 0.85, 0 };
    static constexpr double pauseUndo = 5.0; // seconds
};

// ---- Phase paints ---------------------------------------------------------

struct PhasePaint {
    // paint() fills these four by position, and they share one type, so swapping two fields would
    // still compile and silently exchange colours.
    Swatch accent; // progress fill, active marks
    Swatch text;
    Swatch track; // unfilled track under a bar or round dashes
    Swatch wash; // pale background

    constexpr bool operator==(const PhasePaint&) const = default;
};

constexpr PhasePaint paint(PomodoroPhase phase)
{
    // There is no default label, so compilers that check enum switches can point out a phase added
    // later.
    switch (phase) {
    case PomodoroPhase::shortBreak:
        return { Swatches::mintInk, Swatches::mintInk, Swatches::mintTrack, Swatches::mint };
    case PomodoroPhase::longBreak:
        return { Swatches::duskInk, Swatches::duskInk, Swatches::duskTrack, Swatches::dusk };
    case PomodoroPhase::work:
        // Work leaves the switch and shares the final return with any value outside the named
        // phases, so the function returns a paint for whatever it is given.
        break;
    }
    // Work uses a separate coralInk for text, whereas both breaks reuse their accent swatch for
    // it.
    return { Swatches::coral, Swatches::coralInk, Swatches::line, Swatches::coralWash };
}

// WCAG 2.0 contrast ratio of two 0xRRGGBB values, 1 to 21, either order.
double contrast(std::uint32_t a, std::uint32_t b);

} // namespace DesignTokens

// A 0xRRGGBB value as three fractions (channel / 255).
constexpr std::array<double, 3> rgbFractions(std::uint32_t hex)
{
    // Bits above the low 24 are masked off. For example, 0xFF8000 gives 1.0, 128 / 255 (about
    // 0.502) and 0.
    return { ((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0 };
}

} // namespace bexo
