#pragma once
// Sizes of the mascot pieces: how tall a pose draws at a width, and the
// speech bubble's width, art and text insets for a line.

#include <string>
#include <string_view>

namespace bexo {

struct MascotGeometry {
    MascotGeometry() = delete;

    // Height of the still of `pose` drawn `width` points wide.
    static double phaseStillHeight(std::string_view pose, double width);
};

struct SpeechCloudLayout {
    static constexpr std::string_view ovalArt = "bexoCloudOval";
    static constexpr std::string_view roundArt = "bexoCloudRound";

    double width = 0;
    double height = 0;
    std::string art;
    // Insets of the text inside the bubble.
    double leading = 0;
    double trailing = 0;
    double top = 0;
    double bottom = 0;

    // Short lines (22 characters or fewer) take the oval bubble sized to
    // the line, longer ones the round bubble at `cap`.
    static SpeechCloudLayout of(std::string_view text, double cap);
};

} // namespace bexo
