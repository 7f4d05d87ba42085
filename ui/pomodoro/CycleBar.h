#pragma once
// The Pomodoro cycle strip: one capsule per phase, in the phase's accent,
// each as wide as its share of the cycle's minutes (never under 4 points),
// 3 points apart, 8 points tall. Hidden from assistive technology.

#include <vector>

#include <QWidget>

#include "app/pomodoro/PomodoroCycle.h"

namespace bexo {

class CycleBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 8;

    explicit CycleBar(std::vector<PomodoroCycle::Phase> phases, QWidget* parent = nullptr);
    void setPhases(std::vector<PomodoroCycle::Phase> phases);
    const std::vector<PomodoroCycle::Phase>& phases() const { return cycle_.phases; }
    QSize sizeHint() const override { return { 200, kHeight }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PomodoroCycle cycle_;
};

} // namespace bexo
