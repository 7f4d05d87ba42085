#pragma once
// A full-width capsule button filled with one colour, its label in the text
// face at 14 points semibold, with the gentle press shrink.

#include "ui/controls/PressScaleButton.h"

namespace bexo {

class TileFillButton : public PressScaleButton {
    Q_OBJECT
public:
    TileFillButton(const QString& title, Tint fill, Tint text, qreal height, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    QPainterPath hitShape() const override;
    void paintContent(QPainter& painter, const QRectF& bounds) override;

private:
    Tint fill_;
    Tint text_;
    qreal height_;
};

} // namespace bexo
