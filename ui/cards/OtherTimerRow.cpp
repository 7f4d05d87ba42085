#include "ui/cards/OtherTimerRow.h"

#include <QFontMetricsF>
#include <QMouseEvent>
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
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(48);
    setAttribute(Qt::WA_Hover);
    std::weak_ptr<int> alive = alive_;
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
    const bool buttonsChanged = next.pauseOrResume != content_.pauseOrResume || next.last != content_.last || !last_;
    const bool textChanged = next.title != content_.title || next.caption != content_.caption
        || next.clock != content_.clock || next.background != content_.background;
    content_ = std::move(next);
    fill_.moveTo(content_.fillFraction, content_.animatesFill);
    setToolTip(q(content_.tooltip));
    setAccessibleName(q(content_.accessibilityLabel));
    setAccessibleDescription(q(content_.accessibilityHint));
    if (content_.queued) setHovered(false);
    if (buttonsChanged) buildButtons();
    if (structure || textChanged) update();
}

void OtherTimerRow::buildButtons()
{
    // Rebuilt from their own clicks too: the old buttons go afterwards.
    for (QWidget* old : { static_cast<QWidget*>(pause_), static_cast<QWidget*>(last_) })
        if (old) {
            old->hide();
            old->deleteLater();
        }
    pause_ = nullptr;
    last_ = nullptr;
    const Uuid id = slot_->id;
    if (content_.pauseOrResume) {
        pause_ = new IconButton(content_.pauseOrResume->symbol, q(content_.pauseOrResume->label), kButton, this);
        connect(pause_, &QAbstractButton::clicked, this, [model = model_, id] { model->toggleRun(id); });
        pause_->show();
    }
    last_ = new IconButton(content_.last.symbol, q(content_.last.label), kButton, this);
    connect(last_, &QAbstractButton::clicked, this, [model = model_, id] { model->stop(id); });
    last_->show();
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
    int right = width() - int(kTrailing);
    if (last_) {
        last_->setGeometry(right - int(kButton), y, int(kButton), int(kButton));
        right -= int(kButton + kSpacing);
    }
    if (pause_) pause_->setGeometry(right - int(kButton), y, int(kButton), int(kButton));
    fill_.setPaintedArea(rect());
}

qreal OtherTimerRow::lift() const
{
    return hovered_ && !content_.queued && !DrawPreferences::reduceMotion(this) ? 1 : 0;
}

void OtherTimerRow::setHovered(bool hovered)
{
    if (content_.queued) hovered = false;
    if (hovered == hovered_) return;
    hovered_ = hovered;
    // A lifted row is drawn above its neighbours.
    if (hovered_) raise();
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
    if (content_.tappable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        const auto model = model_;
        const auto slot = slot_;
        model->focus(*slot);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void OtherTimerRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool isDark = dark();
    // A hovered row is drawn one point higher.
    const QRectF frame = QRectF(rect()).adjusted(0, 0, 0, -1).translated(0, 1 - lift());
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
        painter.drawPath(Shapes::roundedRect(frame.adjusted(0.75, 0.75, -0.75, -0.75), 14 - 0.75));
        break;
    }
    case OtherTimerRowContent::Background::coral:
        painter.fillPath(card, ThemeColors::color(S::coral, this));
        break;
    case OtherTimerRowContent::Background::progress:
        ProgressFill::paint(painter, frame, card, fill_.value(),
            colorOf(TimerLooks::progressFill(content_.fillPhase, isDark)), ThemeColors::tileSoft(S::paperCard, isDark),
            18);
        break;
    }

    const int buttons = (pause_ ? 1 : 0) + (last_ ? 1 : 0);
    const qreal right = width() - kTrailing - buttons * (kButton + kSpacing);
    const QFont clockFont = displayMonoFont(20, DesignTokens::Weight::bold);
    const QString clock = q(content_.clock);
    const qreal clockWidth = MonoDigits::width(clock, clockFont);
    const QColor ink = content_.queued ? ThemeColors::color(S::ink, this) : ThemeColors::tileSoft(S::ink, isDark);
    const QColor soft = ThemeColors::color(S::inkSoft, this);
    const QRectF clockRect(right - clockWidth, frame.top(), clockWidth, frame.height());
    painter.setPen(content_.softClock ? soft : ink);
    MonoDigits::drawCentered(painter, clockRect, clock, clockFont);

    const QFont titleFont = Typefaces::font(DesignTokens::Fonts::label(13));
    const QFont captionFont = Typefaces::font(DesignTokens::Fonts::caption(11));
    const qreal textWidth = clockRect.left() - kSpacing - kLeading;
    const qreal titleHeight = QFontMetricsF(titleFont).height();
    const qreal captionHeight = content_.caption ? QFontMetricsF(captionFont).height() + 1 : 0;
    const qreal textTop = frame.top() + (frame.height() - titleHeight - captionHeight) / 2;
    TextDrawing::drawLine(painter, QRectF(kLeading, textTop, textWidth, titleHeight), q(content_.title), titleFont, ink);
    if (content_.caption)
        TextDrawing::drawLine(painter, QRectF(kLeading, textTop + titleHeight + 1, textWidth, captionHeight - 1),
            q(*content_.caption), captionFont, soft);
}

} // namespace bexo
