#pragma once
// The motion tokens as Qt animation settings. Qt has no spring curve: a
// spring becomes an ease-out over its response time, overshooting a little
// when it is under-damped. With reduced motion animations apply at once.

#include <QEasingCurve>

#include "core/design/DesignTokens.h"

namespace bexo {

struct Animations {
    Animations() = delete;

    static QEasingCurve curve(const DesignTokens::Animation& animation);
    // Milliseconds; 0 when motion is reduced.
    static int durationMs(const DesignTokens::Animation& animation, bool reduceMotion = false);
};

} // namespace bexo
