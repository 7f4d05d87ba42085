// User actions on the timers.

#include "app/model/TimerModel.h"

#include "core/livesync/SyncTrace.h"

namespace bexo {

// Minimal stand-in: the ringing stops and the timers are saved under the
// alarm's source.
void TimerModel::silenceDismissedAlarm(std::optional<Uuid> id)
{
    for (const auto& s : slots.get())
        if (!id || s->id == *id) s->alarming = false;
    SyncTrace::begin(SyncTrace::Source::alarm);
    persistTimers();
    SyncTrace::end();
}

}  // namespace bexo
