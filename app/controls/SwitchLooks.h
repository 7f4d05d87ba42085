#pragma once
// The two drawn on/off switches: the settings rows' small switch and the
// larger tile switch of the main settings page. Both only draw the state they
// are given.

#include <cstdint>

#include "core/design/DesignTokens.h"

namespace bexo {

// The settings rows' switch: a 38 by 22 capsule with an 18-point knob.
struct SwitchLook {
    static constexpr double width = 38;
    static constexpr double height = 22;
    static constexpr double knob = 18;
    static constexpr double inset = 2;
    static constexpr double travel = width - knob - 2 * inset; // 16
    static constexpr double shadowOpacity = 0.18;
    static constexpr double shadowRadius = 1.5;
    static constexpr double shadowOffsetY = 1;
    static constexpr double disabledOpacity = 0.4;
    static constexpr DesignTokens::Animation motion { DesignTokens::Animation::Kind::spring, 0, 0.25, 0.8, 0 };

    DesignTokens::Swatch track;
    DesignTokens::Swatch knobFill;
    double knobX = inset; // knob's left edge from the track's left edge
    double opacity = 1;

    static SwitchLook of(bool on, bool disabled);
};

// The tile switch: a 46 by 28 capsule in the accent colour when on.
struct TileSwitchLook {
    static constexpr double width = 46;
    static constexpr double height = 28;
    static constexpr double knob = 22;
    static constexpr double knobPadding = 3;
    static constexpr std::uint32_t knobOn = 0x24182F;
    static constexpr std::uint32_t knobOff = 0xFFFFFF;
    static constexpr double markPadding = 7; // the marks drawn without colour
    static constexpr double barWidth = 2;
    static constexpr double barHeight = 10;
    static constexpr double ring = 8;
    static constexpr double ringLine = 1.5;
    static constexpr double outline = 1;
    static constexpr DesignTokens::Animation motion { DesignTokens::Animation::Kind::spring, 0, 0.2, 0.8, 0 };

    // Track colour when off, for the scheme the view reads.
    static std::uint32_t offTrack(bool darkScheme, bool increasedContrast);
    static std::uint32_t ink(bool darkScheme);
    static std::uint32_t knobFill(bool on) { return on ? knobOn : knobOff; }
};

} // namespace bexo
