/*
 * Maps lengths in seconds to positions on a fixed ruler whose steps widen as the lengths grow. A
 * gesture is turned into an offset by dragOffset, and move takes the resulting index to a length.
 * The table is built once and then only read.
 */
#include "app/pomodoro/DurationDialSteps.h"

#include <algorithm>
#include <cmath>

namespace bexo {

const std::array<double, DurationDialSteps::kCount>& DurationDialSteps::steps()
{
    static const std::array<double, kCount> table = [] {
        std::array<double, kCount> t {};
        // The three runs give 20, 55 and 24 entries, which must add up to kCount or the writes
        // miss the array's end.
        int i = 0;
        for (int s = 15; s <= 300; s += 15) t[i++] = s;
        for (int s = 360; s <= 3600; s += 60) t[i++] = s;
        for (int s = 3900; s <= 10800; s += 300) t[i++] = s;
        return t;
    }();
    return table;
}

int DurationDialSteps::nearest(double seconds)
{
    if (std::isnan(seconds)) return 0;
    const auto& t = steps();
    int best = 0;
    double bestDistance = std::abs(t[0] - seconds);
    for (int i = 1; i < kCount; ++i) {
        const double distance = std::abs(t[i] - seconds);
        // Strictly less keeps the lower step on a tie: 330 lies 30 from both 300 and 360 and gives
        // 300.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<std::string> DurationDialSteps::label(double seconds)
{
    // The negated test also turns NaN away.
    if (!(seconds >= 0) || seconds != std::floor(seconds)) return std::nullopt;
    const long s = static_cast<long>(seconds);
    if (s <= 300) {
        if (s % 60 != 0) return std::nullopt;
        return std::to_string(s / 60);
    }
    if (s <= 3600) {
        if (s % 300 != 0) return std::nullopt;
        return std::to_string(s / 60);
    }
    if (s % 1800 != 0) return std::nullopt;
    std::string text = std::to_string(s / 3600) + "h";
    // 5400 gives "1h30", while 7200 leaves no rest and gives "2h".
    if (const long rest = s % 3600; rest >= 60) text += std::to_string(rest / 60);
    return text;
}

std::optional<DurationDialSteps::Move> DurationDialSteps::move(double current, int index)
{
    const double target = steps()[std::clamp(index, 0, kCount - 1)];
    if (current == target) return std::nullopt;
    return Move { target, label(target).has_value() };
}

int DurationDialSteps::dragOffset(double translation, double spacing)
{
    if (!(spacing > 0)) return 0;
    // A drag of 25 at spacing 10 gives -2.5, rounded to -3.
    return static_cast<int>(std::lround(-translation / spacing));
}

int DurationDialSteps::tickReach(double width, double spacing)
{
    if (!(spacing > 0) || !(width > 0)) return 1;
    return static_cast<int>(std::trunc(width / spacing * 0.5)) + 1;
}

} // namespace bexo
