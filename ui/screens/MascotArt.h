#pragma once
// The mascot's stills, drawn here rather than read from image files: a soft
// coral bean with a face and, per pose, a small prop (a laptop, a mug, a
// glass of water, a far-off hill). Every art name the screens use has its
// drawing; an unknown name draws the break pose.

#include <string_view>

#include <QRectF>

class QPainter;

namespace bexo {

struct MascotArt {
    MascotArt() = delete;

    // Whether `name` has a drawing of its own.
    static bool knows(std::string_view name);
    // Draws the still into `frame`, keeping its 420 × 400 proportions,
    // centred at the bottom.
    static void paint(QPainter& painter, const QRectF& frame, std::string_view name);

    static constexpr double width = 420;
    static constexpr double height = 400;
};

} // namespace bexo
