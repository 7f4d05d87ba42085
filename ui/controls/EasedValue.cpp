/*
 * Keeps one number and runs it towards a target with a Qt animation, storing each step before it
 * calls `changed`, so that the owner reads the new value there.
 */
#include "ui/controls/EasedValue.h"

#include "ui/design/Animations.h"

namespace bexo {

EasedValue::EasedValue(qreal value, std::function<void()> changed)
    : value_(value)
    , changed_(std::move(changed))
{
    // The animation is a member, so the connection ends together with the captured object.
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, [this](const QVariant& v) {
        value_ = v.toReal();
        if (changed_) changed_();
    });
}

void EasedValue::jumpTo(qreal value)
{
    // A running animation would overwrite the new value at its next step.
    animation_.stop();
    value_ = value;
    if (changed_) changed_();
}

void EasedValue::moveTo(qreal target, const DesignTokens::Animation& motion, bool animate)
{
    const int ms = Animations::durationMs(motion);
    if (!animate || ms <= 0) {
        jumpTo(target);
        return;
    }
    animation_.stop();
    // Starts from the value reached so far: a move to 1 turned back at 0.4 runs from 0.4.
    animation_.setStartValue(value_);
    animation_.setEndValue(target);
    animation_.setDuration(ms);
    animation_.setEasingCurve(Animations::curve(motion));
    animation_.start();
}

} // namespace bexo
