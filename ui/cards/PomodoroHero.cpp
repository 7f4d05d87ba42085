/*
 * Lays out and paints the pomodoro card: an optional top row with a pill and round dots, an
 * optional headline, the clock with the mascot at its right, a progress track and a row of buttons
 * supplied by the caller. All positions come from frames, which the height, the child placement,
 * the partial repaints and the painting each ask again, so they stay in agreement. New values
 * enter through present, which chooses between a full relayout and repainting the clock and the
 * top row.
 */
#include "ui/cards/PomodoroHero.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "app/cards/MascotGeometry.h"
#include "ui/cards/MascotStillView.h"
#include "ui/cards/CardDrawing.h"
#include "ui/cards/SegmentDotsView.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

constexpr qreal kPadding = 14;
constexpr qreal kSpacing = 12;

QFont headlineFont()
{
    return Typefaces::font(DesignTokens::Fonts::display(22, DesignTokens::Weight::heavy, DesignTokens::TextStyle::body));
}

QFont timeFont(bool withMascot)
{
    return displayMonoFont(withMascot ? 64 : 72, DesignTokens::Weight::heavy);
}

} // namespace

PomodoroHero::PomodoroHero(Look look, PomodoroHeroValues values, QWidget* buttons, QWidget* parent)
    : QWidget(parent)
    , look_(std::move(look))
    , values_(std::move(values))
    , buttons_(buttons)
    , still_(new MascotStillView(values_.pose, this))
    , progress_(this)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (buttons_) buttons_->setParent(this);
    still_->setVisible(look_.showsBexo);
    progress_.moveTo(values_.fraction, false);
    setAccessibleName(q(values_.time));
}

void PomodoroHero::present(const PomodoroHeroValues& values)
{
    // For the pill and the dots only appearing or vanishing counts, because their row is 24 points
    // high whatever it says. The headline is compared in full since new words may wrap to another
    // line, and the pose because it sets the mascot's height.
    const bool relayout = values.pill.has_value() != values_.pill.has_value() || values.headline != values_.headline
        || values.pose != values_.pose || values.segmentsRound.has_value() != values_.segmentsRound.has_value();
    const bool textChanged = values.time != values_.time || values.pill != values_.pill
        || values.segmentsRound != values_.segmentsRound || values.rounds != values_.rounds;
    const PomodoroHeroValues before = values_;
    values_ = values;
    // The incoming buttons value is dropped in favour of the one held before; the button row
    // itself changes through setButtons.
    values_.buttons = before.buttons;
    progress_.moveTo(values.fraction, values.animateProgress && !look_.reduceMotion);
    still_->setName(values.pose);
    if (relayout) {
        updateGeometry();
        place();
        update();
        return;
    }
    if (textChanged) {
        setAccessibleName(q(values_.time));
        // The wording of the clock and the pill does not enter frames, so a new text needs a
        // repaint but no new layout.
        const Frames f = frames(width());
        update(f.time.toAlignedRect().adjusted(-2, -2, 2, 2));
        update(f.topRow.toAlignedRect());
    }
}

void PomodoroHero::setShowsBexo(bool shows)
{
    if (shows == look_.showsBexo) return;
    look_.showsBexo = shows;
    still_->setVisible(shows);
    updateGeometry();
    place();
    update();
}

void PomodoroHero::setButtons(QWidget* buttons)
{
    if (buttons == buttons_) return;
    // The card owns the row it was given. The old one is hidden at once and deleted later, so a
    // click on one of its buttons that led here can still finish.
    if (buttons_) {
        buttons_->hide();
        buttons_->deleteLater();
    }
    buttons_ = buttons;
    if (buttons_) {
        buttons_->setParent(this);
        buttons_->show();
    }
    updateGeometry();
    place();
    update();
}

PomodoroHero::Frames PomodoroHero::frames(qreal width) const
{
    Frames f;
    const qreal inner = std::max<qreal>(width - 2 * kPadding, 0);
    qreal y = kPadding;
    // Hands out full-width frames from top to bottom. Parts that are absent do not call it, so
    // they leave neither a gap nor spacing.
    auto next = [&](qreal height) {
        const QRectF frame(kPadding, y, inner, height);
        y += height + kSpacing;
        return frame;
    };
    if (values_.pill || values_.segmentsRound) f.topRow = next(24);
    if (values_.headline) {
        const qreal h = TextDrawing::height(q(*values_.headline), headlineFont(), inner, 2);
        f.headline = next(h);
    }
    const bool mascot = look_.showsBexo;
    const QFontMetricsF metrics(timeFont(mascot));
    const qreal stillHeight = MascotGeometry::phaseStillHeight(values_.pose, values_.bexoWidth);
    qreal area = std::ceil(metrics.height());
    if (look_.centersIdleTime && mascot) area = std::max(area, stillHeight + 36);
    // A negative drop counts as 0, so it cannot make the area shorter than the mascot.
    if (mascot) area = std::max(area, stillHeight + std::max(values_.bexoDrop, 0.0));
    // The idle time without the mascot sits in a card of 120 points.
    const bool fixed = look_.centersIdleTime && !mascot;
    if (fixed) {
        const qreal rest = 8 + (buttons_ ? kSpacing + buttons_->sizeHint().height() : 0);
        // The clock takes what the 120 points leave. Without a top row or buttons that is 120 - 28
        // - 8 - 12 = 72, and 14 + 72 + 12 + 8 + 14 makes 120 again.
        area = std::max(area, 120 - 2 * kPadding - rest - kSpacing - (f.topRow.isEmpty() ? 0 : 24 + kSpacing));
    }
    f.timeArea = next(area);
    f.time = mascot ? f.timeArea.adjusted(0, 0, -values_.timeReserve, 0) : f.timeArea;
    // Outside the centred idle look the clock keeps one line's height at the top of the area,
    // while the mascot stands on its bottom edge.
    if (mascot && !look_.centersIdleTime) f.time.setHeight(std::ceil(metrics.height()));
    f.mascot = QRectF(
        f.timeArea.right() - values_.bexoWidth, f.timeArea.bottom() - stillHeight, values_.bexoWidth, stillHeight);
    f.track = next(8);
    if (buttons_) f.buttons = next(buttons_->sizeHint().height());
    // The last frame left one spacing too many in y, which is swapped for the bottom padding.
    f.height = y - kSpacing + kPadding;
    if (fixed) f.height = 120;
    return f;
}

int PomodoroHero::heightForWidth(int width) const
{
    return int(std::ceil(frames(width).height));
}

QSize PomodoroHero::sizeHint() const
{
    // The popover lays cards out 320 points wide.
    const int w = 320;
    return QSize(w, heightForWidth(w));
}

void PomodoroHero::resizeEvent(QResizeEvent*)
{
    place();
}

void PomodoroHero::place()
{
    const Frames f = frames(width());
    still_->setGeometry(f.mascot.toAlignedRect());
    if (buttons_) buttons_->setGeometry(f.buttons.toAlignedRect());
    progress_.setPaintedArea(f.track.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void PomodoroHero::paintEvent(QPaintEvent*)
{
    const Frames f = frames(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath card = Shapes::roundedRect(QRectF(rect()), 20);
    // This clip holds for the rest of the paint, so everything is cut at the card's round corners.
    painter.setClipPath(card);
    painter.fillPath(card, look_.fill);

    if (!f.topRow.isEmpty()) {
        const qreal dotsWidth = values_.segmentsRound ? 84 : 0;
        if (values_.pill) {
            const QString pill = q(*values_.pill);
            // On a 320-point card the row is 292 wide: the pill may take 292 - 84 - 12 = 196
            // beside the dots, or 288 without them.
            const qreal available = f.topRow.width() - dotsWidth - (dotsWidth > 0 ? 8 + 4 : 4);
            const qreal width = CardDrawing::pillWidth(pill, available);
            CardDrawing::drawPill(
                painter, QRectF(f.topRow.left(), f.topRow.top(), width, 24), pill, look_.ink, look_.ink);
        }
        if (values_.segmentsRound)
            SegmentDotsView::paint(painter, QRectF(f.topRow.right() - 84, f.topRow.center().y() - 3, 84, 6), look_.ink,
                *values_.segmentsRound, values_.rounds);
    }
    if (values_.headline)
        TextDrawing::drawWrapped(painter, f.headline, q(*values_.headline), headlineFont(), look_.ink, 2);

    const bool mascot = look_.showsBexo;
    const QString time = q(values_.time);
    // Long times shrink to 40 % at the least, so 72 points may go down to about 29.
    const QFont font = CardDrawing::fittedClock(time, timeFont(mascot), f.time.width(), 0.4);
    CardDrawing::drawClock(painter, f.time, time, font, look_.ink,
        mascot ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignHCenter | Qt::AlignVCenter);

    painter.fillPath(Shapes::capsule(f.track), look_.track);
    const qreal filled = f.track.width() * progress_.value();
    if (filled > 0) {
        painter.save();
        // A filled part narrower than its 8-point height could stick out of the track's round end,
        // so it is clipped to the track. Intersecting keeps the card's clip in force, and restore
        // brings it back alone.
        painter.setClipPath(Shapes::capsule(f.track), Qt::IntersectClip);
        painter.fillPath(Shapes::capsule(QRectF(f.track.left(), f.track.top(), filled, 8)), look_.accent);
        painter.restore();
    }
}

} // namespace bexo
