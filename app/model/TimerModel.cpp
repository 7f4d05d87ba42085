/*
 * Builds a timer model, wires it to its services, forwards changes and links it to sync. The
 * constructor makes the collaborators; construct then opens the journal, reads the settings,
 * restores the timers and installs the listeners, in an order in which later steps use what
 * earlier ones made. Callbacks given to services outside the model hold it weakly and do nothing
 * once it has gone, while the helpers it owns point straight at it. Changes of slots and services
 * come together in objectWillChange.
 */
#include "app/model/TimerModel.h"

#include <algorithm>

#include "app/services/SyncDeviceIdentity.h"
#include "app/settings/StoredSettings.h"
#include "core/devices/livesync/SyncTrace.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"
#include "core/water/WaterStore.h"
#include "platform/SaveHealth.h"

namespace bexo {

namespace {

// Holds the model weakly, so being registered here does not keep it alive. The static is created
// at first use, and construct fills it only for a model that ticks.
std::weak_ptr<TimerModel>& liveModel()
{
    static std::weak_ptr<TimerModel> model;
    return model;
}

} // namespace

// The timers hold their host weakly; this small object is that host and
// lives exactly as long as the model, so a timer of a released model falls
// back on its built-in values.
class TimerModel::Host final : public TimerHost {
public:
    explicit Host(TimerModel& model)
        : model_(model)
    {
    }

    // The settings are read at each call and nothing is cached, so a timer gets a changed length
    // or round count the next time it asks.
    int workMinutes() const override { return model_.settings_.workMinutes.get(); }
    int breakMinutes() const override { return model_.settings_.breakMinutes.get(); }
    int longBreakMinutes() const override { return model_.settings_.longBreakMinutes.get(); }
    int pomodoroRounds() const override { return model_.settings_.pomodoroRounds.get(); }
    const Clock& clock() const override { return model_.clock(); }
    void timerDidFinish(Timer& timer, Instant endedAt) override { model_.timerDidFinish(timer, endedAt); }

private:
    TimerModel& model_;
};

// Two steps, because weak_from_this gives an empty pointer until make_shared has finished.
// Callbacks installed from the constructor would hold that empty pointer and never reach the
// model.
std::shared_ptr<TimerModel> TimerModel::make(Dependencies dependencies)
{
    auto model = std::make_shared<TimerModel>(Private {}, std::move(dependencies));
    model->construct();
    return model;
}

// Null when no ticking model has been made or the registered one has gone, so callers must check
// the result.
std::shared_ptr<TimerModel> TimerModel::live()
{
    return liveModel().lock();
}

// Steps 1 and 2: initial values (in the declarations) and the given
// collaborators.
TimerModel::TimerModel(Private, Dependencies dependencies)
    : deps_(std::move(dependencies))
    , presets_(deps_.presets)
    , notifications_(deps_.notifications)
    , defaults_(deps_.defaults)
    , notifier_(deps_.notifier ? deps_.notifier : std::static_pointer_cast<TimerNotifier>(deps_.notifications))
    , sleepless_(deps_.sleepless)
    , clock_(deps_.clock)
    , autoTick_(deps_.autoTick)
    , scheduler_(deps_.scheduler)
    , systemEvents_(deps_.systemEvents)
    , appNotifications_(deps_.appNotifications ? deps_.appNotifications : AppNotificationCenter::shared())
    , calendar_(deps_.calendar ? deps_.calendar : [] { return Calendar::current(); })
    , host_(std::make_shared<Host>(*this))
{
    // The toast and the reminders are made further down, so these functions look them up when
    // called instead of taking them now.
    notices_ = std::make_unique<UserNotices>(UserNotices::Services { [this]() -> ToastController& { return *toast_; },
        *notifications_, [this] { return finishSurfaces_->breakScreenVisible(); },
        [this] { return reminders_ && reminders_->reminderScreenVisible(); } });
    keepAwake_ = std::make_unique<KeepAwake>(objectWillChange,
        KeepAwake::Services { *scheduler_, *clock_, *sleepless_, autoTick_, settings_.keepAwakeOption1Minutes,
            settings_.keepAwakeOption2Minutes, slots, [this] { return focused(); },
            [this](const std::string& text) { deps_.announcer->announce(text, Announcer::kHeard); },
            [this](const std::string& title, const std::string& detail) { notices_->showToast(title, detail); } });
    hotKeyFeedback_
        = std::make_unique<HotkeyFeedback>(HotkeyFeedback::Services { *scheduler_, *clock_, settings_.workMinutes,
            [this] { return captureHotkeySlot(); }, [this] { return finishSurfaces_->breakScreenVisible(); },
            [this](const std::string& text) { deps_.announcer->announce(text, Announcer::kHeard); },
            [this](const std::string& title, const std::string& detail) { notices_->showToast(title, detail); } });
    if (deps_.makeToast) toast_ = deps_.makeToast();
    if (deps_.makeReminders) reminders_ = deps_.makeReminders(*notifications_, *defaults_);
    // A calm moment for the Focus prompt: nothing rings and no screen
    // covers the desktop.
    auto calm = [this] {
        return !anyAlarming() && !finishSurfaces_->breakScreenVisible() && !reminders_->reminderScreenVisible();
    };
    onboarding_ = std::make_unique<OnboardingNotes>(
        objectWillChange, OnboardingNotes::Services { [this]() -> const Slots& { return slots.get(); } });
    // Has to come after onboarding_, whose welcomeSeen it is given.
    focusAccess_ = std::make_unique<FocusAccess>(
        FocusAccess::Services { *scheduler_, *defaults_, onboarding_->welcomeSeen, calm });
    // The document is encoded when the save runs, not when it is asked for, so several changes in
    // one turn are stored in their final state. The owner pointer is expired inside the model's
    // constructor and destructor; a save asked for there is written at once instead of being
    // scheduled.
    storedTimers_ = std::make_unique<StoredTimers>(StoredTimers::Services { *scheduler_, *defaults_,
        [this] { return std::weak_ptr<const void>(weak_from_this()); },
        [this]() -> std::optional<Bytes> {
            const StackSync stack = syncedStack();
            return TimerCollectionSnapshot::of(slots.get(), focusedID.get(), stack.timers, clock_->now()).encoded();
        },
        [this] { return cloudSync && !cloudSync->isApplying(); },
        [this] {
            if (cloudSync) cloudSync->publishLocal();
        },
        [this] { notifications_->removeLegacyTimerNotes(); } });
}

void TimerModel::construct()
{
    // 3. Journal records made from here on are written as this computer's.
    SyncTrace::setDevice("mac");

    // 4. The journal centre, on the folder that belongs to these preferences.
    const std::string deviceID = SyncDeviceIdentity::deviceID(*defaults_);
    // Must exist before the journal link and the water tracker below, which are both handed the
    // journal.
    journal_ = deps_.makeJournal(*defaults_, JournalDevice::computer, deviceID, true);

    // 5. and 6. The day's counters and the journal link (it reads the last
    // journal sync).
    todayCounts_
        = std::make_unique<TodayCounters>(objectWillChange, TodayCounters::Services { *defaults_, *clock_, calendar_ });
    journalLink_ = std::make_unique<JournalLink>(
        objectWillChange, JournalLink::Services { *journal_, *clock_, calendar_, *defaults_, *appNotifications_ });

    // 7. Running it again after the application did changes nothing.
    StoredSettings::registerDefaults(*defaults_);

    // 8. Every setting, then today's water.
    readSettings();
    water_ = std::make_unique<WaterTracker>(objectWillChange,
        WaterTracker::Services { *clock_, calendar_, defaults_.get(), *journal_, *reminders_ });

    // 9. The stored timers (this also settles the welcome flags).
    SyncTrace::begin(SyncTrace::Source::restore);
    // The source set around this call marks what the restore changes as coming from it. The result
    // is kept, because adopting the journal runs and resuming the timers have to wait until the
    // slots are bound.
    const bool restored = restoreTimers();
    SyncTrace::end();

    // The change rules go in only now, so reading and restoring wrote
    // nothing beyond what they say they write.
    installSettingRules();

    // 10. Banners follow the setting; off also clears what is there.
    notifications_->bannersEnabled = settings_.notificationsEnabled.get();
    if (!settings_.notificationsEnabled.get()) notifications_->removeAllNotifications();

    // 11. to 13. Forwarded change signals and the services' callbacks.
    forwardChangeSignals();
    std::weak_ptr<TimerModel> weak = weak_from_this();
    journal_->onOffer = [weak](const JournalOffer& offer) {
        auto model = weak.lock();
        if (!model) return;
        // Copied because the offer is only lent for this call, while the scheduled work runs after
        // it. The model is looked up a second time there, as it may have gone in between.
        JournalEntry entry = offer.entry;
        model->scheduler_->after(0, [weak, entry] {
            if (auto later = weak.lock()) later->journalLink_->presentReflection(entry);
        });
    };
    notifications_->onDismissAlarm = [weak](std::optional<Uuid> id) {
        if (auto model = weak.lock()) model->silenceDismissedAlarm(id);
    };
    installBannerActions();

    // 14.
    bindSlots();

    // 15. Only the app's own model ticks, asks for permission and listens
    // to wake, hot keys, shortcuts and the popover.
    if (autoTick_) {
        notifications_->bootstrap(settings_.notificationsEnabled.get());
        tellJournalSetAside();
        if (storedTimers_->keepsUnreadable()) notices_->tellUnreadableTimers(StoredTimers::kUnreadableKey);
        installObservers();
        liveModel() = weak;
    }

    // 16. Every model saves on termination and follows clock changes.
    installAlwaysObservers();

    // 17.
    if (restored) {
        // Comes after bindSlots and the observers, so that what resuming changes in a slot is
        // already forwarded.
        adoptJournalRuns();
        resumeRestoredTimers();
    }

    // 18. and 19.
    installReminderCallbacks();
    // Last, once the reminder callbacks are in: from its first moment a reminder can ask whether a
    // Pomodoro is busy or another break screen is up.
    if (autoTick_) reminders_->start();
}

// The save is flushed first, while the slots it encodes and the sync link it may publish through
// are still there. Weak pointers to the model have expired by now, so a listener that still fires
// finds no model and does nothing. The helpers that can have work of their own waiting are shut
// down before the members go.
TimerModel::~TimerModel()
{
    // A save asked for in the last turn is not lost with the model.
    storedTimers_->flush();
    // The scheduled items point at the scheduler, which may go with us.
    ticker_.cancel();
    keepAwake_->shutDown();
    journalLink_->shutDown();
    hotKeyFeedback_->shutDown();

    wakeObserver.reset();
    keepAwakeHotkeyObserver.reset();
    shortcutWillObserver.reset();
    shortcutDidObserver.reset();
    popoverHideObserver.reset();
    terminateObserver.reset();
    clockChangeObserver.reset();
    timeZoneObserver.reset();
    cancellables.clear();
    slotBags.clear();

    // Pointing at us, the reference has already expired.
    if (liveModel().expired()) liveModel().reset();
}

// Falls back on the first slot when the stored focus names none, for instance after that slot was
// removed. Null only when there are no slots at all.
TimerModel::Slot TimerModel::focused() const
{
    if (auto found = slot(focusedID.get())) return found;
    return slots->empty() ? nullptr : slots->front();
}

TimerModel::Slot TimerModel::slot(const Uuid& id) const
{
    for (const auto& s : slots.get())
        if (s->id == id) return s;
    return nullptr;
}

// Brings the listeners into line with the slots, and may be run again after any change to the
// list. Each pass takes a new number and stamps it on the bag of every slot present; bags with
// another number are erased at the end. If pass 1 saw A and B and pass 2 sees A and C, A keeps its
// connections, C gets new ones, and B, still stamped 1, goes.
void TimerModel::bindSlots()
{
    std::weak_ptr<TimerModel> weak = weak_from_this();
    auto forward = [weak](const auto&) {
        if (auto model = weak.lock()) model->forwardSlotChange();
    };
    auto forwardTimeLeft = [weak](const double&) {
        if (auto model = weak.lock()) model->forwardTimeLeftChange();
    };
    const unsigned pass = ++slotBagPass;
    for (const auto& timer : slots.get()) {
        // Set on every pass, ahead of the check that skips slots already bound.
        timer->owner = host_;
        auto [bag, fresh] = slotBags.try_emplace(timer->id);
        bag->second.pass = pass;
        // The same object, still bound.
        if (!fresh && bag->second.timer.lock() == timer) continue;
        // Reached for a new slot, or for another object under a known identifier. In the second
        // case the old object's connections are dropped first, so that it no longer reports
        // through this model.
        bag->second.forwards.clear();
        bag->second.timer = timer;
        auto& forwards = bag->second.forwards;
        // Room for the nine connections below.
        forwards.reserve(9);
        forwards.push_back(timer->phase.changed.connect(forward));
        // The time left has its own forward, because it is treated differently during a tick.
        forwards.push_back(timer->remaining.changed.connect(forwardTimeLeft));
        forwards.push_back(timer->armed.changed.connect(forward));
        forwards.push_back(timer->pomodoroActive.changed.connect(forward));
        forwards.push_back(timer->pomodoroPhase.changed.connect(forward));
        forwards.push_back(timer->pomodoroRound.changed.connect(forward));
        forwards.push_back(timer->alarming.changed.connect(forward));
        forwards.push_back(timer->name.changed.connect(forward));
        forwards.push_back(timer->accentOverride.changed.connect(forward));
    }
    // Slots that went take their forwards with them.
    std::erase_if(slotBags, [pass](const auto& entry) { return entry.second.pass != pass; });
}

// During a tick a change is only noted, so a tick that touches several slots does not emit once
// for each of them. Outside a tick the change is announced at once.
void TimerModel::forwardSlotChange()
{
    if (ticking_) {
        slotChangedInTick_ = true;
        return;
    }
    objectWillChange.emit();
}

// During a tick this does not even set the flag, so time merely running down is not counted as a
// slot change. A change made outside a tick, such as setting a new time left, is announced at
// once.
void TimerModel::forwardTimeLeftChange()
{
    if (ticking_) return;
    objectWillChange.emit();
}

void TimerModel::forwardChangeSignals()
{
    std::weak_ptr<TimerModel> weak = weak_from_this();
    // Takes any arguments, so that one function fits signals that carry a value and signals that
    // carry none.
    auto forward = [weak](const auto&...) {
        if (auto model = weak.lock()) model->objectWillChange.emit();
    };
    cancellables.push_back(presets_->presets.changed.connect(forward));
    cancellables.push_back(presets_->presetAccents.changed.connect(forward));
    cancellables.push_back(notifications_->objectWillChange.connect(forward));
    cancellables.push_back(reminders_->objectWillChange.connect(forward));
    cancellables.push_back(journal_->objectWillChange.connect(forward));
    // The Pomodoro settings travel in the synced desk: a change made here
    // goes out with the turn's save, as a timer's does.
    auto publishDesk = [weak](const auto&...) {
        // The link is looked up when a setting changes, not here, since enableCloudSync can come
        // later. Without a link there is no desk to send and no save is asked for.
        if (auto model = weak.lock(); model && model->cloudSync) model->persistTimers();
    };
    cancellables.push_back(settings_.workMinutes.changed().connect(publishDesk));
    cancellables.push_back(settings_.breakMinutes.changed().connect(publishDesk));
    cancellables.push_back(settings_.longBreakMinutes.changed().connect(publishDesk));
    cancellables.push_back(settings_.pomodoroRounds.changed().connect(publishDesk));
    cancellables.push_back(settings_.pomodoroAutoStart.changed().connect(publishDesk));
}

// Posts at most one notice. A file that could not be read at all takes precedence and returns
// early; otherwise entries set aside are reported when there is at least one, with the wording
// chosen by their number.
void TimerModel::tellJournalSetAside()
{
    const JournalFileStore::LoadNotice& notice = journal_->store().loadNotice();
    if (notice.wholeFileUnread) {
        notifications_->postNotice("vesk.journal.unreadable",
            fillPlaceholders(localized("Your journal couldn’t be read, so it shows empty. The old file is kept aside in "
                                       "%@ as journal.json.damaged-<date and time> when Bexo next saves."),
                { journal_->store().directory().string() }));
        return;
    }
    if (notice.setAsideCount <= 0) return;
    const std::string body = fillPlaceholders(
        localizedPlural("%lld journal entry could not be read and was kept aside in %@.",
            "%lld journal entries could not be read and were kept aside in %@.", notice.setAsideCount),
        { std::to_string(notice.setAsideCount), notice.copy.string() });
    notifications_->postNotice("vesk.journal.setAside", body);
}

void TimerModel::installObservers()
{
    std::weak_ptr<TimerModel> weak = weak_from_this();
    wakeObserver = systemEvents_->didWake.connect([weak] {
        if (auto model = weak.lock()) model->handleWake();
    });
    keepAwakeHotkeyObserver
        = appNotifications_->observe(AppNotificationNames::toggleKeepAwake, [weak](const AppNotification&) {
              if (auto model = weak.lock()) model->keepAwake().toggleFromHotkey();
          });
    shortcutWillObserver
        = appNotifications_->observe(AppNotificationNames::shortcutWillPerform, [weak](const AppNotification& n) {
              if (auto model = weak.lock()) model->hotKeyFeedback().willPerform(n);
          });
    shortcutDidObserver
        = appNotifications_->observe(AppNotificationNames::shortcutDidPerform, [weak](const AppNotification& n) {
              if (auto model = weak.lock()) model->hotKeyFeedback().didPerform(n);
          });
    popoverHideObserver
        = appNotifications_->observe(AppNotificationNames::popoverWillHide, [weak](const AppNotification&) {
              if (auto model = weak.lock()) model->hotKeyFeedback().clearDictate();
          });
}

void TimerModel::installAlwaysObservers()
{
    std::weak_ptr<TimerModel> weak = weak_from_this();
    keepAwake_->observePreventer();
    terminateObserver = systemEvents_->willTerminate.connect([weak] {
        if (auto model = weak.lock()) model->handleTermination();
    });
    // A moved clock and a new time zone share one handler.
    clockChangeObserver = systemEvents_->clockDidChange.connect([weak] {
        if (auto model = weak.lock()) model->handleClockChange();
    });
    timeZoneObserver = systemEvents_->timeZoneDidChange.connect([weak] {
        if (auto model = weak.lock()) model->handleClockChange();
    });
    // Takes over a failure already on record. The connection below brings only later changes, so
    // trouble from before this model was made would otherwise go unseen.
    saveTrouble.load(SaveHealth::shared().failure());
    saveHealthObserver = SaveHealth::shared().changed.connect([weak] {
        if (auto model = weak.lock()) model->saveTrouble = SaveHealth::shared().failure();
    });
}

void TimerModel::installReminderCallbacks()
{
    std::weak_ptr<TimerModel> weak = weak_from_this();
    // A paused Pomodoro counts as busy just as a running one does; an idle one does not, nor does
    // a plain timer. Once the model has gone the answer is no.
    reminders_->pomodoroBusy = [weak] {
        auto model = weak.lock();
        if (!model) return false;
        return std::any_of(model->slots->begin(), model->slots->end(), [](const Slot& s) {
            const TimerPhase phase = s->phase.get();
            return s->pomodoroActive.get() && (phase == TimerPhase::running || phase == TimerPhase::paused);
        });
    };
    reminders_->otherBreakScreen = [weak] {
        auto model = weak.lock();
        return model && model->finishSurfaces_->breakScreenVisible();
    };
    reminders_->onDrank = [weak] {
        if (auto model = weak.lock()) model->water().logDrink(std::nullopt);
    };
}

// Links the model to sync at most once: a second call, or a model made without makeSyncLink,
// changes nothing. The callbacks are all set before start, because the link may use them as soon
// as it runs.
void TimerModel::enableCloudSync(std::shared_ptr<SyncStore> store, const std::string& deviceID, bool startsJournalCloud)
{
    if (cloudSync || !deps_.makeSyncLink) return;
    std::weak_ptr<TimerModel> weak = weak_from_this();
    // Gives no timer once the model has gone, so the link can outlive the model without reaching
    // into it.
    auto describedTimer = [weak]() -> Slot {
        auto model = weak.lock();
        return model ? model->syncedSessionTimer() : nullptr;
    };
    cloudSync = deps_.makeSyncLink(std::move(store), deviceID, *presets_, describedTimer, *clock_);
    cloudSync->timer = describedTimer;
    cloudSync->desk = [weak]() -> std::optional<SyncedDesk> {
        auto model = weak.lock();
        if (!model) return std::nullopt;
        return model->syncedDesk();
    };
    cloudSync->applyDesk = [weak](const SyncedDesk& desk) {
        // Only its Pomodoro settings; timers and focus are not applied.
        if (auto model = weak.lock()) model->settings_.takePomodoro(desk);
    };
    cloudSync->onExternalChange = [weak] {
        auto model = weak.lock();
        if (!model) return;
        // What changed here this turn goes out before the pull weighs it
        // against what came in.
        model->storedTimers_->flush();
        model->journalLink_->noteSynced(model->clock_->now());
    };
    // Asks for a save, then brings the ticker and the alarms into line, and tells the listeners
    // last, so that they read a model that already fits what was applied.
    cloudSync->onApplied = [weak] {
        auto model = weak.lock();
        if (!model) return;
        model->persistTimers();
        model->syncTicker();
        model->syncAlarms();
        model->objectWillChange.emit();
    };
    SyncTrace::setDevice("mac");
    // Writes a save still waiting before the link starts. One asked for while there was no link
    // owes no publish, so it is stored here without being sent.
    storedTimers_->flush();
    cloudSync->start();
    if (startsJournalCloud) journal_->startCloud();
}

} // namespace bexo
