/*
 * Lays out and paints one text, either wrapped or on a single line. The font is looked up from its
 * role whenever it is needed and the colour is resolved at paint time, so neither is kept between
 * calls. The size hint runs its ideal width through heightForWidth, which gives hints and layouts
 * one height rule. A new text has to reach the layout as well as the screen, a new colour only the
 * screen.
 */
#include "ui/controls/KitLabel.h"

#include <cmath>

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

KitLabel::KitLabel(const QString& text, Look look, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , look_(look)
{
    QSizePolicy policy(look_.singleLine ? QSizePolicy::Preferred : QSizePolicy::Preferred,
        look_.singleLine ? QSizePolicy::Fixed : QSizePolicy::Minimum);
    // A wrapped label grows taller as it gets narrower, so the layout must ask for its height by
    // width; a single line is equally high at any width.
    policy.setHeightForWidth(!look_.singleLine);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Read as its text, unless it is given a name of its own.
    KitAccessibility::adopt(this);
}

void KitLabel::setText(const QString& text)
{
    if (text == text_) return;
    text_ = text;
    // Without a name of its own the label is read by its text, so a new text counts as a new name
    // and is announced.
    if (accessibleName().isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    updateGeometry();
    update();
}

void KitLabel::setColor(const Tint& color)
{
    look_.color = color;
    update();
}

QSize KitLabel::sizeHint() const
{
    const QFont font = Typefaces::font(look_.font);
    const QMargins& pad = look_.padding;
    const int ideal = int(std::ceil(TextDrawing::idealWidth(text_, font))) + pad.left() + pad.right();
    return QSize(ideal, heightForWidth(ideal));
}

QSize KitLabel::minimumSizeHint() const
{
    // With a line of 20 including padding, a text 200 wide may shrink to 40, while one only 30
    // wide stays at 30.
    const QFont font = Typefaces::font(look_.font);
    const QMargins& pad = look_.padding;
    const int line = int(std::ceil(QFontMetricsF(font).lineSpacing())) + pad.top() + pad.bottom();
    // Shrinks or wraps, then cuts: it can give up most of its width.
    return QSize(std::min(sizeHint().width(), line * 2), line);
}

int KitLabel::heightForWidth(int width) const
{
    const QFont font = Typefaces::font(look_.font);
    const QMargins& pad = look_.padding;
    const int vertical = pad.top() + pad.bottom();
    if (look_.singleLine) return int(std::ceil(QFontMetricsF(font).lineSpacing())) + vertical;
    // Padding can exceed the width: 10 wide with 8 on each side would leave -6, so at least 1 is
    // kept for wrapping.
    const int inner = std::max(1, width - pad.left() - pad.right());
    return int(TextDrawing::height(text_, font, inner, look_.maxLines)) + vertical;
}

void KitLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = Typefaces::font(look_.font);
    const QColor color = look_.color.resolve(this);
    const QRect area = rect().marginsRemoved(look_.padding);
    if (look_.singleLine)
        TextDrawing::drawLine(p, area, text_, font, color, look_.alignment | Qt::AlignVCenter, look_.minimumScale);
    else
        TextDrawing::drawWrapped(p, area, text_, font, color, look_.maxLines, look_.alignment);
}

} // namespace bexo
