/*
 * Stores the latest answer for each portal key and derives appearance, motion and contrast from
 * them. take() matches a key against keys() and writes the field at the same position. The three
 * results are computed on each call and stay empty while no source has given a usable answer.
 */
#include "app/services/DesktopLookSettings.h"

namespace bexo {

namespace {

constexpr std::string_view kAppearance = "org.freedesktop.appearance";
constexpr std::string_view kGnomeInterface = "org.gnome.desktop.interface";
constexpr std::string_view kGnomeAccessibility = "org.gnome.desktop.a11y.interface";
// KDE's portal hands on kdeglobals groups as "org.kde.kdeglobals.<group>".
constexpr std::string_view kKdeGlobals = "org.kde.kdeglobals.KDE";

// Any source that asks wins; a source that answered and does not ask says off.
std::optional<bool> anyOf(std::initializer_list<std::optional<bool>> answers)
{
    std::optional<bool> result;
    for (const auto& answer : answers) {
        if (!answer) continue;
        if (*answer) return true;
        // Only a source that answered turns the empty result into off: none and false give false,
        // none and none give none.
        result = false;
    }
    return result;
}

std::optional<bool> equals(const std::optional<double>& value, double wanted)
{
    if (!value) return std::nullopt;
    return *value == wanted;
}

} // namespace

const std::array<DesktopLookSettings::Key, 6>& DesktopLookSettings::keys()
{
    static const std::array<Key, 6> all { {
        { kAppearance, "color-scheme" },
        { kAppearance, "contrast" },
        { kAppearance, "reduced-motion" },
        { kGnomeInterface, "enable-animations" },
        { kGnomeAccessibility, "high-contrast" },
        { kKdeGlobals, "AnimationDurationFactor" },
    } };
    return all;
}

bool DesktopLookSettings::take(std::string_view nameSpace, std::string_view key, std::optional<double> value)
{
    // Must keep the order of keys(), since the index found there picks the field here; a mismatch
    // would store answers in the wrong setting.
    std::optional<double>* slots[] { &colorScheme_, &contrast_, &reducedMotion_, &animationsEnabled_, &highContrast_,
        &animationFactor_ };
    const auto& all = keys();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].nameSpace != nameSpace || all[i].key != key) continue;
        *slots[i] = value;
        // Also true for a known key without a value, which clears the earlier answer.
        return true;
    }
    return false;
}

std::optional<Appearance> DesktopLookSettings::appearance() const
{
    // An empty value equals neither number, so it ends as none, just like 0.
    if (colorScheme_ == 1.0) return Appearance::dark;
    if (colorScheme_ == 2.0) return Appearance::light;
    return std::nullopt;
}

std::optional<bool> DesktopLookSettings::reducesMotion() const
{
    std::optional<bool> gnome;
    // Reads the other way round: animations switched off (0) ask for reduced motion.
    if (animationsEnabled_) gnome = *animationsEnabled_ == 0.0;
    std::optional<bool> kde;
    // A factor of 0.5 still animates, so it answers off.
    if (animationFactor_) kde = *animationFactor_ <= 0.0;
    return anyOf({ equals(reducedMotion_, 1.0), gnome, kde });
}

std::optional<bool> DesktopLookSettings::increasesContrast() const
{
    std::optional<bool> gnome;
    if (highContrast_) gnome = *highContrast_ != 0.0;
    return anyOf({ equals(contrast_, 1.0), gnome });
}

} // namespace bexo
