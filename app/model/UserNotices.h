#pragma once
// What the model tells the user outside a view: the one road to a toast,
// which no toast takes while a break or reminder screen covers the desktop,
// and the notices of a start that found something wrong (a damaged settings
// file, stored timers that did not read, nowhere to play a sound). Owned by
// the model; main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "app/services/NotificationService.h"
#include "app/services/SoundPlayer.h"
#include "app/services/ToastController.h"

namespace bexo {

class UserNotices {
public:
    // Where the notices go and what holds a toast back, owned by whoever
    // owns the notices.
    struct Services {
        // The toast card.
        std::function<ToastController&()> toast;
        NotificationService& notifications;
        // Whether the break screen is up.
        std::function<bool()> breakScreenUp;
        // Whether a reminder's screen is up.
        std::function<bool()> reminderScreenUp;
    };

    explicit UserNotices(Services services);
    UserNotices(const UserNotices&) = delete;
    UserNotices& operator=(const UserNotices&) = delete;

    // The one road to a toast: none while a break or reminder screen is up.
    void showToast(const std::string& title, const std::string& detail);
    // The settings file could not be read and was moved to `copy`: said
    // once, in a toast and in a notice that stays in the desktop's list.
    void tellDamagedSettings(const std::string& copy);
    // The stored timers did not read: the app started with a new timer and
    // the old document is kept under `keptUnder`.
    void tellUnreadableTimers(std::string_view keptUnder);
    // A finish that would ring with nowhere to play tells the user, once a
    // run; nothing when `player` plays, or there is none.
    void tellIfSoundIsMissing(const SoundPlayer* player);

private:
    Services services_;
    bool soundMissingTold_ = false;
};

} // namespace bexo
