#pragma once
// What the app's button styles draw for a pressed and hovered state: fills,
// scales and the raised key's geometry. The widgets animate between these.

#include <optional>

#include "core/design/DesignTokens.h"

namespace bexo {

// The looks of a pill button, in this order.
enum class PillLook { ink, coral, outline };

struct ButtonLooks {
    ButtonLooks() = delete;

    // Square 30-point icon button beside a field.
    static DesignTokens::Swatch squareIconFill(bool active, bool pressed, bool hovered);
    static DesignTokens::Swatch squareIconLabel(bool active);
    static constexpr double squareIconSize = 30;
    static constexpr double squareIconRadius = 9;

    // Flat capsule chip, 28 high.
    static DesignTokens::Swatch chipFill(bool active, bool pressed, bool hovered);
    static constexpr double chipHeight = 28;

    // Flat outlined capsule: a fill (none is clear) under a 1.5 ink outline.
    static std::optional<DesignTokens::Swatch> flatFill(bool pressed, bool hovered);
    static double flatScale(bool pressed, bool reduceMotion);
    static constexpr double flatOutline = 1.5;

    // The gentle shrink of plain and filled tile buttons.
    static double pressScale(bool pressed, bool reduceMotion);

    static bool isKeyLook(PillLook look) { return look != PillLook::outline; }
    // The key's face and the label on it (ink and coral looks).
    static DesignTokens::Swatch keyFace(PillLook look);
    static DesignTokens::Swatch keyLabel(PillLook look);
};

// The raised key: a face resting on a darker base that sinks while pressed.
// `press` and `hover` run from 0 (released, outside) to 1 (pressed, inside);
// a spring back may carry `press` a little below 0.
struct KeyGeometry {
    double faceOffset = 0; // face and label moved down
    double highlightOpacity = 0.12; // white at the top of the face's sheen
    double shadowOpacity = 0.32; // the base's shadow, in the face colour
    double shadowRadius = 6;
    double shadowOffsetY = 4;

    static constexpr double baseOffset = 4; // base sits this far below the face
    static constexpr double baseShade = 0.35; // black over the base
    static constexpr double rimOpacity = 0.45; // white at the top of the rim
    static constexpr double rimWidth = 1;
    static constexpr double bottomPadding = 4; // room for the base in layout

    static KeyGeometry at(double press, double hover);
};

} // namespace bexo
