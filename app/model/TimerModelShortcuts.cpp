// What the model does around a global hot key: the feedback after the
// action, the dictate key's window, the toast gate, and giving back the
// idle slot made for dictation.

#include "app/model/TimerModel.h"

#include <algorithm>

#include "app/model/ShortcutCopy.h"
#include "app/services/AssistiveSettings.h"
#include "app/services/HotkeyGlyphs.h"
#include "app/settings/DamagedSettingsNotice.h"

namespace bexo {

namespace {

// Gives feedback on a hot key by comparing the slot before and after its action, and keeps a short
// window open after the dictate key. handleShortcutWillPerform stores the action and a shot,
// handleShortcutDidPerform matches them and schedules deliverShortcut, which announces the result
// and shows a toast. The dictate window closes when it is consumed, when it expires or when the
// popover hides.
constexpr double kDictateWindowSeconds = 5;

} // namespace

void TimerModel::handleShortcutWillPerform(const AppNotification& notification)
{
    const auto action = shortcutActionFrom(notification);
    if (!action) return;
    // Dictate is not stored in shortcutAction, so handleShortcutDidPerform finds no match for it
    // and gives no feedback.
    if (*action == HotkeyAction::dictate) {
        armDictateShortcut();
        return;
    }
    shortcutAction = action;
    shortcutShot = captureShortcutSlot();
}

void TimerModel::handleShortcutDidPerform(const AppNotification& notification)
{
    const auto action = shortcutActionFrom(notification);
    if (!action || action != shortcutAction || !shortcutShot) return;
    // Copied out and cleared before scheduling, so one stored shot gives feedback at most once and
    // the next hot key can store its own.
    const ShortcutSlotShot before = *shortcutShot;
    shortcutAction.reset();
    shortcutShot.reset();
    // The action's own changes settle first.
    std::weak_ptr<TimerModel> weak = weak_from_this();
    scheduler_->after(0, [weak, action = *action, before] {
        if (auto model = weak.lock()) model->deliverShortcut(action, before, false);
    });
}

void TimerModel::deliverShortcut(HotkeyAction action, const ShortcutSlotShot& before, bool waited)
{
    // Waits one scheduler turn at most. If the break screen is still up after that, the
    // announcement is made and showToast drops the toast.
    if (!waited && isBreakScreenVisible()) {
        std::weak_ptr<TimerModel> weak = weak_from_this();
        scheduler_->after(0, [weak, action, before] {
            if (auto model = weak.lock()) model->deliverShortcut(action, before, true);
        });
        return;
    }
    const auto feedback = ShortcutCopy::copy(action, before, captureShortcutSlot(), workMinutes.get());
    if (!feedback) return;
    deps_.announcer->announce(feedback->spoken(), Announcer::kHeard);
    showToast(feedback->title, feedback->detail);
}

void TimerModel::armDictateShortcut()
{
    // A second press restarts the window: presses at 0 and 4 seconds leave it open until 9, not 5.
    clearDictateShortcut();
    dictateKeyAt = clock_->now();
    std::weak_ptr<TimerModel> weak = weak_from_this();
    dictateKeyExpiry.after(*scheduler_, kDictateWindowSeconds, [weak] {
        if (auto model = weak.lock()) {
            // This runs inside the expiry's own callback, so the expiry is forgotten before
            // clearDictateShortcut cancels it.
            model->dictateKeyExpiry.forget();
            model->clearDictateShortcut();
        }
    });
}

bool TimerModel::consumeDictateShortcut()
{
    // No time is compared here; the expiry resets dictateKeyAt when the window ends. A press is
    // consumed once, and a second call returns false.
    if (!dictateKeyAt) return false;
    clearDictateShortcut();
    return true;
}

void TimerModel::clearDictateShortcut()
{
    dictateKeyAt.reset();
    dictateKeyExpiry.cancel();
}

void TimerModel::handlePopoverWillHide()
{
    clearDictateShortcut();
}

void TimerModel::showToast(const std::string& title, const std::string& detail)
{
    // A toast blocked by the break or reminder screen is dropped, not queued for later.
    if (isBreakScreenVisible()) return;
    if (reminders_ && reminders_->reminderScreenVisible()) return;
    toast().show(title, detail);
}

void TimerModel::tellDamagedSettings(const std::string& copy)
{
    const std::string title = DamagedSettingsNotice::title();
    const std::string detail = DamagedSettingsNotice::detail(copy);
    showToast(title, detail);
    // Posted regardless of the toast, which showToast may have dropped.
    notifications_->postNotice("vesk.settings.damaged", DamagedSettingsNotice::notice(copy));
}

void TimerModel::releaseDictationIdle()
{
    if (!dictationIdle) return;
    const Uuid id = *dictationIdle;
    dictationIdle.reset();
    const Slots current = slots.get();
    const auto reserved = std::find_if(current.begin(), current.end(), [&](const Slot& s) { return s->id == id; });
    if (reserved == current.end() || (*reserved)->phase.get() != TimerPhase::idle) return;
    if (std::none_of(current.begin(), current.end(), [](const Slot& s) { return s->isActive(); })) return;
    Slots kept;
    std::copy_if(current.begin(), current.end(), std::back_inserter(kept), [&](const Slot& s) { return s->id != id; });
    const Uuid focused = focusedID.get();
    // The focus also moves when it points to a slot that is no longer in the list.
    const bool focusGone
        = focused == id || std::none_of(kept.begin(), kept.end(), [&](const Slot& s) { return s->id == focused; });
    slots = kept;
    if (focusGone) {
        const auto last = std::find_if(kept.rbegin(), kept.rend(), [](const Slot& s) { return s->isActive(); });
        focusedID = last != kept.rend() ? (*last)->id : kept.front()->id;
    }
    bindSlots();
}

bool TimerModel::journalHoldsOpen()
{
    const AssistiveSettings settings = AssistiveSettings::current();
    // Any one of the three is enough to hold the journal open.
    return settings.reduceMotion || settings.screenReader || settings.switchControl;
}

} // namespace bexo
