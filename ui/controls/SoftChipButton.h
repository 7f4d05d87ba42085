#pragma once
// The flat capsule chip, 28 high, that can be marked active (mint). The
// caller's label brings its own padding, font and colour.

#include "ui/controls/SoftButton.h"

namespace bexo {

class SoftChipButton : public SoftButton {
    Q_OBJECT
public:
    SoftChipButton(SoftButtonLabel label, bool active, QWidget* parent = nullptr);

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
