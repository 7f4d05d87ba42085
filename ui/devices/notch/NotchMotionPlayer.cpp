/*
 * Keeps one track for each animated number, all on one clock. A new target from NotchMotion
 * restarts its track from the value now showing. Values are computed from the elapsed time
 * whenever they are read, so a frame advances nothing: it emits changed() for a repaint and stops
 * the timer once every track has finished.
 */
#include "ui/devices/notch/NotchMotionPlayer.h"

#include <cmath>
#include <numbers>

namespace bexo {

NotchMotionPlayer::NotchMotionPlayer(NotchMotion& motion, QObject* parent)
    : QObject(parent)
{
    // Must run before the first retarget, which reads the clock for its start time.
    clock_.start();
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, [this] { frame(); });
    // Each track starts with `from` equal to `to`, so the first paint shows the present state
    // without a move.
    const auto o = motion.outline.get().value;
    tracks_[width] = { o.width, o.width };
    tracks_[body] = { o.bodyHeight, o.bodyHeight };
    tracks_[radius] = { o.bottomRadius, o.bottomRadius };
    tracks_[ear] = { motion.earOpacity.get().value, motion.earOpacity.get().value };
    tracks_[card] = { motion.cardOpacity.get().value, motion.cardOpacity.get().value };
    tracks_[shell] = { motion.shellOpacity.get().value, motion.shellOpacity.get().value };
    watches_[0] = motion.outline.changed.connect([this](const MotionTarget<NotchOutline>& t) {
        retarget(width, t.value.width, t.curve);
        retarget(body, t.value.bodyHeight, t.curve);
        retarget(radius, t.value.bottomRadius, t.curve);
    });
    watches_[1] = motion.earOpacity.changed.connect([this](const auto& t) { retarget(ear, t.value, t.curve); });
    watches_[2] = motion.cardOpacity.changed.connect([this](const auto& t) { retarget(card, t.value, t.curve); });
    watches_[3] = motion.shellOpacity.changed.connect([this](const auto& t) { retarget(shell, t.value, t.curve); });
}

double NotchMotionPlayer::at(const MotionCurve& curve, double from, double to, double t)
{
    const double local = t - curve.delay;
    if (curve.kind == MotionCurve::Kind::immediate || curve.duration <= 0) return local >= 0 ? to : from;
    if (local <= 0) return from;
    if (curve.kind == MotionCurve::Kind::easeOut) {
        const double p = std::min(1.0, local / curve.duration);
        // Fast at first, then slowing: halfway through the duration 1 - 0.5³ = 0.875 of the way is
        // done.
        const double eased = 1 - std::pow(1 - p, 3);
        return from + (to - from) * eased;
    }
    // Critically damped: no overshoot, most of the way there after one response.
    const double omega = 2 * std::numbers::pi / curve.duration;
    return to + (from - to) * (1 + omega * local) * std::exp(-omega * local);
}

bool NotchMotionPlayer::finished(const MotionCurve& curve, double t)
{
    // A nanosecond of slack for sums such as 0.2 + 0.1.
    const double local = t - curve.delay + 1e-9;
    // The spring's formula nears the target without reaching it. After 1.5 durations about 0.0008
    // of the way is left, and value() then returns the target itself.
    if (curve.kind == MotionCurve::Kind::spring) return local >= 1.5 * curve.duration;
    return local >= curve.duration;
}

double NotchMotionPlayer::value(Channel c) const
{
    const Track& track = tracks_[c];
    if (finished(track.curve, now() - track.startedAt)) return track.to;
    return at(track.curve, track.from, track.to, now() - track.startedAt);
}

NotchOutline NotchMotionPlayer::outline() const
{
    return { value(width), value(body), value(radius) };
}

void NotchMotionPlayer::retarget(Channel c, double to, const MotionCurve& curve)
{
    Track& track = tracks_[c];
    // Read before the track is overwritten, since it depends on the old curve. An interrupted move
    // goes on from its present position, though not with its present speed.
    track.from = value(c);
    track.to = to;
    track.curve = curve;
    track.startedAt = now();
    if (!finished(curve, 0) && !frames_.isActive()) frames_.start();
    Q_EMIT changed();
}

void NotchMotionPlayer::frame()
{
    bool anyMoving = false;
    for (const Track& track : tracks_)
        if (!finished(track.curve, now() - track.startedAt)) anyMoving = true;
    // The last tick still emits below, so the exact targets get painted before the frames end.
    if (!anyMoving) frames_.stop();
    Q_EMIT changed();
}

void NotchMotionPlayer::settle()
{
    for (Track& track : tracks_) {
        // With both ends equal, at() gives the target whatever the curve and the time.
        track.from = track.to;
        track.curve = {};
    }
    frames_.stop();
    Q_EMIT changed();
}

} // namespace bexo
