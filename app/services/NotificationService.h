#pragma once
// The app's gateway to the desktop's notifications: time's-up banners with a
// Stop action, clean-up of stale banners, and the call back into the model
// when the user stops an alarm from a banner. The model's default notifier.

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/services/TimerNotifier.h"
#include "core/foundation/Signal.h"

namespace bexo {

class NotificationService : public TimerNotifier {
public:
    // Mirrors the user's notification setting; off posts no banner.
    bool bannersEnabled = true;
    // Whether the time's-up path may start the looping alarm (set before
    // every notifyDone).
    bool startsAlarmOnFinish = true;
    // Told, on the main queue, when the user stops an alarm from a banner.
    std::function<void(std::optional<Uuid>)> onDismissAlarm;
    // Fires before a published field of the service changes.
    Signal<> objectWillChange;

    // Registers the time's-up category, clears delivered banners and, when
    // asked, requests permission.
    virtual void bootstrap(bool requestsPermission) = 0;
    // Posts the banner without the reinforcing sound.
    virtual void postBanner(const std::string& title, const Uuid& id) = 0;
    // Removes pending banners of timers that are no longer live.
    virtual void clearStale(const std::set<std::string>& liveIDs) = 0;
    // Removes notifications of the retired per-timer scheme.
    virtual void removeLegacyTimerNotes() = 0;
    // Removes every pending and every delivered notification of the app.
    virtual void removeAllNotifications() = 0;
};

} // namespace bexo
