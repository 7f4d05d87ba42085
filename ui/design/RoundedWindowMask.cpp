#include "ui/design/RoundedWindowMask.h"

#include <QEvent>
#include <QWidget>

#include "ui/design/CompositorWatch.h"

namespace bexo {

RoundedWindowMask::RoundedWindowMask(QWidget& window, Shape shape)
    : QObject(&window)
    , window_(window)
    , shape_(std::move(shape))
{
    window_.installEventFilter(this);
    connect(&CompositorWatch::instance(), &CompositorWatch::compositingChanged, this, [this] { apply(); });
    apply();
}

QRegion RoundedWindowMask::regionOf(const QPainterPath& outline)
{
    return QRegion(outline.toFillPolygon().toPolygon(), Qt::WindingFill);
}

void RoundedWindowMask::apply()
{
    if (!cuts(window_.testAttribute(Qt::WA_TranslucentBackground), CompositorWatch::instance().compositing())) {
        if (!window_.mask().isEmpty()) window_.clearMask();
        return;
    }
    const QRegion region = regionOf(shape_(QSizeF(window_.size())));
    if (region != window_.mask()) window_.setMask(region);
}

bool RoundedWindowMask::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::Resize) apply();
    return QObject::eventFilter(watched, event);
}

} // namespace bexo
