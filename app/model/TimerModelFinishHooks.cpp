// The small steps of the neighbouring services that the actions and the
// finish take: the spoken finish, the shell's finish surfaces and whether
// the phone shows a timer too.

#include "app/model/TimerModel.h"

#include "app/model/HotkeyTexts.h"

#include <algorithm>
#include <cmath>

namespace bexo {

void TimerModel::announceFinish(const Timer& timer)
{
    const PomodoroPhase phase = timer.pomodoroPhase.get();
    const bool pomodoroBreak
        = timer.pomodoroActive.get() && (phase == PomodoroPhase::shortBreak || phase == PomodoroPhase::longBreak);
    deps_.announcer->announce(HotkeyTexts::finishAnnouncement(timer.name.get(), pomodoroBreak), Announcer::kHeard);
}

void TimerModel::useFinishSurfaces(std::shared_ptr<FinishSurfaces> surfaces)
{
    finishSurfaces_ = surfaces ? std::move(surfaces) : std::make_shared<FinishSurfaces>();
}

bool TimerModel::shownByPairedCompanion(const Timer& timer) const
{
    return companionPaired() && cloudSync && settings_.runningTimerPlace.get() == RunningTimerPlace::liveActivity
        && timerIsSynced(timer);
}

bool TimerModel::timerIsSynced(const Timer& timer) const
{
    if (!cloudSync || timer.pomodoroActive.get()) return false;
    const Slots plain = publishedPlainSlots();
    return std::any_of(plain.begin(), plain.end(), [&](const Slot& s) { return s->id == timer.id; });
}

} // namespace bexo
