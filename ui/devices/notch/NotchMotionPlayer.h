#pragma once
// Plays the notch's published motion: each value moves from what it shows
// now to its new target along the published curve (an ease-out after a
// delay, or a critically damped spring). Frames run at 60 a second only
// while something moves; at rest nothing ticks.

#include <array>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "app/devices/notch/NotchMotion.h"

namespace bexo {

class NotchMotionPlayer : public QObject {
    Q_OBJECT
public:
    explicit NotchMotionPlayer(NotchMotion& motion, QObject* parent = nullptr);

    NotchOutline outline() const;
    double earOpacity() const { return value(ear); }
    double cardOpacity() const { return value(card); }
    double shellOpacity() const { return value(shell); }
    bool moving() const { return frames_.isActive(); }
    // Every value at its target at once (pictures, tests).
    void settle();

    // Where a curve from `from` to `to` stands `t` seconds after it began.
    static double at(const MotionCurve& curve, double from, double to, double t);
    static bool finished(const MotionCurve& curve, double t);

Q_SIGNALS:
    void changed();

private:
    enum Channel { width, body, radius, ear, card, shell, count };
    struct Track {
        double from = 0;
        double to = 0;
        MotionCurve curve;
        double startedAt = 0;
    };
    double now() const { return clock_.nsecsElapsed() / 1e9; }
    double value(Channel c) const;
    void retarget(Channel c, double to, const MotionCurve& curve);
    void frame();

    std::array<Track, count> tracks_;
    QElapsedTimer clock_;
    QTimer frames_;
    std::array<Subscription, 4> watches_;
};

} // namespace bexo
