#pragma once
// The live card's help button in its older look: a question mark in a
// circle, 36 points square, in the card's ink (80 % unless the desktop
// asks for more contrast), the whole frame taking clicks.

#include <QColor>

#include "ui/controls/KitButton.h"

namespace bexo {

class CardHelpButton : public KitButton {
    Q_OBJECT
public:
    CardHelpButton(QColor ink, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(36, 36); }

protected:
    QPainterPath hitShape() const override;
    void paintButton(QPainter& painter) override;

private:
    QColor ink_;
};

} // namespace bexo
