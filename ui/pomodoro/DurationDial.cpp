/*
 * Shows a length as a ruler that slides under a needle fixed at the centre, and lets the user
 * change it. Dragging, scrolling, arrow keys and the adjust actions all end in moveTo, which
 * updates the shown seconds, calls the write callback and plays a haptic. Painting derives
 * everything from the seconds held and the spacing, so a new value needs only a repaint.
 */
#include "ui/pomodoro/DurationDial.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "app/cards/CardTexts.h"
#include "app/controls/Haptics.h"
#include "app/pomodoro/DurationDialSteps.h"
#include "core/duration/DurationFormat.h"
#include "ui/controls/ScrollSteps.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
using D = DurationDialSteps;

} // namespace

DurationDial::DurationDial(double seconds, double spacing, std::function<void(double)> write, QWidget* parent)
    : QWidget(parent)
    , seconds_(seconds)
    , spacing_(spacing)
    , write_(std::move(write))
    , scroll_(new ScrollSteps([this](int steps) { moveTo(currentStep() + steps); }, this))
{
    setFixedHeight(46);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QString::fromStdString(cardText("Length")));
    scroll_->lower();
    KitAccessibility::adopt(this);
}

void DurationDial::setSeconds(double seconds)
{
    // moveTo stores the value before it calls write_, so an owner that answers the write by
    // setting the same value back stops here.
    if (seconds == seconds_) return;
    seconds_ = seconds;
    adjustableChanged(this);
    update();
}

QString DurationDial::adjustableText() const
{
    return QString::fromStdString(DurationFormat::clock(seconds_));
}

double DurationDial::adjustableMinimum() const
{
    return D::steps().front();
}

double DurationDial::adjustableMaximum() const
{
    return D::steps().back();
}

int DurationDial::currentStep() const
{
    // A bound length between two steps is kept as it is; only the ruler's position and the start
    // of the next move use the nearest step.
    return D::nearest(seconds_);
}

void DurationDial::moveTo(int index)
{
    const auto move = D::move(seconds_, index);
    if (!move) return;
    setSeconds(move->seconds);
    if (write_) write_(move->seconds);
    Haptics::perform(move->labelled ? HapticPattern::levelChange : HapticPattern::generic);
}

void DurationDial::resizeEvent(QResizeEvent*)
{
    scroll_->setGeometry(rect());
}

void DurationDial::mousePressEvent(QMouseEvent* event)
{
    pressAt_ = event->position();
}

void DurationDial::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressAt_) return;
    const qreal dx = event->position().x() - pressAt_->x();
    // A drag begins past 2 points.
    if (!dragStart_ && std::abs(dx) < 2 && std::abs(event->position().y() - pressAt_->y()) < 2) return;
    // The starting step is taken once per drag, and dx is measured from the press, not from the
    // last event. Each target is therefore the start plus the whole offset, and steps don't add up
    // twice. Once set, it also keeps the drag going when the pointer comes back within 2 points.
    if (!dragStart_) dragStart_ = currentStep();
    moveTo(*dragStart_ + D::dragOffset(dx, spacing_));
}

void DurationDial::mouseReleaseEvent(QMouseEvent*)
{
    dragStart_.reset();
    pressAt_.reset();
}

void DurationDial::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        increment();
        return;
    case Qt::Key_Left:
    case Qt::Key_Down:
        decrement();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void DurationDial::paintEvent(QPaintEvent*)
{
    // The ticks are drawn on their own transparent layer because the fade below scales the alpha
    // of whatever it covers; done straight on the widget, it would act on the background too.
    QImage layer(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(devicePixelRatioF());
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width();
        const int current = currentStep();
        const int reach = D::tickReach(w, spacing_);
        const QFont labelFont
            = Typefaces::font(DesignTokens::Fonts::text(11, DesignTokens::Weight::medium, DesignTokens::TextStyle::caption));
        for (int k = -reach; k <= reach; ++k) {
            const int index = current + k;
            if (index < 0 || index >= D::kCount) continue;
            const double step = D::steps()[index];
            const auto label = D::label(step);
            // The current step (k = 0) lands on the centre. With a width of 320 and a spacing of
            // 10, k = -2 falls at 140.
            const qreal x = w / 2 + spacing_ * k;
            const qreal height = label ? 24 : 12;
            p.fillPath(Shapes::capsule(QRectF(x - 0.75, 0, 1.5, height)),
                ThemeColors::color(label ? S::lineStrong : S::line, this));
            if (label) {
                const QString text = QString::fromStdString(*label);
                const qreal tw = TextDrawing::idealWidth(text, labelFont);
                TextDrawing::drawLine(p, QRectF(x - tw / 2 - 1, 30, tw + 2, 16), text, labelFont,
                    ThemeColors::color(S::inkMuted, this), Qt::AlignCenter);
            }
        }
        p.fillPath(Shapes::capsule(QRectF(w / 2 - 1.5, -4, 3, 32)), ThemeColors::color(S::coral, this));
        // Ticks fade out at both ends.
        QLinearGradient mask(0, 0, w, 0);
        mask.setColorAt(0, Qt::transparent);
        mask.setColorAt(0.15, Qt::black);
        mask.setColorAt(0.85, Qt::black);
        mask.setColorAt(1, Qt::transparent);
        // Keeps the layer's own colours and multiplies them by the mask's alpha, so the black
        // never shows. At a width of 320 the fades take the outer 48 points on each side.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(QRectF(0, 0, w, height()), mask);
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), layer);
}

} // namespace bexo
