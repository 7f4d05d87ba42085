/*
 * Paints equal columns, one per height, each a rounded track with a bar rising from its bottom and
 * a letter below. The constructor takes over both lists, and they stay as they are for the
 * widget's life. sizeHint() and paintEvent() use the same gap, track height and letter height, so
 * a change to one has to suit the other.
 */
#include "ui/journal/JournalWeekBars.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "app/journal/JournalPageContent.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

constexpr qreal kCorner = 10;
// Today stands at this position whatever date is there.
constexpr std::size_t kTodayPosition = 6;

// Bold goes to index 6 alone, so a list shorter than seven has no bold letter.
QFont letterFont(std::size_t position)
{
    return Typefaces::font(
        Fonts::text(11, position == kTodayPosition ? Weight::bold : Weight::medium, TextStyle::caption));
}

} // namespace

JournalWeekBars::JournalWeekBars(
    std::vector<double> heights, std::vector<std::string> letters, const QString& accessibleName, QWidget* parent)
    : QWidget(parent)
    , heights_(std::move(heights))
    , letters_(std::move(letters))
{
    setAccessibleName(accessibleName);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int JournalWeekBars::letterHeight() const
{
    // Measures the bold face for all days, so the letters share one line height; ceil keeps a
    // fraction from being cut off.
    return int(std::ceil(QFontMetricsF(letterFont(kTodayPosition)).lineSpacing()));
}

QSize JournalWeekBars::sizeHint() const
{
    return QSize(7 * 24 + 6 * kSpacing, int(kWeekBarHeight) + kLetterGap + letterHeight());
}

void JournalWeekBars::paintEvent(QPaintEvent*)
{
    const std::size_t count = heights_.size();
    // With no heights, count - 1 would wrap round and the column width would divide by zero.
    if (count == 0) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Shares out the width left after the gaps: 274 points with seven days gives (274 - 36) / 7 =
    // 34.
    const qreal column = (width() - kSpacing * qreal(count - 1)) / qreal(count);
    const QColor track = ThemeColors::color(Swatches::paperCard, this);
    const QColor bar = ThemeColors::color(Swatches::coral, this);
    const QColor ink = ThemeColors::color(Swatches::inkSoft, this);
    for (std::size_t i = 0; i < count; ++i) {
        const qreal x = i * (column + kSpacing);
        const QRectF trackRect(x, 0, column, kWeekBarHeight);
        const QPainterPath clip = Shapes::roundedRect(trackRect, kCorner);
        p.fillPath(clip, track);
        if (heights_[i] > 0) {
            p.save();
            // Keeps the bar within the track's rounded outline. The restore below lifts the clip
            // again before the letter, which lies outside the track.
            p.setClipPath(clip);
            const qreal h = std::min(heights_[i], kWeekBarHeight);
            p.fillPath(Shapes::roundedRect(QRectF(x, kWeekBarHeight - h, column, h), kCorner), bar);
            p.restore();
        }
        if (i < letters_.size()) {
            const QRectF letter(x, kWeekBarHeight + kLetterGap, column, letterHeight());
            TextDrawing::drawLine(p, letter, QString::fromStdString(letters_[i]), letterFont(i), ink, Qt::AlignCenter, 1);
        }
    }
}

} // namespace bexo
