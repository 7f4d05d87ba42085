#pragma once
// The mascot's rise as a screen appears: 12 points below its place, sliding
// up over 0.35 s with an ease-out, or in place at once with reduced motion.

#include <functional>

#include <QVariantAnimation>

namespace bexo {

class ScreenRise {
public:
    static constexpr double distance = 12;
    static constexpr int durationMs = 350;

    explicit ScreenRise(std::function<void()> changed);
    // Starts the rise (or ends it at once).
    void begin(bool reduceMotion);
    // Points downwards from the mascot's place.
    double offset() const { return offset_; }

private:
    QVariantAnimation animation_;
    double offset_ = distance;
    std::function<void()> changed_;
};

} // namespace bexo
