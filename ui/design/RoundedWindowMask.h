#pragma once
// Keeps a rounded top-level window's corners clear on every desktop: while
// a compositor runs, a translucent window's soft edge shows as it is drawn;
// while none runs (or the window is opaque), the window is cut to its
// shape, since its clear corners would show black. Follows the window's
// resizes and a compositor that starts or stops. A child of the window.

#include <functional>

#include <QImage>
#include <QObject>
#include <QPainterPath>
#include <QRegion>
#include <QSizeF>

class QWidget;

namespace bexo {

class RoundedWindowMask final : public QObject {
    Q_OBJECT
public:
    // The window's outline at a size, in its own coordinates.
    using Shape = std::function<QPainterPath(const QSizeF& size)>;

    RoundedWindowMask(QWidget& window, Shape shape);

    // Whether the window must be cut: it is opaque, or nothing composites.
    static bool cuts(bool translucent, bool compositing) { return !(translucent && compositing); }
    // The pixels inside the outline.
    static QRegion regionOf(const QPainterPath& outline);
    // What a cut window draws under its soft edge so the edge blends with
    // the desktop as a translucent one would: `under` is what the screen
    // shows over the window's rectangle grown by one point on every side
    // (device pixels), `mask` the cut (logical pixels). Each pixel inside
    // the cut takes the colour of the nearest pixel outside it on its row,
    // which the screen shows as it is; the answer is the window's size.
    static QImage edgeBackdrop(const QImage& under, const QRegion& mask);

    // Cuts (or uncuts) the window for its size now, as after a resize; for
    // an outline that changes without one.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    Shape shape_;
};

} // namespace bexo
