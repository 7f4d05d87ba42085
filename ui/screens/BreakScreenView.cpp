/*
 * Draws one screen of a break: texts at the left, an optional mascot at the right, on a flat wash.
 * The geometry comes from layout(), which recomputes it from the widget's size and the content on
 * each call; painting, button placement, partial repaints and the box reports read it, so they
 * agree. As the rise advances, followRise() rounds its offset to whole pixels, stores it in
 * drawnOffset_ and scrolls the pixels already there, and paintEvent() draws the mascot from that
 * same stored value. Clicks leave through the two callbacks; the view never closes itself.
 */
#include "ui/screens/BreakScreenView.h"

#include <cmath>
#include <cstdlib>

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

#include "app/reminders/ReminderTexts.h"
#include "ui/controls/KitButton.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/screens/MascotArt.h"
#include "ui/screens/SpeechCloud.h"

namespace bexo {

namespace {

using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

// Measuring and drawing must pass the same limit, or the headline would outgrow the box reserved
// for it.
constexpr int kHeadlineLines = 3;
constexpr double kButtonHeight = 56;
constexpr double kButtonPadding = 28;
constexpr double kRowGap = 14;

// Ink capsule, paper text: "Continue  ↵".
class ContinueButton final : public KitButton {
public:
    explicit ContinueButton(QWidget* parent)
        : KitButton(
            ButtonLabel::textOnly(QString::fromStdString(reminderText("Continue")) + QStringLiteral("  \u21B5"),
                DesignTokens::Fonts::button(17)),
            parent)
    {
        // The spoken name leaves out the arrow that the visible label carries.
        setAccessibleName(QString::fromStdString(reminderText("Continue")));
        // Focus stays with the window, whose key handler reads Escape and Return; a click here
        // must not take it away.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        // Rounded up so the padding never eats into the text: a label 120.3 wide gives 120.3 + 56
        // = 176.3, so 177.
        return QSize(int(std::ceil(label().idealSize().width() + 2 * kButtonPadding)), int(kButtonHeight));
    }

protected:
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintButton(QPainter& painter) override
    {
        const QColor ink = ThemeColors::color(Swatches::ink, this);
        painter.fillPath(Shapes::capsule(QRectF(rect())), mixColors(ink, Qt::black, 0.15 * pressAmount()));
        label().draw(painter, QRectF(rect()), ThemeColors::color(Swatches::paper, this));
    }
};

// Ink outline, ink text: "+5 min", beside Continue on a break.
class MoreTimeButton final : public KitButton {
public:
    MoreTimeButton(const QString& title, QWidget* parent)
        : KitButton(ButtonLabel::textOnly(title, DesignTokens::Fonts::button(17)), parent)
    {
        setAccessibleName(title);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override
    {
        return QSize(int(std::ceil(label().idealSize().width() + 2 * kButtonPadding)), int(kButtonHeight));
    }

protected:
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintButton(QPainter& painter) override
    {
        const QColor ink = ThemeColors::color(Swatches::ink, this);
        QColor press = ink;
        // The fill shows only during a press: alpha is 0 at rest and 0.05 at a press amount of
        // 0.5.
        press.setAlphaF(0.10 * pressAmount());
        // A pen 2 wide is centred on its path, so the inset of 1 keeps the outer half of the
        // stroke inside the widget instead of clipped at its edge.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.fillPath(Shapes::capsule(r), press);
        painter.strokePath(Shapes::capsule(r), QPen(ink, 2));
        label().draw(painter, QRectF(rect()), ink);
    }
};

} // namespace

BreakScreenView::BreakScreenView(BreakScreenContent content, std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent)
    , content_(std::move(content))
    , onDismiss_(std::move(onDismiss))
    , rise_([this] { followRise(); })
{
    // The wash covers every pixel: the rise can move what is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // layout() reads this button's size hint without a null check, so the button must exist before
    // anything asks for a layout.
    continueButton_ = new ContinueButton(this);
    connect(continueButton_, &QAbstractButton::clicked, this, [this] {
        if (onDismiss_) onDismiss_();
    });
    if (content_.moreTime) {
        moreTimeButton_ = new MoreTimeButton(QString::fromStdString(*content_.moreTime), this);
        // The callback is looked up at the click, so the owner can set onMoreTime after
        // construction, as showBreak() does.
        connect(moreTimeButton_, &QAbstractButton::clicked, this, [this] {
            if (onMoreTime) onMoreTime();
        });
    }
    setAccessibleName(QString::fromStdString(content_.line));
}

QFont BreakScreenView::labelFont() const
{
    return Typefaces::font(DesignTokens::Fonts::text(18, Weight::semibold, TextStyle::title3));
}

// Measuring and painting both take the font from here, tightened spacing included; a different
// font in either place would wrap the lines differently.
QFont BreakScreenView::headlineFont() const
{
    QFont font = Typefaces::font(DesignTokens::Fonts::display(130, Weight::heavy, TextStyle::largeTitle));
    font.setLetterSpacing(QFont::AbsoluteSpacing, -3);
    return font;
}

QFont BreakScreenView::hintFont() const
{
    return Typefaces::font(DesignTokens::Fonts::text(15, Weight::medium, TextStyle::body));
}

// Centres the text column vertically and pins the mascot to the right padding. Parts that are not
// shown keep an empty rectangle, which callers test for.
BreakScreenView::Layout BreakScreenView::layout() const
{
    Layout out;
    const QRectF inner = QRectF(rect()).adjusted(paddingX, paddingY, -paddingX, -paddingY);
    const double mascotSpace = content_.showsBexo ? columnSpacing + mascotWidth : 0;
    // At 1920 wide with the mascot, 1920 - 224 - 468 = 1228 is capped to 640. At 600 wide the
    // result would be -92, so it is held at 0.
    const double columnWidth = std::max(0.0, std::min(columnMaxWidth, inner.width() - mascotSpace));

    const QString label = QString::fromStdString(content_.nextLabel);
    const QString line = QString::fromStdString(content_.line);
    const QString hint = QString::fromStdString(reminderText("or press Esc"));
    const double labelHeight = TextDrawing::height(label, labelFont(), columnWidth, 1);
    out.headlineLines = TextDrawing::lineCount(line, headlineFont(), columnWidth, kHeadlineLines);
    const double headlineHeight = TextDrawing::height(line, headlineFont(), columnWidth, kHeadlineLines);
    const QSize button = continueButton_->sizeHint();
    // The extra 12 is space above the buttons. It is added again when y moves to the button row,
    // and the two must match for the column to stay centred.
    const double rowHeight = 12 + kButtonHeight;
    const double columnHeight = labelHeight + rowSpacing + headlineHeight + rowSpacing + rowHeight;

    // At 1080 high the centre is 540. With a label of 22 and a headline of 260 the column is 22 +
    // 28 + 260 + 28 + 68 = 406, so it starts at 337 and the buttons end at 743.
    double y = inner.center().y() - columnHeight / 2;
    out.label = QRectF(inner.left(), y, columnWidth, labelHeight);
    y += labelHeight + rowSpacing;
    out.headline = QRectF(inner.left(), y, columnWidth, headlineHeight);
    y += headlineHeight + rowSpacing + 12;
    out.button = QRectF(inner.left(), y, button.width(), kButtonHeight);
    // Tracks the right edge of the last button, so the hint closes up to Continue when there is no
    // second button.
    double after = out.button.right();
    if (moreTimeButton_) {
        out.moreTime = QRectF(after + kRowGap, y, moreTimeButton_->sizeHint().width(), kButtonHeight);
        after = out.moreTime.right();
    }
    const double hintWidth = std::ceil(TextDrawing::idealWidth(hint, hintFont()));
    const double hintHeight = QFontMetricsF(hintFont()).height();
    out.hint = QRectF(after + kRowGap, y + (kButtonHeight - hintHeight) / 2, hintWidth, hintHeight);
    if (!content_.timeLeft.empty()) {
        // Beside the label, as wide as the longest time it may show.
        const double labelWidth = std::ceil(TextDrawing::idealWidth(label, labelFont()));
        // Zeros for every digit keep the width steady while the time counts down: "4:59" is
        // measured as "0:00" plus two spare digits.
        const QString widest = QString::fromStdString(content_.timeLeft).replace(QRegularExpression("[0-9]"), "0");
        const double leftWidth = std::ceil(TextDrawing::idealWidth(widest + "00", labelFont()));
        out.timeLeft = QRectF(out.label.left() + labelWidth + 24, out.label.top(), leftWidth, labelHeight);
    }
    if (content_.showsBexo)
        out.mascot
            = QRectF(inner.right() - mascotWidth, inner.center().y() - mascotHeight / 2, mascotWidth, mascotHeight);
    return out;
}

void BreakScreenView::followRise()
{
    // The mascot moves in whole pixels over a flat wash, so each step moves
    // the pixels already drawn (a copy on the X server) and paints only the
    // strip it uncovers; a step that stays on the same pixel draws nothing.
    const int offset = int(std::lround(rise_.offset()));
    if (offset == drawnOffset_) return;
    // Negative while rising: going from 40 to 37 gives -3, which moves the pixels up three rows.
    const int step = offset - drawnOffset_;
    // Stored before the repaint is requested, because paintEvent() places the mascot by it and the
    // uncovered strip must match the moved pixels.
    drawnOffset_ = offset;
    // A hidden view has no pixels worth moving, and a jump beyond the whole travel leaves none to
    // reuse, so the area is repainted instead.
    if (!isVisible() || std::abs(step) > int(ScreenRise::distance)) {
        update(risingArea());
        return;
    }
    // Given a rectangle, Qt's scroll moves only pixels and leaves child widgets, here the buttons,
    // in place.
    scroll(0, step, risingArea());
}

// Joins the resting place with the lowest one, so the result covers every step and does not depend
// on the current offset.
QRect BreakScreenView::risingArea() const
{
    // The mascot and its cloud move; the wash, the texts and the button stay.
    const QRectF mascot = layout().mascot;
    if (mascot.isEmpty()) return {};
    QRectF area = mascot.united(mascot.translated(0, ScreenRise::distance));
    if (content_.moodLine) {
        const QSizeF cloud
            = SpeechCloud { QString::fromStdString(*content_.moodLine), ThemeColors::fromHex(content_.ink) }.size();
        // Repeats the 48 and 20 used in paintEvent(); if they differ, parts of the cloud fall
        // outside the repainted area.
        const QRectF at(QPointF(mascot.right() - cloud.width() + 48, mascot.top() - 20), cloud);
        area |= at.united(at.translated(0, ScreenRise::distance));
    }
    // Room for the cloud's shadow and the antialiased edges.
    return area.adjusted(-16, -16, 16, 16).toAlignedRect();
}

// The panels also fill the window underneath with this colour, so the edges of the boxes above it
// do not show.
QColor BreakScreenView::wash() const
{
    return ThemeColors::color(DesignTokens::paint(content_.phase).wash, this);
}

namespace {

// Wide enough for the headline's glyphs past its box and the edges around
// the buttons and texts.
constexpr int kInkMargin = 24;

} // namespace

QRegion BreakScreenView::inkedArea() const
{
    const Layout at = layout();
    QRegion parts;
    // Empty parts are skipped because the margin would turn each into a 48 by 48 patch near the
    // origin with nothing drawn in it.
    for (const QRectF& part : { at.label, at.timeLeft, at.headline, at.button, at.moreTime, at.hint })
        if (!part.isEmpty()) parts |= part.toAlignedRect().adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    if (const QRect rising = risingArea(); !rising.isEmpty())
        parts |= rising.adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    return parts & rect();
}

// Depends on the current size, so the view must be resized to the whole screen first. At 1280 wide
// the column reaches at least 112 + 588 + 24 = 724 while the mascot's box starts at 708 or further
// left, so they merge; at 1920 there is usually room for two.
std::vector<QRect> BreakScreenView::inkedBoxes() const
{
    const Layout at = layout();
    QRect column;
    for (const QRectF& part : { at.label, at.timeLeft, at.headline, at.button, at.moreTime, at.hint })
        if (!part.isEmpty()) column |= part.toAlignedRect().adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    QRect mascot = risingArea();
    if (!mascot.isEmpty()) mascot.adjust(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
    column &= rect();
    mascot &= rect();
    if (column.isEmpty() || mascot.isEmpty()) {
        // With nothing inked the list is empty, and the caller then keeps a single window over the
        // whole screen.
        if (const QRect one = column | mascot; !one.isEmpty()) return { one };
        return {};
    }
    // Each window paints its own opaque wash, so overlapping boxes would hide part of each other's
    // drawing.
    if (column.intersects(mascot)) return { column | mascot };
    return { column, mascot };
}

// Buttons are placed only here. A new time left does not need it, since their position does not
// depend on that text.
void BreakScreenView::resizeEvent(QResizeEvent*)
{
    const Layout at = layout();
    continueButton_->setGeometry(at.button.toAlignedRect());
    if (moreTimeButton_) moreTimeButton_->setGeometry(at.moreTime.toAlignedRect());
}

void BreakScreenView::setTimeLeft(const QString& text)
{
    if (text.toStdString() == content_.timeLeft) return;
    // Taken before the text changes: "10:00" has a wider box than "9:59", and its last digit would
    // stay on screen if only the new box were repainted.
    const QRectF before = layout().timeLeft;
    content_.timeLeft = text.toStdString();
    update(before.united(layout().timeLeft).adjusted(-2, -2, 2, 2).toAlignedRect());
}

void BreakScreenView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onDismiss_) onDismiss_();
}

void BreakScreenView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Qt does not clear an opaque widget, so this must come first or old pixels would show
    // through. The painter is clipped to the area being updated, so a small update stays cheap.
    painter.fillRect(rect(), wash());
    const Layout at = layout();
    const QColor ink = ThemeColors::color(Swatches::ink, this);
    TextDrawing::drawWrapped(painter, at.label, QString::fromStdString(content_.nextLabel), labelFont(), ink, 1);
    if (!at.timeLeft.isEmpty())
        TextDrawing::drawLine(painter, at.timeLeft, QString::fromStdString(content_.timeLeft), labelFont(),
            ThemeColors::color(Swatches::inkSoft, this), Qt::AlignLeft | Qt::AlignVCenter);
    TextDrawing::drawWrapped(
        painter, at.headline, QString::fromStdString(content_.line), headlineFont(), ink, kHeadlineLines);
    TextDrawing::drawLine(painter, at.hint, QString::fromStdString(reminderText("or press Esc")), hintFont(),
        ThemeColors::color(Swatches::inkSoft, this));

    if (!content_.showsBexo) return;
    // Uses the stored whole-pixel offset rather than the rise's own value; a fraction here would
    // leave a seam against the scrolled pixels.
    const QRectF mascot = at.mascot.translated(0, drawnOffset_);
    // The art that comes with a remark takes precedence over the still.
    MascotArt::paint(painter, mascot, content_.moodImage ? *content_.moodImage : content_.still);
    if (content_.moodLine) {
        SpeechCloud cloud { QString::fromStdString(*content_.moodLine), ThemeColors::fromHex(content_.ink) };
        const QSizeF size = cloud.size();
        // At the mascot's top right, 48 points out and 20 up.
        painter.save();
        // Measured from the shifted mascot, so the cloud rises with it.
        painter.translate(mascot.right() - size.width() + 48, mascot.top() - 20);
        cloud.paint(painter, ThemeColors::appearanceOf(this) == Appearance::dark);
        painter.restore();
    }
}

} // namespace bexo
