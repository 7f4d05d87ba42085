#pragma once
// A colour handed to a control: an adaptive swatch (resolved where the
// control draws) or a fixed colour.

#include <optional>

#include <QColor>
#include <QWidget>

#include "core/design/DesignTokens.h"
#include "ui/design/ThemeColors.h"

namespace bexo {

struct Tint {
    std::optional<DesignTokens::Swatch> swatch;
    QColor fixed;

    Tint() = default;
    Tint(const DesignTokens::Swatch& s)
        : swatch(s)
    {
    }
    Tint(const QColor& c)
        : fixed(c)
    {
    }

    QColor resolve(const QWidget* widget) const { return swatch ? ThemeColors::color(*swatch, widget) : fixed; }
    bool isSet() const { return swatch || fixed.isValid(); }
};

} // namespace bexo
