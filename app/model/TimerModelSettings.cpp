// The model's settings: read once at construction, each written to its own
// key the moment it is assigned; the welcome and what's-new flags and the
// questions the popover asks before it shows a card.

#include "app/model/TimerModel.h"

#include <algorithm>

#include "app/settings/BexoSettings.h"
#include "core/foundation/Rounding.h"

namespace bexo {

namespace {

using K = SettingsKeys;

// Integer settings treat a stored 0 as never set.
int minutesOr(const Preferences& defaults, std::string_view key, int fallback)
{
    const int stored = saturatingCast<int>(defaults.integer(key, 0));
    return stored == 0 ? fallback : stored;
}

bool busy(const TimerModel::Slot& s)
{
    const TimerPhase phase = s->phase.get();
    return phase == TimerPhase::running || phase == TimerPhase::paused || phase == TimerPhase::finished
        || s->alarming.get();
}

} // namespace

void TimerModel::readSettings()
{
    const Preferences& d = *defaults_;
    confirmOnRelease.load(d.boolean(K::confirmOnRelease, true));
    workMinutes.load(minutesOr(d, K::workMinutes, 25));
    breakMinutes.load(minutesOr(d, K::breakMinutes, 5));
    longBreakMinutes.load(minutesOr(d, K::longBreakMinutes, 15));
    pomodoroRounds.load(BexoSettings::pomodoroRounds(d));
    pomodoroAutoStart.load(d.boolean(K::pomodoroAutoStart, false));
    autostartTimers.load(d.boolean(K::autostartTimers, false));
    pullHaptics.load(d.boolean(K::pullHaptics, true));
    pullSound.load(d.boolean(K::pullSound, true));
    notificationsEnabled.load(d.boolean(K::notifications, true));
    focusSound.load(BexoSettings::focusSound(d));
    breakScreen.load(d.boolean(K::breakScreen, false));
    showBexo.load(d.boolean(K::showBexo, true));
    bexoTalks.load(d.boolean(K::bexoTalks, true));
    notchTimesUp.load(d.boolean(K::notchTimesUp, false));
    floatingPill.load(d.boolean(K::pillOn, true));
    pillOnNotchMac.load(d.boolean(K::pillOnNotchMac, false));
    // The stored accent is for the views; the model starts with coral.
    accent.load(BexoAccent::coral);
    menuBarDisplay.load(BexoSettings::menuBarDisplay(d));
    runningTimerPlace.load(BexoSettings::runningTimerPlace(d, deps_.hasNotchedBuiltIn));
    keepAwakeOption1Minutes.load(BexoSettings::keepAwakeOption1Minutes(d));
    keepAwakeOption2Minutes.load(BexoSettings::keepAwakeOption2Minutes(d));
}

void TimerModel::installSettingRules()
{
    // The rules run while the model lives and belong to its own fields,
    // so they may use `this`.
    Preferences& d = *defaults_;
    auto storeBool = [&d](ModelField<bool>& field, std::string_view key) {
        field.onAssign([&d, key](const bool& v) { d.setBool(key, v); });
    };
    auto storeInt = [&d](ModelField<int>& field, std::string_view key) {
        field.onAssign([&d, key](const int& v) { d.setInteger(key, v); });
    };
    auto storeText = [&d]<class E>(ModelField<E>& field, std::string_view key) {
        field.onAssign([&d, key](const E& v) { d.setText(key, std::string(toText(v))); });
    };

    storeBool(confirmOnRelease, K::confirmOnRelease);
    storeInt(workMinutes, K::workMinutes);
    storeInt(breakMinutes, K::breakMinutes);
    storeInt(longBreakMinutes, K::longBreakMinutes);
    pomodoroRounds.onAssign([this](const int& v) {
        const int clamped = clampValue(v, 1, 8);
        if (clamped != v)
            pomodoroRounds = clamped; // runs this rule again with the clamped value
        else
            defaults_->setInteger(K::pomodoroRounds, v);
    });
    storeBool(pomodoroAutoStart, K::pomodoroAutoStart);
    storeBool(autostartTimers, K::autostartTimers);
    storeBool(pullHaptics, K::pullHaptics);
    storeBool(pullSound, K::pullSound);
    notificationsEnabled.onAssign([this](const bool& on) {
        defaults_->setBool(K::notifications, on);
        notifications_->bannersEnabled = on;
        if (!on) notifications_->removeAllNotifications();
    });
    storeText(focusSound, K::focusSound);
    storeBool(breakScreen, K::breakScreen);
    storeBool(showBexo, K::showBexo);
    storeBool(bexoTalks, K::bexoTalks);
    storeBool(notchTimesUp, K::notchTimesUp);
    storeBool(floatingPill, K::pillOn);
    storeBool(pillOnNotchMac, K::pillOnNotchMac);
    storeText(accent, K::accent);
    storeText(menuBarDisplay, K::menuBarDisplay);
    storeText(runningTimerPlace, K::runningTimerPlace);

    storeBool(welcomeSeen, K::welcomeSeen);
    storeBool(welcomeV2Seen, K::welcomeV2Seen);
    storeBool(ropeEnabled, K::ropeOn);
    storeBool(idleOnce, K::idleOnce);
    storeBool(whatsNewSoftSeen, K::whatsNewSoft);
    storeBool(whatsNew021Seen, K::whatsNew021);

    // Every keep-awake length is kept within 5 to 720 minutes.
    auto keepAwakeRule = [this](ModelField<int>& field, std::string_view key) {
        field.onAssign([this, &field, key](const int& v) {
            const int clamped
                = clampValue(v, BexoSettings::kKeepAwakeMinimumMinutes, BexoSettings::kKeepAwakeMaximumMinutes);
            if (clamped != v)
                field = clamped;
            else
                defaults_->setInteger(key, v);
        });
    };
    keepAwakeRule(keepAwakeOption1Minutes, K::keepAwakeOption1Minutes);
    keepAwakeRule(keepAwakeOption2Minutes, K::keepAwakeOption2Minutes);
}

void TimerModel::settleWelcomeFlags(const Slots& restored)
{
    Preferences& d = *defaults_;
    welcomeSeen.load(d.boolean(K::welcomeSeen, false));
    welcomeV2Seen.load(d.boolean(K::welcomeV2Seen, false));
    const bool seen = welcomeSeen.get();
    whatsNewSoftSeen.load(!seen || d.boolean(K::whatsNewSoft, false));
    whatsNew021Seen.load(d.boolean(K::whatsNew021, false) || !seen);
    // A new user has nothing new to be told about.
    if (!seen) {
        d.setBool(K::whatsNewSoft, true);
        d.setBool(K::whatsNew021, true);
    }
    // Someone who has seen the welcome gets the rope; a new user starts
    // without it.
    if (!d.hasStoredValue(K::ropeOn)) d.setBool(K::ropeOn, seen);
    ropeEnabled.load(d.boolean(K::ropeOn, false));
    idleOnce.load(d.boolean(K::idleOnce, false));

    // Queued timers count as busy here, unlike in welcomeSlotClear.
    const bool allIdle = std::all_of(restored.begin(), restored.end(),
        [](const Slot& s) { return s->phase.get() == TimerPhase::idle && !s->alarming.get(); });
    offersWelcome_ = !seen && allIdle;
}

bool TimerModel::welcomeSlotClear() const
{
    return std::none_of(slots->begin(), slots->end(), busy);
}

bool TimerModel::showsWelcomeCard() const
{
    if (replayingIntro.get()) return true;
    return offersWelcome_ && !welcomeSeen.get() && welcomeSlotClear();
}

bool TimerModel::showsWhatsNew() const
{
    return welcomeSeen.get() && !(whatsNewSoftSeen.get() && whatsNew021Seen.get()) && welcomeSlotClear();
}

bool TimerModel::introReplayBlocked() const
{
    return std::any_of(slots->begin(), slots->end(),
        [](const Slot& s) { return s->phase.get() == TimerPhase::finished || s->alarming.get(); });
}

void TimerModel::preparePlainIdle()
{
    const bool hasPlain
        = std::any_of(slots->begin(), slots->end(), [](const Slot& s) { return !s->pomodoroActive.get(); });
    if (hasPlain) return;
    auto timer = std::make_shared<BexoTimer>(Uuid::random(), kDefaultSlotSeconds);
    timer->owner = host_;
    Slots next = slots.get();
    next.push_back(timer);
    slots = std::move(next);
    bindSlots();
    objectWillChange.emit();
    persistTimers();
}

void TimerModel::presentIdleField()
{
    const Slot current = focused();
    if (current && current->phase.get() == TimerPhase::idle && !current->pomodoroActive.get()) {
        // The user's own idle timer is used; nothing is reserved.
        if (dictationIdle != current->id) dictationIdle.reset();
        return;
    }
    const Slot spawned = spawnSlot(kDefaultSlotSeconds);
    dictationIdle = spawned->id;
    focusedID = spawned->id;
}

} // namespace bexo
