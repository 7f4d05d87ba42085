// Keep-awake as far as construction and the observers need it: the
// assertion follows the mode. The full rules (timed modes, timers,
// Pomodoros) replace these.

#include "app/model/TimerModel.h"

namespace bexo {

void TimerModel::applyKeepAwake()
{
    const bool wanted = keepAwake.get() != KeepAwakeMode::off;
    if (wanted && !sleepless_->isHeld()) sleepless_->hold();
    if (!wanted && sleepless_->isHeld()) sleepless_->release();
    keepAwakeHeld = sleepless_->isHeld();
}

void TimerModel::rescheduleTimedKeepAwake() { }

void TimerModel::toggleKeepAwakeFromShortcut()
{
    keepAwake = keepAwake.get() == KeepAwakeMode::off ? keepAwakeRemembered : KeepAwakeMode::off;
    applyKeepAwake();
}

} // namespace bexo
