/*
 * Measures, wraps, shrinks, cuts and paints plain text. Measuring and wrapped drawing share
 * layLines(), so a height asked for beforehand matches the lines later drawn at the same width and
 * limit. Single lines go through cutLine(), which fits the font, elides the text and remembers the
 * outcome for each thread. drawLine() then drops a line that misses the repainted area, offers the
 * rest to a LaidLines if it was given one, and falls back to QPainter::drawText where that
 * declines.
 */
#include "ui/design/TextDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>

namespace bexo {

namespace {

// The lines are ranges into the original text; `cut` says that more text followed the last range
// kept.
struct Laid {
    std::vector<std::pair<int, int>> lines; // start, length
    bool cut = false;
};

// Creates one line beyond the limit to learn whether text is left over: with maxLines 2 and text
// that needs three lines, the third is created, sets `cut` and is not kept. The result holds at
// least one line, so empty text still measures one line high.
Laid layLines(const QString& text, const QFont& font, qreal width, int maxLines)
{
    Laid laid;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max<qreal>(1, width));
        if (maxLines > 0 && int(laid.lines.size()) == maxLines) {
            laid.cut = true;
            break;
        }
        laid.lines.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    if (laid.lines.empty()) laid.lines.emplace_back(0, 0);
    return laid;
}

} // namespace

int TextDrawing::lineCount(const QString& text, const QFont& font, qreal width, int maxLines)
{
    return int(layLines(text, font, width, maxLines).lines.size());
}

qreal TextDrawing::height(const QString& text, const QFont& font, qreal width, int maxLines)
{
    const QFontMetricsF metrics(font);
    // Rounded up so that a whole-pixel height does not shave the last line: 3 lines at a spacing
    // of 14.3 make 42.9, which becomes 43.
    return std::ceil(lineCount(text, font, width, maxLines) * metrics.lineSpacing());
}

qreal TextDrawing::idealWidth(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const auto& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return std::ceil(widest);
}

void TextDrawing::drawWrapped(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& color, int maxLines, Qt::Alignment alignment)
{
    const Laid laid = layLines(text, font, rect.width(), maxLines);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    qreal y = rect.top();
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        QString line = text.mid(laid.lines[i].first, laid.lines[i].second);
        const bool last = i + 1 == laid.lines.size();
        // Elides everything from the last line's start, not just that line's range: the range was
        // already wrapped to fit the width, so eliding it alone would show no ellipsis.
        if (last && laid.cut) line = metrics.elidedText(text.mid(laid.lines[i].first), Qt::ElideRight, rect.width());
        while (line.endsWith(' ') || line.endsWith('\n')) line.chop(1);
        // Each range gets a rectangle one line high and is drawn as a single line, so the painter
        // does not wrap it a second time. Only the horizontal part of the alignment counts; the
        // lines stack from the top.
        painter.drawText(QRectF(rect.left(), y, rect.width(), metrics.lineSpacing()),
            int(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextSingleLine, line);
        y += metrics.lineSpacing();
    }
    painter.restore();
}

QFont TextDrawing::fitted(const QString& text, const QFont& font, qreal width, qreal minimumScale)
{
    QFont f = font;
    // QFont::pixelSize() is -1 for a font sized in points, so the size is read, and later set, in
    // the unit the font was given in.
    const qreal base = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    if (base <= 0 || minimumScale >= 1) return f;
    // Each step takes 2.5% of the original size. Pixel sizes are floored, so a 20 px font tries 19
    // at scale 0.975 and 18 at 0.925. The tiny tolerance keeps accumulated rounding from losing
    // the step at the minimum itself. If no step fits, the last size tried is returned and the
    // text may still be too wide, so the caller has to cut it.
    for (qreal scale = 1; scale >= minimumScale - 1e-9; scale -= 0.025) {
        if (font.pixelSize() > 0)
            f.setPixelSize(std::max(1, int(std::floor(base * scale))));
        else
            f.setPointSizeF(base * scale);
        if (QFontMetricsF(f).horizontalAdvance(text) <= width) return f;
    }
    return f;
}

namespace {

// A line as drawLine fits and cuts it: the size the font was fitted to and
// the text as cut. No font is kept (a font outlives no application).
struct CutLine {
    QString text;
    QString fontKey;
    qreal width = 0, minimumScale = 0, dpi = 0;
    // The unit `fittedSize` is in; with asGiven the font was not resized and `fittedSize` is not
    // read.
    enum class Size { asGiven, pixels, points } size = Size::asGiven;
    qreal fittedSize = 0;
    QString shown;
    // The ink of the cut text from its left end, at the line's top.
    qreal inkLeft = 0, inkRight = 0, advance = 0;
};

// Views repaint the same few lines again and again (a card's fill moving
// under its texts), and fitting and cutting shape the text anew each time:
// the last lines drawn are kept with how they were fitted and cut.
const CutLine& cutLine(const QString& text, const QFont& font, qreal width, qreal minimumScale)
{
    constexpr std::size_t kKept = 16;
    // One list per thread, so no lock is needed. The reference returned holds only until the next
    // call on the same thread, which may grow the vector or overwrite the entry.
    thread_local std::vector<CutLine> kept;
    thread_local std::size_t next = 0;
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    // Part of the match because a point-sized font measures differently at another resolution; a
    // changed value makes the line be fitted again.
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 0;
    const QString fontKey = font.key();
    for (const CutLine& line : kept)
        if (line.width == width && line.minimumScale == minimumScale && line.dpi == dpi && line.text == text
            && line.fontKey == fontKey)
            return line;
    CutLine made { text, fontKey, width, minimumScale, dpi };
    const QFont fitted = TextDrawing::fitted(text, font, width, minimumScale);
    const qreal base = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    if (base > 0 && minimumScale < 1) {
        made.size = font.pixelSize() > 0 ? CutLine::Size::pixels : CutLine::Size::points;
        made.fittedSize = font.pixelSize() > 0 ? qreal(fitted.pixelSize()) : fitted.pointSizeF();
    }
    const QFontMetricsF metrics(fitted);
    made.shown = metrics.elidedText(text, Qt::ElideRight, width);
    const QRectF ink = metrics.boundingRect(made.shown);
    // The ink range is widened to take in the whole advance from 0, so overhanging glyphs can
    // extend it but narrow ink cannot shrink it.
    made.inkLeft = std::min<qreal>(ink.left(), 0);
    made.advance = metrics.horizontalAdvance(made.shown);
    made.inkRight = std::max(ink.right(), made.advance);
    if (kept.size() < kKept) {
        kept.push_back(std::move(made));
        return kept.back();
    }
    // Once the list is full, entries are replaced in turn: the one made longest ago goes, however
    // recently it was drawn.
    const std::size_t at = next;
    next = (next + 1) % kKept;
    kept[at] = std::move(made);
    return kept[at];
}

} // namespace

void TextDrawing::drawLine(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment alignment, qreal minimumScale, const QRectF& repainted, LaidLines* laid)
{
    const CutLine& line = cutLine(text, font, rect.width(), minimumScale);
    if (!repainted.isEmpty() && painter.layoutDirection() != Qt::RightToLeft && line.advance <= rect.width()
        && !line.shown.isRightToLeft()) {
        // The columns where the toolkit sets a line that fits, with room
        // for its antialiasing and for the shaped line's width against the
        // sum of its advances.
        const Qt::Alignment across = alignment & (Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
        const qreal left = across == Qt::AlignRight ? rect.right() - line.advance
            : across == Qt::AlignHCenter            ? rect.center().x() - line.advance / 2
                                                    : rect.left();
        const bool known = across == Qt::AlignLeft || across == Qt::AlignRight || across == Qt::AlignHCenter;
        const qreal margin = 3 + rect.height() * 0.25;
        // For a left-aligned line in a rectangle at x = 0, 20 high, with an advance of 40 and no
        // overhang, the margin is 3 + 5 = 8 and the range runs from -8 to 48; a repaint that
        // starts at x = 60 skips the line. An alignment not known here is drawn regardless.
        const qreal inkLeft = left + line.inkLeft - margin, inkRight = left + line.inkRight + margin;
        if (known && (inkRight <= repainted.left() || inkLeft >= repainted.right())) return;
    }
    // The font as fitted() makes it: the given one, resized where it shrinks.
    QFont f = font;
    if (line.size == CutLine::Size::pixels)
        f.setPixelSize(int(line.fittedSize));
    else if (line.size == CutLine::Size::points)
        f.setPointSizeF(line.fittedSize);
    painter.save();
    painter.setFont(f);
    painter.setPen(color);
    if (!laid || !laid->draw(painter, rect, int(alignment) | Qt::TextSingleLine, line.shown))
        painter.drawText(rect, int(alignment) | Qt::TextSingleLine, line.shown);
    painter.restore();
}

// A shaped line with what it was shaped for: text, font, both resolutions and direction must match
// for it to be used again. Colour is not among them, since the painter's pen supplies it at
// drawing, so a recoloured line needs no new layout.
struct LaidLines::Line {
    QString text;
    QFont font;
    int dpiX = 0, dpiY = 0;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QTextLayout layout;
    qreal width = 0, height = 0;
};

// Defined here, where Line is complete, because destroying the unique_ptrs needs the full type.
LaidLines::LaidLines() = default;
LaidLines::~LaidLines() = default;

// Every refusal comes before the first change to the painter, so on false the caller can draw the
// text itself without painting it twice.
bool LaidLines::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text)
{
    // One plain line set left to right (the painter's direction left to
    // right or taken from the text), as the toolkit sets it: laid out
    // at no width limit from the top, centred or set down by its height.
    constexpr int kKnown = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine;
    const int across = flags & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute;
    if ((flags & ~kKnown) || !(flags & Qt::TextSingleLine) || (across & Qt::AlignJustify)
        || painter.layoutDirection() == Qt::RightToLeft || text.isEmpty() || painter.pen().style() == Qt::NoPen
        || !painter.device() || text.isRightToLeft() || text.front().isSpace() || text.back().isSpace())
        return false;
    for (const QChar ch : text)
        if (ch == u'\r' || ch == u'\n' || ch == u'\t' || ch == u'&' || ch == QChar(0x9c) || ch.category() == QChar::Separator_Line
            || ch.category() == QChar::Separator_Paragraph)
            return false;
    const QFont& font = painter.font();
    if (font.underline() || font.overline() || font.strikeOut()) return false;
    const int dpiX = painter.device()->logicalDpiX(), dpiY = painter.device()->logicalDpiY();
    Line* line = nullptr;
    for (const auto& kept : lines_)
        if (kept->dpiX == dpiX && kept->dpiY == dpiY && kept->direction == painter.layoutDirection()
            && kept->text == text && kept->font == font)
            line = kept.get();
    if (!line) {
        auto made = std::make_unique<Line>();
        made->text = text;
        made->font = font;
        made->dpiX = dpiX;
        made->dpiY = dpiY;
        made->direction = painter.layoutDirection();
        made->layout.setText(text);
        made->layout.setFont(font);
        QTextOption option;
        option.setTextDirection(painter.layoutDirection());
        // Left even when the caller centres or right-aligns: against the huge line width below,
        // any other alignment would push the text far outside. The offset is worked out at each
        // paint instead, so a kept line depends on neither the rectangle nor the alignment.
        option.setAlignment(Qt::AlignLeft);
        made->layout.setTextOption(option);
        // Keeps the shaped glyphs in the layout after endLayout(), so that later paints can reuse
        // them.
        made->layout.setCacheEnabled(true);
        made->layout.beginLayout();
        QTextLine laid = made->layout.createLine();
        if (laid.isValid()) {
            laid.setLineWidth(0x01000000);
            laid.setPosition(QPointF(0, 0));
            made->height = laid.ascent() + laid.descent();
            made->width = std::max<qreal>(0, laid.naturalTextWidth());
        }
        made->layout.endLayout();
        if (made->layout.lineCount() != 1) return false;
        constexpr std::size_t kKept = 8;
        if (lines_.size() < kKept) {
            lines_.push_back(std::move(made));
            line = lines_.back().get();
        } else {
            // `next_` starts at 0 and moves on by one, so the line laid out longest ago is
            // replaced.
            lines_[next_] = std::move(made);
            line = lines_[next_].get();
            next_ = (next_ + 1) % kKept;
        }
    }
    const int horizontal = across ? across : int(Qt::AlignLeft);
    qreal yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = rect.height() - line->height;
    else if (flags & Qt::AlignVCenter)
        yoff = (rect.height() - line->height) / 2;
    qreal xoff = 0;
    if (horizontal & Qt::AlignRight)
        xoff = rect.width() - line->width;
    else if (horizontal & Qt::AlignHCenter)
        xoff = (rect.width() - line->width) / 2;
    const QRectF bounds(rect.x() + xoff, rect.y() + yoff, line->width, line->height);
    const bool clip = !rect.contains(bounds);
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    const QTextLine laid = line->layout.lineAt(0);
    // The bounds used the natural text width, but the text is placed by its advance. The two can
    // differ, so the horizontal offset is computed again.
    const qreal advance = laid.horizontalAdvance();
    xoff = 0;
    if (horizontal & Qt::AlignRight)
        xoff = rect.width() - advance;
    else if (horizontal & Qt::AlignHCenter)
        xoff = (rect.width() - advance) / 2;
    laid.draw(&painter, QPointF(rect.x() + xoff, rect.y() + yoff));
    if (clip) painter.restore();
    return true;
}

} // namespace bexo
