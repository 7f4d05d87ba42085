#pragma once
// A ruler of ticks under a fixed coral needle that sets a length by
// dragging (left lengthens), scrolling or the accessibility adjust actions,
// stepping through the 99 lengths from 15 seconds to 3 hours. Only the
// ticks that fit are drawn. A screen reader reads it as "Length" with the
// clock text of the bound seconds, and steps it with its adjust actions.

#include <functional>
#include <optional>

#include <QWidget>

#include "ui/controls/KitAccessibility.h"

namespace bexo {

class ScrollSteps;

class DurationDial : public QWidget, public KitAdjustable {
    Q_OBJECT
public:
    // `write` stores a new length (the binding's setter).
    DurationDial(double seconds, double spacing, std::function<void(double)> write, QWidget* parent = nullptr);

    double seconds() const { return seconds_; }
    // The bound length changed elsewhere.
    void setSeconds(double seconds);
    int currentStep() const;
    // Moves to a step (clamped); writes and plays a haptic only on a change.
    void moveTo(int index);
    // Accessibility adjust actions.
    void increment() { moveTo(currentStep() + 1); }
    void decrement() { moveTo(currentStep() - 1); }

    QSize sizeHint() const override { return QSize(320, 46); }

    QString adjustableText() const override;
    double adjustableValue() const override { return seconds_; }
    double adjustableMinimum() const override;
    double adjustableMaximum() const override;
    void adjustBy(int steps) override { moveTo(currentStep() + steps); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    double seconds_;
    double spacing_;
    std::function<void(double)> write_;
    std::optional<int> dragStart_;
    std::optional<QPointF> pressAt_;
    ScrollSteps* scroll_;
};

} // namespace bexo
