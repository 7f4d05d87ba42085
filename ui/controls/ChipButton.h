#pragma once
// The flat capsule chip, 28 high, that can be marked active (mint). The
// caller's label brings its own padding, font and colour.

#include "ui/controls/KitButton.h"

namespace bexo {

class ChipButton : public KitButton {
    Q_OBJECT
public:
    ChipButton(ButtonLabel label, bool active, QWidget* parent = nullptr);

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
