/*
 * Turns wheel events into step callbacks through an event filter on the whole application. Showing
 * the widget starts the filter and hiding or destroying it stops it. Each wheel event over the
 * frame is translated by inputOf, fed to the counter, and the resulting steps go to onStep_.
 */
#include "ui/controls/ScrollSteps.h"

#include <QApplication>
#include <QWheelEvent>

#include "ui/design/StillPicture.h"

namespace bexo {

ScrollSteps::ScrollSteps(Step onStep, QWidget* parent)
    : QWidget(parent)
    , onStep_(std::move(onStep))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

ScrollSteps::~ScrollSteps()
{
    stop();
}

ScrollInput ScrollSteps::inputOf(const QWheelEvent& event)
{
    ScrollInput input;
    const QPoint pixels = event.pixelDelta();
    // Without a pixel delta the angle delta is used: a usual wheel notch gives deltaY 120 and
    // precise false.
    input.precise = !pixels.isNull();
    input.deltaY = input.precise ? pixels.y() : event.angleDelta().y();
    // Qt reports natural scrolling as inverted deltas, as the stepper expects.
    input.invertedFromDevice = event.inverted();
    switch (event.phase()) {
    case Qt::ScrollBegin:
        input.phase = ScrollPhase::began;
        break;
    case Qt::ScrollUpdate:
        input.phase = ScrollPhase::changed;
        break;
    case Qt::ScrollEnd:
        input.phase = ScrollPhase::ended;
        break;
    // Momentum sets only its flag; the phase keeps its default.
    case Qt::ScrollMomentum:
        input.momentum = true;
        break;
    case Qt::NoScrollPhase:
        break;
    }
    return input;
}

void ScrollSteps::start()
{
    stop();
    if (StillPicture::of(this)) return;
    qApp->installEventFilter(this);
    watching_ = true;
}

void ScrollSteps::stop()
{
    // qApp is null once the application object is gone, so a late destructor skips the removal.
    if (watching_ && qApp) qApp->removeEventFilter(this);
    watching_ = false;
    counter_.reset();
}

void ScrollSteps::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    start();
}

void ScrollSteps::hideEvent(QHideEvent* event)
{
    stop();
    QWidget::hideEvent(event);
}

bool ScrollSteps::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return false;
    // A scroll over another window reaches that window untouched.
    auto* target = qobject_cast<QWidget*>(watched);
    // Events for objects that are not widgets pass on too.
    if (!target || target->window() != window()) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint local = mapFromGlobal(wheel->globalPosition().toPoint());
    if (!rect().contains(local)) return false;
    for (int step : counter_.apply(inputOf(*wheel)))
        if (onStep_) onStep_(step);
    // Consumed even when no whole step came out, or the views beneath would scroll.
    return true;
}

} // namespace bexo
