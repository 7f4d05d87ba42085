#pragma once
// The duration field in its looks, for looking at them: empty, with a
// length, with a bare clock, with a sentence that wraps and with one that
// has stepped down, on cards of the popover, in one appearance.

#include <filesystem>

#include <QImage>

#include "core/design/DesignTokens.h"

namespace bexo {

struct FieldGallery {
    FieldGallery() = delete;

    static QImage render(Appearance appearance, qreal devicePixelRatio = 2);
    // Writes "field-light.png" and "field-dark.png"; false when one failed.
    static bool writeAll(const std::filesystem::path& folder, qreal devicePixelRatio = 2);
};

} // namespace bexo
