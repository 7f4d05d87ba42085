#pragma once
// A button that draws its label as given and shrinks it to 0.97 while
// pressed (ease-out 0.12 s; it stays at full size with reduced motion).

#include "ui/controls/KitButton.h"

namespace bexo {

class PressScaleButton : public KitButton {
    Q_OBJECT
public:
    explicit PressScaleButton(ButtonLabel label, QWidget* parent = nullptr);

    // The scale drawn now.
    qreal currentScale() const;

protected:
    void paintButton(QPainter& painter) override;
    // Paints the content at full scale; the base class applies the shrink.
    virtual void paintContent(QPainter& painter, const QRectF& bounds);
};

// Scales the painter about the centre of `bounds`.
void scaleAbout(QPainter& painter, const QRectF& bounds, qreal scale);

} // namespace bexo
