#pragma once
// The pill button style. The ink and coral looks are a raised key: a face
// resting on a darker base that sinks 3 points while pressed and springs
// back, with a haptic tick on press. The outline look is a flat outlined
// capsule that shrinks slightly while pressed.

#include "app/controls/ButtonLooks.h"
#include "ui/controls/KitButton.h"

namespace bexo {

class PillStyleButton : public KitButton {
    Q_OBJECT
public:
    PillStyleButton(ButtonLabel label, PillLook look, QWidget* parent = nullptr);

    PillLook look() const { return look_; }
    // The label's height; a key adds its base below in layout.
    void setFaceHeight(qreal height);
    qreal faceHeight() const;
    QSize sizeHint() const override;

    // The face's vertical move now (key look).
    qreal faceOffset() const;
    // The scale drawn now (flat look).
    qreal currentScale() const;

protected:
    DesignTokens::Animation pressMotion(bool down) const override;
    void pressBegan() override;
    QPainterPath hitShape() const override;
    void paintButton(QPainter& painter) override;

    QRectF faceRect() const;

private:
    void paintKey(QPainter& painter);
    void paintFlat(QPainter& painter);

    PillLook look_;
    qreal faceHeight_ = 0; // 0: the label's own height
};

} // namespace bexo
