/*
 * Sends messages to the user by toast, by desktop notice or by both. The toasts pass through
 * showToast, which drops them while a covering screen is up, while the notices are posted whatever
 * the screens show.
 */
#include "app/model/UserNotices.h"

#include <utility>

#include "app/alerts/SoundOutputNotice.h"
#include "app/settings/DamagedSettingsNotice.h"
#include "core/text/CoreTextTable.h"
#include "core/text/TextLookup.h"

namespace bexo {

UserNotices::UserNotices(Services services)
    : services_(std::move(services))
{
}

void UserNotices::showToast(const std::string& title, const std::string& detail)
{
    // Asked anew on each call. A toast held back here is dropped, not queued for later.
    if (services_.breakScreenUp()) return;
    if (services_.reminderScreenUp()) return;
    services_.toast().show(title, detail);
}

void UserNotices::tellDamagedSettings(const std::string& copy)
{
    const std::string title = DamagedSettingsNotice::title();
    const std::string detail = DamagedSettingsNotice::detail(copy);
    showToast(title, detail);
    // Posted after the toast but not dependent on it, so the message still goes out when showToast
    // returned early.
    services_.notifications.postNotice("vesk.settings.damaged", DamagedSettingsNotice::notice(copy));
}

void UserNotices::tellUnreadableTimers(std::string_view keptUnder)
{
    const std::string key(keptUnder);
    showToast(localized("Your timers couldn’t be read"),
        fillPlaceholders(
            localized("Bexo started with one new timer. The old list is kept in its settings under “%@”."), { key }));
    services_.notifications.postNotice("vesk.timers.unreadable",
        fillPlaceholders(localized("Your timers couldn’t be read: Bexo started with one new timer. The old list is "
                                   "kept in its settings under “%@”."),
            { key }));
}

void UserNotices::tellIfSoundIsMissing(const SoundPlayer* player)
{
    // These early returns leave the flag unset, so a call with no player, or with one that has
    // output, does not use up the single telling.
    if (soundMissingTold_ || !player || player->hasOutput()) return;
    soundMissingTold_ = true;
    const std::string reason = player->missingReason();
    showToast(SoundOutputNotice::title(reason), SoundOutputNotice::detail(reason));
}

} // namespace bexo
