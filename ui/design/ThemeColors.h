#pragma once
// Swatches and accents as QColors. An adaptive colour is resolved at paint
// time for the appearance of the widget it is drawn in: a widget (or an
// ancestor) may force one through the "bexoAppearance" property ("dark" /
// "light"); else the process-wide forced appearance; else the desktop's.

#include <cstdint>
#include <optional>

#include <QColor>
#include <QWidget>

#include "core/design/Accent.h"
#include "core/design/DesignTokens.h"

namespace bexo {

struct ThemeColors {
    ThemeColors() = delete;

    static QColor fromHex(std::uint32_t hex);

    // The desktop's appearance: the portal's color-scheme when it answers,
    // else the application palette's lightness.
    static Appearance systemAppearance();
    // What the desktop portal answered (DesktopPortal); none where it has no
    // preference, and until it answers.
    static void setDesktopAppearance(std::optional<Appearance> appearance);
    // Every view and shot can force either; none follows the desktop.
    static void forceAppearance(std::optional<Appearance> appearance);
    static std::optional<Appearance> forcedAppearance();

    static Appearance appearanceOf(const QWidget* widget);
    static void setAppearance(QWidget* widget, std::optional<Appearance> appearance);

    // The adaptive colour of a swatch where `widget` draws.
    static QColor color(const DesignTokens::Swatch& swatch, const QWidget* widget);
    static QColor color(const DesignTokens::Swatch& swatch, Appearance appearance);
    // A fixed colour for the scheme a view read when it was built.
    static QColor tileSoft(const DesignTokens::Swatch& swatch, bool darkScheme);

    static QColor accent(Accent accent);
    static QColor accentCardInk(Accent accent);
    static QColor accentLiveChipText(Accent accent);
    static QColor trayColor(Accent accent, bool onDarkBar);

    // The accent colour a parent view hands down ("bexoAccent" property);
    // the adaptive coral where nobody set one.
    static QColor accentFor(const QWidget* widget);
    static void setAccentFor(QWidget* widget, const QColor& color);
};

} // namespace bexo
