#pragma once
// The image pipeline of the screenshots: a laid-out view rendered at a
// device-pixel scale and encoded as PNG.

#include <optional>
#include <string>

class QWidget;

namespace bexo {

struct ShotImage {
    ShotImage() = delete;

    // Renders the view at its current size, `scale` device pixels per
    // point; an opaque image has no alpha channel. None when the view has
    // no area or any step gives nothing.
    static std::optional<std::string> png(QWidget& view, double scale, bool opaque);
};

} // namespace bexo
