#pragma once
// Posts and removes the time's-up notice of a timer.

#include <string>

#include "app/alerts/PomodoroPhaseNotice.h"
#include "core/foundation/Uuid.h"

namespace bexo {

class TimerNotifier {
public:
    virtual ~TimerNotifier() = default;

    // Delivers the time's-up notice; a banner only when `postsBanner`.
    virtual void notifyDone(const std::string& title, const Uuid& id, bool postsBanner) = 0;
    // The notice of a Pomodoro phase end, in place of the timer's last one.
    virtual void notifyPhase(const Uuid& id, const PomodoroPhaseNotice& notice) { (void)id, (void)notice; }
    // Removes the delivered and the pending notice of one timer.
    virtual void removeDelivered(const Uuid& id) = 0;
};

} // namespace bexo
