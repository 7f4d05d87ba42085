/*
 * Handles a card in two steps: layout() stacks header, name, time and buttons downwards from `top`
 * and records their rectangles, and paint() draws from that record. Both go through the same font
 * helpers and wrap(), so what is drawn fits the room reserved for it. A stack of cards is made by
 * passing the summed heights of the earlier cards as the next `top`.
 */
#include "ui/devices/notch/NotchCardPainter.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "core/design/DesignTokens.h"
#include "core/text/TextLookup.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/Icons.h"
#include "ui/design/Typefaces.h"
#include "ui/devices/notch/NotchPictures.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

constexpr qreal upperSpacing = 8;
constexpr qreal sectionSpacing = 12;
constexpr qreal buttonWidth = 52;
constexpr qreal buttonHeight = 36;
constexpr qreal buttonSpacing = 8;
constexpr qreal cloudWidth = 176;
constexpr qreal pictureWidth = 160;
constexpr qreal pictureHeight = 120;

QFont nameFont()
{
    return Typefaces::font(Fonts::text(15, Weight::semibold, TextStyle::body));
}

QFont cloudFont()
{
    return Typefaces::font(Fonts::text(12, Weight::semibold, TextStyle::body));
}

QFont timeFont(bool done)
{
    return done ? Typefaces::font(Fonts::display(44, Weight::heavy, TextStyle::body))
                : displayMonoFont(56, Weight::heavy);
}

// Up to `maxLines` lines of `text` in `width`; the last one elided.
QStringList wrap(const QString& text, const QFont& font, qreal width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    int consumed = 0;
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
        // End of the text placed so far. If it is short of the whole text after the loop, lines
        // were cut off and the last one needs the ellipsis.
        consumed = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (consumed < text.size() && !lines.isEmpty()) {
        const QFontMetricsF metrics(font);
        lines.last() = metrics.elidedText(lines.last() + text.mid(consumed), Qt::ElideRight, width);
    }
    return lines;
}

QColor rgb(std::uint32_t hex, qreal alpha = 1)
{
    QColor c(QRgb(0xFF000000u | hex));
    c.setAlphaF(alpha);
    return c;
}

} // namespace

NotchCardPainter::Layout NotchCardPainter::layout(const Card& card, qreal top)
{
    Layout l;
    // The card must have a timer: `slot` is dereferenced here and in paint() without a check.
    const Timer& slot = *card.slot;
    // 360 less 16 on either side leaves 328 for the name and the time.
    const qreal inner = width - 2 * padding;
    qreal y = top + padding;

    // Header: the remark's cloud over its picture, else the phase picture.
    if (card.remark) {
        l.cloudText = QString::fromStdString(card.remark->text);
        const QFont font = cloudFont();
        const QStringList lines = wrap(*l.cloudText, font, cloudWidth - 24, 2);
        // The 16 beyond the text are 5 above it, 5 below it and 6 for the tail, matching the
        // offsets in paint(). The text itself gets 176 - 24 = 152 in width.
        const qreal cloudHeight = lines.size() * QFontMetricsF(font).lineSpacing() + 16;
        l.cloud = QRectF(width - padding - cloudWidth, y, cloudWidth, cloudHeight);
        y += cloudHeight;
        l.picture = NotchPictures::image(card.remark->imageName);
        // A picture that cannot be loaded takes no room, and the cloud then stands alone.
        // Otherwise it sits directly under the cloud with the right edges aligned, so the tail
        // touches its frame.
        if (!l.picture.isNull()) {
            l.pictureRect = QRectF(width - padding - pictureWidth, y, pictureWidth, pictureHeight);
            y += pictureHeight;
        }
        y += upperSpacing;
    } else if (slot.pomodoroActive.get() && card.showBexo) {
        // With no remark the phase picture is centred, and `showBexo` can turn it off. A remark's
        // picture does not depend on that flag.
        l.picture = NotchPictures::image(NotchCardText::phasePicture(slot.pomodoroPhase.get()));
        if (!l.picture.isNull()) {
            l.pictureRect = QRectF((width - pictureWidth) / 2, y, pictureWidth, pictureHeight);
            y += pictureHeight + upperSpacing;
        }
    }

    // A timer without a display name reserves no row, and the time moves up.
    if (const auto name = NotchCardText::displayName(slot)) {
        const QFont font = nameFont();
        l.nameLines = wrap(QString::fromStdString(*name), font, inner, 2);
        const qreal h = l.nameLines.size() * QFontMetricsF(font).lineSpacing();
        l.name = QRectF(padding, y, inner, h);
        y += h + upperSpacing;
    }

    l.time = QString::fromStdString(
        card.done ? localized(inContext("notch", "Done")) : NotchCardText::timeText(slot, false));
    const QFontMetricsF timeMetrics(timeFont(card.done));
    // Taken from the unscaled font, so a long time that paint() shrinks keeps the same row height
    // and the buttons below do not shift.
    const qreal timeHeight = timeMetrics.ascent() + timeMetrics.descent();
    l.timeRect = QRectF(padding, y, inner, timeHeight);
    y += timeHeight;
    // Spans the card's full width, side padding included, and ends at the bottom of the time,
    // before the gap above the buttons.
    l.upper = QRectF(0, top, width, y - top);
    y += sectionSpacing;

    l.buttons = NotchCardText::buttons(slot, card.done);
    // Two buttons need 2 × 52 + 8 = 112, so they start at x = 124 and x = 184.
    const qreal row = l.buttons.size() * buttonWidth + (l.buttons.size() - 1) * buttonSpacing;
    qreal x = (width - row) / 2;
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        l.buttonRects.emplace_back(x, y, buttonWidth, buttonHeight);
        x += buttonWidth + buttonSpacing;
    }
    y += buttonHeight + padding;
    // Includes the padding at both ends but not `top`, so the height is the same wherever the card
    // stands and heights can simply be added up.
    l.height = y - top;
    return l;
}

void NotchCardPainter::paint(QPainter& p, const Card& card, const Layout& l)
{
    // Opacity and clip are the caller's and stay in force; this method sets neither, so a fading
    // card fades as a whole.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor ink = rgb(NotchCardText::ink(*card.slot, card.softCoral));

    if (l.cloudText) {
        // The cloud: a white bubble with a small tail towards the picture.
        QPainterPath bubble;
        // The bubble stops 6 above the cloud's bottom and the tail fills that strip. The tail's
        // base reaches 1 into the bubble, so the two unite into one outline without a seam.
        bubble.addRoundedRect(l.cloud.adjusted(0, 0, 0, -6), 14, 14);
        const QPointF tip(l.cloud.right() - 40, l.cloud.bottom());
        QPainterPath tail;
        tail.moveTo(tip + QPointF(-8, -7));
        tail.lineTo(tip);
        tail.lineTo(tip + QPointF(6, -7));
        tail.closeSubpath();
        p.fillPath(bubble.united(tail), Qt::white);
        p.setPen(rgb(DesignTokens::Swatches::ink.light));
        p.setFont(cloudFont());
        // The layout keeps the unbroken text, so it is wrapped again here. Font, width and line
        // limit must match layout(), or the lines would no longer fit the bubble's height.
        const QStringList lines = wrap(*l.cloudText, cloudFont(), l.cloud.width() - 24, 2);
        const qreal lineHeight = QFontMetricsF(cloudFont()).lineSpacing();
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QRectF(l.cloud.left() + 12, l.cloud.top() + 5 + i * lineHeight, l.cloud.width() - 24, lineHeight),
                Qt::AlignCenter, lines[i]);
    }
    if (!l.picture.isNull()) {
        QSizeF size = l.picture.size();
        // Scales up as well as down: a square picture in the 160 × 120 frame becomes 120 × 120,
        // with 20 free on either side.
        size.scale(l.pictureRect.size(), Qt::KeepAspectRatio);
        // Fitted to the frame, resting on its bottom.
        const QRectF target(l.pictureRect.center().x() - size.width() / 2, l.pictureRect.bottom() - size.height(),
            size.width(), size.height());
        p.drawImage(target, l.picture);
    }

    if (!l.nameLines.isEmpty()) {
        p.setPen(QColor(255, 255, 255, int(0.92 * 255)));
        p.setFont(nameFont());
        const qreal lineHeight = QFontMetricsF(nameFont()).lineSpacing();
        for (int i = 0; i < l.nameLines.size(); ++i)
            p.drawText(QRectF(l.name.left(), l.name.top() + i * lineHeight, l.name.width(), lineHeight),
                Qt::AlignHCenter | Qt::AlignVCenter, l.nameLines[i]);
    }

    const QFont font = timeFont(card.done);
    if (card.done) {
        // Just "Done" takes the timer's ink colour; a time still shown as digits is white.
        p.setPen(ink);
        p.setFont(font);
        p.drawText(l.timeRect, Qt::AlignCenter, l.time);
    } else {
        QFont fitted = font;
        // Digits that would need 410 in the 328 wide row are scaled by 0.8. At 600 the ratio would
        // be about 0.55, and the floor of 0.6 holds instead.
        const qreal natural = MonoDigits::width(l.time, font);
        // Scales down to 0.6 of its size before it would overflow.
        if (natural > l.timeRect.width())
            fitted.setPointSizeF(font.pointSizeF() * std::max(0.6, l.timeRect.width() / natural));
        p.setPen(Qt::white);
        MonoDigits::drawCentered(p, l.timeRect, l.time, fitted);
    }

    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        const auto& b = l.buttons[i];
        const QRectF& r = l.buttonRects[i];
        QPainterPath capsule;
        // A corner radius of half the height, 18 here, makes the ends full half circles.
        capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
        p.fillPath(capsule, b.primary ? QColor(Qt::white) : QColor(255, 255, 255, int(0.16 * 255)));
        Icons::draw(p, r, b.symbol, 13, Weight::heavy, b.primary ? QColor(Qt::black) : QColor(Qt::white));
    }
    p.restore();
}

} // namespace bexo
