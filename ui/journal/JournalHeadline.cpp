/*
 * Measures and paints one line of text with the same tracked font, so the size asked for matches
 * what is drawn. The layout may narrow the widget down to the minimum width, and the drawing then
 * scales the text by the same limit.
 */
#include "ui/journal/JournalHeadline.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {
// Used by both minimumSizeHint and paintEvent; they must share it, or the layout could allow a
// width the text cannot shrink to.
constexpr qreal kMinimumScale = 0.6;
}

JournalHeadline::JournalHeadline(
    const QString& text, const DesignTokens::FontRole& role, qreal tracking, Tint color, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , role_(role)
    , tracking_(tracking)
    , color_(color)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The text is painted rather than held by a label, so it has to be given to screen readers
    // explicitly.
    setAccessibleName(text);
}

QFont JournalHeadline::font() const
{
    QFont font = Typefaces::font(role_);
    font.setLetterSpacing(QFont::AbsoluteSpacing, tracking_);
    return font;
}

QSize JournalHeadline::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Rounded up, since a width cut from 200.3 to 200 would already be too narrow for the
    // full-size text.
    return QSize(int(std::ceil(metrics.horizontalAdvance(text_))), int(std::ceil(metrics.height())));
}

QSize JournalHeadline::minimumSizeHint() const
{
    const QSize ideal = sizeHint();
    // Only the width gives way: an ideal width of 200 may go down to 120, while the height stays
    // and the lines below do not move.
    return QSize(int(ideal.width() * kMinimumScale), ideal.height());
}

void JournalHeadline::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    TextDrawing::drawLine(
        p, QRectF(rect()), text_, font(), color_.resolve(this), Qt::AlignLeft | Qt::AlignVCenter, kMinimumScale);
}

} // namespace bexo
