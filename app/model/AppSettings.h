#pragma once
// The app's settings as the model publishes them: each is read once at
// start-up (the rope once the welcome flag is known) and, once the store
// rules are in, writes its own "vesk." key the moment it is assigned. Owned
// by the model; main thread only.

#include <functional>
#include <string_view>

#include "app/focus/FocusSound.h"
#include "app/model/ModelField.h"
#include "app/settings/SettingsOptions.h"
#include "core/design/Accent.h"
#include "core/foundation/Signal.h"
#include "core/sync/SyncedDesk.h"
#include "platform/Preferences.h"

namespace bexo {

class AppSettings {
public:
    // `modelWillChange` fires before any setting changes, before willChange.
    explicit AppSettings(Signal<>& modelWillChange);
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    // Fires before any setting changes.
    PartSignal willChange;

    ModelField<bool> confirmOnRelease;
    ModelField<int> workMinutes;
    ModelField<int> breakMinutes;
    ModelField<int> longBreakMinutes;
    // Kept within 1 to 8.
    ModelField<int> pomodoroRounds;
    ModelField<bool> pomodoroAutoStart;
    ModelField<bool> autostartTimers;
    ModelField<bool> pullHaptics;
    ModelField<bool> pullSound;
    ModelField<bool> notificationsEnabled;
    ModelField<FocusSound> focusSound;
    ModelField<bool> breakScreen;
    ModelField<bool> showBexo;
    ModelField<bool> bexoTalks;
    ModelField<bool> notchTimesUp;
    ModelField<bool> floatingPill;
    ModelField<bool> pillOnNotch;
    ModelField<Accent> accent;
    ModelField<TrayDisplay> trayDisplay;
    ModelField<RunningTimerPlace> runningTimerPlace;
    // The two timed keep-awake lengths, each kept within 5 to 720 minutes.
    ModelField<int> keepAwakeOption1Minutes;
    ModelField<int> keepAwakeOption2Minutes;
    // The rope switch. Off for a new user until the welcome.
    ModelField<bool> ropeEnabled;

    // Reads every setting but the rope, announcing nothing and writing
    // nothing.
    void read(const Preferences& defaults, bool hasNotchedBuiltIn);
    // Reads the rope, whose default is `welcomeSeen` as the welcome notes
    // read it: someone who has seen the welcome gets the rope, a new user
    // starts without it. A choice not yet stored is stored as that default;
    // nothing is announced.
    void settle(Preferences& defaults, bool welcomeSeen);
    // From now on every assignment writes its key in `defaults`, which must
    // outlive these settings; `bannersSwitched` hears the notifications
    // switch after its key is written.
    void storeIn(Preferences& defaults, std::function<void(bool on)> bannersSwitched);
    // Takes another device's Pomodoro settings, each only when it lies in
    // its range (work 1 to 120 minutes, breaks 1 to 60, 1 to 8 rounds).
    void takePomodoro(const SyncedDesk& desk);
};

// From now on every assignment of `field` writes it under `key` in
// `defaults`, which must outlive the field.
void storeBool(Preferences& defaults, ModelField<bool>& field, std::string_view key);

} // namespace bexo
