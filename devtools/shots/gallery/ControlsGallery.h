#pragma once
// A page showing every control of the kit in every state it has, for
// looking at them: rendered offscreen to one image per appearance.

#include <filesystem>

#include <QImage>
#include <QWidget>

#include "core/design/DesignTokens.h"

namespace bexo {

struct ControlsGallery {
    ControlsGallery() = delete;

    // The page, laid out at its full height, drawn in `appearance`.
    static QWidget* build(Appearance appearance, QWidget* parent = nullptr);
    static QImage render(Appearance appearance, qreal devicePixelRatio = 2);
    // Writes "controls-light.png" and "controls-dark.png" into `folder`;
    // false when a file could not be written.
    static bool writeAll(const std::filesystem::path& folder, qreal devicePixelRatio = 2);
};

} // namespace bexo
