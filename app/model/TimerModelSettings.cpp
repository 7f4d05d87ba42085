// Reading and storing the model's settings (AppSettings) and welcome notes
// (OnboardingNotes), and the idle slots the composer and dictation type
// into.

#include "app/model/TimerModel.h"

#include <algorithm>
#include <iterator>


namespace bexo {

// Connects settings and welcome notes to the stored defaults, and manages the idle slots that text
// is typed into. presentIdleField reuses a focused plain idle timer or spawns one and records it
// in dictationIdle_; releaseDictationIdle later takes that slot back if it is still idle.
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
    // The notes settle first, because the settings take welcomeSeen from them.
    onboarding_->settle(*defaults_, restored);
    settings_.settle(*defaults_, onboarding_->welcomeSeen.get());
}

void TimerModel::preparePlainIdle()
{
    // An empty list counts as having no plain timer too. The added timer does not take the focus.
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

void TimerModel::releaseDictationIdle()
{
    if (!dictationIdle_) return;
    const Uuid id = *dictationIdle_;
    // Forgotten before the checks, so a slot that was started or has to stay becomes an ordinary
    // timer.
    dictationIdle_.reset();
    const Slots current = slots.get();
    const auto reserved = std::find_if(current.begin(), current.end(), [&](const Slot& s) { return s->id == id; });
    if (reserved == current.end() || (*reserved)->phase.get() != TimerPhase::idle) return;
    // The reserved slot goes only while some slot is active; otherwise it stays in the list.
    if (std::none_of(current.begin(), current.end(), [](const Slot& s) { return s->isActive(); })) return;
    Slots kept;
    std::copy_if(current.begin(), current.end(), std::back_inserter(kept), [&](const Slot& s) { return s->id != id; });
    const Uuid focused = focusedID.get();
    const bool focusGone
        = focused == id || std::none_of(kept.begin(), kept.end(), [&](const Slot& s) { return s->id == focused; });
    slots = kept;
    if (focusGone) {
        // Searches from the end: with A and B active and the focused C removed, the focus goes to
        // B.
        const auto last = std::find_if(kept.rbegin(), kept.rend(), [](const Slot& s) { return s->isActive(); });
        focusedID = last != kept.rend() ? (*last)->id : kept.front()->id;
    }
    bindSlots();
}

} // namespace bexo
