/*
 * Shows a text either on one line or wrapped up to a line limit, as its look decides. The size
 * methods and paintEvent use the same font and padding, so the measured height suits what is
 * drawn. setText measures and repaints anew; setColor only repaints.
 */
#include "ui/controls/SoftLabel.h"

#include <cmath>

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

#include "ui/controls/KitAccessibility.h"
#include "ui/design/SoftText.h"
#include "ui/design/SoftTypeface.h"

namespace bexo {

SoftLabel::SoftLabel(const QString& text, Look look, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , look_(look)
{
    // A single line has a fixed height; wrapped text may grow taller but not shrink below its
    // hint.
    QSizePolicy policy(look_.singleLine ? QSizePolicy::Preferred : QSizePolicy::Preferred,
        look_.singleLine ? QSizePolicy::Fixed : QSizePolicy::Minimum);
    policy.setHeightForWidth(!look_.singleLine);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Read as its text, unless it is given a name of its own.
    KitAccessibility::adopt(this);
}

void SoftLabel::setText(const QString& text)
{
    // The same text again costs no layout pass and no announcement.
    if (text == text_) return;
    text_ = text;
    // The text is the spoken name only while no name of its own is set, so only then does a change
    // need announcing.
    if (accessibleName().isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    // The new text may need another size, so the layout must ask again.
    updateGeometry();
    update();
}

void SoftLabel::setColor(const SoftTint& color)
{
    look_.color = color;
    update();
}

QSize SoftLabel::sizeHint() const
{
    const QFont font = SoftTypeface::font(look_.font);
    const QMargins& pad = look_.padding;
    const int ideal = int(std::ceil(SoftText::idealWidth(text_, font))) + pad.left() + pad.right();
    // The ideal width already includes the padding, which heightForWidth takes off again.
    return QSize(ideal, heightForWidth(ideal));
}

QSize SoftLabel::minimumSizeHint() const
{
    const QFont font = SoftTypeface::font(look_.font);
    const QMargins& pad = look_.padding;
    // One line's height with its vertical padding. If that is 16, a label 120 wide may shrink to
    // 32, while one 20 wide stays at 20.
    const int line = int(std::ceil(QFontMetricsF(font).lineSpacing())) + pad.top() + pad.bottom();
    // Shrinks or wraps, then cuts: it can give up most of its width.
    return QSize(std::min(sizeHint().width(), line * 2), line);
}

int SoftLabel::heightForWidth(int width) const
{
    const QFont font = SoftTypeface::font(look_.font);
    const QMargins& pad = look_.padding;
    const int vertical = pad.top() + pad.bottom();
    if (look_.singleLine) return int(std::ceil(QFontMetricsF(font).lineSpacing())) + vertical;
    // Kept at 1 or more, as a width smaller than the padding would otherwise give zero or less.
    const int inner = std::max(1, width - pad.left() - pad.right());
    return int(SoftText::height(text_, font, inner, look_.maxLines)) + vertical;
}

void SoftLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = SoftTypeface::font(look_.font);
    const QColor color = look_.color.resolve(this);
    const QRect area = rect().marginsRemoved(look_.padding);
    if (look_.singleLine)
        SoftText::drawLine(p, area, text_, font, color, look_.alignment | Qt::AlignVCenter, look_.minimumScale);
    else
        SoftText::drawWrapped(p, area, text_, font, color, look_.maxLines, look_.alignment);
}

} // namespace bexo
