/*
 * Draws one compact timer row and keeps it in step with its timer. Signals from the timer and from
 * the model's slot list lead to refresh, which builds new content, compares it with what is shown,
 * and then rebuilds the buttons, repaints the row or repaints just the clock's box. The positions
 * in frame, clockBox and place rest on the same lift, margins and buttons, so painting, child
 * widgets and partial repaints agree. Clicks are handed on to the model.
 */
#include "ui/cards/OtherTimerRow.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/cards/TimerLooks.h"
#include "ui/controls/IconButton.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
constexpr qreal kLeading = 14;
constexpr qreal kTrailing = 8;
constexpr qreal kSpacing = 10;
constexpr qreal kButton = 32;
// The width of the fill's soft edge.
constexpr qreal kFeather = 18;
// How far a digit's ink may reach past its cell: the repaint of a new
// second takes it in (the title ends kSpacing before the clock).
constexpr int kClockInk = 3;

QColor colorOf(TimerLookColor look)
{
    QColor color = ThemeColors::fromHex(look.rgb);
    color.setAlphaF(look.opacity);
    return color;
}

} // namespace

OtherTimerRow::OtherTimerRow(
    std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, int listNumber, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , slot_(std::move(slot))
    , listNumber_(listNumber)
    , fill_(this)
    , clockFont_(displayMonoFont(20, DesignTokens::Weight::bold))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(48);
    setAttribute(Qt::WA_Hover);
    // The handlers hold a weak reference to alive_, the last member declared and so the first
    // destroyed. A signal that arrives while the row is going away finds it expired and does not
    // reach refresh.
    std::weak_ptr<int> alive = alive_;
    // Changes of phase, name, round or slot list repaint the whole row; the ticking values below
    // let refresh decide from what differs.
    auto structure = [this, alive] {
        if (!alive.expired()) refresh(true);
    };
    auto counting = [this, alive] {
        if (!alive.expired()) refresh(false);
    };
    subscriptions_.push_back(slot_->phase.changed.connect([structure](const TimerPhase&) { structure(); }));
    subscriptions_.push_back(slot_->name.changed.connect([structure](const std::string&) { structure(); }));
    subscriptions_.push_back(slot_->pomodoroPhase.changed.connect([structure](const PomodoroPhase&) { structure(); }));
    subscriptions_.push_back(slot_->pomodoroRound.changed.connect([structure](const int&) { structure(); }));
    subscriptions_.push_back(slot_->remaining.changed.connect([counting](const double&) { counting(); }));
    subscriptions_.push_back(slot_->armed.changed.connect([counting](const double&) { counting(); }));
    // The timer a queued one follows may be renamed or removed.
    subscriptions_.push_back(model_->slots.changed().connect([structure](const TimerModel::Slots&) { structure(); }));
    refresh(true);
}

OtherTimerRow::~OtherTimerRow() = default;

bool OtherTimerRow::dark() const
{
    return ThemeColors::appearanceOf(this) == Appearance::dark;
}

void OtherTimerRow::refresh(bool structure)
{
    const bool reduceMotion = DrawPreferences::reduceMotion(this);
    OtherTimerRowContent next
        = OtherTimerRowContent::of(*slot_, model_->slots.get(), listNumber_, model_->clock().now(), reduceMotion);
    // A missing last_ marks the first run, when the buttons must be built even if the content
    // compares equal.
    const bool buttonsChanged = next.pauseOrResume != content_.pauseOrResume || next.last != content_.last || !last_;
    const bool textChanged = next.title != content_.title || next.caption != content_.caption
        || next.background != content_.background;
    const bool clockChanged = next.clock != content_.clock || next.softClock != content_.softClock;
    // Measured before content_ is replaced and the buttons are rebuilt, since the box depends on
    // both.
    const QRectF clockBefore = clockChanged ? clockBox(q(content_.clock)) : QRectF();
    content_ = std::move(next);
    fill_.moveTo(content_.fillFraction, content_.animatesFill);
    setToolTip(q(content_.tooltip));
    setAccessibleName(q(content_.accessibilityLabel));
    setAccessibleDescription(q(content_.accessibilityHint));
    // A row that turns queued under the pointer gives up its hover, and setHovered puts the
    // buttons back at rest.
    if (content_.queued) setHovered(false);
    if (buttonsChanged) buildButtons();
    if (structure || textChanged || buttonsChanged) {
        update();
        return;
    }
    if (!clockChanged) return;
    // A new second changes the clock alone: its box is repainted, not the
    // title, the buttons or the rest of the fill. A clock that grows or
    // shrinks moves the title's end too.
    const QRectF clockAfter = clockBox(q(content_.clock));
    if (clockAfter.width() != clockBefore.width()) {
        update();
        return;
    }
    update(clockAfter.toAlignedRect().adjusted(-kClockInk, 0, kClockInk, 0) & rect());
}

// The height gives up one point to make room for the lift: a 48-point row spans 1 to 48 at rest
// and 0 to 47 when hovered.
QRectF OtherTimerRow::frame() const
{
    // A hovered row is drawn one point higher.
    return QRectF(rect()).adjusted(0, 0, 0, -1).translated(0, 1 - lift());
}

QRectF OtherTimerRow::clockBox(const QString& clock) const
{
    // Works inwards from the right edge and must match place. In a 320-point row the clock ends at
    // 320 - 8 - 42 = 270 with one button and at 228 with two.
    const int buttons = (pause_ ? 1 : 0) + (last_ ? 1 : 0);
    const qreal right = width() - kTrailing - buttons * (kButton + kSpacing);
    const qreal clockWidth = MonoDigits::width(clock, clockFont_);
    const QRectF box = frame();
    return QRectF(right - clockWidth, box.top(), clockWidth, box.height());
}

void OtherTimerRow::buildButtons()
{
    // Rebuilt from their own clicks too: the old buttons go afterwards.
    for (QWidget* old : { static_cast<QWidget*>(pause_), static_cast<QWidget*>(last_) })
        if (old) {
            // Deletion waits for the event loop, so the old button is hidden now or it would show
            // together with its replacement.
            old->hide();
            old->deleteLater();
        }
    pause_ = nullptr;
    last_ = nullptr;
    const Uuid id = slot_->id;
    if (content_.pauseOrResume) {
        pause_ = new IconButton(content_.pauseOrResume->symbol, q(content_.pauseOrResume->label), kButton, this);
        // The model and the id are captured by value, so the call does not reach through the row,
        // whose buttons may be rebuilt while toggleRun is still running.
        connect(pause_, &QAbstractButton::clicked, this, [model = model_, id] { model->toggleRun(id); });
        // A child added to a parent already on screen stays hidden until it is shown.
        pause_->show();
    }
    last_ = new IconButton(content_.last.symbol, q(content_.last.label), kButton, this);
    connect(last_, &QAbstractButton::clicked, this, [model = model_, id] { model->stop(id); });
    last_->show();
    // New buttons have no position yet, and the number of buttons may have changed.
    place();
}

QSize OtherTimerRow::sizeHint() const
{
    return QSize(320, 48);
}

void OtherTimerRow::resizeEvent(QResizeEvent*)
{
    place();
}

void OtherTimerRow::place()
{
    const int y = (height() - int(kButton)) / 2 - int(lift());
    // At 320 points wide, last_ starts at 280 and pause_ at 238, which leaves kSpacing before the
    // clock's end at 228. Without pause_ the clock moves into its place.
    int right = width() - int(kTrailing);
    if (last_) {
        last_->setGeometry(right - int(kButton), y, int(kButton), int(kButton));
        right -= int(kButton + kSpacing);
    }
    if (pause_) pause_->setGeometry(right - int(kButton), y, int(kButton), int(kButton));
    // The fill follows the frame, so it is set again on each resize and each change of hover.
    fill_.setPaintedArea(rect());
    fill_.setFillGeometry(frame(), kFeather);
}

qreal OtherTimerRow::lift() const
{
    return hovered_ && !content_.queued && !DrawPreferences::reduceMotion(this) ? 1 : 0;
}

void OtherTimerRow::setHovered(bool hovered)
{
    // Queued rows refuse the hover here, so callers need not check.
    if (content_.queued) hovered = false;
    if (hovered == hovered_) return;
    hovered_ = hovered;
    // A lifted row is drawn above its neighbours.
    if (hovered_) raise();
    // The buttons are child widgets and do not move with the painted frame; place shifts them by
    // the same point.
    place();
    update();
}

void OtherTimerRow::enterEvent(QEnterEvent*)
{
    setHovered(true);
}

void OtherTimerRow::leaveEvent(QEvent*)
{
    setHovered(false);
}

void OtherTimerRow::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the row and released outside it does not count as a tap.
    if (content_.tappable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Local copies keep the model and the timer alive through focus, even if the row is
        // removed on the way; no member is touched afterwards.
        const auto model = model_;
        const auto slot = slot_;
        model->focus(*slot);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void OtherTimerRow::paintEvent(QPaintEvent* event)
{
    const QRect repainted = event->rect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool isDark = dark();
    const QRectF frame = this->frame();
    const QPainterPath card = Shapes::roundedRect(frame, 14);
    switch (content_.background) {
    case OtherTimerRowContent::Background::dashed: {
        QPen pen(ThemeColors::color(S::lineStrong, this), 1.5);
        // Dash lengths are in units of the line width.
        pen.setDashPattern({ 4 / 1.5, 3 / 1.5 });
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        // Inset by half the 1.5-point line so the whole stroke stays inside the frame, with the
        // radius reduced by as much to keep the corners parallel.
        painter.drawPath(Shapes::roundedRect(frame.adjusted(0.75, 0.75, -0.75, -0.75), 14 - 0.75));
        break;
    }
    case OtherTimerRowContent::Background::coral:
        painter.fillPath(card, ThemeColors::color(S::coral, this));
        break;
    case OtherTimerRowContent::Background::progress:
        ProgressFill::paint(painter, frame, card, fill_.value(),
            colorOf(TimerLooks::progressFill(content_.fillPhase, isDark)), ThemeColors::tileSoft(S::paperCard, isDark),
            kFeather, repainted);
        break;
    }

    const QString clock = q(content_.clock);
    const QColor ink = content_.queued ? ThemeColors::color(S::ink, this) : ThemeColors::tileSoft(S::ink, isDark);
    const QColor soft = ThemeColors::color(S::inkSoft, this);
    const QRectF clockRect = clockBox(clock);
    painter.setPen(content_.softClock ? soft : ink);
    MonoDigits::drawCentered(painter, clockRect, clock, clockFont_);

    const QFont titleFont = Typefaces::font(DesignTokens::Fonts::label(13));
    const QFont captionFont = Typefaces::font(DesignTokens::Fonts::caption(11));
    // The text takes what the clock leaves: with the clock starting at 160, it gets 160 - 10 - 14
    // = 136 points.
    const qreal textWidth = clockRect.left() - kSpacing - kLeading;
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    // The extra point is the gap under the title, taken off again in captionRect. Without a
    // caption the height is 0 and the title is centred alone.
    const qreal captionHeight = content_.caption ? QFontMetricsF(captionFont).height() + 1 : 0;
    const qreal textTop = frame.top() + (frame.height() - titleHeight - captionHeight) / 2;
    // A line the repaint misses (a new second's) is not laid out at all.
    const auto reached = [&repainted](const QRectF& line) {
        return repainted.intersects(line.toAlignedRect().adjusted(-kClockInk, 0, kClockInk, 0));
    };
    const QRectF titleRect(kLeading, textTop, textWidth, titleHeight);
    if (reached(titleRect)) TextDrawing::drawLine(painter, titleRect, q(content_.title), titleFont, ink);
    const QRectF captionRect(kLeading, textTop + titleHeight + 1, textWidth, captionHeight - 1);
    if (content_.caption && reached(captionRect))
        TextDrawing::drawLine(painter, captionRect, q(*content_.caption), captionFont, soft);
}

} // namespace bexo
