/*
 * Stacks five parts in one column: the large card, the composer, the list of other timers, the
 * reflection card and the water row. Changes in the model are gathered by queueRefresh() into one
 * refresh(), which works out a key for each of the first four and rebuilds only those whose key
 * differs from the stored one. The "Undo" pill floats over the large card outside any layout, so
 * placeUndo() must run again whenever the card moves. The list's height depends on the room around
 * it and the other way round, so sizeList() and relimitList() repeat over a few turns of the event
 * loop until it settles. Deferred callbacks hold `alive_` weakly and do nothing once the page is
 * gone.
 */
#include "ui/popover/HomePage.h"

#include <cmath>

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/popover/HomeTexts.h"
#include "ui/cards/OtherTimerRow.h"
#include "ui/cards/TimesUpCard.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"
#include "ui/pomodoro/PomodoroCard.h"
#include "ui/pomodoro/PomodoroIdle.h"
#include "ui/popover/ComposerView.h"
#include "ui/popover/ScrollIndicator.h"
#include "ui/water/WaterRowView.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;

// Giving the section as parent installs the layout on it, which is why clear() and the rebuild
// methods can later reach it through section->layout().
QVBoxLayout* columnOf(QWidget* section, int spacing = 8)
{
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Empties a section but keeps its layout for the next build. The section must already have a
// layout, and only widgets held by that layout are removed.
void clear(QWidget* section)
{
    QLayout* layout = section->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Hidden now, deleted later: a rebuild can start inside the click of a widget that
            // stands in this section, as with the "New timer" link, and that widget must outlive
            // its own click.
            w->hide();
            w->deleteLater();
        }
        // Deleting the item does not delete the widget it held.
        delete item;
    }
}

// "Undo" on a white capsule, in the accent's ink.
class UndoPill final : public QAbstractButton {
public:
    UndoPill(Accent accent, QWidget* parent)
        : QAbstractButton(parent)
        , accent_(accent)
    {
        setText(q(homeText("Undo")));
        setAccessibleName(q(homeText("Undo")));
        setCursor(Qt::PointingHandCursor);
        setFont(Typefaces::font(DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body)));
        // No layout sizes the pill, so it takes its own size here, after the text and font that
        // sizeHint() measures are set.
        resize(sizeHint());
    }
    // Ten points of room on each side of the text: a text 34 wide gives a pill of 54 by 22.
    QSize sizeHint() const override { return QSize(QFontMetrics(font()).horizontalAdvance(text()) + 20, 22); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor white(255, 255, 255);
        white.setAlphaF(isDown() ? 0.8 : 0.92);
        painter.fillPath(Shapes::capsule(QRectF(rect())), white);
        painter.setFont(font());
        painter.setPen(ThemeColors::fromHex(AutostartUndo::pillInk(accent_)));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    Accent accent_;
};

// A hairline with 4 points of room above and below.
class Divider final : public QWidget {
public:
    explicit Divider(QWidget* parent)
        : QWidget(parent)
    {
        // 4 above, 1 for the line and 4 below make 9; paintEvent() counts on the same numbers.
        setFixedHeight(9);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(QRectF(0, 4, width(), 1), ThemeColors::color(S::line, this));
    }
};

} // namespace

// `hooks.state` must be set and must outlive the page, since it is dereferenced here and kept as a
// reference. The active count starts at the present number, so the first refresh() does not take
// the timers already running for a change and close the composer.
HomePage::HomePage(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , hooks_(std::move(hooks))
    , state_(*hooks_.state)
    , undoWindow_(model_->scheduler(), *hooks_.state,
          [this, alive = std::weak_ptr<int>(alive_)] {
              if (!alive.expired()) placeUndo();
          })
    , column_(columnOf(this))
    , bigSection_(new QWidget(this))
    , composerSection_(new QWidget(this))
    , othersSection_(new QWidget(this))
    , reflectionSection_(new QWidget(this))
    , activeCount_(model_->activeTimers().size())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The sections are made once and only their contents are replaced, so the order on the page
    // stays fixed whichever one is rebuilt. A hidden section takes no room in the column.
    for (QWidget* section : { bigSection_, composerSection_, othersSection_, reflectionSection_ }) {
        columnOf(section);
        column_->addWidget(section);
    }
    column_->addWidget(new WaterRowView(model_, appLocale(), this));

    // Takes whatever arguments a signal passes, so one lambda serves signals of different types.
    auto later = [this](auto&&...) { queueRefresh(); };
    modelWatch_.push_back(model_->slots.changed().connect([this](const TimerModel::Slots&) {
        // The set of slots is new, so the watches on single slots are renewed before the refresh
        // is queued.
        watchSlots();
        queueRefresh();
    }));
    modelWatch_.push_back(model_->focusedID.changed().connect(later));
    modelWatch_.push_back(model_->onboarding().idleOnce.changed().connect(later));
    modelWatch_.push_back(model_->journalLink().reflection.changed().connect(later));
    modelWatch_.push_back(model_->journalLink().usesNotch.changed().connect(later));
    watchSlots();
    // A plain timer for the composer to show.
    model_->preparePlainIdle();
    // Run directly, so the page is filled when the constructor returns. No key is stored yet, so
    // this pass builds all four keyed sections, even those that turn out empty.
    refresh();
}

HomePage::~HomePage() = default;

// Starts from an empty list each time, so a slot that stayed is not watched twice. Phase and
// Pomodoro state are watched because they can change which card or section a timer belongs in.
void HomePage::watchSlots()
{
    slotWatch_.clear();
    for (const auto& slot : model_->slots.get()) {
        slotWatch_.push_back(slot->phase.changed.connect([this](const TimerPhase&) { queueRefresh(); }));
        slotWatch_.push_back(slot->pomodoroActive.changed.connect([this](const bool&) { queueRefresh(); }));
    }
}

// Several changes in one turn, say a new slot, a new focus and a new phase, end in a single
// refresh().
void HomePage::queueRefresh()
{
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QTimer::singleShot(0, this, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) return;
        // Cleared before refresh(), so a change that the refresh itself makes in the model queues
        // another pass instead of being swallowed.
        refreshQueued_ = false;
        refresh();
    });
}

// Settles the model first, then compares the keys, since preparePlainIdle() can change the slots
// the keys are read from. Each key is stored before its section is rebuilt; rebuildComposer() and
// rebuildReflection() read theirs back.
void HomePage::refresh()
{
    const std::size_t active = model_->activeTimers().size();
    if (active != activeCount_) {
        // A timer started or went: the composer closes and a plain timer
        // stands ready for it again.
        activeCount_ = active;
        state_.composerOpen = false;
        model_->preparePlainIdle();
    }
    const TimerModel::Slot big = HomeStack::bigSlot(*model_);
    std::optional<std::pair<Uuid, HomeStack::BigCard>> bigKey;
    // The kind of card is part of the key, so the same timer gets a new card when it passes from a
    // Pomodoro card to a time's-up card.
    if (big) bigKey = std::pair { big->id, HomeStack::bigCard(big) };
    bool changed = false;
    // With no big timer the key is empty, just like the initial one. `builtBig_` makes the first
    // pass run all the same, so that the empty section gets hidden.
    if (!builtBig_ || bigKey != bigKey_) {
        builtBig_ = true;
        bigKey_ = bigKey;
        rebuildBig(big);
        changed = true;
    }
    // The undo list can change while the card stays the same, so the pill is checked on every
    // pass.
    placeUndo();

    ComposerKey key;
    key.area = HomeStack::composerArea(big != nullptr, state_.composerOpen);
    key.pomodoroOnPage = HomeStack::pomodoroSlot(*model_) != nullptr;
    // Held at false while only the link shows, so a change in the set-up does not rebuild the link
    // for nothing.
    key.setUp = key.area != HomeStack::ComposerArea::newTimerLink && HomeStack::showsPomodoroSetUp(*model_);
    if (key != composerKey_) {
        composerKey_ = key;
        rebuildComposer();
        changed = true;
    } else if (composer_) {
        composer_->refresh();
    }

    const TimerModel::Slots others = HomeStack::otherTimers(*model_, big);
    std::vector<Uuid> ids;
    for (const auto& s : others) ids.push_back(s->id);
    // The order counts as well as the members: each row is built with the number of its position,
    // so a reordered list is built anew.
    if (ids != othersKey_) {
        othersKey_ = ids;
        rebuildOthers(others);
        changed = true;
    }

    const auto& reflection = model_->journalLink().reflection.get();
    const std::optional<Uuid> reflectionID
        = reflection && !model_->journalLink().usesNotch.get() ? std::optional<Uuid>(reflection->id) : std::nullopt;
    // The stored key has two levels: the outer one empty means never built, the inner one empty
    // means built without a card. A first pass without a reflection therefore still hides the
    // section.
    if (reflectionID != reflectionKey_) {
        reflectionKey_ = reflectionID;
        rebuildReflection();
        changed = true;
    }
    if (changed) {
        // What stands around the list changed: it re-fits its room.
        if (scroll_) {
            // A fresh cause gets the full number of settling steps again.
            listSettling_ = 0;
            sizeList();
        }
        // Asked once at the end, however many sections changed.
        if (hooks_.relayout) hooks_.relayout();
    }
}

void HomePage::rebuildBig(const TimerModel::Slot& big)
{
    clear(bigSection_);
    bigCard_ = nullptr;
    undo_ = nullptr;
    if (!big) {
        bigSection_->hide();
        return;
    }
    if (HomeStack::bigCard(big) == HomeStack::BigCard::timesUp)
        bigCard_ = new TimesUpCard(model_, big, bigSection_);
    else
        bigCard_ = new PomodoroCard(model_, big, bigSection_);
    bigSection_->layout()->addWidget(bigCard_);
    // The layout places the card after this method has returned; the filter lets the pill follow
    // it then.
    bigCard_->installEventFilter(this);
    bigSection_->show();
}

// Can be called at any time and as often as needed: it makes the pill, moves it or takes it away
// to match the card and the undo list.
void HomePage::placeUndo()
{
    const bool shows = bigCard_ && !state_.undoIDs.empty();
    if (!shows) {
        if (undo_) {
            undo_->hide();
            undo_->deleteLater();
            undo_ = nullptr;
        }
        return;
    }
    if (!undo_) {
        undo_ = new UndoPill(model_->settings().accent.get(), bigSection_);
        connect(undo_, &QAbstractButton::clicked, this, [this] { undoAutostart(); });
    }
    // Over the card's top-trailing corner, 12 points in.
    const QRect card = bigCard_->geometry();
    // QRect::right() is the last pixel inside, hence the + 1. For a card at x 0, 300 wide, and a
    // pill 60 wide: 299 + 1 - 12 - 60 = 228, so the pill ends at 288, 12 short of the edge.
    undo_->move(card.right() + 1 - 12 - undo_->width(), card.top() + 12);
    undo_->show();
    undo_->raise();
}

void HomePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeUndo();
}

bool HomePage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bigCard_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) placeUndo();
    return QWidget::eventFilter(watched, event);
}

// Builds one of three things from the key: the link alone, the Pomodoro set-up with its start
// button, or the composer. refresh() must have stored `composerKey_` before.
void HomePage::rebuildComposer()
{
    clear(composerSection_);
    // The old widgets are on their way out, so the accessors must not hand them on; each branch
    // sets only the pointers it fills.
    composer_ = nullptr;
    newTimer_ = nullptr;
    startPomodoro_ = nullptr;
    auto* layout = static_cast<QVBoxLayout*>(composerSection_->layout());
    const ComposerKey key = *composerKey_;
    if (key.area == HomeStack::ComposerArea::newTimerLink) {
        QWidget* link = hooks_.modeLink ? hooks_.modeLink(
                            q(homeText("New timer")), "plus",
                            [this] {
                                model_->onboarding().idleOnce = true;
                                // `composerOpen` is not among the values the constructor watches,
                                // so the handler refreshes the page itself.
                                state_.composerOpen = true;
                                refresh();
                            },
                            composerSection_)
                                        : nullptr;
        if (link) {
            // A link that is not a button is still shown, but newTimerLink() then answers null.
            newTimer_ = qobject_cast<QAbstractButton*>(link);
            layout->addWidget(link);
        }
        return;
    }
    if (key.area == HomeStack::ComposerArea::openComposer) layout->addWidget(new Divider(composerSection_));
    // The mode switch stands over the composer while no Pomodoro is on the page.
    if (!key.pomodoroOnPage) layout->addWidget(new ModeSwitch(model_, composerSection_));
    if (key.setUp) {
        auto* idle = new PomodoroIdle(model_, makeIntentionField(composerSection_),
            hooks_.openPomodoroLengths ? hooks_.openPomodoroLengths : hooks_.openSettings, composerSection_);
        layout->addWidget(idle);
        startPomodoro_ = makeSoftStartButton(
            q(homeText("Start Pomodoro")),
            [this] {
                // The copy keeps the model alive until the start is done. The pending edit is
                // committed first, so that the start comes after it.
                const auto model = model_;
                commitPendingEdit();
                model->startPomodoro();
            },
            composerSection_);
        layout->addWidget(startPomodoro_);
        return;
    }
    ComposerView::Hooks hooks;
    hooks.state = &state_;
    hooks.speech = hooks_.speech;
    hooks.relayout = hooks_.relayout;
    hooks.fieldRelayout = hooks_.fieldRelayout;
    hooks.autostarted = [this](const std::vector<Uuid>& ids) { finishAutostart(ids); };
    hooks.previewChanged = hooks_.previewChanged;
    hooks.announce = hooks_.announce;
    // Queued, since the composer makes this call itself and a direct refresh could rebuild it in
    // the middle of the call.
    hooks.started = [this] { queueRefresh(); };
    composer_ = new ComposerView(model_, std::move(hooks), composerSection_);
    layout->addWidget(composer_);
}

void HomePage::rebuildOthers(const TimerModel::Slots& others)
{
    clear(othersSection_);
    rows_.clear();
    // While these are null, sizeList() and relimitList() leave the list alone, also when a measure
    // queued for the old list comes due.
    scroll_ = nullptr;
    rowsBox_ = nullptr;
    listSettling_ = 0;
    if (others.empty()) {
        othersSection_->hide();
        // Without this report the last height of the list would still stand.
        if (hooks_.listMeasured) hooks_.listMeasured(0);
        return;
    }
    auto* layout = othersSection_->layout();
    auto* heading = new KitLabel(q(homeText("Other timers")),
        { .font = DesignTokens::Fonts::label(12),
            .color = S::inkSoft,
            .singleLine = true,
            .padding = QMargins(0, 8, 0, 0) },
        othersSection_);
    KitAccessibility::markHeading(heading);
    layout->addWidget(heading);
    // Made without a parent, because it goes either straight into the section or into the scroll
    // area, which then owns it.
    rowsBox_ = new QWidget;
    auto* rows = columnOf(rowsBox_);
    for (std::size_t i = 0; i < others.size(); ++i) {
        auto* row = new OtherTimerRow(model_, others[i], HomeStack::listNumber(i), rowsBox_);
        rows->addWidget(row);
        rows_.push_back(row);
    }
    // A still picture shows every row, without scrolling.
    const StillPicture* picture = StillPicture::of(this);
    if (picture && !picture->page.empty()) {
        rowsBox_->setParent(othersSection_);
        layout->addWidget(rowsBox_);
    } else {
        scroll_ = new QScrollArea(othersSection_);
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        useScrollIndicator(*scroll_);
        scroll_->setWidget(rowsBox_);
        // The rows stand on the popover's own paper (setWidget fills them).
        scroll_->setAutoFillBackground(false);
        scroll_->viewport()->setAutoFillBackground(false);
        rowsBox_->setAutoFillBackground(false);
        layout->addWidget(scroll_);
        // Sets a height at once, so the coming relayout has one to count with; sizeList() then
        // checks it a turn later.
        relimitList();
        sizeList();
    }
    othersSection_->show();
}

// Reports the rows' height, then applies the limit again, since that report may have moved it.
// While the height keeps changing it queues itself up to four more times, so one cause leads to at
// most five measures.
void HomePage::sizeList()
{
    // One measure at a time, taken once the list has its current height,
    // so what the popover measures around it is never stale.
    if (measurePending_) return;
    measurePending_ = true;
    QTimer::singleShot(0, this, [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.expired()) return;
        // Cleared first, or the sizeList() call below would return at once.
        measurePending_ = false;
        if (!scroll_ || !rowsBox_) return;
        if (hooks_.listMeasured) hooks_.listMeasured(rowsBox_->sizeHint().height());
        // A new height changes what stands around the list: measure again
        // until it settles (it does in a step or two).
        if (relimitList() && listSettling_ < 4) {
            ++listSettling_;
            sizeList();
        }
    });
}

// Fits the list between its natural height and the limit, which is 600 when no hook gives one. A
// height of 180.2 becomes 181, so no part of a row is cut off.
bool HomePage::relimitList()
{
    if (!scroll_ || !rowsBox_) return false;
    const double natural = rowsBox_->sizeHint().height();
    const double limit = hooks_.listLimit ? hooks_.listLimit() : 600;
    const int shown = int(std::ceil(HomeStack::listHeight(natural, limit).value_or(natural)));
    // setFixedHeight() sets both bounds, so both are compared. A new scroll area has neither, and
    // its first sizing counts as a change.
    const bool changed = shown != scroll_->minimumHeight() || shown != scroll_->maximumHeight();
    scroll_->setFixedHeight(shown);
    // The layouts above, and each widget's place in its parent's layout,
    // hold their last measure until told: a stack measured before would
    // still count the list at its old height.
    for (QWidget* w = scroll_->parentWidget(); w; w = w->parentWidget()) {
        if (QLayout* layout = w->layout()) layout->invalidate();
        if (!w->isWindow()) w->updateGeometry();
    }
    const bool scrolls = HomeStack::listScrolls(natural, limit);
    scroll_->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Hiding the bar does not by itself stop scrolling through it, so a list that fits has its bar
    // disabled too.
    scroll_->verticalScrollBar()->setEnabled(scrolls);
    return changed;
}

void HomePage::rebuildReflection()
{
    clear(reflectionSection_);
    // The guard on both levels of the key matters: makeReflectionCard() dereferences the
    // reflection. It may still answer null, and then the section is hidden.
    QWidget* card = reflectionKey_ && *reflectionKey_ ? makeReflectionCard(reflectionSection_) : nullptr;
    if (card) reflectionSection_->layout()->addWidget(card);
    reflectionSection_->setVisible(card != nullptr);
}

// The undo window decides from the setting, the kind of screen and the started timers. When "Undo"
// is to show, the queued refresh() puts up the pill through placeUndo().
void HomePage::finishAutostart(const std::vector<Uuid>& ids)
{
    switch (undoWindow_.finish(model_->settings().autostartTimers.get(), hooks_.notchedBuiltIn, ids)) {
    case AutostartUndo::Outcome::nothing:
        return;
    case AutostartUndo::Outcome::dismiss:
        if (hooks_.dismiss) hooks_.dismiss();
        return;
    case AutostartUndo::Outcome::undoShown:
        queueRefresh();
        return;
    }
}

void HomePage::undoAutostart()
{
    const auto model = model_;
    undoWindow_.undo(*model);
    // The pill's own click leads here, so the rebuild waits until that click is over.
    queueRefresh();
}

} // namespace bexo
