#pragma once
// A colour handed to a control: an adaptive swatch (resolved where the
// control draws) or a fixed colour.

#include <optional>

#include <QColor>
#include <QWidget>

#include "core/design/DesignTokens.h"
#include "ui/design/SoftColors.h"

namespace bexo {

struct SoftTint {
    std::optional<DesignTokens::Swatch> swatch;
    QColor fixed;

    SoftTint() = default;
    SoftTint(const DesignTokens::Swatch& s)
        : swatch(s)
    {
    }
    SoftTint(const QColor& c)
        : fixed(c)
    {
    }

    QColor resolve(const QWidget* widget) const { return swatch ? SoftColors::color(*swatch, widget) : fixed; }
    bool isSet() const { return swatch || fixed.isValid(); }
};

} // namespace bexo
