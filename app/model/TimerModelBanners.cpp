// What the buttons of a timer's banner do: a click on the banner opens the
// app on its timer, "+5 min" gives a ringing timer five more minutes, and a
// Pomodoro phase end's banner starts the phase that waits or skips it.

#include "app/model/TimerModel.h"

#include "app/alerts/PomodoroPhaseNotice.h"
#include "app/model/SentenceStart.h"

namespace bexo {

void TimerModel::installBannerActions()
{
    std::weak_ptr<TimerModel> weak = weak_from_this();
    notifications_->onOpenTimer = [weak](std::optional<Uuid> id) {
        if (auto model = weak.lock()) model->openOnTimer(id);
    };
    notifications_->onFiveMore = [weak](const Uuid& id) {
        if (auto model = weak.lock()) model->fiveMoreMinutes(id);
    };
    notifications_->onStartPhase = [weak](const Uuid& id) {
        auto model = weak.lock();
        if (!model) return;
        const Slot s = model->slot(id);
        if (s && s->waitsAtStart()) model->resume(id);
    };
    notifications_->onSkipPhase = [weak](const Uuid& id) {
        auto model = weak.lock();
        if (!model) return;
        const Slot s = model->slot(id);
        if (s && s->pomodoroActive.get() && s->isActive()) model->skipPhase(id);
    };
}

void TimerModel::openOnTimer(std::optional<Uuid> id)
{
    if (id && slot(*id) && focusedID.get() != *id) {
        focusedID = *id;
        objectWillChange.emit();
    }
    appNotifications_->post(AppNotificationNames::showTimer);
}

bool TimerModel::fiveMoreMinutes(const Uuid& id)
{
    const Slot s = slot(id);
    if (!s || s->phase.get() != TimerPhase::finished || s->pomodoroActive.get()) return false;
    // The ringing timer goes and one of the same name runs five minutes.
    const std::string name = s->name.get();
    stop(id);
    PlannedTimer five;
    five.name = name;
    five.seconds = 300;
    startSentence(*this, { five });
    return true;
}

void TimerModel::notifyPhaseEnd(const Timer& timer, bool breakScreenShows)
{
    // The break screen already says what changed.
    if (breakScreenShows) return;
    notifier_->notifyPhase(timer.id, PomodoroPhaseNotice::after(timer));
}

} // namespace bexo
