/*
 * Measures and paints a speech bubble whose width grows until its text fits the line limit.
 * Measuring and painting both start from textWidth with the same font, so the reported size, the
 * answer of fits and the drawn lines agree.
 */
#include "ui/screens/SpeechCloud.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "core/design/DesignTokens.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

constexpr double kPadX = 14;
constexpr double kPadY = 10;
constexpr double kTail = 12;

QFont cloudFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(15, DesignTokens::Weight::semibold, DesignTokens::TextStyle::callout));
}

// Starts at the text's ideal width, held to the cap less padding, and widens by 8 while there are
// too many lines. With the default cap of 152 a long text goes from 124 up to 200, the last step
// from 196 being cut short. Text still too long there makes fits answer false.
double textWidth(const SpeechCloud& cloud)
{
    const QFont font = cloudFont();
    double width = std::min(cloud.cap - 2 * kPadX, std::ceil(TextDrawing::idealWidth(cloud.text, font)));
    const double widest = cloud.cap * 1.5 - 2 * kPadX;
    while (width < widest && TextDrawing::lineCount(cloud.text, font, width) > cloud.maxLines)
        width = std::min(widest, width + 8);
    return width;
}

} // namespace

QSizeF SpeechCloud::size() const
{
    const double w = textWidth(*this);
    const double h = TextDrawing::height(text, cloudFont(), w, maxLines);
    return { w + 2 * kPadX, h + 2 * kPadY + kTail };
}

bool SpeechCloud::fits() const
{
    const double w = textWidth(*this);
    return TextDrawing::lineCount(text, cloudFont(), w) <= maxLines;
}

void SpeechCloud::paint(QPainter& painter, bool dark) const
{
    const QSizeF full = size();
    const QRectF bubble(0, 0, full.width(), full.height() - kTail);
    QPainterPath path = Shapes::roundedRect(bubble, 18);
    QPainterPath tail;
    // The tail starts 2 points inside the bubble, so the union is one outline with no line between
    // the two.
    tail.moveTo(bubble.left() + 20, bubble.bottom() - 2);
    tail.lineTo(bubble.left() + 10, bubble.bottom() + kTail);
    tail.lineTo(bubble.left() + 38, bubble.bottom() - 2);
    tail.closeSubpath();
    path = path.united(tail);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(ThemeColors::color(DesignTokens::Swatches::lineStrong, dark ? Appearance::dark : Appearance::light), 1));
    // The paper is the light one in both appearances; only the outline follows `dark`.
    painter.setBrush(ThemeColors::color(DesignTokens::Swatches::paper, Appearance::light));
    painter.drawPath(path);
    TextDrawing::drawWrapped(painter, bubble.adjusted(kPadX, kPadY, -kPadX, -kPadY), text, cloudFont(), ink, maxLines);
    painter.restore();
}

} // namespace bexo
