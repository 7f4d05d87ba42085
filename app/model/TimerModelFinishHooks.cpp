// The small steps of the neighbouring services that the actions and the
// finish take: keep-awake following a started timer, the mascot's line
// rounds, the Focus permission prompt at a calm moment, the spoken finish
// and whether the phone shows a timer too.

#include "app/model/TimerModel.h"

#include "app/model/HotkeyTexts.h"

#include <algorithm>
#include <cmath>

#include "app/settings/StoredSettings.h"

namespace bexo {

void TimerModel::scheduleFocusPrompt()
{
    if (!welcomeSeen.get()) return;
    std::weak_ptr<TimerModel> weak = weak_from_this();
    scheduler_->after(0, [weak] {
        if (auto model = weak.lock()) model->considerFocusPrompt();
    });
}

void TimerModel::considerFocusPrompt()
{
    if (!welcomeSeen.get()) return;
    const FocusReading reading = focusReading ? focusReading() : FocusReading {};
    if (reading.permission != FocusPermission::notDetermined) {
        defaults_->setBool(SettingsKeys::focusAsked, true);
        return;
    }
    // Only at a calm moment: nothing rings and no screen covers the desktop.
    if (anyAlarming() || (isBreakScreenVisible && isBreakScreenVisible()) || reminders_->reminderScreenVisible())
        return;
    askForFocusAccess();
}

void TimerModel::requestFocusFromWelcome()
{
    const FocusReading reading = focusReading ? focusReading() : FocusReading {};
    if (reading.permission != FocusPermission::notDetermined) {
        defaults_->setBool(SettingsKeys::focusAsked, true);
        return;
    }
    askForFocusAccess();
}

void TimerModel::askForFocusAccess()
{
    if (!requestFocusAccess) return;
    std::weak_ptr<TimerModel> weak = weak_from_this();
    requestFocusAccess([weak](FocusPermission answer) {
        auto model = weak.lock();
        if (model && answer != FocusPermission::notDetermined)
            model->defaults_->setBool(SettingsKeys::focusAsked, true);
    });
}

void TimerModel::useFocusStatus(std::shared_ptr<FocusStatus> status)
{
    if (!status) {
        focusReading = nullptr;
        requestFocusAccess = nullptr;
        return;
    }
    focusReading = [status] { return status->reading(); };
    requestFocusAccess
        = [status](std::function<void(FocusPermission)> answer) { status->requestAccess(std::move(answer)); };
}

void TimerModel::announceFinish(const Timer& timer)
{
    const PomodoroPhase phase = timer.pomodoroPhase.get();
    const bool pomodoroBreak
        = timer.pomodoroActive.get() && (phase == PomodoroPhase::shortBreak || phase == PomodoroPhase::longBreak);
    deps_.announcer->announce(HotkeyTexts::finishAnnouncement(timer.name.get(), pomodoroBreak), Announcer::kHeard);
    if (onAnnounceFinish) onAnnounceFinish(timer);
}

bool TimerModel::shownByPairedCompanion(const Timer& timer) const
{
    return companionPaired && cloudSync && settings_.runningTimerPlace.get() == RunningTimerPlace::liveActivity
        && timerIsSynced(timer);
}

bool TimerModel::timerIsSynced(const Timer& timer) const
{
    if (!cloudSync || timer.pomodoroActive.get()) return false;
    const Slots plain = publishedPlainSlots();
    return std::any_of(plain.begin(), plain.end(), [&](const Slot& s) { return s->id == timer.id; });
}

} // namespace bexo
