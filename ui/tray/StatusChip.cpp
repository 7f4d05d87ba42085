#include "ui/tray/StatusChip.h"

#include <cmath>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "app/tray/TrayInk.h"
#include "ui/design/OwnWindowType.h"
#include "ui/design/RoundedWindowMask.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/WorkArea.h"

#include "ui/tray/TrayIconRing.h"

namespace bexo {

StatusChip::StatusChip(QWidget* parent)
    : QWidget(parent,
        OwnWindowType::tool() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::X11BypassWindowManagerHint)
{
    OwnWindowType::markUtility(*this);
    setObjectName("statusChip");
    setWindowTitle(QStringLiteral("Bexo status"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(TrayIconRing::side + 2 * padding, height);
    new RoundedWindowMask(*this, [](const QSizeF& size) { return outline(size); });
    // A panel that starts, goes or grows moves the chip with the work area.
    if (QScreen* primary = QGuiApplication::primaryScreen())
        connect(primary, &QScreen::availableGeometryChanged, this, [this] {
            if (isVisible()) placeOnPrimaryScreen();
        });
    connect(&WorkArea::instance(), &WorkArea::changed, this, [this] {
        if (isVisible()) placeOnPrimaryScreen();
    });
}

QPainterPath StatusChip::outline(const QSizeF& size)
{
    // A chip hanging from the top edge: only its lower corners are round.
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, -8), QSizeF(size.width(), size.height() + 8)), 8, 8);
    return path;
}

void StatusChip::setDrawing(const TrayIconDrawing& drawing)
{
    if (drawing_ == drawing) return;
    const QSizeF size = TrayIconRing::size(drawing.image);
    drawing_ = drawing;
    setToolTip(QString::fromStdString(drawing.toolTip));
    setAccessibleName(QString::fromStdString(drawing.toolTip));
    const int width = int(std::ceil(size.width())) + 2 * padding;
    if (width != this->width()) {
        // Grows and shrinks towards the left, keeping its right edge.
        const int right = geometry().right();
        setFixedSize(width, height);
        if (isVisible()) move(right - width + 1, y());
    }
    // A ring that moved less than a pixel since the last paint asks none.
    if (painted_ && painted_->looksLike(drawing.image, devicePixelRatioF())) return;
    painted_ = drawing.image;
    update();
}

void StatusChip::setDarkBar(bool dark)
{
    if (dark == darkBar_) return;
    darkBar_ = dark;
    update();
}

void StatusChip::placeOnPrimaryScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // Under the desktop's own top panel (GNOME's top bar), which keeps its
    // height out of the work area, never painted over its indicators.
    const QRect g = WorkArea::of(screen);
    move(g.right() + 1 - rightInset - width(), g.top());
}

void StatusChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The bar the image sits on, as a chip with rounded lower corners:
    // opaque, so the tint's contrast with it holds over any desktop.
    const QColor bar = ThemeColors::fromHex(TrayInk::bar(darkBar_));
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    p.drawPath(outline(QSizeF(size())));
    if (!drawing_) return;
    const QSizeF size = TrayIconRing::size(drawing_->image);
    TrayIconRing::draw(p, QRectF(QPointF(padding, (height - size.height()) / 2), size), drawing_->image);
}

void StatusChip::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->button() == Qt::LeftButton && !control) {
        pressed_ = true;
        if (onPress) onPress(event->timestamp() / 1000.0);
        return;
    }
    if (onOtherClick) onOtherClick(control);
}

void StatusChip::mouseMoveEvent(QMouseEvent* event)
{
    // The press holds the pointer: moves arrive wherever it goes.
    event->accept();
    if ((event->buttons() & Qt::LeftButton) && onDrag) onDrag();
}

void StatusChip::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (onRelease) onRelease();
}

void StatusChip::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Swallowed even when no pull runs.
        event->accept();
        if (onEscape) onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace bexo
