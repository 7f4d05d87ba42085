#pragma once
// The duration dial's ruler: 99 fixed lengths from 15 seconds to 3 hours,
// which step a length sits on, which ticks carry a label, and how a drag,
// a scroll or an accessibility action moves between steps.

#include <array>
#include <optional>
#include <string>

namespace bexo {

struct DurationDialSteps {
    static constexpr int kCount = 99;

    // 15...300 by 15, 360...3600 by 60, 3900...10800 by 300.
    static const std::array<double, kCount>& steps();

    // The step nearest `seconds`; a tie goes to the lower step, and a length
    // outside the table sits on its first or last step.
    static int nearest(double seconds);
    // The tick label of a length ("5", "10", "1h30"), or none.
    static std::optional<std::string> label(double seconds);

    struct Move {
        double seconds = 0;
        // The new step carries a label (the level-change haptic), else the
        // generic one.
        bool labelled = false;
    };
    // Moving the length `current` to step `index` (clamped): none when the
    // length already is that step's, so nothing is written or played.
    static std::optional<Move> move(double current, int index);
    // Steps a drag moves from where it began: the translation over the
    // spacing, negated (left lengthens), halves away from zero.
    static int dragOffset(double translation, double spacing);
    // Offsets of the ticks drawn around the current step: every k with
    // |k| <= h + 1, h = width / spacing / 2 truncated.
    static int tickReach(double width, double spacing);
};

} // namespace bexo
