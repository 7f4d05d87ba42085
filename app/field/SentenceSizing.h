#pragma once
// The duration field's size rules: a sentence steps its point size down
// (20, 17, 15, 13) until its lines fit the field, and at the smallest size
// shows the whole lines that fit, centred; a bare clock shrinks to fit its
// width, never below 0.65 of its base size. Pure numbers; the field
// measures text and hands the counts in.

#include <array>
#include <functional>

namespace bexo {

struct SentenceStep {
    double point = 0;
    double lineHeight = 0; // 1.2 times the point
};

struct SentenceSizing {
    SentenceSizing() = delete;

    static constexpr std::array<SentenceStep, 4> steps { { { 20, 24 }, { 17, 20.4 }, { 15, 18 }, { 13, 15.6 } } };
    static constexpr int lastStep = 3;
    // The field keeps this much empty room on each side of a sentence, clear
    // of the card's buttons over it; the bare card's field has none over it
    // and gives a sentence its whole width.
    static constexpr double sideInset = 52;
    static constexpr double bareSideInset = 0;
    static constexpr double sideInsetFor(bool bare) { return bare ? bareSideInset : sideInset; }
    // Below these sizes the field is too small to measure: no stepping.
    static constexpr double minimumWidth = 124;
    static constexpr double minimumHeight = 20;
    static constexpr double bareClockFloor = 0.65;

    static const SentenceStep& step(int index);
    static double kern(double point) { return point * -0.02; }

    // Lines a text takes at a width with a step's point and line height.
    using LineCount = std::function<int(double width, const SentenceStep& step)>;
    // The step a sentence takes: back to 0 for an empty (trimmed) text;
    // from `current` down while the lines do not fit `height`; never back up
    // while there is text; unchanged in a field too small to measure.
    static int stepFor(int current, bool emptyText, double width, double height, const LineCount& lines,
        double inset = sideInset);

    // Where the sentence sits in a field `height` high.
    struct Placement {
        bool overflow = false; // taller than the field at the smallest size
        double topInset = 0; // space above the text (centring)
        double verticalInset = 0; // top and bottom inset when overflowing
        double editorHeight = 0;
    };
    static Placement place(int lines, double lineHeight, double height, int step);

    // The bare clock's point for a field `width` wide, given the text's width
    // at `base`.
    static double bareClockPoint(double width, double base, double textWidthAtBase);
    // The size change is shown with a short fade.
    static bool fades(double previousPoint, double nextPoint, bool reduceMotion);
    // A scroll offset snapped to whole lines.
    static double snapToLine(double y, double lineHeight);
};

} // namespace bexo
