#include "ui/pill/PillWindow.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QScreen>

#include "app/pill/PillContent.h"
#include "app/pill/PillController.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/design/CompositorWatch.h"
#include "ui/design/OwnWindowType.h"
#include "ui/design/RoundedWindowMask.h"
#include "ui/design/Shapes.h"
#include "ui/design/WorkArea.h"
#include "ui/pill/PillView.h"
#include "ui/tray/ScreenSpace.h"

namespace bexo {

PillWindow::PillWindow(PillController& controller)
    : QWidget(nullptr,
        OwnWindowType::tool() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::X11BypassWindowManagerHint)
    , fade_(this, "windowOpacity")
{
    OwnWindowType::markUtility(*this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The name desktop tools find it by.
    setWindowTitle(QStringLiteral("Bexo timer"));
    // A window to a screen reader, which tracks the active one.
    KitAccessibility::setRole(this, QAccessible::Window);
    setFixedSize(int(PillContent::width), int(PillContent::height));
    const QRectF bounds(0, 0, PillContent::width, PillContent::height);
    // Without a compositor at its start the window stays opaque (its soft
    // edge would blend with black), and is cut to the capsule.
    if (CompositorWatch::instance().compositing()) setAttribute(Qt::WA_TranslucentBackground);
    new RoundedWindowMask(*this, [](const QSizeF& size) { return Shapes::capsule(QRectF(QPointF(0, 0), size)); });
    view_ = new PillView(
        controller.model(), controller.state(), [&controller] { controller.hideForThisRun(); },
        [&controller] {
            if (controller.onOpen) controller.onOpen();
        },
        this);
    view_->setGeometry(bounds.toRect());
    view_->onWidth = [this](int width) { fitWidth(width); };
    fitWidth(view_->wantedWidth());
    fade_.setEasingCurve(QEasingCurve::InOutQuad);
    backdropWait_.setSingleShot(true);
    backdropWait_.setInterval(150);
    connect(&backdropWait_, &QTimer::timeout, this, [this] { refreshBackdrop(); });
    connect(&CompositorWatch::instance(), &CompositorWatch::compositingChanged, this, [this] { refreshBackdrop(); });
}

void PillWindow::refreshBackdrop()
{
    backdropWait_.stop();
    if (!RoundedWindowMask::cuts(
            testAttribute(Qt::WA_TranslucentBackground), CompositorWatch::instance().compositing())) {
        view_->setBackdrop({});
        return;
    }
    QScreen* shown = screen();
    if (!isVisible() || !shown || mask().isEmpty()) return;
    // One point more on every side: what the desktop shows beside the edge.
    const QPoint at = geometry().topLeft() - shown->geometry().topLeft() - QPoint(1, 1);
    const QPixmap under = shown->grabWindow(0, at.x(), at.y(), width() + 2, height() + 2);
    if (under.isNull()) return;
    view_->setBackdrop(RoundedWindowMask::edgeBackdrop(under.toImage(), mask()));
}

PillWindow::~PillWindow() = default;

ScreenRect PillWindow::frame() const
{
    return ScreenSpace::toRules(QRectF(geometry()));
}

void PillWindow::setFrameOrigin(ScreenPoint origin)
{
    const QRectF rect
        = ScreenSpace::toQt(ScreenRect { origin.x, origin.y, PillContent::width, PillContent::height });
    baseLeft_ = rect.left();
    settingOrigin_ = true;
    move(QPoint(grownLeft(width()), int(std::lround(rect.top()))));
    settingOrigin_ = false;
}

int PillWindow::grownLeft(int width) const
{
    // Centred on where the 280 point pill stands, kept inside the screen's
    // work area.
    int left = int(std::lround(baseLeft_ - (width - PillContent::width) / 2));
    if (width > int(PillContent::width)) {
        const QScreen* shown = screen();
        if (shown) {
            const QRect area = WorkArea::of(shown);
            left = std::max(std::min(left, area.right() + 1 - width), area.left());
        }
    }
    return left;
}

void PillWindow::fitWidth(int width)
{
    if (width == this->width() && view_->width() == width) return;
    // Its own growth is no move of the user's: the place stays the 280
    // point pill's.
    growing_ = true;
    setFixedSize(width, int(PillContent::height));
    view_->setFixedSize(width, int(PillContent::height));
    move(grownLeft(width), y());
    growing_ = false;
}

void PillWindow::setAlpha(double alpha)
{
    fade_.stop();
    alpha_ = alpha;
    setWindowOpacity(alpha);
}

void PillWindow::animateAlpha(double target, double seconds)
{
    alpha_ = target;
    fade_.stop();
    if (seconds <= 0) {
        setWindowOpacity(target);
        return;
    }
    fade_.setDuration(int(seconds * 1000));
    fade_.setStartValue(windowOpacity());
    fade_.setEndValue(target);
    fade_.start();
}

void PillWindow::orderFrontRegardless()
{
    // A bar started since the last ask moves the pill once sway answers.
    WorkArea::instance().refresh();
    show();
    raise();
}

void PillWindow::orderOut()
{
    fade_.stop();
    hide();
}

void PillWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    backdropWait_.start();
}

void PillWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible()) backdropWait_.start();
    if (growing_) return;
    // A move by the window manager: the 280 point pill's place.
    if (!settingOrigin_) baseLeft_ = x() + (width() - PillContent::width) / 2;
    moved.emit();
}

void PillWindow::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    pointerCrossed.emit(true);
}

void PillWindow::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointerCrossed.emit(false);
}

} // namespace bexo
