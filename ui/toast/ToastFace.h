#pragma once
// The toast's card: the title in Inter 14 semibold, the detail (when there
// is one) in Inter 14 regular below it, ink on paper, 16 points in from the
// sides and 12 from top and bottom, corners of 14 points, and a thin ink
// border with increased contrast. Texts are plain, wrapped to their full
// height.

#include <QFont>
#include <QRectF>
#include <QString>

#include "core/design/DesignTokens.h"

class QPainter;

namespace bexo {

struct ToastFace {
    ToastFace() = delete;

    static constexpr qreal kHorizontalInset = 16;
    static constexpr qreal kVerticalInset = 12;
    static constexpr qreal kSpacing = 4;
    static constexpr qreal kCorner = 14;

    static QFont titleFont();
    static QFont detailFont();
    // The face's height at `width`, before the 44-point minimum.
    static qreal height(const QString& title, const QString& detail, qreal width);
    static void paint(QPainter& painter, const QRectF& rect, const QString& title, const QString& detail,
        Appearance appearance, bool increasedContrast);
};

} // namespace bexo
