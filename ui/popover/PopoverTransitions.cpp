#include "ui/popover/PopoverTransitions.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

namespace bexo {

namespace {

constexpr const char* kFadeName = "chromeFade";
// How long past its end a fade may run before it is ended by hand.
constexpr int kGraceMs = 100;

// The old page's picture, drawn at the host's top left.
class FadingPicture final : public QWidget {
public:
    FadingPicture(const QPixmap& picture, QWidget* parent)
        : QWidget(parent)
        , picture_(picture)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        const QSizeF points = picture.deviceIndependentSize();
        setGeometry(0, 0, qRound(points.width()), qRound(points.height()));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(QPointF(), picture_);
    }

private:
    QPixmap picture_;
};

QPropertyAnimation* opacityAnimation(
    QGraphicsOpacityEffect* effect, qreal from, qreal to, int ms, QEasingCurve::Type curve)
{
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setObjectName(kFadeName);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->setEasingCurve(curve);
    return animation;
}

} // namespace

void PopoverTransitions::crossFade(QWidget& host, const QPixmap& before, int ms, QEasingCurve::Type curve)
{
    if (before.isNull() || ms <= 0) return;
    auto* picture = new FadingPicture(before, &host);
    auto* effect = new QGraphicsOpacityEffect(picture);
    picture->setGraphicsEffect(effect);
    picture->show();
    picture->raise();
    auto* animation = opacityAnimation(effect, 1, 0, ms, curve);
    QObject::connect(animation, &QAbstractAnimation::finished, picture, &QObject::deleteLater);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    // The old page never outstays its fade, whatever drives the animation.
    QTimer::singleShot(ms + kGraceMs, picture, &QObject::deleteLater);
}

void PopoverTransitions::fade(QWidget& widget, bool in, int ms)
{
    // A fade already running gives way to the new one, from where it is.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
    qreal from = in ? 0 : 1;
    if (effect) from = effect->opacity();
    if (auto* running = widget.findChild<QPropertyAnimation*>(kFadeName, Qt::FindDirectChildrenOnly)) {
        running->setObjectName(QString());
        running->stop();
    }
    if (ms <= 0 || (!in && !widget.isVisible())) {
        widget.setGraphicsEffect(nullptr);
        widget.setVisible(in);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(&widget);
        widget.setGraphicsEffect(effect);
    }
    effect->setOpacity(from);
    widget.show();
    auto* animation = new QPropertyAnimation(effect, "opacity", &widget);
    animation->setObjectName(kFadeName);
    animation->setStartValue(from);
    animation->setEndValue(in ? 1.0 : 0.0);
    animation->setDuration(ms);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    QWidget* target = &widget;
    QObject::connect(animation, &QAbstractAnimation::finished, target, [target, animation, in] {
        animation->setObjectName(QString());
        if (!in) target->hide();
        // At rest the widget draws without the effect; removed once this
        // animation has let go of it, unless another fade began meanwhile.
        QTimer::singleShot(0, target, [target] {
            if (!fading(*target)) target->setGraphicsEffect(nullptr);
        });
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    // A fade always reaches its end, whatever drives the animation.
    QTimer::singleShot(ms + kGraceMs, animation, [animation] {
        if (animation->state() == QAbstractAnimation::Running) animation->setCurrentTime(animation->totalDuration());
    });
}

bool PopoverTransitions::fading(const QWidget& widget)
{
    return widget.findChild<QPropertyAnimation*>(kFadeName, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace bexo
