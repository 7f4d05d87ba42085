/*
 * Loads the settings from the preferences, ties the fields to their keys and takes over the
 * Pomodoro values of another device. The work comes in two kinds: loading fills a field quietly,
 * while assigning runs the rule that saves it. At start-up, read fills the fields except the rope,
 * settle fills the rope, and storeIn installs the rules. From then on a plain assignment is enough
 * to save a setting, which is how takePomodoro stores what it accepts.
 */
#include "app/model/AppSettings.h"

#include "app/settings/StoredSettings.h"
#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

using K = SettingsKeys;

// Integer settings treat a stored 0 as never set.
int minutesOr(const Preferences& defaults, std::string_view key, int fallback)
{
    // A missing key also reads as 0, so both cases give the fallback: a work length of 0 becomes
    // 25, while a stored 40 stays 40.
    const int stored = saturatingCast<int>(defaults.integer(key, 0));
    return stored == 0 ? fallback : stored;
}

} // namespace

void storeBool(Preferences& defaults, ModelField<bool>& field, std::string_view key)
{
    // The rule keeps a reference to the preferences and a copy of the view, not of its characters,
    // so the key's text must also outlive the field.
    field.onAssign([&defaults, key](const bool& v) { defaults.setBool(key, v); });
}

// The fields hold on to willChange, which is declared before them and so is built first; moving it
// below them in the class would hand them an unbuilt signal.
AppSettings::AppSettings(Signal<>& modelWillChange)
    : willChange(modelWillChange)
    , confirmOnRelease(willChange)
    , workMinutes(willChange)
    , breakMinutes(willChange)
    , longBreakMinutes(willChange)
    , pomodoroRounds(willChange)
    , pomodoroAutoStart(willChange)
    , autostartTimers(willChange)
    , pullHaptics(willChange)
    , pullSound(willChange)
    , notificationsEnabled(willChange)
    , focusSound(willChange, FocusSound::playOnce)
    , breakScreen(willChange)
    , showBexo(willChange)
    , bexoTalks(willChange)
    , notchTimesUp(willChange)
    , floatingPill(willChange)
    , pillOnNotch(willChange)
    , accent(willChange, Accent::coral)
    , trayDisplay(willChange, TrayDisplay::icon)
    , runningTimerPlace(willChange, RunningTimerPlace::liveActivity)
    , keepAwakeOption1Minutes(willChange)
    , keepAwakeOption2Minutes(willChange)
    , ropeEnabled(willChange)
{
}

// Because values are loaded and not assigned, setting the accent to coral here leaves the user's
// stored accent as it was. Settings whose stored form needs more than a plain default are decoded
// by StoredSettings.
void AppSettings::read(const Preferences& d, bool hasNotchedBuiltIn)
{
    confirmOnRelease.load(d.boolean(K::confirmOnRelease, true));
    workMinutes.load(minutesOr(d, K::workMinutes, 25));
    breakMinutes.load(minutesOr(d, K::breakMinutes, 5));
    longBreakMinutes.load(minutesOr(d, K::longBreakMinutes, 15));
    pomodoroRounds.load(StoredSettings::pomodoroRounds(d));
    pomodoroAutoStart.load(d.boolean(K::pomodoroAutoStart, false));
    autostartTimers.load(d.boolean(K::autostartTimers, false));
    pullHaptics.load(d.boolean(K::pullHaptics, true));
    pullSound.load(d.boolean(K::pullSound, true));
    notificationsEnabled.load(d.boolean(K::notifications, true));
    focusSound.load(StoredSettings::focusSound(d));
    breakScreen.load(d.boolean(K::breakScreen, false));
    showBexo.load(d.boolean(K::showBexo, true));
    bexoTalks.load(d.boolean(K::bexoTalks, true));
    notchTimesUp.load(d.boolean(K::notchTimesUp, false));
    floatingPill.load(d.boolean(K::pillOn, true));
    pillOnNotch.load(d.boolean(K::pillOnNotch, false));
    // The stored accent is for the views; the model starts with coral.
    accent.load(Accent::coral);
    trayDisplay.load(StoredSettings::trayDisplay(d));
    runningTimerPlace.load(StoredSettings::runningTimerPlace(d, hasNotchedBuiltIn));
    keepAwakeOption1Minutes.load(StoredSettings::keepAwakeOption1Minutes(d));
    keepAwakeOption2Minutes.load(StoredSettings::keepAwakeOption2Minutes(d));
}

void AppSettings::settle(Preferences& d, bool welcomeSeen)
{
    // The default is written before the read below, so the first call settles the matter: with
    // nothing stored and the welcome seen, true is stored and loaded. A later call with another
    // flag finds the stored value and keeps it.
    if (!d.hasStoredValue(K::ropeOn)) d.setBool(K::ropeOn, welcomeSeen);
    ropeEnabled.load(d.boolean(K::ropeOn, false));
}

// An assignment made before this call is not saved by it, since the rules act only on later
// assignments.
void AppSettings::storeIn(Preferences& d, std::function<void(bool on)> bannersSwitched)
{
    // The rules belong to these fields, so they may use `this`.
    auto storeInt = [&d](ModelField<int>& field, std::string_view key) {
        field.onAssign([&d, key](const int& v) { d.setInteger(key, v); });
    };
    // The type of the option is deduced from the field, so one rule serves the accent, the sound
    // and the places alike, each saved as the text toText gives.
    auto storeText = [&d]<class E>(ModelField<E>& field, std::string_view key) {
        field.onAssign([&d, key](const E& v) { d.setText(key, std::string(toText(v))); });
    };

    storeBool(d, confirmOnRelease, K::confirmOnRelease);
    storeInt(workMinutes, K::workMinutes);
    storeInt(breakMinutes, K::breakMinutes);
    storeInt(longBreakMinutes, K::longBreakMinutes);
    // Assigning 12 runs the rule with 12, which assigns 8; the inner run finds 8 in range and
    // stores it. Only the clamped value reaches the preferences, and the recursion ends there
    // because clamping 8 gives 8 again.
    pomodoroRounds.onAssign([this, &d](const int& v) {
        const int clamped = clampValue(v, 1, 8);
        if (clamped != v)
            pomodoroRounds = clamped; // runs this rule again with the clamped value
        else
            d.setInteger(K::pomodoroRounds, v);
    });
    storeBool(d, pomodoroAutoStart, K::pomodoroAutoStart);
    storeBool(d, autostartTimers, K::autostartTimers);
    storeBool(d, pullHaptics, K::pullHaptics);
    storeBool(d, pullSound, K::pullSound);
    notificationsEnabled.onAssign([&d, bannersSwitched = std::move(bannersSwitched)](const bool& on) {
        d.setBool(K::notifications, on);
        // The callback may be empty, and calling an empty std::function would throw.
        if (bannersSwitched) bannersSwitched(on);
    });
    storeText(focusSound, K::focusSound);
    storeBool(d, breakScreen, K::breakScreen);
    storeBool(d, showBexo, K::showBexo);
    storeBool(d, bexoTalks, K::bexoTalks);
    storeBool(d, notchTimesUp, K::notchTimesUp);
    storeBool(d, floatingPill, K::pillOn);
    storeBool(d, pillOnNotch, K::pillOnNotch);
    storeText(accent, K::accent);
    storeText(trayDisplay, K::trayDisplay);
    storeText(runningTimerPlace, K::runningTimerPlace);

    // Every keep-awake length is kept within 5 to 720 minutes.
    auto keepAwakeRule = [&d](ModelField<int>& field, std::string_view key) {
        // The captured field is the member itself, not the helper's parameter, so it stays valid
        // after storeIn returns. As with the rounds, an assignment of 900 comes back as 720 before
        // anything is stored.
        field.onAssign([&d, &field, key](const int& v) {
            const int clamped
                = clampValue(v, StoredSettings::kKeepAwakeMinimumMinutes, StoredSettings::kKeepAwakeMaximumMinutes);
            if (clamped != v)
                field = clamped;
            else
                d.setInteger(key, v);
        });
    };
    keepAwakeRule(keepAwakeOption1Minutes, K::keepAwakeOption1Minutes);
    keepAwakeRule(keepAwakeOption2Minutes, K::keepAwakeOption2Minutes);
    storeBool(d, ropeEnabled, K::ropeOn);
}

// Each value is judged by itself: a work length of 0 leaves the current one in place, while a
// break of 10 beside it is still taken.
void AppSettings::takePomodoro(const SyncedDesk& desk)
{
    auto inRange = [](int value, int low, int high) { return value >= low && value <= high; };
    if (inRange(desk.workMinutes, 1, 120)) workMinutes = desk.workMinutes;
    if (inRange(desk.breakMinutes, 1, 60)) breakMinutes = desk.breakMinutes;
    if (inRange(desk.longBreakMinutes, 1, 60)) longBreakMinutes = desk.longBreakMinutes;
    if (inRange(desk.rounds, 1, 8)) pomodoroRounds = desk.rounds;
    pomodoroAutoStart = desk.autoStart;
}

} // namespace bexo
