/*
 * Shows the toast model in a window and animates it in and out. A change signal from the model
 * reaches follow(), which either jumps to the target progress or runs an animation towards it.
 * Both ways end in setShownProgress(), which refreshes the mask where needed and asks for a
 * repaint. paintEvent() and the mask take the card's place from the same faceRect(), so the cut
 * and the drawing stay together.
 */
#include "ui/toast/ToastWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/services/ToastController.h"
#include "ui/design/CompositorWatch.h"
#include "ui/design/OwnWindowType.h"
#include "ui/design/RoundedWindowMask.h"
#include "ui/design/Shapes.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/toast/ToastFace.h"

namespace bexo {

namespace {

// How far the card sits below its place while hidden.
constexpr qreal kSlide = 8;
// The window is taller than the face by this much (room for the slide).
constexpr qreal kSlack = 8;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

ToastWindow::ToastWindow(ToastModel& model)
    : QWidget(nullptr,
        OwnWindowType::tooltip() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
            | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint)
    , model_(model)
{
    OwnWindowType::markTooltip(*this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    motion_.setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(&motion_, &QVariantAnimation::valueChanged, this,
        [this](const QVariant& value) { setShownProgress(value.toReal()); });
    // The size handed to the callback is ignored, since faceRect() works from the window's current
    // size and progress.
    mask_ = new RoundedWindowMask(*this, [this](const QSizeF&) { return Shapes::roundedRect(faceRect(), ToastFace::kCorner); });
    changed_ = model_.changed.connect([this](bool animated) { follow(animated); });
}

ToastWindow::~ToastWindow() = default;

double ToastWindow::measuredHeight(const ToastModel& model, double width)
{
    return ToastFace::height(qs(model.title), qs(model.detail), width);
}

std::optional<ToastRect> ToastWindow::availableArea()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    // screenAt() finds nothing when the pointer lies on no screen, so the primary one stands in;
    // without any screen there is no area to give.
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    const QRect area = screen->availableGeometry();
    return ToastRect { double(area.x()), double(area.y()), double(area.width()), double(area.height()) };
}

void ToastWindow::present(const ToastRect& frame)
{
    setGeometry(QRectF(frame.x, frame.y, frame.width, frame.height).toRect());
    // The window itself stays opaque, as the fade is done by the painter in paintEvent().
    setWindowOpacity(1);
    show();
    raise();
    update();
}

void ToastWindow::orderOut()
{
    motion_.stop();
    hide();
}

void ToastWindow::setProgress(qreal progress)
{
    // A running animation would overwrite the value set here with its next step.
    motion_.stop();
    setShownProgress(progress);
}

void ToastWindow::setShownProgress(qreal progress)
{
    progress_ = progress;
    // The cut follows the card as it slides.
    if (cut()) mask_->apply();
    update();
}

bool ToastWindow::cut() const
{
    return RoundedWindowMask::cuts(testAttribute(Qt::WA_TranslucentBackground), CompositorWatch::instance().compositing());
}

QRectF ToastWindow::faceRect() const
{
    // At progress 0.25 the card sits 0.75 * 8 = 6 below its place; with reduced motion it does not
    // move and only fades.
    const qreal slide = model_.reduce ? 0 : (1 - progress_) * kSlide;
    return QRectF(0, slide, width(), std::max<qreal>(height() - kSlack, ToastController::kMinimumFaceHeight));
}

void ToastWindow::follow(bool animated)
{
    const qreal target = model_.visible ? 1 : 0;
    motion_.stop();
    if (!animated) {
        setShownProgress(target);
        return;
    }
    motion_.setDuration(int(ToastController::fadeSeconds(model_.reduce) * 1000));
    // Starting from the current progress avoids a jump when the direction turns midway: hidden
    // again at 0.6, the card runs from 0.6 to 0, over the full duration.
    motion_.setStartValue(progress_);
    motion_.setEndValue(target);
    motion_.start();
}

void ToastWindow::paintEvent(QPaintEvent*)
{
    // A cut window shows the card whole until it leaves: what a fade
    // leaves clear would show black.
    const bool opaque = cut();
    if (progress_ <= 0 && !opaque) return;
    QPainter painter(this);
    // Where the window is cut, the fade is left out and the card is painted at full opacity even
    // at progress 0.
    painter.setOpacity(opaque ? 1 : progress_);
    ToastFace::paint(painter, faceRect(), qs(model_.title), qs(model_.detail), ThemeColors::appearanceOf(this),
        DrawPreferences::increasedContrast(this));
}

} // namespace bexo
