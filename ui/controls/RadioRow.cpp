/*
 * Draws a round mark with a title beside it and runs the given action when clicked. A click does
 * not change the selection here: the mark follows setSelected alone, so the owner of the group has
 * to call it on each row affected. The title is kept as the button's text, which both the size
 * hint and the painting read.
 */
#include "ui/controls/RadioRow.h"

#include <cmath>

#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

DesignTokens::FontRole titleFont()
{
    return DesignTokens::Fonts::text(13, DesignTokens::Weight::regular, DesignTokens::TextStyle::body);
}

} // namespace

RadioRow::RadioRow(
    const QString& title, bool selected, bool disabled, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , selected_(selected)
{
    setText(title);
    // A disabled button emits no click from the pointer or keyboard, so the action stays quiet;
    // painting fades the row to match.
    setEnabled(!disabled);
    setFixedHeight(rowHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    KitAccessibility::adopt(this);
    setAccessibleName(title);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action) action();
    });
}

void RadioRow::setSelected(bool selected)
{
    selected_ = selected;
    update();
}

QSize RadioRow::sizeHint() const
{
    // The 8 is the gap between mark and title and must match the one used in painting, or the
    // title would shrink or be cut at its ideal width.
    return QSize(int(mark + 8 + std::ceil(TextDrawing::idealWidth(text(), Typefaces::font(titleFont())))), rowHeight);
}

void RadioRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(isEnabled() ? 1 : 0.4);
    const QColor ink = ThemeColors::color(DesignTokens::Swatches::ink, this);
    const QRectF frame(0, (rowHeight - mark) / 2, mark, mark);
    const qreal half = markLine / 2;
    p.setPen(QPen(ink, markLine));
    p.setBrush(Qt::NoBrush);
    // Pulled in by half the line, so the ring's outer edge stays within the mark's frame.
    p.drawEllipse(frame.adjusted(half, half, -half, -half));
    if (selected_) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(frame.adjusted(dotInset, dotInset, -dotInset, -dotInset));
    }
    // A row narrower than the mark and gap leaves the title zero width instead of a negative one.
    const QRectF title(mark + 8, 0, std::max<qreal>(0, width() - mark - 8), rowHeight);
    TextDrawing::drawLine(p, title, text(), Typefaces::font(titleFont()), ink, Qt::AlignLeft | Qt::AlignVCenter, 0.85);
}

} // namespace bexo
