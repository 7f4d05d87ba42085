/*
 * Narrows a screen's available area to what a compositor leaves for windows. visibleWorkspaces()
 * turns the compositor's JSON reply into rectangles, skipping entries it cannot use, and within()
 * intersects the available area with the one that overlaps the screen most. Bad input leads to an
 * empty list, for which within() returns the available area unchanged.
 */
#include "app/tray/CompositorWorkArea.h"

#include <algorithm>

#include "core/foundation/Json.h"

namespace bexo {

namespace {

double overlapArea(const ScreenRect& a, const ScreenRect& b)
{
    const double w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const double h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    // Both sides must be positive: two negative ones, from rectangles apart in both directions,
    // would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

} // namespace

std::vector<ScreenRect> CompositorWorkArea::visibleWorkspaces(std::string_view reply)
{
    std::vector<ScreenRect> rects;
    // With exceptions off, text that does not parse gives a discarded value, which is no array.
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_array()) return rects;
    for (const auto& workspace : parsed) {
        if (!workspace.is_object() || !workspace.value("visible", false)) continue;
        const auto rect = workspace.find("rect");
        if (rect == workspace.end() || !rect->is_object()) continue;
        const auto number = [&](const char* key) -> std::optional<double> {
            const auto v = rect->find(key);
            if (v == rect->end() || !v->is_number()) return std::nullopt;
            return v->get<double>();
        };
        const auto x = number("x"), y = number("y"), w = number("width"), h = number("height");
        if (!x || !y || !w || !h || *w <= 0 || *h <= 0) continue;
        rects.push_back({ *x, *y, *w, *h });
    }
    return rects;
}

ScreenRect CompositorWorkArea::within(
    const ScreenRect& screen, const ScreenRect& available, const std::vector<ScreenRect>& workspaces)
{
    const ScreenRect* best = nullptr;
    // Starting from 0 with a strict comparison leaves out workspaces that do not touch the screen;
    // on a tie the first wins.
    double most = 0;
    for (const ScreenRect& w : workspaces)
        if (const double a = overlapArea(w, screen); a > most) {
            most = a;
            best = &w;
        }
    if (!best) return available;
    // For an available area of 1600 × 1000 at 0,0 and a workspace of 1600 × 970 at 0,30, the
    // result is the workspace's own rectangle.
    const double left = std::max(available.minX(), best->minX());
    const double top = std::max(available.minY(), best->minY());
    const double right = std::min(available.maxX(), best->maxX());
    const double bottom = std::min(available.maxY(), best->maxY());
    // A workspace that leaves nothing of the available area is not trusted.
    if (right <= left || bottom <= top) return available;
    return { left, top, right - left, bottom - top };
}

} // namespace bexo
