#pragma once
// The release rule shared by live followers and queued stack rows: a follower
// released late runs as if it had started at its predecessor's end.

#include <optional>

#include "core/foundation/Instant.h"

namespace bexo {

struct QueuedStart {
    double armed = 0; // length after clamping into 1 to 86400 seconds
    double runLength = 0; // always equal to armed
    std::optional<Instant> endsAt; // absent when the follower is already over
    double remaining = 0; // end minus now at the release; 0 when over
    bool finished = false;
    Instant elapsedEnd; // start plus length in every case

    bool operator==(const QueuedStart&) const = default;
};

struct Countdown {
    static constexpr double minimumLength = 1;
    static constexpr double maximumLength = 86400;

    // An end not later than `now` counts as over. `start` may lie anywhere,
    // also after `now` (the wall clock was set back): the time left is then
    // not capped.
    static QueuedStart beginQueued(double armed, Instant start, Instant now);
};

} // namespace bexo
