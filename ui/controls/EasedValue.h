#pragma once
// A number a control draws with, eased towards each new target with one of
// the motion tokens; it jumps at once when motion is reduced or the control
// is not on screen. The owner repaints on `changed`.

#include <functional>

#include <QVariantAnimation>

#include "core/design/DesignTokens.h"

namespace bexo {

class EasedValue {
public:
    explicit EasedValue(qreal value, std::function<void()> changed);

    qreal value() const { return value_; }
    void moveTo(qreal target, const DesignTokens::Animation& motion, bool animate);
    void jumpTo(qreal value);

private:
    qreal value_;
    std::function<void()> changed_;
    QVariantAnimation animation_;
};

} // namespace bexo
