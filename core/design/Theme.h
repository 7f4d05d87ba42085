#pragma once
// Fixed colours beside the swatches: the app's fixed ink, the tile fills and
// the scheme-bound colour of a swatch, and the lime flag the phone app keeps
// in the shared group store.

#include <cstdint>
#include <string_view>

#include "core/design/DesignTokens.h"
#include "platform/Preferences.h"

namespace bexo {

struct ThemeColor {
    ThemeColor() = delete;
    // Does not follow the appearance.
    static constexpr std::uint32_t ink = 0x0C0D10;
};

struct TileColor {
    TileColor() = delete;
    // Adaptive: the notch's timer colour during a short and a long break.
    static constexpr DesignTokens::Swatch breakFill = DesignTokens::Swatches::mint;
    static constexpr DesignTokens::Swatch longFill = DesignTokens::Swatches::dusk;

    // A fixed colour for the colour scheme the calling view reads; unlike an
    // adaptive colour it changes only when the view is rebuilt.
    static constexpr std::uint32_t soft(const DesignTokens::Swatch& swatch, bool darkScheme)
    {
        return swatch.hex(darkScheme);
    }
};

struct Theme {
    Theme() = delete;
    static constexpr std::string_view limeKey = "bexo.theme.lime";
    // The application group shared with the phone app (it holds the water log too).
    static constexpr std::string_view suite = "group.app.bexo";

    // The group's preferences, or the standard ones when the group's could
    // not be opened (null).
    static const Preferences& store(const Preferences* group, const Preferences& standard)
    {
        return group ? *group : standard;
    }

    // Read from the store shared with the phone app; false when never written.
    static bool lime(const Preferences& groupStore) { return groupStore.boolean(limeKey, false); }
    static bool lime(const Preferences* group, const Preferences& standard) { return lime(store(group, standard)); }
};

} // namespace bexo
