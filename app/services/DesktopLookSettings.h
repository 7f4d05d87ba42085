#pragma once
// What the desktop says about its colour scheme, motion and contrast, from
// the settings its portal hands on: the portal's own appearance keys where
// the portal offers them, and GNOME's and KDE's keys, which the portal of
// Debian 12 passes on while it answers the appearance keys NotFound.

#include <array>
#include <optional>
#include <string_view>

#include "core/design/DesignTokens.h"

namespace bexo {

struct DesktopLookSettings {
    struct Key {
        std::string_view nameSpace;
        std::string_view key;
    };
    // Every setting that is read, in the portal's names.
    static const std::array<Key, 6>& keys();

    // Takes one answer (a number; a boolean reads 1 or 0; none when the
    // desktop has no such setting). False when the key is not one of ours.
    bool take(std::string_view nameSpace, std::string_view key, std::optional<double> value);

    // None while nothing the desktop answered says either way.
    std::optional<Appearance> appearance() const;
    // On when any desktop switch asks for less motion (or more contrast),
    // off when one answered and none asks.
    std::optional<bool> reducesMotion() const;
    std::optional<bool> increasesContrast() const;

    bool operator==(const DesktopLookSettings&) const = default;

private:
    std::optional<double> colorScheme_; // 1 prefers dark, 2 prefers light, 0 no preference
    std::optional<double> contrast_; // 1 high contrast
    std::optional<double> reducedMotion_; // 1 reduced motion
    std::optional<double> animationsEnabled_; // GNOME's switch
    std::optional<double> highContrast_; // GNOME's switch
    std::optional<double> animationFactor_; // KDE's animation speed: 0 is instant
};

} // namespace bexo
