#include "ui/popover/ComposerView.h"

#include <cmath>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dictation/FieldDictationSession.h"
#include "app/popover/Composer.h"
#include "app/popover/DictationAnnouncements.h"
#include "app/popover/HomeTexts.h"
#include "app/popover/SpeechStatusLine.h"
#include "app/services/HotkeyGlyphs.h"
#include "core/duration/DurationFormat.h"
#include "ui/cards/RunningTimerCard.h"
#include "ui/cards/SentencePreviewRow.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/pomodoro/DurationDial.h"
#include "ui/pomodoro/PomodoroIdle.h"
#include "ui/popover/PresetChipsRow.h"
#include "ui/popover/QueuedClockView.h"
#include "ui/popover/SpeechStatusLineView.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;

std::vector<AnnouncedTimer> announced(const std::vector<PlannedTimer>& timers)
{
    std::vector<AnnouncedTimer> list;
    for (const PlannedTimer& t : timers) list.push_back({ t.name, t.seconds });
    return list;
}

SpeechLineFlags flagsOf(const FieldDictationSession& s)
{
    return { s.showDictationOff, s.showAccessLine, s.showDownloadLine, s.showLocaleLine, s.showListenFailure,
        s.accessNotice, s.canOpenSettings() };
}

CardSpeech cardSpeechOf(const std::shared_ptr<FieldDictationSession>& session)
{
    CardSpeech speech;
    if (!session) return speech;
    speech.showsMic = session->showsMic;
    speech.listening = session->listening();
    speech.wantsListen = session->wantsListen();
    speech.denied = session->denied;
    speech.missedCatch = session->missedCatch;
    if (const auto glyphs = HotkeyGlyphs::installed().lock()) speech.shortcutGlyphs = glyphs->symbols(HotkeyAction::dictate);
    std::weak_ptr<FieldDictationSession> weak = session;
    speech.prepareListen = [weak] {
        if (const auto s = weak.lock()) s->micClicked();
    };
    return speech;
}

} // namespace

void commitPendingEdit()
{
    // The key window first, then every other one: the first whose focus is
    // a text editor loses it, which commits the edit.
    std::vector<QWidget*> windows;
    if (QWidget* key = QApplication::activeWindow()) windows.push_back(key);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != QApplication::activeWindow()) windows.push_back(w);
    for (QWidget* window : windows) {
        QWidget* focus = window->focusWidget();
        if (qobject_cast<QTextEdit*>(focus) || qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus)) {
            focus->clearFocus();
            return;
        }
    }
}

ComposerView::ComposerView(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , hooks_(std::move(hooks))
    , state_(*hooks_.state)
    , column_(new QVBoxLayout(this))
    , cardSlot_(new QWidget(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
    auto* cardLayout = new QVBoxLayout(cardSlot_);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(cardSlot_);

    std::weak_ptr<FieldDictationSession> weakSpeech = hooks_.speech;
    speechLine_ = new SpeechStatusLineView(
        [this, weakSpeech](SpeechStatusLine::Kind kind, SpeechStatusLine::Button button) {
            const auto speech = weakSpeech.lock();
            if (!speech) return;
            using B = SpeechStatusLine::Button;
            using K = SpeechStatusLine::Kind;
            if (button == B::openSystemSettings) return speech->openSystemSettings();
            if (button == B::openPrivacy) return speech->openPrivacy();
            // "Dismiss" clears its own line only.
            if (kind == K::dictationOff) speech->showDictationOff = false;
            if (kind == K::access) speech->showAccessLine = false;
            speech->changed.emit();
        },
        this);
    column_->addWidget(speechLine_);

    miss_ = new KitLabel(q(homeText("Couldn't read that")),
        { .font = DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body),
            .color = S::inkSoft,
            .singleLine = true,
            .minimumScale = 0.7 },
        this);
    column_->addWidget(miss_);

    preview_ = new SentencePreviewRow({}, this);
    column_->addWidget(preview_);

    dial_ = new DurationDial(
        Composer::timerSeconds(state_, *model_), 10,
        [this](double seconds) {
            Composer::setTimerSeconds(state_, *model_, seconds);
            refresh();
        },
        this);
    column_->addWidget(dial_);

    chips_ = new PresetChipsRow(
        model_, state_,
        [this]() -> std::optional<Uuid> {
            const auto shown = Composer::plainIdle(*model_);
            return shown ? std::optional<Uuid>(shown->id) : std::nullopt;
        },
        this);
    chips_->setOnSelect([this] { refresh(); });
    column_->addWidget(chips_);

    start_ = makeSoftStartButton(q(homeText("Start")), [this] { start(); }, this);
    column_->addWidget(start_);

    if (hooks_.speech)
        speechChanged_ = hooks_.speech->changed.connect([this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.expired()) return;
            refreshSpeech();
        });
    refresh();
}

ComposerView::~ComposerView() = default;

bool ComposerView::showsMiss() const
{
    return !miss_->isHidden();
}

bool ComposerView::showsQueuedClock() const
{
    return queuedClock_ != nullptr;
}

void ComposerView::refresh()
{
    const auto shown = Composer::plainIdle(*model_);
    const std::optional<Uuid> id = shown ? std::optional<Uuid>(shown->id) : std::nullopt;
    if (id != shownID_ || (!card_ && !queuedClock_)) {
        shownID_ = id;
        rebuildCard();
    } else if (queuedClock_) {
        queuedClock_->update();
    }
    followLength();
    if (state_.sentenceMiss) miss_->setText(q(Composer::missLine(state_)));
    miss_->setVisible(state_.sentenceMiss);
    refreshSpeech();
    refreshPreview();
}

void ComposerView::refreshSpeech()
{
    // The card's mic and field follow the dictation's state.
    const CardSpeech now = cardSpeechOf(hooks_.speech);
    if (card_
        && (now.showsMic != cardSpeech_.showsMic || now.denied != cardSpeech_.denied
            || now.missedCatch != cardSpeech_.missedCatch || now.listening != cardSpeech_.listening
            || now.wantsListen != cardSpeech_.wantsListen)) {
        cardSpeech_ = now;
        card_->setSpeech(now);
    }
    std::optional<SpeechStatusLine> line;
    if (hooks_.speech) line = SpeechStatusLine::of(flagsOf(*hooks_.speech));
    const bool was = speechLine_->line().has_value();
    speechLine_->present(line);
    if (was != line.has_value() && hooks_.relayout) hooks_.relayout();
}

void ComposerView::refreshPreview()
{
    const bool shows = Composer::showsPreview(state_);
    if (shows) preview_->setPreview(*state_.sentencePreview);
    if (shows != !preview_->isHidden()) {
        preview_->setVisible(shows);
        if (hooks_.relayout) hooks_.relayout();
    }
}

void ComposerView::watchShown()
{
    shownArmed_ = Subscription();
    const auto shown = shownID_ ? model_->slot(*shownID_) : nullptr;
    if (!shown) return;
    shownArmed_ = shown->armed.changed.connect([this, alive = std::weak_ptr<int>(alive_)](const double&) {
        if (!alive.expired()) followLength();
    });
}

void ComposerView::followLength()
{
    const double seconds = Composer::timerSeconds(state_, *model_);
    if (std::abs(dial_->seconds() - seconds) > 1e-9) dial_->setSeconds(seconds);
    // The chips mark the length the clock reads; redrawn only when it moved.
    if (std::abs(chipsFor_ - seconds) > 1e-9) {
        chipsFor_ = seconds;
        chips_->rebuild();
    }
}

void ComposerView::rebuildCard()
{
    for (QWidget* old : { static_cast<QWidget*>(card_), static_cast<QWidget*>(queuedClock_) })
        if (old) {
            old->hide();
            old->deleteLater();
        }
    card_ = nullptr;
    queuedClock_ = nullptr;
    const auto shown = shownID_ ? model_->slot(*shownID_) : nullptr;
    if (!shown) {
        queuedClock_ = makeQueuedClock();
        cardSlot_->layout()->addWidget(queuedClock_);
        watchShown();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    RunningTimerCard::Options options;
    options.kind = RunningTimerCardKind::timer;
    options.showsBexo = false;
    options.cornerRadius = 16;
    options.bare = true;
    options.readsSentences = true;
    options.speech = cardSpeechOf(hooks_.speech);
    cardSpeech_ = options.speech;
    options.onTypedLength = [this, alive](double seconds) {
        if (alive.expired()) return;
        Composer::typedLength(state_, seconds);
        QTimer::singleShot(0, this, [this, alive] {
            if (!alive.expired()) refresh();
        });
    };
    options.onSentencePreview = [this, alive](std::optional<SentencePreview> preview) {
        if (!alive.expired()) takePreview(std::move(preview));
    };
    options.onSentence = [this, alive](std::vector<PlannedTimer> timers) {
        if (!alive.expired()) startSentence(std::move(timers));
    };
    options.onSentenceMiss = [this, alive] {
        if (!alive.expired()) noteMiss();
    };
    options.onSentenceOutOfRange = [this, alive] {
        if (!alive.expired()) noteMiss(true);
    };
    options.onFieldCleared = [this, alive] {
        if (!alive.expired()) clearMiss();
    };
    options.onStarted = [this, alive](const Uuid& id) {
        if (alive.expired()) return;
        const auto model = model_;
        if (hooks_.autostarted) hooks_.autostarted({ id });
        if (!model->settings().autostartTimers.get() || !hooks_.announce) return;
        if (const auto timer = model->slot(id))
            hooks_.announce(
                DictationAnnouncements::understoodAnnouncement({ { timer->name.get(), timer->armed.get() } }, true));
    };
    options.onFieldLayout = [this, alive] {
        if (!alive.expired() && hooks_.fieldRelayout) hooks_.fieldRelayout();
    };
    card_ = new RunningTimerCard(model_, shown, std::move(options), cardSlot_);
    cardSlot_->layout()->addWidget(card_);
    watchShown();
    if (hooks_.relayout) hooks_.relayout();
}

QueuedClockView* ComposerView::makeQueuedClock()
{
    std::weak_ptr<int> alive = alive_;
    QueuedClockView::Hooks hooks;
    hooks.onLength = [this, alive](double seconds, bool start) {
        if (alive.expired()) return;
        Composer::typedLength(state_, seconds);
        // Return starts a new timer of the typed length, as Start does; the
        // field is still handling its key, so after this turn.
        QTimer::singleShot(0, this, [this, alive, start] {
            if (alive.expired()) return;
            if (start)
                this->start();
            else
                refresh();
        });
    };
    hooks.onSentence = [this, alive](std::vector<PlannedTimer> timers) {
        if (!alive.expired()) startSentence(std::move(timers));
    };
    hooks.onPreview = [this, alive](std::optional<SentencePreview> preview) {
        if (!alive.expired()) takePreview(std::move(preview));
    };
    hooks.onMiss = [this, alive] {
        if (!alive.expired()) noteMiss();
    };
    hooks.onOutOfRange = [this, alive] {
        if (!alive.expired()) noteMiss(true);
    };
    hooks.onCleared = [this, alive] {
        if (!alive.expired()) clearMiss();
    };
    hooks.onFieldLayout = [this, alive] {
        if (!alive.expired() && hooks_.fieldRelayout) hooks_.fieldRelayout();
    };
    hooks.autostart = [model = std::weak_ptr<TimerModel>(model_)] {
        const auto m = model.lock();
        return m && m->settings().autostartTimers.get();
    };
    return new QueuedClockView(state_, std::move(hooks), cardSlot_);
}

void ComposerView::startSentence(std::vector<PlannedTimer> timers)
{
    const auto model = model_;
    const std::vector<Uuid> ids = Composer::startSentence(state_, *model, timers);
    refreshPreview();
    miss_->setVisible(state_.sentenceMiss);
    if (hooks_.previewChanged) hooks_.previewChanged(std::nullopt);
    if (hooks_.autostarted) hooks_.autostarted(ids);
    if (model->settings().autostartTimers.get() && !ids.empty() && hooks_.announce)
        hooks_.announce(DictationAnnouncements::understoodAnnouncement(announced(timers), true));
}

void ComposerView::takePreview(std::optional<SentencePreview> preview)
{
    const bool listening = hooks_.speech && hooks_.speech->listening();
    Composer::takePreview(state_, *model_, listening, std::move(preview));
    refreshPreview();
    if (hooks_.previewChanged) hooks_.previewChanged(state_.sentencePreview);
}

void ComposerView::noteMiss(bool outOfRange)
{
    Composer::noteMiss(state_, outOfRange);
    miss_->setText(q(Composer::missLine(state_)));
    miss_->setVisible(true);
    if (hooks_.relayout) hooks_.relayout();
}

void ComposerView::clearMiss()
{
    if (!state_.sentenceMiss) return;
    Composer::fieldCleared(state_);
    miss_->setVisible(false);
    if (hooks_.relayout) hooks_.relayout();
}

void ComposerView::start()
{
    const auto model = model_;
    if (hooks_.commitPendingEdit)
        hooks_.commitPendingEdit();
    else
        commitPendingEdit();
    Composer::beginQueuedTimer(state_, *model);
    state_.composerOpen = false;
    if (hooks_.started) hooks_.started();
}

} // namespace bexo
