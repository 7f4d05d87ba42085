/*
 * Hosts the notch surface in a bare window and keeps the card, the window's frame and the input
 * region in step. ensureWindow() updates the card first, because the frame's height comes from the
 * content's open body height, then places the window and hands the housing's rectangle to the
 * surface. Each orderFront() starts out ignoring the mouse, and input is turned on by a later
 * setIgnoresMouse(false).
 */
#include "ui/devices/notch/NotchPanelWindow.h"

#include <QGuiApplication>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/devices/notch/NotchController.h"
#include "app/devices/notch/NotchPanelPlacement.h"
#include "ui/devices/notch/NotchMotionPlayer.h"
#include "ui/devices/notch/NotchSurfaceView.h"
#include "ui/tray/ScreenSpace.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace bexo {

namespace {

Display* x11Display()
{
    // Null without an application or on a platform other than X11; applyInputShape() then uses its
    // fallback.
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return x11->display();
    return nullptr;
}

} // namespace

NotchPanelWindow::NotchPanelWindow(
    NotchController& notch, NotchCardContent::LineChooser chooseLine, std::function<bool()> reduceMotion)
    : QWidget(nullptr,
        Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::BypassWindowManagerHint | Qt::Tool | Qt::NoDropShadowWindowHint)
    , notch_(notch)
    , player_(std::make_unique<NotchMotionPlayer>(notch.motion()))
    , content_(notch, std::move(chooseLine), [this](const Uuid& slotID, bool done) {
        // The card's height at width 360, from the same layout it paints.
        const auto remarks = done ? content_.doneRemarks() : std::map<Uuid, MascotRemark> {};
        return double(NotchSurfaceView::bodyHeight(NotchSurfaceView::cardsFor(notch_, slotID, done, remarks)));
    })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    surface_ = new NotchSurfaceView(notch, *player_, std::move(reduceMotion), this);
    layout->addWidget(surface_);
}

NotchPanelWindow::~NotchPanelWindow() = default;

void NotchPanelWindow::updateCard(const Uuid& slotID, bool done)
{
    // update() stands first so that it runs on every call. The first call goes on even if the
    // content reports no change, since the surface has no card yet; later ones stop here unless
    // something changed.
    if (!content_.update(slotID, done) && rebuilds_ > 0) return;
    ++rebuilds_;
    surface_->setCard(slotID, done, done ? content_.doneRemarks() : std::map<Uuid, MascotRemark> {});
}

void NotchPanelWindow::ensureWindow(const NotchGeometry& g, const Uuid& slotID, bool done)
{
    updateCard(slotID, done);
    const ScreenRect wanted = NotchPanelPlacement::panelFrame(g, content_.openBodyHeight());
    // An unset `frame_` counts as different, so the first call places the window. Equal frames
    // cause no needless move or resize.
    if (frame_ != wanted) {
        frame_ = wanted;
        setGeometry(ScreenSpace::toQt(wanted).toRect());
    }
    // Flipped for Qt below: in a window 300 high, a housing 32 high whose bottom is at 268 gets y
    // = 300 - 268 - 32 = 0.
    const ScreenRect hole = NotchPanelPlacement::hole(*frame_, notch_.geometry().value_or(g));
    // The panel's own space has its origin at the bottom-left.
    hole_ = QRectF(hole.x, frame_->height - hole.y - hole.height, hole.width, hole.height);
    surface_->setHole(hole_);
}

std::optional<ScreenRect> NotchPanelWindow::frame() const
{
    return frame_;
}

void NotchPanelWindow::orderFront()
{
    setIgnoresMouse(true);
    setWindowOpacity(1);
    show();
    raise();
    // Needed after show() even when the flag did not change, because the X11 shape is set only
    // while the window is visible.
    applyInputShape();
}

void NotchPanelWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The region that takes the mouse is a fixed rectangle, so it must follow each new size.
    applyInputShape();
}

void NotchPanelWindow::orderOut()
{
    hide();
}

void NotchPanelWindow::setIgnoresMouse(bool ignores)
{
    if (ignores == ignoresMouse_) return;
    ignoresMouse_ = ignores;
    applyInputShape();
}

void NotchPanelWindow::applyInputShape()
{
    Display* display = x11Display();
    if (!display || !isVisible()) {
        // Off X11 Qt's own flag is the nearest thing.
        setAttribute(Qt::WA_TransparentForMouseEvents, ignoresMouse_);
        return;
    }
    XRectangle whole { 0, 0, static_cast<unsigned short>(width()), static_cast<unsigned short>(height()) };
    // A count of 0 sets an empty input region and the pointer reaches whatever lies below; 1 takes
    // the whole window. Only ShapeInput is touched, so the drawing stays as it is.
    XShapeCombineRectangles(display, static_cast<Window>(winId()), ShapeInput, 0, 0, &whole, ignoresMouse_ ? 0 : 1,
        ShapeSet, Unsorted);
    // Sends the request now instead of leaving it in Xlib's buffer.
    XFlush(display);
}

} // namespace bexo
