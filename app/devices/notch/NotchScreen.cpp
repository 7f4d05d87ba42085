/*
 * Answers two questions about a list of screens: which housing to draw around now, and whether a
 * built-in screen has a notch at all. The member functions fetch a fresh list from the source and
 * pass it to the static overloads, which hold the rules and can be called with a list of one's
 * own.
 */
#include "app/devices/notch/NotchScreen.h"

#include <algorithm>

namespace bexo {

NotchScreen::NotchScreen(std::shared_ptr<ScreenInfoSource> source)
    : source_(std::move(source))
{
}

std::optional<NotchGeometry> NotchScreen::active() const
{
    return active(source_->screens());
}

bool NotchScreen::hasNotchedBuiltIn() const
{
    return hasNotchedBuiltIn(source_->screens());
}

std::optional<NotchGeometry> NotchScreen::active(const std::vector<ScreenInfo>& screens)
{
    if (screens.empty()) return std::nullopt;
    // An external screen turns the notch display off.
    if (!std::all_of(screens.begin(), screens.end(), [](const ScreenInfo& s) { return s.builtIn; }))
        return std::nullopt;
    // Unlike hasNotchedBuiltIn, the areas alone do not qualify a screen.
    for (const ScreenInfo& s : screens)
        if (s.topInset > 0) return NotchGeometry::measure(s);
    return std::nullopt;
}

bool NotchScreen::hasNotchedBuiltIn(const std::vector<ScreenInfo>& screens)
{
    for (const ScreenInfo& s : screens) {
        // External screens are passed over here, whereas one of them is enough to make active()
        // answer nothing.
        if (!s.builtIn) continue;
        if (s.topInset > 0) return true;
        if (s.auxiliaryTopLeft && s.auxiliaryTopLeft->width > 1 && s.auxiliaryTopLeft->height > 1) return true;
    }
    return false;
}

ScreenInfo FixedScreenInfoSource::simulatedBuiltIn()
{
    constexpr double width = 1512, height = 982, housingWidth = 180, housingHeight = 32;
    // (1512 − 180) / 2 gives strips of 666 each, so the right one spans 846 to 1512.
    constexpr double side = (width - housingWidth) / 2;
    ScreenInfo s;
    s.frame = { 0, 0, width, height };
    s.visibleFrame = { 0, 0, width, height - housingHeight };
    s.builtIn = true;
    s.topInset = housingHeight;
    s.auxiliaryTopLeft = ScreenRect { 0, height - housingHeight, side, housingHeight };
    s.auxiliaryTopRight = ScreenRect { side + housingWidth, height - housingHeight, side, housingHeight };
    return s;
}

ScreenInfo FixedScreenInfoSource::external(ScreenRect frame)
{
    // builtIn keeps its default of false.
    ScreenInfo s;
    s.frame = frame;
    s.visibleFrame = frame;
    return s;
}

} // namespace bexo
