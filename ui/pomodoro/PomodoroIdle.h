#pragma once
// The Pomodoro set-up panel shown while no Pomodoro runs: the work length
// in large type, the whole cycle's total and when it would end, the cycle
// bar (a button that opens the lengths) and the caller's task view. Beside
// it the mode switch ("Pomodoro" or "Just once") and the coral start
// button with its return glyph.

#include <functional>
#include <memory>
#include <vector>

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>

#include "app/model/TimerModel.h"
#include "core/foundation/Signal.h"

namespace bexo {

class PomodoroIdle : public QWidget {
    Q_OBJECT
public:
    PomodoroIdle(
        std::shared_ptr<TimerModel> model, QWidget* task, std::function<void()> onLengths, QWidget* parent = nullptr);
    ~PomodoroIdle() override;

    QAbstractButton* cycleButton() const { return cycle_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void place();

    std::shared_ptr<TimerModel> model_;
    QWidget* task_;
    QAbstractButton* cycle_;
    QTimer minute_;
    std::vector<Subscription> subscriptions_;
};

class ModeSwitch : public QWidget {
    Q_OBJECT
public:
    explicit ModeSwitch(std::shared_ptr<TimerModel> model, QWidget* parent = nullptr);
    ~ModeSwitch() override;
    // Chooses a side; the side already chosen changes nothing.
    void choose(bool once);
    // The "Pomodoro" side (false) and the "Just once" side (true).
    QAbstractButton* side(bool once) const { return sides_[once ? 1 : 0]; }
    QSize sizeHint() const override { return QSize(320, 36); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void follow();

    std::shared_ptr<TimerModel> model_;
    QAbstractButton* sides_[2] {};
    Subscription subscription_;
};

// A full-width coral pill, 44 points tall: the title and a "↵" glyph.
QAbstractButton* makeSoftStartButton(const QString& title, std::function<void()> action, QWidget* parent);

} // namespace bexo
