#pragma once
// The base of the kit's styled buttons: a label, its own pointer-hover
// state and the platform's pressed state, each eased between 0 and 1 for
// the style to draw. Styles decide their motion, their hit shape and their
// painting.

#include <QAbstractButton>

#include "core/design/DesignTokens.h"
#include "ui/controls/EasedValue.h"
#include "ui/controls/ButtonLabel.h"

namespace bexo {

class KitButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit KitButton(ButtonLabel label, QWidget* parent = nullptr);

    void setLabel(ButtonLabel label);
    const ButtonLabel& label() const { return label_; }

    bool hovering() const { return hovering_; }
    bool pressedNow() const { return isDown(); }
    // Eased amounts for drawing; press may overshoot past 0 on a spring.
    qreal pressAmount() const { return press_.value(); }
    qreal hoverAmount() const { return hover_.value(); }

    // For pictures and tests: show a state without a pointer.
    void showState(bool pressed, bool hovered);

    QSize sizeHint() const override;

protected:
    bool reduceMotion() const;
    // The motion to the new pressed state; none when it applies at once.
    virtual DesignTokens::Animation pressMotion(bool down) const;
    virtual DesignTokens::Animation hoverMotion() const;
    virtual void pressBegan() { }
    // The shape that takes clicks, in widget coordinates.
    virtual QPainterPath hitShape() const;
    virtual void paintButton(QPainter& painter) = 0;

    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    void setHovering(bool hovering);
    void pressChanged(bool down);

    ButtonLabel label_;
    bool hovering_ = false;
    EasedValue press_;
    EasedValue hover_;
};

// Colour of a four-state fill table, blended by the eased amounts.
QColor blendStates(const QColor& rest, const QColor& hovered, const QColor& pressed, const QColor& pressedHovered,
    qreal press, qreal hover);
QColor mixColors(const QColor& a, const QColor& b, qreal t);

} // namespace bexo
