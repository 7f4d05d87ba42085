#include "app/pill/PillPlacement.h"

#include <algorithm>

namespace bexo {

namespace {

bool overlaps(const ScreenRect& a, const ScreenRect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The lower bounds first, so the upper ones win on a frame narrower than
// the pill.
ScreenPoint inside(ScreenPoint origin, const ScreenRect& v)
{
    return { std::min(std::max(origin.x, v.minX()), v.maxX() - PillPlacement::width),
        std::min(std::max(origin.y, v.minY()), v.maxY() - PillPlacement::height) };
}

} // namespace

bool PillPlacement::holds(const ScreenRect& rect, ScreenPoint p)
{
    return p.x >= rect.minX() && p.x < rect.maxX() && p.y >= rect.minY() && p.y < rect.maxY();
}

ScreenPoint PillPlacement::restoredOrigin(
    const std::optional<PreferenceValue>& stored, const std::vector<ScreenInfo>& screens)
{
    if (stored && stored->is_array() && stored->size() == 2 && (*stored)[0].is_number() && (*stored)[1].is_number()) {
        const ScreenPoint origin { (*stored)[0].get<double>(), (*stored)[1].get<double>() };
        const ScreenRect pill { origin.x, origin.y, width, height };
        // Kept whole inside the visible frame it meets (a smaller screen
        // now, a panel that grew); what is stored stays for when the larger
        // screen returns.
        for (const auto& screen : screens)
            if (overlaps(pill, screen.visibleFrame)) return inside(origin, screen.visibleFrame);
    }
    return defaultOrigin(screens);
}

ScreenPoint PillPlacement::defaultOrigin(const std::vector<ScreenInfo>& screens)
{
    if (screens.empty()) return { 0, 0 };
    const auto notched
        = std::find_if(screens.begin(), screens.end(), [](const ScreenInfo& s) { return s.topInset > 0; });
    const ScreenRect& v = (notched != screens.end() ? *notched : screens.front()).visibleFrame;
    return { v.midX() - width / 2, v.maxY() - height - topGap };
}

ScreenPoint PillPlacement::dragOrigin(
    ScreenPoint mouse, const DragStart& start, const std::vector<ScreenInfo>& screens)
{
    const ScreenPoint target { mouse.x + start.origin.x - start.mouse.x, mouse.y + start.origin.y - start.mouse.y };
    for (const auto& screen : screens)
        if (holds(screen.frame, mouse)) return inside(target, screen.visibleFrame);
    return target;
}

PreferenceValue PillPlacement::stored(ScreenPoint origin)
{
    return PreferenceValue::array({ origin.x, origin.y });
}

} // namespace bexo
