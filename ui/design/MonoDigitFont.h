#pragma once
// Fonts for clock faces and time fields, whose digits must not shift as they
// change. Qt 6.4 cannot switch a font's tabular figures on, so the digits
// are laid out in equal cells (the widest digit's advance) by `MonoDigits`.

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "core/design/DesignTokens.h"

class QPainter;

namespace bexo {

// The display face at `size` points and `weight`; the rounded system font
// when the display face is not installed.
QFont displayMonoFont(qreal size, DesignTokens::Weight weight);
// The system font at `size` and `weight`. Linux desktops have no rounded
// design of it, so the plain one serves.
QFont roundedMonoFont(qreal size, DesignTokens::Weight weight);

struct MonoDigits {
    MonoDigits() = delete;

    // Width of `text` with every digit in a cell of the widest digit.
    static qreal width(const QString& text, const QFont& font);
    // Draws `text` with its baseline starting at `origin`, digits centred
    // in their cells, other characters at their own advance.
    static void draw(QPainter& painter, QPointF origin, const QString& text, const QFont& font);
    // Draws `text` centred in `rect` (vertically on the font's cap height).
    static void drawCentered(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font);
};

} // namespace bexo
