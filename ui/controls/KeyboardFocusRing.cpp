/*
 * Follows the focus through an event filter on the application and keeps one outline layer in the
 * window of the control that Tab reached. FocusIn picks the target, showAround makes or reuses the
 * layer, place maps the control's rectangle into the window, and hide drops the target. Both are
 * held by guarded pointers, because a window may delete its control or the layer at any time
 * between events.
 */
#include "ui/controls/KeyboardFocusRing.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"

namespace bexo {

// A child of the target's window that strokes the outline just inside its own edges.
class KeyboardFocusRing::Layer final : public QWidget {
public:
    explicit Layer(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

    void setRing(const QRect& around)
    {
        // The layer covers the ring only, so it repaints nothing else.
        const int pad = int(std::ceil(kWidth)) + kGap;
        // The pad is 2 + 2 = 4: a control of 100 by 28 at (20, 10) gets a layer of 108 by 36 at
        // (16, 6).
        setGeometry(around.adjusted(-pad, -pad, pad, pad));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A pen paints half its width on either side of the path, so the path moves in by that
        // half to keep the stroke from being cut off.
        const qreal inset = kWidth / 2;
        const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        // Capsule controls get a capsule, the rest the kit's rounded corners.
        const qreal radius = std::min(ring.height() / 2, std::min(ring.width() / 2, qreal(12)));
        p.setPen(QPen(ThemeColors::color(DesignTokens::Swatches::ink, this), kWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(ring, radius, radius);
    }
};

namespace {
// Becomes null by itself when the ring it points to is destroyed.
QPointer<KeyboardFocusRing> liveRing;
} // namespace

KeyboardFocusRing::KeyboardFocusRing(QObject* parent)
    : QObject(parent)
{
    if (qApp) qApp->installEventFilter(this);
    liveRing = this;
}

KeyboardFocusRing::~KeyboardFocusRing()
{
    if (qApp) qApp->removeEventFilter(this);
    // The layer belongs to the target's window, not to this object, so it has to be deleted here
    // unless the window already did.
    if (layer_) delete layer_.data();
}

bool KeyboardFocusRing::showsAround(const QWidget* widget)
{
    return widget && liveRing && liveRing->target() == widget;
}

QWidget* KeyboardFocusRing::target() const
{
    return layer_ && layer_->isVisible() ? target_.data() : nullptr;
}

QWidget* KeyboardFocusRing::layer() const
{
    return layer_.data();
}

bool KeyboardFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Native window objects receive focus events too and have no widget to outline.
        if (!widget) break;
        // Focus that returns to the ringed control for another reason, such as its window becoming
        // active, keeps the ring.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            showAround(widget);
        else if (widget != target_)
            hide();
        break;
    }
    case QEvent::FocusOut:
        // When the whole window loses activation the control remains its focus widget, so the ring
        // stays.
        if (watched == target_ && static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) hide();
        break;
    // The layer is neither the target nor one of its ancestors, so its own move in place() does
    // not lead back here.
    case QEvent::Move:
    case QEvent::Resize:
        // The control, or a page around it that scrolled.
        if (target_ && watched->isWidgetType()
            && (watched == target_ || static_cast<QWidget*>(watched)->isAncestorOf(target_)))
            place();
        break;
    case QEvent::Hide:
        if (watched == target_) hide();
        break;
    default:
        break;
    }
    // False lets the event go on to its receiver.
    return false;
}

void KeyboardFocusRing::showAround(QWidget* widget)
{
    QWidget* window = widget->window();
    // A window that has the focus itself offers no space around it inside its own area.
    if (widget == window) {
        hide();
        return;
    }
    // Must be set before place(), which does nothing without a target.
    target_ = widget;
    // A child is drawn only within its own window, so focus in another window needs a new layer.
    if (!layer_ || layer_->parentWidget() != window) {
        if (layer_) delete layer_.data();
        layer_ = new Layer(window);
    }
    place();
    layer_->show();
    layer_->raise();
}

void KeyboardFocusRing::hide()
{
    target_ = nullptr;
    if (layer_) layer_->hide();
}

void KeyboardFocusRing::place()
{
    if (!layer_ || !target_) return;
    // mapTo needs an ancestor of the target; showAround provides that by making the layer in the
    // target's own window.
    const QPoint origin = target_->mapTo(layer_->parentWidget(), QPoint(0, 0));
    layer_->setRing(QRect(origin, target_->size()));
    layer_->raise();
}

} // namespace bexo
