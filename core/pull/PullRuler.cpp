/*
 * Converts between travel along the thread and seconds by joining the marks with straight lines,
 * one equal stretch of travel per pair of neighbouring stops. A pull runs through `seconds`, which
 * tries the end of the thread, then a nearby well, then the rounded curve. `travel` is the
 * unrounded way back, and `capturedWell` relies on it to place the wells. Travels compare only
 * when they use the same room.
 */
#include "core/pull/PullRuler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

// Thread height that is no travel: the top and the foot.
constexpr double kThreadTop = 32.480000000000004;
constexpr double kThreadFoot = 24;
constexpr double kMinimumRoom = 48;
constexpr double kMarkCount = 9;

double usable(double room)
{
    // Keeps the spacing above zero, since `curve` divides by it.
    return std::max(room, 1.0);
}

} // namespace

double PullRuler::room(double threadHeight)
{
    return std::max(threadHeight - kThreadTop - kThreadFoot, kMinimumRoom);
}

double PullRuler::spacing(double room)
{
    return usable(room) / kMarkCount;
}

std::vector<double> PullRuler::markTravels(double room)
{
    const double step = spacing(room);
    std::vector<double> travels;
    for (int k = 1; k <= 9; ++k) travels.push_back(step * k);
    return travels;
}

double PullRuler::curve(double travel, double room)
{
    const double r = usable(room);
    const double t = clampValue(travel, 0.0, r);
    if (t == r) return cap;
    const double step = spacing(r);
    // Rounding can lift the quotient to 9 just short of the end; index 8 is the last with a stop
    // after it.
    const auto k = static_cast<std::size_t>(std::min(8.0, std::floor(t / step)));
    const double f = clampValue((t - step * static_cast<double>(k)) / step, 0.0, 1.0);
    return stops[k] + f * (stops[k + 1] - stops[k]);
}

double PullRuler::travel(double seconds, double room)
{
    if (seconds <= 10.01) return 0;
    if (seconds >= 14399.5) return usable(room);
    const double step = spacing(room);
    for (std::size_t e = 0; e < markSeconds.size(); ++e) {
        if (seconds <= markSeconds[e] + 0.001) {
            const double lo = stops[e], hi = markSeconds[e];
            // 450 seconds lies halfway from 300 to 600, so it sits at 1.5 steps.
            return step * ((seconds - lo) / (hi - lo) + static_cast<double>(e));
        }
    }
    return usable(room);
}

std::optional<double> PullRuler::capturedWell(double travel, double room)
{
    const double t = clampValue(travel, 0.0, usable(room));
    std::optional<double> best;
    double bestDistance = 0;
    for (double well : wells) {
        const double distance = std::abs(PullRuler::travel(well, room) - t);
        if (distance > magnet) continue;
        // Wells closer together than twice the magnet overlap, so the nearest wins; a tie keeps
        // the shorter length.
        if (!best || distance < bestDistance) {
            best = well;
            bestDistance = distance;
        }
    }
    return best;
}

double PullRuler::quantize(double seconds)
{
    if (seconds >= 14399.5) return cap;
    // The lower bound keeps a few seconds from rounding to 0.
    if (seconds < 300) return clampValue(roundToStep(seconds, 10), 10.0, 300.0);
    if (seconds < 3600) return clampValue(roundToStep(seconds, 60), 300.0, 3600.0);
    return clampValue(roundToStep(seconds, 300), 3600.0, cap);
}

double PullRuler::seconds(double travel, double room)
{
    const double r = usable(room);
    const double t = clampValue(travel, 0.0, r);
    if (t >= r - 0.2) return cap;
    if (auto well = capturedWell(t, r)) return *well;
    return quantize(curve(t, r));
}

int PullRuler::passedMark(double travel, double room)
{
    const std::vector<double> travels = markTravels(room);
    // Stays -1 until the first mark is reached.
    int passed = -1;
    for (std::size_t i = 0; i < travels.size(); ++i)
        if (travels[i] <= travel + 0.01) passed = static_cast<int>(i);
    return passed;
}

} // namespace bexo
