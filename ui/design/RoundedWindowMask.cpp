/*
 * Cuts a window to its outline with a hard mask while its soft edge cannot be composited, and
 * lifts the mask when it can. The constructor, a resize and a compositor change each lead to
 * apply(), which reads the state afresh and so may run at any moment. edgeBackdrop() stands apart
 * and keeps no state: it turns a grab of the screen into what a cut window paints beneath its
 * edge.
 */
#include "ui/design/RoundedWindowMask.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    // toPolygon() rounds the flattened outline to whole pixels, so a pixel is either in the mask
    // or out of it.
    return QRegion(outline.toFillPolygon().toPolygon(), Qt::WindingFill);
}

QImage RoundedWindowMask::edgeBackdrop(const QImage& under, const QRegion& mask)
{
    QImage out = under.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal ratio = out.devicePixelRatio() > 0 ? out.devicePixelRatio() : 1;
    // The grab starts one point above and left of the window.
    const QRegion cut = mask.translated(1, 1);
    const int width = out.width();
    std::vector<bool> inside(std::size_t(std::max(width, 0)));
    std::vector<int> left(inside.size());
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int logicalY = int(y / ratio);
        for (int x = 0; x < width; ++x) inside[std::size_t(x)] = cut.contains(QPoint(int(x / ratio), logicalY));
        int last = -1;
        for (int x = 0; x < width; ++x) {
            if (!inside[std::size_t(x)]) last = x;
            left[std::size_t(x)] = last;
        }
        int next = -1;
        for (int x = width - 1; x >= 0; --x) {
            if (!inside[std::size_t(x)]) {
                next = x;
                continue;
            }
            const int l = left[std::size_t(x)];
            if (l < 0 && next < 0) continue; // a row the cut fills: nothing shows beside it
            // With outside pixels at 2 and 9, x = 5 is 3 away from the left one and 4 from the
            // right, so it copies pixel 2; a tie goes left. Copying within the row works because
            // `from` lies outside the cut, where nothing is overwritten.
            const int from = l < 0 ? next : next < 0 ? l : (x - l <= next - x ? l : next);
            row[x] = row[from];
        }
    }
    const int margin = int(std::lround(ratio));
    QImage window = out.copy(margin, margin, out.width() - 2 * margin, out.height() - 2 * margin);
    window.setDevicePixelRatio(ratio);
    return window;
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
