/*
 * Breaks text into lines at word boundaries and measures, lists or draws them. All three go
 * through `layOut`, so a height measured for a width matches what is drawn at that width with the
 * same font. `FittedLabel` builds on this: its size hint and `heightForWidth` measure, and its
 * paint event draws with the same text and font.
 */
#include "ui/popover/FittedText.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace bexo {

namespace {

// Lays `text` out at `width`; calls `line` with each line laid.
template <class Each>
qreal layOut(const QString& text, const QFont& font, qreal width, Qt::Alignment alignment, Each each)
{
    QTextLayout layout(text, font);
    layout.setTextOption(FittedText::option(alignment));
    layout.beginLayout();
    qreal y = 0;
    const qreal leading = QFontMetricsF(font).leading();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of zero or less is raised to 1, so a widget not yet sized still gets a layout.
        line.setLineWidth(std::max<qreal>(width, 1));
        line.setPosition(QPointF(0, y));
        y += line.height() + leading;
    }
    layout.endLayout();
    // Called once with the whole finished layout, not once per line. The layout is local, so the
    // callback must not keep a reference to it.
    each(layout);
    return y;
}

} // namespace

QTextOption FittedText::option(Qt::Alignment alignment)
{
    QTextOption option(alignment);
    // WordWrap never breaks inside a word; Qt inserts no hyphens.
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

QStringList FittedText::lines(const QString& text, const QFont& font, qreal width, Qt::Alignment alignment)
{
    QStringList out;
    layOut(text, font, width, alignment, [&](QTextLayout& layout) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // A line's text includes the space it broke at, which trimming removes.
            out << text.mid(line.textStart(), line.textLength()).trimmed();
        }
    });
    return out;
}

qreal FittedText::height(const QString& text, const QFont& font, qreal width)
{
    return layOut(text, font, width, Qt::AlignLeft, [](QTextLayout&) {});
}

void FittedText::draw(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment alignment)
{
    painter.save();
    painter.setPen(color);
    layOut(text, font, rect.width(), alignment, [&](QTextLayout& layout) { layout.draw(&painter, rect.topLeft()); });
    painter.restore();
}

FittedLabel::FittedLabel(const QString& text, const QFont& font, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
    , text_(text)
    , font_(font)
    , alignment_(alignment)
    , color_(palette().color(QPalette::WindowText))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(text);
}

void FittedLabel::setText(const QString& text)
{
    text_ = text;
    setAccessibleName(text);
    // New text can need another height, so the parent layout has to ask again; `setColor` only
    // repaints.
    updateGeometry();
    update();
}

void FittedLabel::setColor(const QColor& color)
{
    color_ = color;
    update();
}

int FittedLabel::heightForWidth(int width) const
{
    return int(std::ceil(FittedText::height(text_, font_, width)));
}

QSize FittedLabel::sizeHint() const
{
    // The preferred size is the whole text on one line. Rounding up, 83.2 to 84, keeps the hinted
    // width from falling short of the text and forcing a wrap.
    const qreal ideal = QFontMetricsF(font_).horizontalAdvance(text_);
    return QSize(int(std::ceil(ideal)), heightForWidth(int(std::ceil(ideal))));
}

void FittedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    FittedText::draw(p, rect(), text_, font_, color_, alignment_);
}

} // namespace bexo
