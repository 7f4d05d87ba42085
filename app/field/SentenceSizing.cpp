/*
 * Works out sizes and positions for the duration field from numbers alone. stepFor picks a step,
 * place uses that step and its line count to centre the text or mark it as overflowing, and
 * snapToLine keeps scrolling on line boundaries. No state is kept, so the caller passes the
 * current step back in each time.
 */
#include "app/field/SentenceSizing.h"

#include <algorithm>
#include <cmath>

namespace bexo {

const SentenceStep& SentenceSizing::step(int index)
{
    return steps[std::size_t(std::clamp(index, 0, lastStep))];
}

int SentenceSizing::stepFor(
    int current, bool emptyText, double width, double height, const LineCount& lines, double inset)
{
    if (emptyText) return 0;
    int step = std::clamp(current, 0, lastStep);
    if (width <= minimumWidth || height <= minimumHeight) return step;
    const double textWidth = width - 2 * inset;
    // At height 60, a text of three lines needs 72, then 61.2, then 54, so it settles on step 2.
    // The last step is taken without measuring.
    while (step < lastStep) {
        const SentenceStep& s = steps[std::size_t(step)];
        if (height + 0.5 >= s.lineHeight * lines(textWidth, s)) break;
        ++step;
    }
    return step;
}

SentenceSizing::Placement SentenceSizing::place(int lines, double lineHeight, double height, int step)
{
    if (height <= 1) height = 64;
    const double textHeight = lineHeight * std::max(lines, 1);
    Placement placement;
    if (textHeight <= height + 0.5 || step < lastStep) {
        placement.topInset = std::max((height - textHeight) * 0.5, 0.0);
        placement.editorHeight = height;
        return placement;
    }
    // With height 50 and four lines of 15.6, three whole lines fit, leaving an inset of 1.6 above
    // and below.
    placement.overflow = true;
    const double whole = std::floor(height / std::max(lineHeight, 1.0));
    placement.verticalInset = std::max((height - lineHeight * std::max(whole, 1.0)) * 0.5, 0.0);
    placement.editorHeight = textHeight;
    return placement;
}

double SentenceSizing::bareClockPoint(double width, double base, double textWidthAtBase)
{
    const double point = std::floor(width * base / std::max(textWidthAtBase, 1.0));
    return std::clamp(point, base * bareClockFloor, base);
}

bool SentenceSizing::fades(double previousPoint, double nextPoint, bool reduceMotion)
{
    // 0.1 apart counts as the same size, also after rounding.
    return previousPoint > 0 && std::abs(previousPoint - nextPoint) > 0.1 + 1e-9 && !reduceMotion;
}

double SentenceSizing::snapToLine(double y, double lineHeight)
{
    if (lineHeight <= 0) return y;
    // The half unit absorbs rounding: 35.6 with lines of 18 snaps to 36, not back to 18.
    return std::max(lineHeight * std::floor((y + 0.5) / lineHeight), 0.0);
}

} // namespace bexo
