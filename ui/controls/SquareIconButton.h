#pragma once
// The 30-point square icon button beside a field: a rounded square whose
// fill follows the active, pressed and hovered states; coral when active.

#include "ui/controls/KitButton.h"

namespace bexo {

class SquareIconButton : public KitButton {
    Q_OBJECT
public:
    SquareIconButton(ButtonLabel label, bool active, QWidget* parent = nullptr);

    void setActive(bool active);
    bool active() const { return active_; }
    QSize sizeHint() const override;

protected:
    QPainterPath hitShape() const override;
    void paintButton(QPainter& painter) override;

private:
    bool active_;
};

} // namespace bexo
