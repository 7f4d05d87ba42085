/*
 * Turns a motion token into the two halves of a Qt animation, its curve and its length.
 */
#include "ui/design/Animations.h"

#include <cmath>

namespace bexo {

QEasingCurve Animations::curve(const DesignTokens::Animation& animation)
{
    if (animation.kind == DesignTokens::Animation::Kind::easeOut) return QEasingCurve(QEasingCurve::OutCubic);
    // At a damping of 1 the overshoot below would be 0, and beyond 1 negative, so such springs
    // ease out plainly.
    if (animation.dampingFraction >= 1) return QEasingCurve(QEasingCurve::OutCubic);
    QEasingCurve spring(QEasingCurve::OutBack);
    // 0.85 damping overshoots about 1%; OutBack's default 1.70158 is ~10%.
    spring.setOvershoot(1.70158 * (1 - animation.dampingFraction));
    return spring;
}

int Animations::durationMs(const DesignTokens::Animation& animation, bool reduceMotion)
{
    if (reduceMotion) return 0;
    const double seconds
        = animation.kind == DesignTokens::Animation::Kind::easeOut ? animation.duration : animation.response;
    return int(std::lround(seconds * 1000));
}

} // namespace bexo
