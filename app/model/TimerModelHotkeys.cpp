// The toast gate, the damaged-settings and unreadable-timers notices, and
// giving back the idle slot made for dictation.

#include "app/model/TimerModel.h"

#include <algorithm>

#include "app/settings/DamagedSettingsNotice.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

void TimerModel::showToast(const std::string& title, const std::string& detail)
{
    if (finishSurfaces_->breakScreenVisible()) return;
    if (reminders_ && reminders_->reminderScreenVisible()) return;
    toast().show(title, detail);
}

void TimerModel::tellDamagedSettings(const std::string& copy)
{
    const std::string title = DamagedSettingsNotice::title();
    const std::string detail = DamagedSettingsNotice::detail(copy);
    showToast(title, detail);
    notifications_->postNotice("vesk.settings.damaged", DamagedSettingsNotice::notice(copy));
}

void TimerModel::tellUnreadableTimers()
{
    if (!storedTimers_->keepsUnreadable()) return;
    const std::string key(StoredTimers::kUnreadableKey);
    showToast(localized("Your timers couldn’t be read"),
        fillPlaceholders(localized("Bexo started with one new timer. The old list is kept in its settings under “%@”."),
            { key }));
    notifications_->postNotice("vesk.timers.unreadable",
        fillPlaceholders(localized("Your timers couldn’t be read: Bexo started with one new timer. The old list is "
                                   "kept in its settings under “%@”."),
            { key }));
}

void TimerModel::releaseDictationIdle()
{
    if (!dictationIdle_) return;
    const Uuid id = *dictationIdle_;
    dictationIdle_.reset();
    const Slots current = slots.get();
    const auto reserved = std::find_if(current.begin(), current.end(), [&](const Slot& s) { return s->id == id; });
    if (reserved == current.end() || (*reserved)->phase.get() != TimerPhase::idle) return;
    if (std::none_of(current.begin(), current.end(), [](const Slot& s) { return s->isActive(); })) return;
    Slots kept;
    std::copy_if(current.begin(), current.end(), std::back_inserter(kept), [&](const Slot& s) { return s->id != id; });
    const Uuid focused = focusedID.get();
    const bool focusGone
        = focused == id || std::none_of(kept.begin(), kept.end(), [&](const Slot& s) { return s->id == focused; });
    slots = kept;
    if (focusGone) {
        const auto last = std::find_if(kept.rbegin(), kept.rend(), [](const Slot& s) { return s->isActive(); });
        focusedID = last != kept.rend() ? (*last)->id : kept.front()->id;
    }
    bindSlots();
}

} // namespace bexo
