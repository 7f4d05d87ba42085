#include "ui/cards/CardDrawing.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/MonoDigitFont.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

QFont pillFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

qreal trackedWidth(const QString& text, const QFont& font, qreal tracking)
{
    return MonoDigits::width(text, font) + tracking * std::max<qsizetype>(text.size() - 1, 0);
}

} // namespace

QFont CardDrawing::fittedClock(const QString& text, QFont font, qreal width, qreal minimumScale, qreal tracking)
{
    const qreal full = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
    for (qreal scale = 1; scale > minimumScale; scale -= 0.02) {
        if (trackedWidth(text, font, tracking * scale) <= width) return font;
        font.setPixelSize(std::max(1, qRound(full * (scale - 0.02))));
    }
    font.setPixelSize(std::max(1, qRound(full * minimumScale)));
    return font;
}

void CardDrawing::drawClock(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment alignment, qreal tracking)
{
    const QFontMetricsF metrics(font);
    const qreal width = trackedWidth(text, font, tracking);
    const qreal x = alignment & Qt::AlignHCenter ? rect.center().x() - width / 2
        : alignment & Qt::AlignRight             ? rect.right() - width
                                                 : rect.left();
    const qreal baseline = rect.center().y() + metrics.capHeight() / 2;
    painter.save();
    painter.setPen(color);
    if (tracking == 0) {
        MonoDigits::draw(painter, QPointF(x, baseline), text, font);
    } else {
        // Letter by letter, so the tracking applies between the cells.
        qreal at = x;
        for (const QChar c : text) {
            MonoDigits::draw(painter, QPointF(at, baseline), QString(c), font);
            at += MonoDigits::width(QString(c), font) + tracking;
        }
    }
    painter.restore();
}

QRectF CardDrawing::clockInkBand(const QRectF& rect, const QFont& font)
{
    // The digits stand on a baseline half a cap height below the centre.
    const qreal cap = QFontMetricsF(font).capHeight();
    const qreal reach = cap / 2 + cap * 0.1 + 2;
    const QRectF band(rect.left() - 2, rect.center().y() - reach, rect.width() + 4, 2 * reach);
    return band.intersected(rect.adjusted(-2, -2, 2, 2));
}

QRectF CardDrawing::clockChangeBand(const QRectF& rect, const QFont& font, const QString& before, const QString& after,
    qreal minimumScale, qreal tracking)
{
    return clockChangeBand(rect, font, before, after, tracking,
        fittedClock(before, font, rect.width(), minimumScale, tracking),
        fittedClock(after, font, rect.width(), minimumScale, tracking));
}

QRectF CardDrawing::clockChangeBand(const QRectF& rect, const QFont& font, const QString& before, const QString& after,
    qreal tracking, const QFont& fittedBefore, const QFont& fittedAfter)
{
    QRectF band = clockInkBand(rect, font);
    const QFont& drawn = fittedAfter;
    if (before.size() != after.size() || fittedBefore != drawn) return band;
    qsizetype first = 0;
    while (first < after.size() && after[first] == before[first]) ++first;
    if (first == after.size()) return {};
    // drawClock sets the cells one after the other, the tracking between.
    const qreal cellLeft = rect.left() + trackedWidth(after.left(first), drawn, tracking) + (first > 0 ? tracking : 0);
    // From the ink of the character that changes, the old one's or the new
    // one's, whichever reaches further left, with room for antialiasing: a
    // digit's ink stands inside its cell, so the digits before keep theirs.
    const QFontMetricsF metrics(drawn);
    const qreal cell = Typefaces::digitCellWidth(drawn);
    const auto inkLeft = [&](QChar ch) {
        const qreal inset = ch.isDigit() ? (cell - metrics.horizontalAdvance(ch)) / 2 : 0;
        return cellLeft + inset + metrics.boundingRect(ch).left() - 2;
    };
    band.setLeft(std::max(band.left(), std::min(inkLeft(before[first]), inkLeft(after[first]))));
    // To the ink of the last character that changes, when the cells after
    // it stand where they stood (each changed character a digit for a
    // digit, in cells of one width): those keep their ink too.
    qsizetype last = after.size() - 1;
    while (last > first && after[last] == before[last]) --last;
    for (qsizetype i = first; i <= last; ++i)
        if (before[i] != after[i] && !(before[i].isDigit() && after[i].isDigit())) return band;
    const qreal lastLeft = last == first
        ? cellLeft
        : rect.left() + trackedWidth(after.left(last), drawn, tracking) + (last > 0 ? tracking : 0);
    const auto inkRight = [&](QChar ch) {
        const qreal inset = ch.isDigit() ? (cell - metrics.horizontalAdvance(ch)) / 2 : 0;
        return lastLeft + inset + metrics.boundingRect(ch).right() + 2;
    };
    band.setRight(std::min(band.right(), std::max(inkRight(before[last]), inkRight(after[last]))));
    return band;
}

void ClockGlyphs::draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment alignment, qreal tracking, const QRectF& repainted)
{
    if (!measured_ || font != font_) {
        font_ = font;
        glyphs_.clear();
        filled_.clear();
        const QFontMetricsF metrics(font_);
        cell_ = Typefaces::digitCellWidth(font_);
        ascent_ = metrics.ascent();
        capHeight_ = metrics.capHeight();
        measured_ = true;
    }
    // The cells and the tracking between them as drawClock lays them.
    qreal width = 0;
    for (const QChar ch : text) width += ch.isDigit() ? cell_ : glyph(ch).advance;
    width += tracking * std::max<qsizetype>(text.size() - 1, 0);
    const qreal x = alignment & Qt::AlignHCenter ? rect.center().x() - width / 2
        : alignment & Qt::AlignRight             ? rect.right() - width
                                                 : rect.left();
    const qreal baseline = rect.center().y() + capHeight_ / 2;
    painter.save();
    painter.setPen(color);
    painter.setFont(font_);
    qreal at = x;
    for (const QChar ch : text) {
        const Glyph& g = glyph(ch);
        const bool digit = ch.isDigit();
        const qreal left = digit ? at + (cell_ - g.advance) / 2 : at;
        // A glyph whose ink (with its antialiasing) misses the repaint is
        // not rasterised only to be clipped away. A laid-out text is placed
        // by its top-left corner.
        if (repainted.isEmpty() || g.ink.translated(left, baseline).adjusted(-2, -2, 2, 2).intersects(repainted))
            drawGlyph(painter, ch, g, QPointF(left, baseline - ascent_), color);
        at += (digit ? cell_ : g.advance) + tracking;
    }
    painter.restore();
}

namespace {

// The toolkit keeps glyphs in its cache up to this size in device pixels
// (QT_MAX_CACHED_GLYPH_SIZE, else 64) and fills larger ones as outlines.
qreal largestCachedGlyph()
{
    static const qreal largest = [] {
        bool ok = false;
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE", &ok);
        return ok ? qreal(set) : qreal(64);
    }();
    return largest;
}

// Whether a glyph of `font` drawn through `toDevice` is filled as an
// outline, with room to spare either side of the toolkit's threshold.
bool filledAsOutline(const QFont& font, const QTransform& toDevice)
{
    if (font.pixelSize() <= 0 || toDevice.type() > QTransform::TxScale) return false;
    const qreal pixels = font.pixelSize() * std::sqrt(std::abs(toDevice.determinant()));
    return pixels >= largestCachedGlyph() * 1.1;
}

} // namespace

void ClockGlyphs::drawGlyph(QPainter& painter, QChar ch, const Glyph& glyph, const QPointF& topLeft, const QColor& color)
{
    const QTransform toDevice = painter.deviceTransform();
    if (!filledAsOutline(font_, toDevice) || painter.opacity() != 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        painter.drawStaticText(topLeft, glyph.laid);
        return;
    }
    // A laid-out text places its glyphs at its corner rounded to 1/64.
    const QPointF snapped(std::round(topLeft.x() * 64) / 64, std::round(topLeft.y() * 64) / 64);
    const QPointF origin = toDevice.map(snapped);
    const QPoint whole(int(std::floor(origin.x())), int(std::floor(origin.y())));
    const FilledKey key { ch.unicode(), origin.x() - whole.x(), origin.y() - whole.y(), toDevice.m11(),
        toDevice.m22(), color.rgba() };
    auto found = filled_.find(key);
    if (found == filled_.end()) {
        // The ink's box in device pixels, with a margin for the outline's
        // overshoot past the font's metrics and for antialiasing.
        const QRectF ink = toDevice.mapRect(glyph.ink.translated(topLeft.x(), topLeft.y() + ascent_));
        const int margin = 4 + int(std::ceil(ink.height() * 0.05));
        const QRect box = QRect(QPoint(int(std::floor(ink.left())), int(std::floor(ink.top()))),
            QPoint(int(std::ceil(ink.right())), int(std::ceil(ink.bottom()))))
                              .adjusted(-margin, -margin, margin, margin);
        Filled made { QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft() - whole };
        made.image.fill(Qt::transparent);
        {
            // The same outline filled through the same transform, moved
            // by whole device pixels: the same coverage in every pixel.
            QPainter into(&made.image);
            into.setRenderHints(painter.renderHints());
            into.setTransform(toDevice * QTransform::fromTranslate(-box.left(), -box.top()));
            into.setPen(color);
            into.setFont(font_);
            into.drawStaticText(topLeft, glyph.laid);
        }
        // A handful of places per digit: a clock's cells hold still.
        if (filled_.size() >= 64) filled_.clear();
        found = filled_.emplace(key, std::move(made)).first;
    }
    // Laid in device pixels, one for one.
    const QPoint at = whole + found->second.offset;
    const QTransform world = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromTranslate(at.x(), at.y()) * toDevice.inverted() * world);
    const QTransform placed = painter.deviceTransform();
    const bool oneForOne = placed.type() <= QTransform::TxTranslate && placed.dx() == at.x() && placed.dy() == at.y();
    if (oneForOne) painter.drawImage(QPointF(0, 0), found->second.image);
    painter.setWorldTransform(world);
    if (!oneForOne) painter.drawStaticText(topLeft, glyph.laid);
}

const ClockGlyphs::Glyph& ClockGlyphs::glyph(QChar ch)
{
    auto [at, made] = glyphs_.try_emplace(ch.unicode());
    if (made) {
        at->second.laid.setText(QString(ch));
        at->second.laid.setTextFormat(Qt::PlainText);
        at->second.laid.setPerformanceHint(QStaticText::AggressiveCaching);
        at->second.laid.prepare(QTransform(), font_);
        const QFontMetricsF metrics(font_);
        at->second.advance = metrics.horizontalAdvance(ch);
        at->second.ink = metrics.boundingRect(ch);
    }
    return at->second;
}

qreal CardDrawing::pillWidth(const QString& text, qreal available)
{
    return std::min(available, 10 + 6 + 6 + TextDrawing::idealWidth(text, pillFont()) + 10);
}

void CardDrawing::drawPill(
    QPainter& painter, const QRectF& rect, const QString& text, const QColor& ink, const QColor& dot)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor wash = ink;
    wash.setAlphaF(0.16);
    painter.fillPath(Shapes::capsule(rect), wash);
    const QRectF dotRect(rect.left() + 10, rect.center().y() - 3, 6, 6);
    painter.fillPath(Shapes::circle(dotRect), dot);
    const QRectF textRect(dotRect.right() + 6, rect.top(), rect.right() - 10 - dotRect.right() - 6, rect.height());
    TextDrawing::drawLine(painter, textRect, text, pillFont(), ink, Qt::AlignLeft | Qt::AlignVCenter, 0.7);
    painter.restore();
}

} // namespace bexo
