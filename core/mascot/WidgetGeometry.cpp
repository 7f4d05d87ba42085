/*
 * Computes widget numbers without keeping state: a fill ratio, the pose for an hour and the sizes
 * of a lock-screen layout. `pose` asks `index` for a position, and `index` rebuilds the shuffles
 * it needs with `deck`, so the same hour and pose count give the same pose.
 */
#include "core/mascot/WidgetGeometry.h"

#include <algorithm>
#include <cmath>

namespace bexo {

namespace {

std::uint64_t splitMix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

double WaterFill::fraction(std::int64_t count, std::int64_t goal)
{
    // Counts below 1 read as 0 and goals below 2 as 1, so the division never meets zero; 3 of 8
    // gives 0.375.
    const double drunk = count < 1 ? 0 : static_cast<double>(count);
    const double target = goal < 2 ? 1 : static_cast<double>(goal);
    return std::min(drunk / target, 1.0);
}

std::int64_t MascotPoseReel::hourIndex(Instant date)
{
    return static_cast<std::int64_t>(std::trunc(date.secondsSince1970() / 3600));
}

std::vector<int> MascotPoseReel::deck(std::uint64_t deckNumber, int count)
{
    std::vector<int> positions(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) positions[static_cast<std::size_t>(i)] = i;
    std::uint64_t x = deckNumber + 0x43DD1F5F24F021BAULL;
    // Fisher-Yates from the top down. `x` advances on each pass, swap or not, so the order depends
    // on `deckNumber` and `count` alone.
    for (int i = count; i >= 2; --i) {
        const auto j = static_cast<int>(splitMix(x) % static_cast<std::uint64_t>(i));
        if (j != i - 1) std::swap(positions[static_cast<std::size_t>(i - 1)], positions[static_cast<std::size_t>(j)]);
        x += 0x9E3779B97F4A7C15ULL;
    }
    return positions;
}

int MascotPoseReel::index(std::int64_t hourIndex, int count)
{
    if (count < 2) return 0;
    const std::int64_t hour = std::max<std::int64_t>(hourIndex, 0);
    // With 5 poses, hour 12 falls in deck 2 at slot 2.
    const std::int64_t deckNumber = hour / count;
    const std::int64_t slot = hour - deckNumber * count;
    const auto perm = deck(static_cast<std::uint64_t>(deckNumber), count);
    if (deckNumber == 0 || slot != 0) return perm[static_cast<std::size_t>(slot)];
    const int last = deck(static_cast<std::uint64_t>(deckNumber - 1), count).back();
    if (perm[0] != last) return perm[0];
    // The opening card would repeat the previous hour's, so the first position that is neither it
    // nor the next hour's `perm[1]` steps in. With two poses none is left, and the line after the
    // loop returns the other one.
    for (int position : perm)
        if (position != last && position != perm[1]) return position;
    return (last + 1) % count;
}

std::string MascotPoseReel::pose(std::int64_t hourIndex, const std::vector<std::string>& poses)
{
    if (poses.empty()) return {};
    return poses[static_cast<std::size_t>(index(hourIndex, static_cast<int>(poses.size())))];
}

double LockSmileMetrics::height(double width)
{
    const double r = radius(width);
    return r * 0.5111279181394726 + r * 2.0 / 3.0;
}

LockSmileLayout LockSmileMetrics::fit(double width, double heightLimit)
{
    LockSmileLayout layout;
    // The constants make `full` the width less 98 and `withText` the width less 62, so the plus
    // needs a width of 142 and the caption 106. At 100 the text narrows to 44 and the smile keeps
    // 44.
    const double full = width - (textColumn + plus + 2 * gap + 2 * sideInset);
    const double withText = width - (textColumn + gap + 2 * sideInset);
    if (full >= minimumSmile) {
        layout.smileWidth = full;
        layout.textWidth = textColumn;
    } else if (withText >= minimumSmile) {
        layout.smileWidth = withText;
        layout.textWidth = textColumn;
    } else {
        layout.textWidth = std::clamp(width - 56, 36.0, textColumn);
        const double smile = width - 12 - layout.textWidth;
        layout.smileWidth = std::isnan(smile) || smile < 0 ? 0 : smile;
    }
    layout.smileHeight = height(std::max(layout.smileWidth, 1.0));
    const double room = heightLimit - 8;
    // Width and height shrink by the same ratio. A limit of 30 leaves room for 22; a limit of 8 or
    // less skips this step.
    if (room > 0 && room < layout.smileHeight && layout.smileHeight > 0) {
        layout.smileWidth *= room / layout.smileHeight;
        layout.smileHeight = height(std::max(layout.smileWidth, 1.0));
    }
    layout.showsCaption = full >= minimumSmile || withText >= minimumSmile;
    layout.showsPlus = full >= minimumSmile;
    const bool wide = width >= 166;
    layout.captionSize = wide ? 12 : 10;
    layout.countSize = wide ? 24 : 22;
    return layout;
}

} // namespace bexo
