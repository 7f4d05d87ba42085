// Reading and storing the model's settings (AppSettings) and welcome notes
// (OnboardingNotes), and the idle slots the composer and dictation type
// into.

#include "app/model/TimerModel.h"

#include <algorithm>


namespace bexo {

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

    onboarding_->storeIn(*defaults_);
}

void TimerModel::settleWelcomeFlags(const Slots& restored)
{
    onboarding_->settle(*defaults_, restored);
    settings_.settle(*defaults_, onboarding_->welcomeSeen.get());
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
