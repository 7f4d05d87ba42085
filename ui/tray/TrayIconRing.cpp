/*
 * Paints the status images, either the smile that becomes a ring or the clock text, with an
 * optional dot in the lower right corner. Two painters, drawMark and drawClock, do the work for
 * both routes: images rendered at a fixed scale, and an icon engine that draws on request. The
 * engine and render() go through draw(), which picks the painter by the image's kind, after size()
 * has given the natural logical size. No state is kept between calls. The widths measured for the
 * clock and the steps taken while drawing it must agree.
 */
#include "ui/tray/TrayIconRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QFontMetricsF>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include "core/design/SmileCurve.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

// The dot is a fifth of the shorter side, at most 4.4 wide. In a 22 × 22 rectangle it is 4.4 wide
// and spans 16.4 to 20.8 both ways; in one 10 high it shrinks to 2.
void drawAwakeDot(QPainter& p, const QRectF& rect, const QColor& color)
{
    const double d = std::min(0.2 * std::min(rect.width(), rect.height()), 4.4);
    // 1.2 in from the right and the bottom edge.
    const QRectF dot(rect.right() - 1.2 - d, rect.bottom() - 1.2 - d, d, d);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(dot);
    p.restore();
}

// Pixel sizes are rounded up so that a fractional size cuts nothing off: 22 at a scale of 1.25 is
// 27.5 and becomes 28. With the device pixel ratio set, a painter on the image works in logical
// pixels. The fill is needed because a new QImage holds uninitialised memory.
QImage blankImage(QSizeF logical, qreal scale)
{
    const QSize pixels(int(std::ceil(logical.width() * scale)), int(std::ceil(logical.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// Draws on demand at the size the tray asks for, keeping the proportions.
class TrayIconEngine final : public QIconEngine {
public:
    explicit TrayIconEngine(TrayIconImage image)
        : image_(std::move(image))
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        const QSizeF natural = TrayIconRing::size(image_);
        // The smaller ratio fits the whole image into the rectangle. A 44 × 22 image in a 22 × 22
        // slot gets 0.5, becomes 22 × 11 and is moved down by 5.5 to sit in the middle.
        const qreal scale = std::min(rect.width() / natural.width(), rect.height() / natural.height());
        const QSizeF fitted = natural * scale;
        painter->save();
        painter->translate(
            rect.x() + (rect.width() - fitted.width()) / 2, rect.y() + (rect.height() - fitted.height()) / 2);
        // The drawing runs at its natural size under a scaled painter, so line widths, margins and
        // the dot grow and shrink together with the rest.
        painter->scale(scale, scale);
        TrayIconRing::draw(*painter, QRectF(QPointF(0, 0), natural), image_);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        // The painter must let go of the image before the image is moved from.
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }
    // Trays that copy pixmaps (StatusNotifierItem) ask which sizes exist.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32), QSize(44, 44), QSize(64, 64) };
    }
    QIconEngine* clone() const override { return new TrayIconEngine(image_); }
    QString key() const override { return QStringLiteral("bexo-menubar"); }

private:
    TrayIconImage image_;
};

} // namespace

QFont TrayIconRing::clockFont()
{
    return Typefaces::font(DesignTokens::FontRole {
        DesignTokens::Face::text, clockPixelSize, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body, true });
}

// Each digit counts as one equal cell, so the image keeps its width while the time runs: "11:11"
// is as wide as "00:00", four cells and a colon. Other characters are measured one by one, without
// kerning, because drawClock() also places them one by one.
qreal TrayIconRing::clockTextWidth(const QString& text)
{
    const QFont font = clockFont();
    const QFontMetricsF metrics(font);
    const qreal cell = Typefaces::digitCellWidth(font);
    qreal width = 0;
    for (const QChar c : text) width += c.isDigit() ? cell : metrics.horizontalAdvance(c);
    return width;
}

// The 2 leaves a pixel on either side of the text, the left one matching where drawClock() starts;
// the dot takes 10 more. A text 34.3 wide gives 35 + 2 = 37, or 47 with the dot.
QSizeF TrayIconRing::clockImageSize(const QString& text, bool awake)
{
    const qreal w = clockTextWidth(text);
    const qreal h = QFontMetricsF(clockFont()).height();
    return QSizeF(std::ceil(w) + 2 + (awake ? 10 : 0), std::max(std::ceil(h), side));
}

QSizeF TrayIconRing::size(const TrayIconImage& image)
{
    if (image.kind == TrayIconImage::Kind::clock)
        return clockImageSize(QString::fromStdString(image.clockText), image.awake);
    return QSizeF(side, side);
}

void TrayIconRing::drawMark(
    QPainter& p, const QRectF& rect, double sag, double morph, double progress, bool awake, const QColor& color)
{
    const SmileLayout layout = SmileCurve::layout(std::min(rect.width(), rect.height()), sag, morph, progress);
    // The offset is upwards; the painter's y grows downwards.
    const QPointF centre(rect.center().x(), rect.center().y() - layout.centerYOffset);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Only the opacity of the disc and the track uses the clamped value, which keeps both alphas
    // in range; the layout above got the value as passed.
    const double m = std::clamp(morph, 0.0, 1.0);
    // A lone arc does not read as anything on a bar: at rest the smile sits
    // on a faint disc of its tint (a face), and the ring runs over a faint
    // track of the whole circle, so what is left reads as a share of it.
    if (m < 1) {
        QColor disc = color;
        // The disc fades out as the ring forms: 0.26 at a morph of 0, 0.195 at 0.25, and at 1 it
        // is not drawn.
        disc.setAlphaF(float(0.26 * (1 - m)));
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        // Half a pixel is held back so the smoothed edge stays inside the rectangle: 22 gives a
        // radius of 10.5.
        const double r = std::min(rect.width(), rect.height()) / 2 - 0.5;
        p.drawEllipse(rect.center(), r, r);
    }
    // A whole ring would cover the track, so the track is left out then. It fades in with the
    // morph, reaching 0.16 at one half.
    if (m > 0 && layout.sweep < SmileCurve::wholeRingSweep) {
        QColor track = color;
        track.setAlphaF(float(0.32 * m));
        p.setPen(QPen(track, layout.lineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, layout.radius, layout.radius);
    }
    // Below this sweep nothing is drawn, as the round caps alone would leave a blob where there is
    // no progress to show.
    if (layout.sweep >= SmileCurve::smallestDrawnSweep) {
        QPen pen(color, layout.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const QRectF square(
            centre.x() - layout.radius, centre.y() - layout.radius, 2 * layout.radius, 2 * layout.radius);
        // A closed ellipse has no ends, so no caps overlap where the ring meets itself.
        if (layout.sweep >= SmileCurve::wholeRingSweep) {
            p.drawEllipse(square);
        } else {
            // Centred on the bottom of the circle (270°, counter-clockwise).
            const double sweepDegrees = layout.sweep * 180 / std::numbers::pi;
            QPainterPath arc;
            // Half the sweep goes to each side of the bottom: a quarter circle runs from 225° to
            // 315°. Moving to the start first matters, because arcTo() would otherwise join the
            // path's origin to the arc with a line.
            arc.arcMoveTo(square, 270 - sweepDegrees / 2);
            arc.arcTo(square, 270 - sweepDegrees / 2, sweepDegrees);
            p.drawPath(arc);
        }
    }
    // The dot is placed by the rectangle, not the circle, so it stays put while the smile moves.
    // It comes last to lie on top.
    if (awake) drawAwakeDot(p, rect, color);
    p.restore();
}

void TrayIconRing::drawClock(QPainter& p, const QRectF& rect, const QString& text, bool awake, const QColor& color)
{
    const QFont font = clockFont();
    const QFontMetricsF metrics(font);
    const qreal cell = Typefaces::digitCellWidth(font);
    const qreal h = metrics.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(color);
    // Text is drawn from its baseline, so the ascent is added to the top of the vertically centred
    // line.
    const qreal baseline = rect.top() + (rect.height() - h) / 2 + metrics.ascent();
    qreal x = rect.left() + 1;
    for (const QChar c : text) {
        const qreal advance = metrics.horizontalAdvance(c);
        if (c.isDigit()) {
            // A digit narrower than its cell is centred in it: with a cell of 8 and an advance of
            // 6 it starts 1 further in. The step is still the full cell, as clockTextWidth()
            // counted.
            p.drawText(QPointF(x + (cell - advance) / 2, baseline), QString(c));
            x += cell;
        } else {
            p.drawText(QPointF(x, baseline), QString(c));
            x += advance;
        }
    }
    if (awake) drawAwakeDot(p, rect, color);
    p.restore();
}

void TrayIconRing::draw(QPainter& painter, const QRectF& rect, const TrayIconImage& image)
{
    const QColor color = ThemeColors::fromHex(image.tint);
    if (image.kind == TrayIconImage::Kind::clock)
        drawClock(painter, rect, QString::fromStdString(image.clockText), image.awake, color);
    else
        drawMark(painter, rect, image.sag, image.morph, image.progress, image.awake, color);
}

QImage TrayIconRing::image(double sag, double morph, double progress, bool awake, const QColor& color, qreal scale)
{
    // At the default scale of 2 this is 44 × 44 pixels, drawn in 22 × 22 logical ones.
    QImage out = blankImage(QSizeF(side, side), scale);
    QPainter painter(&out);
    drawMark(painter, QRectF(0, 0, side, side), sag, morph, progress, awake, color);
    return out;
}

QImage TrayIconRing::clockImage(const QString& text, bool awake, const QColor& color, qreal scale)
{
    const QSizeF logical = clockImageSize(text, awake);
    QImage out = blankImage(logical, scale);
    QPainter painter(&out);
    drawClock(painter, QRectF(QPointF(0, 0), logical), text, awake, color);
    return out;
}

QImage TrayIconRing::render(const TrayIconImage& image, qreal scale)
{
    const QSizeF logical = size(image);
    QImage out = blankImage(logical, scale);
    QPainter painter(&out);
    draw(painter, QRectF(QPointF(0, 0), logical), image);
    return out;
}

QIcon TrayIconRing::icon(const TrayIconImage& image)
{
    // The QIcon takes ownership of the engine, which holds its own copy of the image description.
    return QIcon(new TrayIconEngine(image));
}

} // namespace bexo
