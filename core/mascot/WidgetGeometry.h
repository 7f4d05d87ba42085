#pragma once
// Geometry of the companion phone's water and lock-screen widgets: the
// glass's fill, the hourly rotation of the water companion's poses, and the
// layout of the lock-screen smile widget. Pure functions; nothing on the
// desktop calls them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Instant.h"

namespace bexo {

struct WaterFill {
    WaterFill() = delete;

    // The count over the goal, capped at 1.
    static double fraction(std::int64_t count, std::int64_t goal);
};

struct MascotPoseReel {
    MascotPoseReel() = delete;

    static constexpr std::array<std::string_view, 5> companion { "WaterPouty", "WaterBored", "WaterGlass",
        "WaterTricks", "WaterThumbs" };

    // Whole hours since 1970, truncated toward zero.
    static std::int64_t hourIndex(Instant date);
    // Hours are dealt in decks, each a shuffle of the positions; a deck never
    // opens on the pose the previous deck ended with. A negative hour (a date
    // before 1970) counts as hour 0.
    static int index(std::int64_t hourIndex, int count);
    static std::string pose(std::int64_t hourIndex, const std::vector<std::string>& poses);
    // The shuffle of positions 0 to count - 1 for one deck.
    static std::vector<int> deck(std::uint64_t deckNumber, int count);
};

struct LockSmileLayout {
    double smileWidth = 0;
    double smileHeight = 0;
    double textWidth = 0;
    bool showsCaption = false;
    bool showsPlus = false;
    double captionSize = 0;
    double countSize = 0;

    bool operator==(const LockSmileLayout&) const = default;
};

struct LockSmileMetrics {
    LockSmileMetrics() = delete;

    static constexpr double halfSweep = 1.06;
    static constexpr double sideInset = 2;
    static constexpr double gap = 8;
    static constexpr double textColumn = 50;
    static constexpr double plus = 28;
    static constexpr double minimumSmile = 44;
    // 2 sin(1.06) + 2/3: a stroked smile's width per unit of radius.
    static constexpr double widthPerRadius = 2.4113776313566393;

    static double radius(double width) { return width / widthPerRadius; }
    static double stroke(double width) { return radius(width) * 2.0 / 3.0; }
    static double height(double width);
    static LockSmileLayout fit(double width, double height);
};

struct LockRingMetrics {
    LockRingMetrics() = delete;

    static constexpr double stroke = 6;
    static constexpr double inset = 1.5;

    static double radius(double side) { return side / 2 - inset - stroke / 2; }
};

} // namespace bexo
