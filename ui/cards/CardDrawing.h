#pragma once
// Drawing helpers the timer cards share: a one-line clock in equal-width
// digit cells shrunk to fit, and the state pill.

#include <map>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QStaticText>
#include <QString>

class QPainter;

namespace bexo {

struct CardDrawing {
    CardDrawing() = delete;

    // The clock font shrunk (to `minimumScale` at least) so `text` fits.
    static QFont fittedClock(const QString& text, QFont font, qreal width, qreal minimumScale, qreal tracking = 0);
    // Draws `text` in `rect` on one line: leading or centred, vertically
    // centred on the font's cap height.
    static void drawClock(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
        const QColor& color, Qt::Alignment alignment, qreal tracking = 0);
    // The band of `rect` the digits of a clock drawn there in `font` (or in
    // a smaller fitted one) can touch, with room for overshoot and
    // antialiasing: what a new second repaints.
    static QRectF clockInkBand(const QRectF& rect, const QFont& font);
    // The part of that band a new second repaints when a clock drawn from
    // the rect's leading edge changes from `before` to `after`: from the
    // first digit cell that differs to the last one, when both fit in the
    // same font and keep their length (the cells before it stand as they
    // were, and so do the cells after it when they have not moved); else
    // the whole band.
    static QRectF clockChangeBand(const QRectF& rect, const QFont& font, const QString& before, const QString& after,
        qreal minimumScale, qreal tracking);
    // The same, given the fonts each clock was fitted to.
    static QRectF clockChangeBand(const QRectF& rect, const QFont& font, const QString& before, const QString& after,
        qreal tracking, const QFont& fittedBefore, const QFont& fittedAfter);
    // A 24-point capsule of ink at 16 %, a 6-point dot and the text; the
    // pill's width for `text`.
    static qreal pillWidth(const QString& text, qreal available);
    static void drawPill(
        QPainter& painter, const QRectF& rect, const QString& text, const QColor& ink, const QColor& dot);
};

// A clock drawn as CardDrawing::drawClock draws it, from characters laid
// out once per font: a new second places glyphs shaped before instead of
// shaping every character again. A card keeps one for its clock. Given
// the area a paint repaints, the glyphs whose ink misses it are skipped.
// Glyphs too large for the toolkit's glyph cache, which it fills as
// outlines on every paint, are filled once per colour and place in the
// device pixel grid into an image of their own and laid from it after:
// the same coverage blended the same way, so the same pixels.
class ClockGlyphs {
public:
    void draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font, const QColor& color,
        Qt::Alignment alignment, qreal tracking = 0, const QRectF& repainted = {});

private:
    struct Glyph {
        QStaticText laid;
        qreal advance = 0;
        // The glyph's ink, from its origin on the baseline.
        QRectF ink;
    };
    const Glyph& glyph(QChar ch);
    void drawGlyph(QPainter& painter, QChar ch, const Glyph& glyph, const QPointF& topLeft, const QColor& color);

    // A glyph as filled at one fraction of a device pixel, in one colour
    // and scale, with where its image stands from the whole device pixel
    // of its origin.
    struct FilledKey {
        char16_t ch;
        qreal fractionX, fractionY, scaleX, scaleY;
        QRgb color;
        auto operator<=>(const FilledKey&) const = default;
    };
    struct Filled {
        QImage image;
        QPoint offset;
    };

    QFont font_;
    bool measured_ = false;
    qreal cell_ = 0;
    qreal ascent_ = 0;
    qreal capHeight_ = 0;
    std::map<char16_t, Glyph> glyphs_;
    std::map<FilledKey, Filled> filled_;
};

} // namespace bexo
