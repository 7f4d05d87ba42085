#pragma once
// The outline some popover views add when the user asks for more contrast:
// the shape's inside border in a colour at 60 % opacity, 1 point wide. A
// view that draws it follows the desktop's display options, so the outline
// comes and goes with the setting.

#include <QColor>
#include <QPainterPath>

class QPainter;
class QWidget;

namespace bexo {

struct ContrastStroke {
    ContrastStroke() = delete;

    static constexpr qreal opacity = 0.6;
    static constexpr qreal lineWidth = 1;

    // Whether `widget` draws the outline now (increased contrast there).
    static bool shown(const QWidget* widget);
    // Draws the outline inside `shape` when `shown`.
    static void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, const QWidget* widget);
    // Repaints `widget` whenever the display options change.
    static void follow(QWidget* widget);
};

} // namespace bexo
