#pragma once
// The rope that hangs from under the status item to the pointer while a
// length is pulled: 14 particles on 13 segments, stepped once per frame as
// a position-based (verlet) simulation, the first pinned at the anchor and
// the last at the dot that follows the pointer. After the pull the dot
// springs back and the engine tells when the rope has come to rest.
// Positions only: it draws nothing.

#include <optional>
#include <vector>

#include "app/rope/RopePoint.h"
#include "core/foundation/Instant.h"

namespace bexo {

struct OverlaySession;

class OverlayRopeEngine {
public:
    static constexpr int particleCount = 14;
    static constexpr double leastDrop = 28;
    static constexpr double firstStep = 1.0 / 60;
    static constexpr double shortestStep = 1.0 / 240;
    static constexpr double longestStep = 0.05;
    static constexpr double velocityKept = 0.9;
    static constexpr double gravity = 30;
    static constexpr double carryShare = 0.85;
    static constexpr double slack = 0.9;
    static constexpr int lengthPassCount = 4;
    static constexpr double tiny = 1e-6;
    static constexpr double bendBase = 0.92;
    static constexpr double springBack = 0.16;
    static constexpr double settleSpeed = 24;
    static constexpr double settleDistance = 1.5;
    static constexpr double latestSettle = 1;

    // One step for the frame drawn at `now`. `size` is the canvas's and
    // not used.
    void tick(Instant now, RopePoint size, OverlaySession& session);
    void beginRelease();

    std::vector<RopePoint> particles;
    bool settled = false;
    std::vector<RopePoint> previous;
    bool releasing = false;
    std::optional<Instant> lastDate;
    RopePoint lastDot;
    RopePoint returnFrom;
    double returnTime = 0;

private:
    bool whole() const;
    double frameDt(Instant now);
    void seed(RopePoint from, RopePoint to);
    void carry(RopePoint delta);
    void verlet(double dt, RopePoint smile, RopePoint dot);
    void pin(RopePoint smile, RopePoint dot);
    void lengthPasses(double span);
    void pinEndsOnly();
    void bend(double dt);
    void ceiling(RopePoint smile, RopePoint dot);
    bool isQuiet(RopePoint smile, RopePoint dot, double dt) const;
};

} // namespace bexo
