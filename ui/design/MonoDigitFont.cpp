/*
 * Picks the fonts for changing numbers and lays text out one character at a time, giving digits a
 * fixed cell. Measuring and drawing use the same cell and advances, so centred text keeps its
 * place while digits change.
 */
#include "ui/design/MonoDigitFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/Typefaces.h"

namespace bexo {

QFont displayMonoFont(qreal size, DesignTokens::Weight weight)
{
    // Must come before the family is looked up, or a face shipped with the app would not be found.
    Typefaces::registerFaces();
    const auto family
        = QString::fromUtf8(DesignTokens::Typeface::display.data(), qsizetype(DesignTokens::Typeface::display.size()));
    QFont font(family);
    font.setPixelSize(std::max(1, qRound(size)));
    font.setWeight(Typefaces::weight(weight));
    font.setStyleStrategy(QFont::NoFontMerging);
    // QFontInfo names the family really matched, which differs when the display face is missing.
    // Merging is off for this test and back on for the font returned.
    if (QFontInfo(font).family() == family) {
        font.setStyleStrategy(QFont::PreferDefault);
        return font;
    }
    return roundedMonoFont(size, weight);
}

QFont roundedMonoFont(qreal size, DesignTokens::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // Qt rejects pixel sizes of 0 or less, hence the floor of 1.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setWeight(Typefaces::weight(weight));
    return font;
}

qreal MonoDigits::width(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal cell = Typefaces::digitCellWidth(font);
    qreal width = 0;
    for (const QChar ch : text) width += ch.isDigit() ? cell : metrics.horizontalAdvance(ch);
    return width;
}

void MonoDigits::draw(QPainter& painter, QPointF origin, const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal cell = Typefaces::digitCellWidth(font);
    painter.save();
    painter.setFont(font);
    qreal x = origin.x();
    for (const QChar ch : text) {
        const qreal advance = metrics.horizontalAdvance(ch);
        if (ch.isDigit()) {
            // Half the spare width goes on each side: a digit 6 wide in a cell of 10 starts 2
            // further right.
            painter.drawText(QPointF(x + (cell - advance) / 2, origin.y()), QString(ch));
            x += cell;
        } else {
            painter.drawText(QPointF(x, origin.y()), QString(ch));
            x += advance;
        }
    }
    painter.restore();
}

void MonoDigits::drawCentered(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const qreal w = width(text, font);
    // Capitals 14 high around a centre at 20 get their baseline at 27 and reach up to 13.
    const qreal baseline = rect.center().y() + metrics.capHeight() / 2;
    draw(painter, QPointF(rect.center().x() - w / 2, baseline), text, font);
}

} // namespace bexo
