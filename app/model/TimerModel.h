#pragma once
// The one observable object at the centre of the app: it owns the timer
// slots and their actions (start, pause, the rope pull, the tick and the
// finish, the slots' journal runs and the stack's sync state) and is the
// host of its timers. Every other concern is a part it owns, a class of its
// own with its own change signal where it publishes fields, which callers
// reach through the model (`model.keepAwake().choose(...)`) and views
// subscribe to. It also hands out the services it was built on (the journal
// centre, the reminders, the notifications, the toast card). Main thread
// only.
//
// Built through make(): the callbacks the model hands out hold it weakly.
// The source files split by concern:
//   TimerModel.cpp              construction, wiring and tear-down
//   TimerModelSettings.cpp      settings and notes, the composer's and dictation's idle slots
//   TimerModelObservers.cpp     what the system and in-app observers do
//   TimerModelRestore.cpp       restore of the stored timers and their resumption
//   TimerModelPersistence.cpp   the stack rows the stored timers carry, clock changes
//   TimerModelSyncBridge.cpp    what key-value sync reads from the model
//   TimerModelActions.cpp       user actions
//   TimerModelBanners.cpp       what a timer's banner buttons do
//   TimerModelTick.cpp          tick and finish
//   TimerModelFinishHooks.cpp   the neighbouring services' steps at a start and a finish
//   TimerModelSlots.cpp         slot creation, removal and pruning
//   TimerModelPull.cpp          the rope pull's slot and its end
//   TimerModelJournal.cpp       the journal runs of restored timers
//   TimerModelJournalRuns.cpp   the timers' journal runs
//   TimerModelPark.cpp          parking a thought
// The parts it owns, each with its own header, fields and tests:
//   AppSettings       the settings, each under its "vesk." key
//   MascotLines       the mascot's lines at the end of a phase
//   WaterTracker      today's water log
//   KeepAwake         which mode holds the display awake
//   HotkeyFeedback    what follows a global hot key
//   JournalLink       the journal's reflection, achievement and last sync
//   FocusAccess       the Focus status and its permission prompt
//   TodayCounters     the day's counters under "vesk.today"
//   OnboardingNotes   the welcome and what's-new flags and cards
//   StoredTimers      "vesk.timers": its reading, the turn's one save, the publish owed
//   UserNotices       the toast gate and the notices of what went wrong at a start

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/focus/FocusGate.h"
#include "app/focus/FocusSound.h"
#include "app/hotkeys/HotkeyAction.h"
#include "app/keepawake/KeepAwakeMode.h"
#include "app/keepawake/KeepAwakeWords.h"
#include "app/model/AppSettings.h"
#include "app/model/EndPullResult.h"
#include "app/model/FinishSurfaces.h"
#include "app/model/FocusAccess.h"
#include "app/model/HotkeyFeedback.h"
#include "app/model/JournalLink.h"
#include "app/model/KeepAwake.h"
#include "app/model/MascotLines.h"
#include "app/model/ModelField.h"
#include "app/model/OnboardingNotes.h"
#include "app/model/StoredTimers.h"
#include "app/model/TimerCollectionSnapshot.h"
#include "app/model/TodayCounters.h"
#include "app/model/UserNotices.h"
#include "app/model/WaterTracker.h"
#include "app/services/Announcer.h"
#include "app/services/AppNotificationCenter.h"
#include "app/services/JournalCenterFactory.h"
#include "app/services/KeyValueSyncLink.h"
#include "app/services/NotificationService.h"
#include "app/services/ReminderScheduler.h"
#include "app/services/SoundPlayer.h"
#include "app/services/ToastController.h"
#include "app/settings/SettingsOptions.h"
#include "core/design/Accent.h"
#include "core/devices/livesync/SyncTrace.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalThought.h"
#include "core/presets/PresetStore.h"
#include "core/sync/StackSyncState.h"
#include "core/sync/SyncedDesk.h"
#include "core/timer/RingSound.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerHost.h"
#include "core/water/WaterLog.h"
#include "platform/DisplaySleepPreventing.h"
#include "platform/Preferences.h"
#include "platform/Scheduler.h"
#include "platform/SystemEvents.h"

namespace bexo {

class SyncStore;

class TimerModel final : public std::enable_shared_from_this<TimerModel> {
public:
    using Slot = std::shared_ptr<Timer>;
    using Slots = std::vector<Slot>;

    // A fresh slot's armed length.
    static constexpr double kDefaultSlotSeconds = 300;
    // The period of the tick while a timer runs.
    static constexpr double kTickSeconds = 0.25;

    // What the model is built on. The first seven are the app's own
    // choices; the rest are the platform's services, which the app's
    // start-up provides (provideServices; tests pass fakes).
    struct Dependencies {
        std::shared_ptr<PresetStore> presets;
        std::shared_ptr<NotificationService> notifications;
        std::shared_ptr<TimerNotifier> notifier; // none: the notification service
        std::shared_ptr<const Clock> clock;
        bool autoTick = false;
        std::shared_ptr<Preferences> defaults;
        std::shared_ptr<DisplaySleepPreventing> sleepless;

        std::shared_ptr<Scheduler> scheduler; // the main queue
        std::shared_ptr<SystemEvents> systemEvents;
        std::shared_ptr<AppNotificationCenter> appNotifications = AppNotificationCenter::shared();
        std::shared_ptr<SoundPlayer> sound;
        // Spoken announcements for screen readers.
        std::shared_ptr<Announcer> announcer = std::make_shared<SilentAnnouncer>();
        ReminderSchedulerFactory makeReminders;
        JournalCenterFactory makeJournal;
        ToastControllerFactory makeToast;
        KeyValueSyncLinkFactory makeSyncLink;
        // Whether a built-in display has a camera housing (never on Linux),
        // read once at start-up.
        bool hasNotchedBuiltIn = false;
        // Whether the notch display is usable right now; none: never.
        std::function<bool()> notchActive;
        // Whether a companion phone is paired right now; none: never (no
        // phone pairs with a Linux desktop; tests pair one).
        std::function<bool()> companionPaired;
        // The calendar of the moment (zone and day boundaries).
        std::function<Calendar()> calendar = [] { return Calendar::current(); };
    };

    static std::shared_ptr<TimerModel> make(Dependencies dependencies);
    ~TimerModel();

    TimerModel(const TimerModel&) = delete;
    TimerModel& operator=(const TimerModel&) = delete;

    // The model that ticks (the app's own), if it still lives.
    static std::shared_ptr<TimerModel> live();

    // Fires before any published field changes, except the time left that
    // a tick counts down: views that show the time left follow the slot's
    // `remaining` themselves, so a tick that changes nothing else wakes no
    // other view. A change of time left outside a tick (a paused timer
    // given five more minutes) fires it as every other change does.
    Signal<> objectWillChange;

private:
    // Declared first after the signal its fields fire, so that it outlives
    // every other member, as the settings do in the model's whole life.
    AppSettings settings_ { objectWillChange };

public:
    // The app's settings: each is read once at construction and writes its
    // own key the moment it is assigned.
    AppSettings& settings() { return settings_; }
    const AppSettings& settings() const { return settings_; }

    // ---- Published state, in declaration order ---------------------------

    ModelField<Slots> slots { objectWillChange };
    ModelField<Uuid> focusedID { objectWillChange };

    // The Pomodoro run's intention, state of the slot actions: `intention`
    // is the intention field's text before a run (the field writes it;
    // startPomodoro takes it and empties it); `pomodoroIntention` is the
    // focus phase's, set by startPomodoro and the journal runs and cleared
    // when the phase is stopped, skipped or finishes.
    ModelField<std::string> intention { objectWillChange };
    ModelField<std::optional<std::string>> pomodoroIntention { objectWillChange };

    // Why a stored file cannot be written now (the first store's error, as
    // SaveHealth has it); none while every save lands. The model's own, not a
    // part's: it mirrors SaveHealth, to which every store of the process
    // reports (the preferences, the journal, the shown banners' file), and
    // no part owns those stores together.
    ModelField<std::optional<std::string>> saveTrouble { objectWillChange };

    // The mascot's lines at the end of a phase.
    MascotLines& mascotLines() { return mascotLines_; }

    // The break screen, time's up in the notch and the Pomodoro pulse, as
    // the shell installs them once; none: the default, which shows and
    // plays nothing and has no break screen up.
    void useFinishSurfaces(std::shared_ptr<FinishSurfaces> surfaces);
    FinishSurfaces& finishSurfaces() const { return *finishSurfaces_; }

    // ---- Constants of the model ------------------------------------------

    PresetStore& presets() const { return *presets_; }
    NotificationService& notifications() const { return *notifications_; }
    ReminderScheduler& reminders() const { return *reminders_; }
    JournalCenter& journal() const { return *journal_; }
    Preferences& defaults() const { return *defaults_; }
    TimerNotifier& notifier() const { return *notifier_; }
    DisplaySleepPreventing& sleepless() const { return *sleepless_; }
    const Clock& clock() const { return *clock_; }
    bool autoTick() const { return autoTick_; }
    ToastController& toast() const { return *toast_; }
    StackSyncState& stackSync() { return stackSync_; }
    Scheduler& scheduler() const { return *scheduler_; }
    Calendar calendar() const { return calendar_(); }

    // ---- Lookups and wiring ----------------------------------------------

    // The focused slot, else the first.
    Slot focused() const;
    Slot slot(const Uuid& id) const;
    // Re-subscribes to every slot and makes the model its host; called
    // whenever slots are added or removed.
    void bindSlots();
    // Turns on key-value sync once; a second call keeps the first link.
    // `startsJournalCloud` is the launch copy's (the harness passes false).
    void enableCloudSync(std::shared_ptr<SyncStore> store, const std::string& deviceID, bool startsJournalCloud = true);
    KeyValueSyncLink* cloudSyncLink() const { return cloudSync.get(); }

    // ---- Idle slots for the composer and dictation (TimerModelSettings.cpp)

    // Makes sure a plain timer exists for the composer.
    void preparePlainIdle();
    // Picks or creates the idle timer that dictation types into.
    void presentIdleField();
    // Gives back the idle slot made for dictation when no timer came of it.
    void releaseDictationIdle();
    // Dictation made its timers: the slot it reserved is no longer spared,
    // so the next pruning may drop it.
    void forgetDictationSlot() { dictationIdle_.reset(); }

    // ---- Shortcut notifications (TimerModelObservers.cpp) ----------------

    // The focused slot now, as the hot-key feedback compares it.
    HotkeySlotSnapshot captureHotkeySlot() const;

    // ---- user actions (TimerModelActions.cpp) ----------------------------

    // Stops the ringing of a timer whose alarm was dismissed from a banner
    // or on another device; none: the first ringing finished timer.
    void silenceDismissedAlarm(std::optional<Uuid> id);

    // Lookups for the surfaces (no side effects).
    bool anyRunning() const;
    bool anyAlarming() const;
    // The slots in any phase but idle, in slot order.
    Slots activeTimers() const;
    // The live slot the notch and the pill show: a running or paused
    // Pomodoro, else the focused live slot, else the first live one.
    Slot glanceLive() const;
    bool notchOnScreen() const;
    bool trayShowsTime() const;

    // A plain timer starts (or a paused Pomodoro continues); a name given
    // is trimmed and may become empty.
    void start(const Uuid& id, std::optional<std::string> name = std::nullopt);
    // Appends and starts a slot of the given length (none: the focused
    // slot's armed length). Always succeeds.
    bool startNew(std::optional<double> seconds = std::nullopt);
    void pause(const Uuid& id);
    void resume(const Uuid& id);
    void toggleRun(const Uuid& id);
    // Focuses the timer, when there is one, and opens the popover on it.
    void openOnTimer(std::optional<Uuid> id);
    // A ringing plain timer gives way to one of its name that runs five
    // minutes; false for any other timer.
    bool fiveMoreMinutes(const Uuid& id);
    void startOrPauseTopTimer();
    void stop(const Uuid& id);
    // Restarts a running or paused run from its full length.
    void reset(const Uuid& id);
    void skipPhase(const Uuid& id);
    // None, or naming no slot: the first finished slot.
    void dismissFinished(std::optional<Uuid> id);
    // The focused slot when it is finished, else the first finished slot.
    void dismissTimesUp();
    // Rounded to whole seconds and clamped to 1 to 43200 s.
    void setLength(const Uuid& id, double seconds);
    void focus(const Timer& timer);
    void startPomodoro();
    void extendBreak(const Uuid& id, double seconds);

    // ---- rope pull (TimerModelPull.cpp) ----------------------------------

    // A pull slot armed with 10 seconds takes the focus; one pull at a time.
    void beginPull();
    // Each pointer sample's raw length, snapped for display.
    void pull(double seconds);
    EndPullResult endPull(bool didMove);
    void cancelPull();
    // Drops a pulled timer still waiting for confirmation (if still idle).
    void discardPullConfirm();

    SoundPlayer* sound() const { return deps_.sound.get(); }

private:
    // The first Pomodoro slot that is running or paused.
    Slot pomodoroSlotForPark() const;

public:
    void announceFinish(const Timer& timer);
    bool timerIsSynced(const Timer& timer) const;
    // Whether a companion phone that shows synced timers on its lock screen
    // is paired. No phone pairs with this computer, so the app provides no
    // answer and it is false: every timer shows here.
    bool companionPaired() const { return deps_.companionPaired && deps_.companionPaired(); }
    // While a companion is paired and the running place is its lock screen,
    // the pill, the notch and the panel's time leave a synced timer to it.
    bool shownByPairedCompanion(const Timer& timer) const;

    // The journal runs of the timers.
    void noteJournalTimer(Timer& timer);
    void noteJournalPomodoro(Timer& timer, std::optional<std::string> name);
    void openJournalIfNeeded(Timer& timer, Instant endedAt);
    void notePomodoroBreak(PomodoroPhase previous, Timer& slot);
    // Each running or paused slot with a journal run, mapped to that run.
    std::map<Uuid, Uuid> journalLiveRuns() const;
    JournalDevice journalDevice(Timer& timer);

    // ---- tick and finish (TimerModelTick.cpp) ----------------------------

    // Advances every running timer against the clock.
    void tick();
    // Told by a timer (through the host) when it reaches zero.
    void timerDidFinish(Timer& timer, Instant endedAt);
    // Starts or stops the 0.25-second tick to match whether a slot runs.
    void syncTicker();
    // (Re)creates the tick, so the next one comes a full period from now.
    void startTickerIfNeeded();
    // Starts or stops the looping alarm to match the ringing plain timers.
    void syncAlarms();

    // ---- slots (TimerModelSlots.cpp) -------------------------------------

    // Appends a new idle slot; its armed length is clamped to 1 to 86400 s.
    Slot spawnSlot(double armed);
    // Removes every slot with the identifier; the model never holds none.
    bool removeSlot(const Uuid& id, bool notify);
    void pruneIdle(std::optional<Uuid> keeping);
    // Takes back the slots a sentence started at once.
    void undoAutostart(const std::vector<Uuid>& ids);
    // Begins the timers queued behind `id` at `endedAt` (none: now).
    void startFollowers(const Uuid& id, std::optional<Instant> endedAt);
    void releaseQueuedIfPredecessorGone();

private:
    Slot makeFreshSlot(double armed) const;
    // The only slot: a fresh idle 300-second one, focused.
    void installFallbackSlot();
    void repairFocusAfterRemoval();
    bool ticking_ = false;
    Slots tickBuffer_; // reused by every tick
    // A slot changed while the tick ran: the tick tells the views once, not
    // once per running timer.
    bool slotChangedInTick_ = false;
    void forwardSlotChange();
    // The time left of a slot moved: outside a tick as any other change;
    // the tick's own countdown tells no one at the model's level.
    void forwardTimeLeftChange();

public:
    // ---- restore and the synced stack (TimerModelRestore.cpp, TimerModelPersistence.cpp)

    // Re-bases running timers after a clock or time-zone change.
    void realignWallClock();
    // Running, with an end at or before the clock's now.
    bool expiredWhileAway(const Timer& timer) const;
    // The plain timers as sync rows (none for a lone untouched default slot)
    // and the stack payload built from them; the payload carries every
    // tombstone forward.
    std::vector<StackSyncRow> plainSyncRows() const;
    // The plain slots that key-value sync publishes as stack rows.
    Slots publishedPlainSlots() const;
    StackSync syncedStack();

    // ---- key-value sync bridge (TimerModelSyncBridge.cpp) ----------------

    // The first Pomodoro slot that is active or finished, else the focused one.
    Slot syncedSessionTimer() const;
    // The plain timers, the focus and the Pomodoro settings, from "mac".
    SyncedDesk syncedDesk() const;

    // ---- the parts the model owns ----------------------------------------

    // Today's water log.
    WaterTracker& water() const { return *water_; }
    // Which mode holds the display awake.
    KeepAwake& keepAwake() const { return *keepAwake_; }
    // What follows a global hot key.
    HotkeyFeedback& hotKeyFeedback() const { return *hotKeyFeedback_; }
    // The reflection and achievement the journal offers, and its last sync.
    JournalLink& journalLink() const { return *journalLink_; }
    // The Focus status and the prompt for its permission.
    FocusAccess& focusAccess() const { return *focusAccess_; }
    // The day's counters, rolled over when the day changes.
    TodayCounters& todayCounts() const { return *todayCounts_; }
    // The welcome and what's-new notes and whether a card shows.
    OnboardingNotes& onboarding() const { return *onboarding_; }
    // The timers as stored, and the save that follows every change.
    StoredTimers& storedTimers() const { return *storedTimers_; }
    // The toasts and the notices of what went wrong at a start.
    UserNotices& notices() const { return *notices_; }

    // ---- parking a thought (TimerModelPark.cpp) ----------------------------

    // Parks `text` for today with what was running as its context; none when
    // the journal refused it (nothing left after cleaning).
    std::optional<JournalThought> park(std::string_view text, const Slot& slot = nullptr);

    // ---- Slots held aside between actions ---------------------------------
    // Each is spared by pruning while it is held.

    // The slot a rope pull sets; none between pulls.
    std::optional<Uuid> pullSlot() const { return pullSlotID_; }
    // The slot a pull left waiting for its confirmation; none once it was
    // started, dropped or never asked for.
    std::optional<Uuid> confirmSlot() const { return confirmSlotID_; }
    // The idle slot presentIdleField reserved for dictation; none once it
    // was used or given back.
    std::optional<Uuid> dictationSlot() const { return dictationIdle_; }

private:
    std::optional<Uuid> pullSlotID_;
    std::optional<Uuid> dictationIdle_;
    // The focus before the pull took it, given back when the pull goes.
    std::optional<Uuid> previousFocusedID_;
    std::optional<Uuid> confirmSlotID_;

    // The slots and runs lately retired.
    std::map<Uuid, Instant> retiredSlots;
    std::map<Uuid, std::set<Uuid>> retiredRunIDs;

    class Host;
    struct Private { };

public:
    // Use make(); public only so make_shared can reach it.
    TimerModel(Private, Dependencies dependencies);

private:
    // The construction steps that need the model to be shared already.
    void construct();
    void readSettings();
    void installSettingRules();
    void settleWelcomeFlags(const Slots& restored);
    void forwardChangeSignals();
    void installObservers();
    // Once per start: journal records that did not read and where they went.
    void tellJournalSetAside();
    void installAlwaysObservers();
    void installReminderCallbacks();
    // The journal and banner after a resume; `waited` when the phase had
    // waited at its start (TimerModelActions.cpp).
    void noteResumed(Timer& timer, bool waited);
    // The banner's buttons (TimerModelBanners.cpp).
    void installBannerActions();
    void notifyPhaseEnd(const Timer& timer, bool breakScreenShows);

    // Observer bodies (TimerModelObservers.cpp).
    void handleWake();
    void handleTermination();
    void handleClockChange();

    // What every slot action does after it changed the slots: asks for the
    // stored timers to be saved at the end of the turn.
    void persistTimers() { storedTimers_->persist(); }

    // Restore hooks (TimerModelRestore.cpp): restoreTimers() fills `slots`
    // and `focusedID`, settles the welcome flags and answers whether stored
    // timers were restored.
    bool restoreTimers();
    void adoptJournalRuns();
    void resumeRestoredTimers();

    Dependencies deps_;
    std::shared_ptr<PresetStore> presets_;
    std::shared_ptr<NotificationService> notifications_;
    std::unique_ptr<ReminderScheduler> reminders_;
    std::shared_ptr<Preferences> defaults_;
    std::shared_ptr<TimerNotifier> notifier_;
    std::shared_ptr<DisplaySleepPreventing> sleepless_;
    std::shared_ptr<const Clock> clock_;
    bool autoTick_ = false;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<SystemEvents> systemEvents_;
    std::shared_ptr<AppNotificationCenter> appNotifications_;
    std::function<Calendar()> calendar_;
    std::shared_ptr<TimerHost> host_; // what every slot is given as its owner
    // Before the parts and services that may save or tell something, so
    // that these outlive them.
    std::unique_ptr<StoredTimers> storedTimers_;
    std::unique_ptr<UserNotices> notices_;
    std::unique_ptr<JournalCenter> journal_;
    std::unique_ptr<ToastController> toast_;
    std::unique_ptr<WaterTracker> water_;
    std::unique_ptr<KeepAwake> keepAwake_;
    std::unique_ptr<HotkeyFeedback> hotKeyFeedback_;
    std::unique_ptr<JournalLink> journalLink_;
    // Before the Focus prompt, which reads its welcome flag.
    std::unique_ptr<OnboardingNotes> onboarding_;
    std::unique_ptr<FocusAccess> focusAccess_;
    std::unique_ptr<TodayCounters> todayCounts_;
    std::shared_ptr<FinishSurfaces> finishSurfaces_ = std::make_shared<FinishSurfaces>();

    // The 0.25-second tick while a timer runs.
    ScheduledWork ticker_;

public:
    // Whether the tick is scheduled: while a slot runs, on a model that
    // ticks itself (autoTick).
    bool tickScheduled() const { return ticker_.scheduled(); }

private:
    // What the model observes, held while it lives.
    Subscription wakeObserver;
    Subscription keepAwakeHotkeyObserver;
    Subscription shortcutWillObserver;
    Subscription shortcutDidObserver;
    Subscription popoverHideObserver;
    Subscription clockChangeObserver;
    Subscription timeZoneObserver;
    Subscription terminateObserver;
    Subscription saveHealthObserver;
    std::vector<Subscription> cancellables;
    // The forwarded change signals of each slot, by slot: bindSlots binds
    // only slots that are new and drops those that went, so a burst of new
    // timers costs each one its own binding, not a rebinding of all.
    struct SlotBag {
        std::weak_ptr<Timer> timer;
        std::vector<Subscription> forwards;
        unsigned pass = 0; // the last bindSlots that found the slot
    };
    std::map<Uuid, SlotBag> slotBags;
    unsigned slotBagPass = 0;
    // Key-value sync, once enableCloudSync turned it on.
    std::unique_ptr<KeyValueSyncLink> cloudSync;
    StackSyncState stackSync_;
    MascotLines mascotLines_ { { settings_.showBexo, settings_.bexoTalks, settings_.workMinutes } };
};

} // namespace bexo
