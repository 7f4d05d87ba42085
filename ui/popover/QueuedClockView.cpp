/*
 * Draws the queued length as a large clock and lays a DurationEditor over it for editing. A click
 * or Tab focus leads to openEditor, which gives the editor callbacks that forward to the owner's
 * hooks; committing or cancelling goes through closeSoon to closeEditor, and the clock is painted
 * again. The length is read from state_ at each paint and not stored here, so that state must
 * outlive the view, and a changed length shows at the next repaint.
 */
#include "ui/popover/QueuedClockView.h"

#include <cmath>

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/cards/CardTexts.h"
#include "app/cards/RunningTimerCardContent.h"
#include "core/duration/DurationFormat.h"
#include "ui/cards/CardDrawing.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/field/DurationEditor.h"

namespace bexo {

namespace {

constexpr qreal kSize = 96;
constexpr qreal kTracking = -2;

QFont clockFont()
{
    return displayMonoFont(kSize, DesignTokens::Weight::heavy);
}

} // namespace

QueuedClockView::QueuedClockView(const PopoverState& state, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , state_(state)
    , hooks_(std::move(hooks))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height comes from the full-size font, so it stays the same when a long text is fitted to
    // a narrow width.
    setFixedHeight(int(std::ceil(QFontMetricsF(clockFont()).height())));
    // Tab only, not click focus: a click opens the editor through mouseReleaseEvent.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::IBeamCursor);
    setAccessibleName(q(cardText("Timer length, editable")));
    KitAccessibility::setValue(this, q(DurationFormat::clock(state_.queuedSeconds)));
}

QueuedClockView::~QueuedClockView() = default;

QSize QueuedClockView::sizeHint() const
{
    return { 0, height() };
}

void QueuedClockView::paintEvent(QPaintEvent*)
{
    // The editor covers the whole rect, so no clock is drawn beneath it.
    if (editor_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QString text = q(DurationFormat::clock(state_.queuedSeconds));
    KitAccessibility::setValue(this, text);
    const QFont font = CardDrawing::fittedClock(text, clockFont(), width(), 0.6, kTracking);
    CardDrawing::drawClock(painter, QRectF(rect()), text, font, ThemeColors::color(DesignTokens::Swatches::ink, this),
        Qt::AlignLeft | Qt::AlignVCenter, kTracking);
}

void QueuedClockView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!editor_ && rect().contains(event->position().toPoint())) {
        openEditor();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void QueuedClockView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Focus that arrives another way, such as the window becoming active again, leaves the clock
    // as it is.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) openEditor();
}

void QueuedClockView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (editor_) editor_->setGeometry(rect());
}

void QueuedClockView::openEditor()
{
    if (editor_) return;
    DurationEditorSettings settings;
    settings.initial = DurationFormat::clock(state_.queuedSeconds);
    settings.size = kSize;
    settings.kern = RunningTimerCardContent::clockTracking(true);
    settings.weight = DesignTokens::Weight::black;
    settings.color = ThemeColors::color(DesignTokens::Swatches::ink, this);
    settings.startsOnReturn = true;
    settings.sentences = true;
    settings.accessibilityLabel = q(cardText("Timer length, editable"));
    settings.accessibilityHint = q(RunningTimerCardContent::idleInvite(true));
    settings.autostart = hooks_.autostart && hooks_.autostart();
    settings.fillsBand = true;
    settings.bareFace = true;
    // The editor is a child, deleted in QWidget's destructor after hooks_ and alive_ are gone. A
    // callback that fires then finds alive expired and must return before it touches a member.
    std::weak_ptr<int> alive = alive_;
    settings.onCommit = [this, alive](double seconds, bool start) {
        if (alive.expired()) return;
        closeSoon();
        if (hooks_.onLength) hooks_.onLength(seconds, start);
    };
    settings.onSentence = [this, alive](std::vector<PlannedTimer> timers) {
        if (alive.expired()) return;
        closeSoon();
        if (hooks_.onSentence) hooks_.onSentence(std::move(timers));
    };
    settings.onPreview = [this, alive](std::optional<SentencePreview> preview) {
        if (!alive.expired() && hooks_.onPreview) hooks_.onPreview(std::move(preview));
    };
    settings.onMiss = [this, alive] {
        if (!alive.expired() && hooks_.onMiss) hooks_.onMiss();
    };
    settings.onOutOfRange = [this, alive] {
        if (!alive.expired() && hooks_.onOutOfRange) hooks_.onOutOfRange();
    };
    settings.onCleared = [this, alive] {
        if (!alive.expired() && hooks_.onCleared) hooks_.onCleared();
    };
    settings.onCancel = [this, alive] {
        if (alive.expired()) return;
        // An abandoned text must not leave its preview behind, so an empty one is sent first.
        if (hooks_.onPreview) hooks_.onPreview(std::nullopt);
        closeSoon();
    };
    // The new height is dropped: the owner is told only that the layout changed.
    settings.onBoxHeight = [this, alive](std::optional<double>) {
        if (!alive.expired() && hooks_.onFieldLayout) hooks_.onFieldLayout();
    };
    editor_ = new DurationEditor(std::move(settings), this);
    editor_->setGeometry(rect());
    editor_->show();
    update();
}

void QueuedClockView::closeSoon()
{
    // The field's own handler is still running: it goes on the next turn.
    std::weak_ptr<int> alive = alive_;
    // With this as context, Qt drops the call if the view is destroyed first.
    QTimer::singleShot(0, this, [this, alive] {
        if (!alive.expired()) closeEditor();
    });
}

void QueuedClockView::closeEditor()
{
    if (!editor_) return;
    editor_->hide();
    editor_->deleteLater();
    // Cleared at once, though deletion comes later: paintEvent draws the clock again and a second
    // queued close returns early.
    editor_ = nullptr;
    update();
}

} // namespace bexo
