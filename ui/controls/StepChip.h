#pragma once
// The numeric well of the Pomodoro lengths: the value in large display
// digits on a rounded fill, a caption under it, minus and plus buttons while
// the pointer is over it, and scroll-wheel steps. Every change is clamped
// into the range; a change that moves the value ticks.

#include <QWidget>

#include "app/controls/Binding.h"
#include "app/controls/StepChipValue.h"
#include "ui/controls/Tint.h"

namespace bexo {

class PressScaleButton;
class ScrollSteps;

class StepChip : public QWidget {
    Q_OBJECT
public:
    StepChip(const QString& title, const QString& caption, Binding<int> value, StepRange range, Tint fill,
        QWidget* parent = nullptr);

    static constexpr int chipHeight = 44;
    static constexpr int captionBand = 18;
    static constexpr qreal radius = 12;

    // set(v) of the well: clamp, write and tick when it moved.
    void set(int proposed);
    // An assistive increment or decrement (anything else does nothing).
    void adjust(StepChipValue::Adjustment adjustment);
    int value() const { return value_(); }
    StepRange range() const { return range_; }
    bool hovering() const { return hovering_; }
    void showHover(bool hovering); // pictures and tests
    QWidget* minusButton() const;
    QWidget* plusButton() const;
    ScrollSteps* scrollSteps() const { return steps_; }
    const QString& caption() const { return caption_; }
    // The caption's font; a caption wider than the chip is drawn smaller.
    static QFont captionFont();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void setHovering(bool hovering);
    QRectF chipRect() const;

    QString caption_;
    Binding<int> value_;
    StepRange range_;
    Tint fill_;
    bool hovering_ = false;
    ScrollSteps* steps_ = nullptr;
    QWidget* minus_ = nullptr;
    QWidget* plus_ = nullptr;
};

} // namespace bexo
