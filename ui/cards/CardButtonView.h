#pragma once
// A button of the live card and the Pomodoro hero: a capsule in the
// button's fill with its symbol, and its title unless icon-only; the title
// names it for assistive technology and, icon-only, in its tooltip. With
// increased contrast the capsule is edged in the text colour.

#include "app/cards/RunningTimerCardContent.h"
#include "ui/controls/PressScaleButton.h"

namespace bexo {

class CardButtonView : public PressScaleButton {
    Q_OBJECT
public:
    CardButtonView(const CardButton& button, QColor fill, QColor text, QWidget* parent = nullptr);

    const CardButton& button() const { return button_; }
    QSize sizeHint() const override;

protected:
    QPainterPath hitShape() const override;
    void paintContent(QPainter& painter, const QRectF& bounds) override;

private:
    CardButton button_;
    QColor fill_;
    QColor text_;
};

} // namespace bexo
