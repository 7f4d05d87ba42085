#pragma once
// The scroll-wheel stepper behind a length well: wheel and touchpad scrolls
// over its frame become whole steps (+1 or -1), and the views beneath do not
// scroll. Clicks pass through it. It watches the app's scroll events only
// while it is shown in a window, and not at all in a still picture.

#include <functional>

#include <QPointer>
#include <QWidget>

#include "app/controls/ScrollStepCounter.h"

class QWheelEvent;

namespace bexo {

class ScrollSteps : public QWidget {
    Q_OBJECT
public:
    using Step = std::function<void(int)>;

    explicit ScrollSteps(Step onStep, QWidget* parent = nullptr);
    ~ScrollSteps() override;

    void setOnStep(Step onStep) { onStep_ = std::move(onStep); }
    bool watching() const { return watching_; }
    double accumulated() const { return counter_.accumulated(); }

    // What a Qt wheel event says, in the stepper's terms.
    static ScrollInput inputOf(const QWheelEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void start();
    void stop();

    Step onStep_;
    ScrollStepCounter counter_;
    bool watching_ = false;
};

} // namespace bexo
