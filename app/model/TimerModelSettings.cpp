// The model's settings (read and stored by AppSettings), the welcome and
// what's-new flags and the questions the popover asks before it shows a card.

#include "app/model/TimerModel.h"

#include <algorithm>

#include "app/settings/StoredSettings.h"

namespace bexo {

namespace {

using K = SettingsKeys;

bool busy(const TimerModel::Slot& s)
{
    const TimerPhase phase = s->phase.get();
    return phase == TimerPhase::running || phase == TimerPhase::paused || phase == TimerPhase::finished
        || s->alarming.get();
}

} // namespace

void TimerModel::readSettings()
{
    settings_.read(*defaults_, deps_.hasNotchedBuiltIn);
}

void TimerModel::installSettingRules()
{
    // Banners follow the setting; off also clears what is there.
    settings_.storeIn(*defaults_, [this](bool on) {
        notifications_->bannersEnabled = on;
        if (!on) notifications_->removeAllNotifications();
    });

    Preferences& d = *defaults_;
    storeBool(d, welcomeSeen, K::welcomeSeen);
    storeBool(d, welcomeV2Seen, K::welcomeV2Seen);
    storeBool(d, ropeEnabled, K::ropeOn);
    storeBool(d, idleOnce, K::idleOnce);
    storeBool(d, whatsNewSoftSeen, K::whatsNewSoft);
    storeBool(d, whatsNew021Seen, K::whatsNew021);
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
    auto timer = std::make_shared<Timer>(Uuid::random(), kDefaultSlotSeconds);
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
        if (dictationIdle_ != current->id) dictationIdle_.reset();
        return;
    }
    const Slot spawned = spawnSlot(kDefaultSlotSeconds);
    dictationIdle_ = spawned->id;
    focusedID = spawned->id;
}

} // namespace bexo
