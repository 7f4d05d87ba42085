/*
 * Simulates the rope without storing velocities: a particle's speed is the gap between its current
 * and previous position. Each tick places the dot, drags the inner particles along, integrates,
 * pins the ends, shortens stretched segments, smooths bends and limits the sag, in that order.
 * Anchor and pointer come from the session, and the pull distance goes back into it. After
 * beginRelease() the dot eases to the anchor instead of following the pointer, until settled is
 * set.
 */
#include "app/rope/OverlayRopeEngine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/rope/OverlaySession.h"

namespace bexo {

namespace {

constexpr int kLast = OverlayRopeEngine::particleCount - 1;
// A double, so that i / kSegments isn't an integer division.
constexpr double kSegments = kLast;

} // namespace

// Both vectors are public, so the steps check their sizes before indexing.
bool OverlayRopeEngine::whole() const
{
    return particles.size() == std::size_t(particleCount) && previous.size() == std::size_t(particleCount);
}

void OverlayRopeEngine::tick(Instant now, RopePoint, OverlaySession& session)
{
    const RopePoint a = session.anchor;
    // Y grows downward: with the anchor at 0 and the pointer at 10, the dot sits at 28.
    RopePoint d { session.mouse.x, std::max(session.mouse.y, a.y + leastDrop) };
    const double dt = frameDt(now);
    if (session.needsReset || particles.size() != std::size_t(particleCount)) {
        releasing = false;
        settled = false;
        returnTime = 0;
        seed(a, d);
        session.needsReset = false;
    }
    if (releasing) {
        returnTime += dt;
        const double t = std::min(returnTime / springBack, 1.0);
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half covers 0.5.
        // At 1 the dot is on the anchor.
        const double s = t * t * (3 - 2 * t);
        d = returnFrom + (a - returnFrom) * s;
    }
    const double span = (d - a).length();
    // Needs the dot of the last frame, so lastDot is updated only afterwards.
    carry(d - lastDot);
    lastDot = d;
    verlet(dt, a, d);
    pin(a, d);
    lengthPasses(span);
    bend(dt);
    ceiling(a, d);
    session.pullDistance = span;
    // Rest counts only after the 0.16-second return; at 1 second the rope is settled even if it
    // still moves.
    if (releasing && !settled && returnTime >= springBack && (returnTime >= latestSettle || isQuiet(a, d, dt)))
        settled = true;
}

void OverlayRopeEngine::beginRelease()
{
    // A repeated call must not restart the return.
    if (releasing) return;
    releasing = true;
    settled = false;
    returnTime = 0;
    returnFrom = particles.empty() ? lastDot : particles.back();
}

double OverlayRopeEngine::frameDt(Instant now)
{
    const double dt = lastDate ? now - *lastDate : firstStep;
    lastDate = now;
    // After a 2-second stall the step is only 0.05, which keeps the rope from leaping; a clock
    // that stands still gives 1/240, never zero.
    return std::clamp(dt, shortestStep, longestStep);
}

void OverlayRopeEngine::seed(RopePoint from, RopePoint to)
{
    particles.resize(particleCount);
    for (int i = 0; i < particleCount; ++i) particles[i] = from + (to - from) * (i / kSegments);
    // Equal positions mean the rope starts without speed.
    previous = particles;
    lastDot = to;
}

void OverlayRopeEngine::carry(RopePoint delta)
{
    if (!whole()) return;
    for (int i = 1; i < kLast; ++i) {
        // The share grows toward the dot: about 0.07 for particle 1 and 0.78 for particle 12.
        // Moving both positions adds no speed.
        const RopePoint share = delta * (carryShare * i / kSegments);
        particles[i] += share;
        previous[i] += share;
    }
}

void OverlayRopeEngine::verlet(double dt, RopePoint smile, RopePoint dot)
{
    if (!whole()) return;
    // Damping follows elapsed time: 0.9 is kept over 1/60 second, 0.81 over 1/30.
    const double keep = std::pow(velocityKept, dt / firstStep);
    const RopePoint u = dot - smile;
    const double l2 = u.x * u.x + u.y * u.y;
    // Gravity without its component along the rope.
    RopePoint g;
    // A vertical rope gets no pull and a level one the full 30. Ends at most 1 apart are skipped,
    // as the division would blow up.
    if (l2 > 1) g = { -gravity * u.y * u.x / l2, gravity - gravity * u.y * u.y / l2 };
    const RopePoint acceleration = g * (dt * dt);
    for (int i = 1; i < kLast; ++i) {
        const RopePoint p = particles[i];
        const RopePoint q = previous[i];
        previous[i] = p;
        particles[i] = p + (p - q) * keep + acceleration;
    }
}

void OverlayRopeEngine::pin(RopePoint smile, RopePoint dot)
{
    if (!whole()) return;
    particles[0] = previous[0] = smile;
    particles[kLast] = previous[kLast] = dot;
}

void OverlayRopeEngine::lengthPasses(double span)
{
    if (!whole()) return;
    // Shorter than an even share, so the rope is drawn taut: a span of 130 gives 9 per segment,
    // not 10.
    const double rest = span * slack / kSegments;
    for (int pass = 0; pass < lengthPassCount; ++pass) {
        for (int j = 1; j <= kLast; ++j) {
            const RopePoint d = particles[j] - particles[j - 1];
            const double len = d.length();
            // Only stretched segments are corrected; slack ones stay as they are.
            if (!(len > rest && len > tiny)) continue;
            const double k = (len - rest) / len;
            // Pinned ends don't give way, so the inner neighbour takes the whole correction.
            if (j == 1) {
                particles[1] -= d * k;
            } else if (j == kLast) {
                particles[kLast - 1] += d * k;
            } else {
                particles[j - 1] += d * (k / 2);
                particles[j] -= d * (k / 2);
            }
        }
        pinEndsOnly();
    }
}

void OverlayRopeEngine::pinEndsOnly()
{
    if (!whole()) return;
    particles[0] = previous[0];
    particles[kLast] = previous[kLast];
}

void OverlayRopeEngine::bend(double dt)
{
    if (!whole()) return;
    const double s = 1 - std::pow(bendBase, dt / firstStep);
    std::array<RopePoint, particleCount> c;
    // Neighbours are read from a copy, so particles already moved don't affect the next ones.
    std::copy(particles.begin(), particles.end(), c.begin());
    for (int i = 1; i < kLast; ++i) particles[i] += ((c[i - 1] + c[i + 1]) / 2 - c[i]) * s;
}

void OverlayRopeEngine::ceiling(RopePoint smile, RopePoint dot)
{
    if (!whole()) return;
    const double h = (dot.y - smile.y) / 2;
    for (int i = 1; i < kLast; ++i) {
        // With ends at heights 0 and 100, particle 1 may hang down to about 54 and particle 12 to
        // about 96.
        const double limit = dot.y - h * (1 - i / kSegments);
        if (particles[i].y > limit) {
            particles[i].y = limit;
            // Removes downward speed but keeps upward speed.
            if (limit > previous[i].y) previous[i].y = limit;
        }
    }
}

bool OverlayRopeEngine::isQuiet(RopePoint smile, RopePoint dot, double dt) const
{
    if (!whole() || dt <= 0) return false;
    const RopePoint line = dot - smile;
    const double l2 = line.dot(line);
    for (int i = 0; i < particleCount; ++i) {
        const RopePoint p = particles[i];
        // At 1/60 second, a move of more than 0.4 counts as motion.
        if ((p - previous[i]).length() > settleSpeed * dt) return false;
        RopePoint closest = smile;
        // When the dot has reached the anchor there is no line to project on, so distance is
        // measured from the anchor.
        if (l2 >= tiny) closest = smile + line * std::clamp((p - smile).dot(line) / l2, 0.0, 1.0);
        if ((p - closest).length() > settleDistance) return false;
    }
    return true;
}

} // namespace bexo
