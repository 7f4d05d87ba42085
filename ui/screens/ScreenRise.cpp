/*
 * Moves an offset from 12 down to 0 with a Qt animation and calls the owner's callback at each
 * change, so the owner can redraw with the new offset.
 */
#include "ui/screens/ScreenRise.h"

namespace bexo {

ScreenRise::ScreenRise(std::function<void()> changed)
    : changed_(std::move(changed))
{
    animation_.setStartValue(distance);
    animation_.setEndValue(0.0);
    animation_.setDuration(durationMs);
    animation_.setEasingCurve(QEasingCurve::OutCubic);
    QObject::connect(&animation_, &QVariantAnimation::valueChanged, [this](const QVariant& value) {
        offset_ = value.toDouble();
        changed_();
    });
}

void ScreenRise::begin(bool reduceMotion)
{
    if (reduceMotion) {
        // Stopped first, so a rise still running can't overwrite the zero.
        animation_.stop();
        offset_ = 0;
        changed_();
        return;
    }
    animation_.start();
}

} // namespace bexo
