/*
 * Decides between light and dark for a widget and turns swatches and accents into QColor. The
 * nearest appearance set on the widget or an ancestor wins, then the process-wide forced one, then
 * the one reported for the desktop, and last a guess from the application palette. The two
 * process-wide values are atomic integers; storing them repaints nothing here, whereas the setters
 * for a single widget also call its update().
 */
#include "ui/design/ThemeColors.h"

#include <atomic>

#include <QGuiApplication>
#include <QPalette>
#include <QVariant>

namespace bexo {

namespace {

constexpr const char* kAppearanceProperty = "bexoAppearance";
// Set once any widget is given an appearance of its own.
std::atomic<bool> ownAppearanceGiven { false };
constexpr const char* kAccentProperty = "bexoAccent";

// -1 unknown, 0 light, 1 dark.
std::atomic<int> forced { -1 };
std::atomic<int> portal { -1 };

int encode(std::optional<Appearance> appearance)
{
    if (!appearance) return -1;
    return *appearance == Appearance::dark ? 1 : 0;
}

std::optional<Appearance> decode(int value)
{
    if (value < 0) return std::nullopt;
    return value == 1 ? Appearance::dark : Appearance::light;
}

} // namespace

QColor ThemeColors::fromHex(std::uint32_t hex)
{
    // 0xFF8000 gives red 255, green 128, blue 0; bits above the lowest 24 are ignored.
    return QColor::fromRgb(int((hex >> 16) & 0xFF), int((hex >> 8) & 0xFF), int(hex & 0xFF));
}

void ThemeColors::setDesktopAppearance(std::optional<Appearance> appearance)
{
    portal = encode(appearance);
}

Appearance ThemeColors::systemAppearance()
{
    if (auto fromPortal = decode(portal)) return *fromPortal;
    // Without an application object there is no palette to judge by, so the answer is light.
    if (!qGuiApp) return Appearance::light;
    // A window colour in the darker half counts as dark: lightness 127 gives dark, 128 light.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128 ? Appearance::dark : Appearance::light;
}

void ThemeColors::forceAppearance(std::optional<Appearance> appearance)
{
    forced = encode(appearance);
}

std::optional<Appearance> ThemeColors::forcedAppearance()
{
    return decode(forced);
}

Appearance ThemeColors::appearanceOf(const QWidget* widget)
{
    // Most processes never give a window its own appearance: then no
    // widget holds one, and each paint skips the walk up the parents.
    for (const QWidget* w = ownAppearanceGiven.load(std::memory_order_relaxed) ? widget : nullptr; w;
         w = w->parentWidget()) {
        const QVariant value = w->property(kAppearanceProperty);
        // An ancestor without the property, or with a text other than the two below, is passed
        // over and the walk goes on.
        if (!value.isValid()) continue;
        const QString text = value.toString();
        if (text == "dark") return Appearance::dark;
        if (text == "light") return Appearance::light;
    }
    if (auto appearance = forcedAppearance()) return *appearance;
    return systemAppearance();
}

void ThemeColors::setAppearance(QWidget* widget, std::optional<Appearance> appearance)
{
    if (!appearance)
        widget->setProperty(kAppearanceProperty, QVariant());
    else {
        // Raised before the property is set and not lowered when an appearance is removed, since
        // other widgets may still hold one.
        ownAppearanceGiven.store(true, std::memory_order_relaxed);
        widget->setProperty(kAppearanceProperty, *appearance == Appearance::dark ? "dark" : "light");
    }
    widget->update();
}

QColor ThemeColors::color(const DesignTokens::Swatch& swatch, const QWidget* widget)
{
    return color(swatch, appearanceOf(widget));
}

QColor ThemeColors::color(const DesignTokens::Swatch& swatch, Appearance appearance)
{
    return fromHex(swatch.resolved(appearance));
}

QColor ThemeColors::tileSoft(const DesignTokens::Swatch& swatch, bool darkScheme)
{
    return fromHex(swatch.hex(darkScheme));
}

QColor ThemeColors::accent(Accent accent)
{
    return fromHex(accentColor(accent));
}

QColor ThemeColors::accentCardInk(Accent accent)
{
    // The bexo:: prefix is needed: inside this class the bare name finds this method first, which
    // would then call itself.
    return fromHex(bexo::accentCardInk(accent));
}

QColor ThemeColors::accentLiveChipText(Accent accent)
{
    return fromHex(bexo::accentLiveChipText(accent));
}

QColor ThemeColors::trayColor(Accent accent, bool onDarkBar)
{
    return fromHex(accentTrayColor(accent, onDarkBar));
}

QColor ThemeColors::accentFor(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(kAccentProperty);
        if (value.isValid() && value.canConvert<QColor>()) return value.value<QColor>();
    }
    // With no accent set on the widget or its ancestors, coral is used in the shade for the
    // widget's own appearance.
    return color(DesignTokens::Swatches::coral, widget);
}

void ThemeColors::setAccentFor(QWidget* widget, const QColor& color)
{
    widget->setProperty(kAccentProperty, color);
    widget->update();
}

} // namespace bexo
