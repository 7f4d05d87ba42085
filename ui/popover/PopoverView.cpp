#include "ui/popover/PopoverView.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/controls/Haptics.h"
#include "app/dictation/FieldDictationSession.h"
#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/onboarding/WhatsNewContent.h"
#include "app/popover/KeepAwakeMenu.h"
#include "app/popover/PopoverTexts.h"
#include "app/services/HotkeyGlyphs.h"
#include "app/shell/SaveTroubleTexts.h"
#include "app/tray/TopBarNote.h"
#include "app/water/WaterRowContent.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/MenuEscapeMonitor.h"
#include "ui/controls/KitButton.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/StillPicture.h"
#include "ui/journal/JournalPage.h"
#include "ui/onboarding/WelcomeFlow.h"
#include "ui/onboarding/WhatsNew.h"
#include "ui/popover/PopoverTransitions.h"
#include "ui/popover/HomePage.h"
#include "ui/popover/KeepAwakeMenuView.h"
#include "ui/popover/PopoverFooter.h"
#include "ui/popover/PopoverPageShell.h"
#include "ui/popover/WaterHintCard.h"
#include "ui/settings/DesktopSettingsOpener.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/settings/WarningRow.h"

namespace bexo {

namespace {

// A clear layer over the page: one click anywhere on it closes the menus.
class DismissLayer final : public QWidget {
public:
    DismissLayer(std::function<void()> dismiss, QWidget* parent)
        : QWidget(parent)
        , dismiss_(std::move(dismiss))
    {
        setAttribute(Qt::WA_NoSystemBackground);
        KitAccessibility::hide(this);
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        dismiss_();
    }

private:
    std::function<void()> dismiss_;
};

// A coral-ink text link with its symbol, 32 points high, clickable across
// its whole frame.
class ModeLink final : public KitButton {
public:
    ModeLink(const QString& title, const std::string& symbol, std::function<void()> action, QWidget* parent)
        : KitButton(linkLabel(title, symbol), parent)
    {
        setFixedHeight(32);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setAccessibleName(title);
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    }

protected:
    QPainterPath hitShape() const override
    {
        QPainterPath all;
        all.addRect(QRectF(rect()));
        return all;
    }
    void paintButton(QPainter& painter) override
    {
        const QSizeF ideal = label().idealSize();
        label().draw(
            painter, QRectF(0, 0, ideal.width(), height()), ThemeColors::color(DesignTokens::Swatches::coralInk, this));
    }

private:
    static ButtonLabel linkLabel(const QString& title, const std::string& symbol)
    {
        ButtonLabel label;
        label.text = title;
        label.symbol = symbol;
        label.symbolSize = 13;
        label.font = DesignTokens::Fonts::button(13);
        return label;
    }
};

// The caller's opener, else the desktop's own notification settings where
// a program for them is known; none otherwise, so no link leads nowhere.
std::function<void()> notificationSettingsOpener(const std::function<void()>& given)
{
    if (given) return given;
    if (!DesktopSettingsOpener::canOpen(DesktopSettingsPage::notifications)) return {};
    return [] { DesktopSettingsOpener::openNotificationSettings(); };
}

std::shared_ptr<Announcer> announcerOr(std::shared_ptr<Announcer> announcer)
{
    return announcer ? std::move(announcer) : std::make_shared<SilentAnnouncer>();
}

} // namespace

PopoverView::PopoverView(std::shared_ptr<TimerModel> model, Options options, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , options_(std::move(options))
    , stack_(new QVBoxLayout(this))
    , keepMenu_(new KeepAwakeMenuView([this](const KeepChoiceRow& row) { chooseKeepAwake(row); }, this))
    , dismissLayer_(new DismissLayer([this] { closeMenus(); }, this))
{
    // Before any view is built inside, so each finds it.
    if (options_.still) StillPicture::attach(this, options_.still.get());
    setFixedWidth(kWidth);
    ThemeColors::setAccentFor(this, ThemeColors::accent(model_->settings().accent.get()));
    stack_->setContentsMargins(20, 18, 20, 18);
    stack_->setSpacing(8);
    stack_->setSizeConstraint(QLayout::SetNoConstraint);
    keepMenu_->hide();
    // Escape closes whichever menu is open; a still picture watches no keys.
    if (!stillPage())
        escape_ = new MenuEscapeMonitor(
            false, [this] { closeMenus(); }, this);
    if (!options_.levelChangeHaptic)
        options_.levelChangeHaptic = [] { Haptics::perform(HapticPattern::levelChange); };
    {
        std::weak_ptr<TimerModel> weak = model_;
        settingsHaptics_ = std::make_unique<SettingsHaptics>(
            [weak] {
                const auto live = weak.lock();
                return live && live->settings().pullHaptics.get();
            },
            std::shared_ptr<Scheduler>(model_, &model_->scheduler()),
            [](HapticPattern pattern) { Haptics::perform(pattern); });
    }

    DictationAnnouncements::Hooks hooks;
    hooks.announcer = announcerOr(options_.announcer);
    // The model outlives the view; these borrow its scheduler and clock.
    hooks.scheduler = std::shared_ptr<Scheduler>(model_, &model_->scheduler());
    hooks.clock = std::shared_ptr<const Clock>(model_, &model_->clock());
    hooks.toast = &model_->toast();
    hooks.autostartTimers = [m = std::weak_ptr<TimerModel>(model_)] {
        const auto live = m.lock();
        return live && live->settings().autostartTimers.get();
    };
    hooks.consumeDictateHotkey = options_.consumeDictateHotkey;
    hooks.dictateCombination = options_.dictateCombination;
    announcements_ = std::make_unique<DictationAnnouncements>(std::move(hooks));
    watchSpeech();

    // The page starts at the opening choice; a still picture opens on the
    // timers and goes where it is asked.
    state_.page = !stillPage() ? MenuOpeningChoice::of(*model_, dictating()).page : PopoverPage::pomodoro;
    // A quiet water reminder held back while the popover was closed.
    if (model_->reminders().consumeWaterHint()) state_.showWaterHint = true;
    if (!options_.startOnSettings) showTopBarNote_ = takeTopBarNote();
    showedWelcome_ = model_->onboarding().showsWelcomeCard();
    if (const auto& reflection = model_->journalLink().reflection.get()) reflectionID_ = reflection->id;
    rebuildPage();

    // What the view does when it appears.
    applyOpeningPage();
    if (options_.startOnSettings) openSettings();
    if (model_->activeTimers().empty()) state_.queuedSeconds = model_->focused()->armed.get();
    // Ask the notification service to read its state again; a still
    // picture keeps the state it was given.
    if (!stillPage()) model_->notifications().refresh();
    followFocusedArming();
    followSpeechLines();

    subscriptions_.push_back(model_->keepAwake().mode.changed().connect([this](const KeepAwakeMode&) {
        refreshFooter();
        if (state_.keepMenu) placeKeepMenu();
    }));
    subscriptions_.push_back(model_->keepAwake().tick.changed().connect([this](const Instant&) { refreshFooter(); }));
    // The journal chip reads today's focus as the journal page does: again
    // once the journal has changed.
    subscriptions_.push_back(model_->journal().objectWillChange.connect([this] {
        if (std::exchange(footerQueued_, true)) return;
        QTimer::singleShot(0, this, [this] {
            footerQueued_ = false;
            refreshFooter();
        });
    }));
    if (const auto& centre = options_.notifications) {
        using N = AppNotificationNames;
        subscriptions_.push_back(centre->observe(N::showSettings, [this](const AppNotification&) { openSettings(); }));
        subscriptions_.push_back(
            centre->observe(N::popoverWillHide, [this](const AppNotification&) { popoverWillHide(); }));
        subscriptions_.push_back(
            centre->observe(N::openPomodoro, [this](const AppNotification&) { applyOpeningPage(); }));
        subscriptions_.push_back(centre->observe(N::dictateTimers, [this](const AppNotification&) {
            if (state_.page != PopoverPage::timers) setPage(PopoverPage::timers);
            closeMenus();
            scheduleRelayout();
        }));
    }
    subscriptions_.push_back(model_->focusedID.changed().connect([this](const Uuid&) { followFocusedArming(); }));
    subscriptions_.push_back(model_->slots.changed().connect([this](const TimerModel::Slots&) {
        followFocusedArming();
        welcomeMayHaveEnded();
        // The home page follows the timers itself.
        if (!homePage_ && !buildingPage_) rebuildPage();
        scheduleRelayout();
    }));
    subscriptions_.push_back(
        model_->onboarding().welcomeSeen.changed().connect([this](const bool&) { welcomeMayHaveEnded(); }));
    subscriptions_.push_back(
        model_->onboarding().replayingIntro.changed().connect([this](const bool&) { welcomeMayHaveEnded(); }));
    // Its flags, a timer's phase or its ringing decide whether the sheet shows.
    subscriptions_.push_back(model_->objectWillChange.connect([this] { whatsNewMayHaveChanged(); }));
    subscriptions_.push_back(
        model_->journalLink().reflection.changed().connect([this](const std::optional<JournalEntry>& reflection) {
            // A new reflection shown in the popover (not the notch) leaves
            // the page it finds for the Pomodoro page.
            const std::optional<Uuid> id = reflection ? std::optional<Uuid>(reflection->id) : std::nullopt;
            const bool fresh = id && id != reflectionID_;
            reflectionID_ = id;
            if (fresh && !model_->journalLink().usesNotch.get()) setPage(PopoverPage::pomodoro);
        }));
    subscriptions_.push_back(
        model_->settings().showBexo.changed().connect([this](const bool&) { scheduleRelayout(); }));
    // The rows above the page show the notification warning while there is one.
    subscriptions_.push_back(model_->notifications().objectWillChange.connect([this] { warningMayHaveChanged(); }));
    subscriptions_.push_back(
        model_->saveTrouble.changed().connect([this](const std::optional<std::string>&) { warningMayHaveChanged(); }));
}

PopoverView::~PopoverView()
{
    // The settings page shows the recorder this view owns: it goes first,
    // and so does one that left and still waits for its deferred delete.
    delete settingsPage_;
    settingsPage_ = nullptr;
    for (SettingsPageView* left : findChildren<SettingsPageView*>()) delete left;
}

void PopoverView::applyOpeningPage()
{
    if (stillPage()) return;
    const MenuOpeningChoice choice = MenuOpeningChoice::of(*model_, dictating());
    if (choice.focusID && *choice.focusID != model_->focusedID.get()) model_->focusedID = *choice.focusID;
    // The opening page is simply there: no fade.
    if (choice.page != state_.page) changePage(choice.page, 0, QEasingCurve::Linear);
}

bool PopoverView::reappear()
{
    if (stillPage() || !page_) return false;
    const PopoverState fresh;
    const PopoverState& now = state_;
    const bool atRest = !now.anyMenuOpen() && !now.settingsSub && !now.openSettingsSection && !now.composerOpen
        && !now.sentencePreview && !now.sentenceMiss && now.undoIDs.empty() && !now.showsAbout && !now.updatesDrawerOpen
        && !now.editingPresetID && !now.localArm && now.scrollTravel == fresh.scrollTravel
        && now.lengthFromPreset == fresh.lengthFromPreset && !now.showWaterHint;
    if (!atRest || now.page != MenuOpeningChoice::of(*model_, dictating()).page) return false;
    if (showedWelcome_ != model_->onboarding().showsWelcomeCard()) return false;
    const auto& reflection = model_->journalLink().reflection.get();
    if ((reflection ? std::optional<Uuid>(reflection->id) : std::nullopt) != reflectionID_) return false;

    // What the view does when it appears, as the constructor does it.
    const bool waterHint = model_->reminders().consumeWaterHint();
    if (waterHint) state_.showWaterHint = true;
    if (takeTopBarNote()) showTopBarNote_ = true;
    if (waterHint || showTopBarNote_) rebuildPage();
    applyOpeningPage();
    if (model_->activeTimers().empty()) state_.queuedSeconds = model_->focused()->armed.get();
    model_->notifications().refresh();
    followFocusedArming();
    return true;
}

void PopoverView::setPage(PopoverPage page)
{
    changePage(page, PopoverTransitions::kChangeMs, QEasingCurve::OutCubic);
}

void PopoverView::changePage(PopoverPage page, int fadeMs, QEasingCurve::Type curve)
{
    if (page == state_.page && page_) return;
    const QPixmap before = fadeMs > 0 ? snapshot() : QPixmap();
    state_.page = page;
    const bool onSettings = state_.pageChanged();
    if (options_.onSettingsOpen) options_.onSettingsOpen(onSettings);
    rebuildPage();
    PopoverTransitions::crossFade(*this, before, fadeMs, curve);
    scheduleRelayout();
}

bool PopoverView::stillPage() const
{
    return options_.still && !options_.still->page.empty();
}

bool PopoverView::animates() const
{
    // A still picture draws the state it was given, at once.
    return !stillPage() && isVisible() && !DrawPreferences::reduceMotion(this);
}

QPixmap PopoverView::snapshot()
{
    return animates() && page_ ? grab() : QPixmap();
}

void PopoverView::setKeepMenu(bool open)
{
    state_.closeMenus();
    state_.keepMenu = open;
    placeKeepMenu();
}

void PopoverView::closeMenus()
{
    state_.closeMenus();
    placeKeepMenu();
}

void PopoverView::welcomeMayHaveEnded()
{
    const bool shows = model_->onboarding().showsWelcomeCard();
    if (shows == showedWelcome_) return;
    showedWelcome_ = shows;
    // The welcome comes and goes quicker than a page; it ends on the
    // Pomodoro page, and a replay starts over the page shown.
    if (!shows && state_.page != PopoverPage::pomodoro) {
        changePage(PopoverPage::pomodoro, PopoverTransitions::kWelcomeMs, QEasingCurve::InOutCubic);
        return;
    }
    const QPixmap before = snapshot();
    rebuildPage();
    PopoverTransitions::crossFade(*this, before, PopoverTransitions::kWelcomeMs, QEasingCurve::InOutCubic);
    scheduleRelayout();
}

void PopoverView::whatsNewMayHaveChanged()
{
    // The flags are written one after another (finishing the welcome sets
    // four): look once they all stand.
    if (whatsNewCheckQueued_) return;
    whatsNewCheckQueued_ = true;
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        whatsNewCheckQueued_ = false;
        if (!page_ || state_.page != PopoverPage::pomodoro || model_->onboarding().showsWelcomeCard()) return;
        if (showingWhatsNew_ == model_->onboarding().showsWhatsNew()) return;
        // The sheet and the stack swap with a fade.
        const QPixmap before = snapshot();
        rebuildPage();
        PopoverTransitions::crossFade(*this, before, PopoverTransitions::kChangeMs, QEasingCurve::OutCubic);
        scheduleRelayout();
    });
}

void PopoverView::warningMayHaveChanged()
{
    if (warningCheckQueued_) return;
    warningCheckQueued_ = true;
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        warningCheckQueued_ = false;
        // The settings page and the welcome show no rows above them, and the
        // welcome follows the service itself: building it reads the
        // service again, so rebuilding it here would never settle.
        if (!page_ || state_.page == PopoverPage::settings || model_->onboarding().showsWelcomeCard()) return;
        if (warningRow() == shownWarning_) return;
        // Only the rows above the page change: the page keeps its state (a
        // length being typed, an open composer, a journal day).
        for (QWidget* notice : notices_) {
            stack_->removeWidget(notice);
            notice->deleteLater();
            notice->hide();
        }
        notices_.clear();
        addNoticeRows();
        scheduleRelayout();
    });
}

std::optional<std::string> PopoverView::warningRow() const
{
    // A save that fails, else the notification service's problem, while
    // neither the welcome nor the what's-new card shows: one row at most.
    if (model_->onboarding().showsWelcomeCard() || model_->onboarding().showsWhatsNew()) return std::nullopt;
    if (const auto& trouble = model_->saveTrouble.get()) return SaveTroubleTexts::warningRow(*trouble);
    const auto& warning = model_->notifications().warning();
    if (!warning) return std::nullopt;
    return popoverText(*warning);
}

void PopoverView::followFocusedArming()
{
    const auto focused = model_->focused();
    focusedArming_ = focused
        ? focused->armed.changed.connect([this](const double& seconds) { armedLengthChanged(seconds); })
        : Subscription();
}

bool PopoverView::dictating() const
{
    if (options_.dictating) return options_.dictating();
    return speech_ && (speech_->wantsListen() || speech_->listening() || speech_->starting());
}

void PopoverView::followSpeechLines()
{
    if (!speech_) return;
    const auto read = [](const FieldDictationSession& s) {
        return std::array<bool, 4> { s.showAccessLine, s.showListenFailure, s.showLocaleLine, s.showDictationOff };
    };
    speechLines_ = read(*speech_);
    std::weak_ptr<FieldDictationSession> weak = speech_;
    speechLinesChanged_ = speech_->changed.connect([this, weak, read] {
        const auto s = weak.lock();
        if (!s) return;
        const auto now = read(*s);
        if (now == speechLines_) return;
        speechLines_ = now;
        scheduleRelayout();
    });
}

std::shared_ptr<HotkeyController> PopoverView::hotkeyController() const
{
    if (options_.hotkeys) return options_.hotkeys();
    return std::dynamic_pointer_cast<HotkeyController>(HotkeyGlyphs::installed().lock());
}

HotkeyRecorder* PopoverView::hotkeyRecorder()
{
    if (recorder_) return recorder_.get();
    const auto controller = hotkeyController();
    if (!controller) return nullptr;
    // The controller lives as long as the status item, which outlives
    // every popover.
    recorder_ = std::make_unique<HotkeyRecorder>(*controller, model_->scheduler());
    return recorder_.get();
}

std::optional<double> PopoverView::visibleHeight() const
{
    if (options_.visibleScreenHeight) return options_.visibleScreenHeight();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry().height();
    return std::nullopt;
}

void PopoverView::noteTimerMeasures(double stack, double list)
{
    if (state_.noteTimerMeasures(stack, list, visibleHeight())) scheduleRelayout();
}

void PopoverView::armedLengthChanged(double seconds)
{
    if (model_->activeTimers().empty()) state_.armedLengthChanged(seconds);
}

QWidget* PopoverView::modeLink(
    const QString& title, const std::string& symbol, std::function<void()> action, QWidget* parent)
{
    return new ModeLink(
        title, symbol,
        [this, action = std::move(action)] {
            closeMenus();
            if (action) action();
        },
        parent);
}

void PopoverView::listeningChanged(bool was, bool now)
{
    announcements_->listeningChanged(was, now);
    // A new round of listening drops "Couldn't read that".
    if (now && std::exchange(state_.sentenceMiss, false) && homePage_) homePage_->refresh();
    scheduleRelayout();
}

void PopoverView::missedCatch()
{
    announcements_->missedCatch();
}

void PopoverView::setSentencePreview(std::optional<AnnouncedPreview> preview)
{
    scheduleRelayout();
    announcements_->previewChanged(std::move(preview));
}

void PopoverView::setComposerOpen(bool open)
{
    state_.composerOpen = open;
    if (homePage_) homePage_->refresh();
}

void PopoverView::setSettingsSub(std::optional<SettingsSection> section)
{
    state_.settingsSub = section;
    if (settingsPage_)
        settingsPage_->openSub(section);
    else
        rebuildPage();
}

QWidget* PopoverView::makeSettingsPage(QWidget* parent)
{
    SettingsPageView::Hooks hooks;
    hooks.state = &state_;
    hooks.haptics = settingsHaptics_.get();
    hooks.recording = &recording_;
    hooks.setPage = [this](PopoverPage page) { setPage(page); };
    hooks.relayout = [this] { scheduleRelayout(); };
    hooks.visibleHeight = visibleHeight();
    hooks.login = { options_.loginEnabled, options_.setLoginEnabled, options_.loginWarning };
    hooks.openHotkey = [] {
        const auto glyphs = HotkeyGlyphs::installed().lock();
        return glyphs ? glyphs->symbols(HotkeyAction::open) : std::string();
    };
    hooks.hotkeys = hotkeyController();
    hooks.recorder = hotkeyRecorder();
    hooks.resumeHotkeys = options_.resumeHotkeys;
    if (!hooks.resumeHotkeys && hooks.hotkeys)
        hooks.resumeHotkeys = [keys = std::weak_ptr<HotkeyController>(hooks.hotkeys)] {
            if (const auto controller = keys.lock()) {
                controller->setSuspended(false);
                controller->registerAll();
            }
        };
    hooks.openNotificationSettings = notificationSettingsOpener(options_.openNotificationSettings);
    hooks.quit = options_.quit ? options_.quit : [weak = std::weak_ptr<TimerModel>(model_)] {
        if (const auto model = weak.lock())
            if (model->sound()) model->sound()->stopAlarm();
        QApplication::quit();
    };
    settingsPage_ = new SettingsPageView(model_, std::move(hooks), parent);
    return settingsPage_;
}

void PopoverView::openSettings()
{
    closeMenus();
    setPage(PopoverPage::settings);
}

void PopoverView::popoverWillHide()
{
    closeMenus();
    state_.openSettingsSection.reset();
    recording_.end(options_.resumeHotkeys);
    if (recorder_ && recorder_->recording()) recorder_->endRecording();
    if (const auto& speech = speech_) {
        // Dictation ends with the popover, unless it is just starting (the
        // access prompts may be up; access brings the popover back).
        if (!speech->starting()) {
            speech->haltKeepingText("popover hide");
            model_->releaseDictationIdle();
        }
        speech->clearNoticesOnHide();
    }
    state_.showsAbout = false;
    state_.updatesDrawerOpen = false;
    // The note on the top bar was told: it goes with the panel.
    if (std::exchange(showTopBarNote_, false)) {
        const auto note = std::find_if(notices_.begin(), notices_.end(),
            [](QWidget* w) { return w->objectName() == QLatin1String("topBarNote"); });
        if (note != notices_.end()) {
            stack_->removeWidget(*note);
            (*note)->hide();
            (*note)->deleteLater();
            notices_.erase(note);
        }
    }
    // The hint goes; the page itself stays as it is while the panel leaves.
    if (std::exchange(state_.showWaterHint, false)) {
        const auto hint = std::find_if(
            notices_.begin(), notices_.end(), [](QWidget* w) { return qobject_cast<WaterHintCard*>(w); });
        if (hint != notices_.end()) {
            stack_->removeWidget(*hint);
            (*hint)->hide();
            (*hint)->deleteLater();
            notices_.erase(hint);
        }
    }
}

QWidget* PopoverView::keepChip() const
{
    return footer_ ? footer_->keepChip() : nullptr;
}

QWidget* PopoverView::journalChip() const
{
    return footer_ ? footer_->journalChip() : nullptr;
}

void PopoverView::rebuildPage()
{
    if (page_) {
        stack_->removeWidget(page_);
        page_->deleteLater();
        page_->hide();
    }
    for (QWidget* notice : notices_) {
        stack_->removeWidget(notice);
        notice->deleteLater();
        notice->hide();
    }
    notices_.clear();
    shownWarning_.reset();
    // The welcome flow stands in for every page and notice while it shows.
    const bool welcome = model_->onboarding().showsWelcomeCard();
    if (state_.page != PopoverPage::settings && !welcome) addNoticeRows();
    footer_ = nullptr;
    settingsPage_ = nullptr;
    homePage_ = nullptr;
    showingWhatsNew_ = false;
    buildingPage_ = true;
    page_ = new QWidget(this);
    // The settings page runs edge to edge; the others keep the popover's margins.
    if (state_.page == PopoverPage::settings)
        stack_->setContentsMargins(0, 0, 0, 0);
    else
        stack_->setContentsMargins(20, 18, 20, 18);
    auto* column = new QVBoxLayout(page_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (welcome) {
        stack_->setContentsMargins(0, 0, 0, 0);
        column->addWidget(makeWelcome(page_));
        stack_->addWidget(page_);
        buildingPage_ = false;
        placeKeepMenu();
        return;
    }
    switch (state_.page) {
    case PopoverPage::timers:
        column->addWidget(makeHomePage(page_));
        break;
    case PopoverPage::pomodoro:
        // What's new stands in the home page's place until it is seen.
        showingWhatsNew_ = model_->onboarding().showsWhatsNew();
        if (showingWhatsNew_)
            column->addWidget(makeWhatsNew(page_));
        else
            column->addWidget(makeHomePage(page_));
        break;
    case PopoverPage::settings:
        column->addWidget(makeSettingsPage(page_));
        break;
    case PopoverPage::journal:
        column->addWidget(new JournalPage(model_,
            { .onBack = [this] { setPage(PopoverPage::pomodoro); },
                .expands
                = stillPage() && (options_.still->page == "journal" || options_.still->page == "journal-dark") },
            page_));
        break;
    }
    if (state_.page == PopoverPage::timers || state_.page == PopoverPage::pomodoro) {
        footer_ = new PopoverFooter({ [this] {
                                         // The chip opens and closes its menu at once.
                                         state_.toggleKeepMenu();
                                         placeKeepMenu(false);
                                     },
                                        [this] {
                                            // The journal chip changes the page at once.
                                            changePage(PopoverPage::journal, 0, QEasingCurve::Linear);
                                        },
                                        [this] { openSettings(); } },
            page_);
        footer_->installEventFilter(this);
        footer_->keepChip()->installEventFilter(this);
        column->addWidget(footer_);
        refreshFooter();
    }
    stack_->addWidget(page_);
    buildingPage_ = false;
    placeKeepMenu();
}

QWidget* PopoverView::makeWelcome(QWidget* parent)
{
    WelcomeFlow::Hooks hooks;
    hooks.login = { options_.loginEnabled, options_.setLoginEnabled, options_.loginWarning };
    hooks.onRelayout = [this] { scheduleRelayout(); };
    hooks.openNotificationSettings = notificationSettingsOpener(options_.openNotificationSettings);
    hooks.locale = appLocale();
    return new WelcomeFlow(model_, std::move(hooks), parent);
}

QWidget* PopoverView::makeWhatsNew(QWidget* parent)
{
    // Either way out marks both lists seen; the page then shows its stack,
    // fading over from the sheet (opening the settings fades on its own).
    const auto done = [this](bool fade) {
        const QPixmap before = fade ? snapshot() : QPixmap();
        WhatsNewContent::dismiss(*model_);
        rebuildPage();
        PopoverTransitions::crossFade(*this, before, PopoverTransitions::kChangeMs, QEasingCurve::OutCubic);
        scheduleRelayout();
    };
    return new WhatsNew(
        model_,
        [this, done] {
            done(false);
            openSettings();
        },
        [done] { done(true); }, false, parent);
}

void PopoverView::addNoticeRows()
{
    shownWarning_ = warningRow();
    if (const auto& warning = shownWarning_)
        notices_.push_back(new WarningRow(q(*warning),
            // The save warning has no settings to open: it goes when a write lands.
            model_->saveTrouble.get() ? std::function<void()>()
                                      : notificationSettingsOpener(options_.openNotificationSettings),
            this));
    if (showTopBarNote_) {
        auto* note = new WarningRow(QString::fromStdString(TopBarNote::text()), {}, this);
        note->setObjectName("topBarNote");
        notices_.push_back(note);
    }
    if (state_.showWaterHint) notices_.push_back(new WaterHintCard(this));
    // Above the page, in the stack's own spacing.
    int at = page_ ? stack_->indexOf(page_) : -1;
    for (QWidget* notice : notices_) {
        if (at < 0) {
            stack_->addWidget(notice);
        } else {
            stack_->insertWidget(at++, notice);
            notice->show();
        }
    }
}

bool PopoverView::takeTopBarNote()
{
    // Only where the rows above the page show, so that taking it tells it.
    if (!options_.takeTopBarNote || stillPage()) return false;
    if (state_.page == PopoverPage::settings || model_->onboarding().showsWelcomeCard()) return false;
    return options_.takeTopBarNote();
}

void PopoverView::refreshFooter()
{
    if (footer_) footer_->present(FooterContent::of(*model_));
}

void PopoverView::placeKeepMenu(bool fades)
{
    if (escape_) escape_->sync(state_.anyMenuOpen(), [this] { closeMenus(); });
    // The dismiss layer is armed by the keep-awake menu alone.
    dismissLayer_->setGeometry(rect());
    dismissLayer_->setVisible(state_.keepMenu);
    if (state_.keepMenu) dismissLayer_->raise();
    QWidget* chip = keepChip();
    if (!state_.keepMenu || !chip) {
        hideKeepMenu(fades);
        return;
    }
    keepMenu_->setRows(KeepAwakeMenu::rows(KeepAwakeMenu::inputOf(*model_)));
    const QPoint top = chip->mapTo(this, QPoint(0, 0));
    const auto placement
        = KeepAwakeMenu::placement(top.y(), chip->width(), chip->height(), keepMenu_->contentHeight(), kWidth);
    if (!placement) {
        hideKeepMenu(fades);
        return;
    }
    keepMenu_->place(*placement);
    if (!keepMenu_->isVisible() || keepMenuClosing_)
        PopoverTransitions::fade(*keepMenu_, true, fades && animates() ? PopoverTransitions::kChangeMs : 0);
    keepMenuClosing_ = false;
    keepMenu_->raise();
}

void PopoverView::hideKeepMenu(bool fades)
{
    if (!keepMenu_->isVisible() || (keepMenuClosing_ && fades)) return;
    keepMenuClosing_ = fades && animates();
    PopoverTransitions::fade(*keepMenu_, false, keepMenuClosing_ ? PopoverTransitions::kChangeMs : 0);
}

bool PopoverView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) placeKeepMenu();
    return QWidget::eventFilter(watched, event);
}

QSize PopoverView::sizeHint() const
{
    return { kWidth, hasHeightForWidth() ? heightForWidth(kWidth) : QWidget::sizeHint().height() };
}

QSize PopoverView::minimumSizeHint() const
{
    return { kWidth, QWidget::minimumSizeHint().height() };
}

void PopoverView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeKeepMenu();
}

void PopoverView::scheduleRelayout()
{
    if (!options_.onRelayout) return;
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (!alive.expired() && options_.onRelayout) options_.onRelayout(0.25);
    });
}

void PopoverView::chooseKeepAwake(const KeepChoiceRow& row)
{
    if (KeepAwakeMenu::choose(*model_, row)) {
        model_->keepAwake().noteChoice(row.chooses);
        if (model_->settings().pullHaptics.get() && options_.levelChangeHaptic) options_.levelChangeHaptic();
    }
    closeMenus();
}

} // namespace bexo
