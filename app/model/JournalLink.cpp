/*
 * Carries one reflection at a time from being offered to being dismissed, then lets an earned
 * achievement take its place. Dismissing can save text under the entry's id before the entry is
 * cleared. The time of the last sync lives both in a published field and in the preferences, from
 * which the constructor restores it.
 */
#include "app/model/JournalLink.h"

#include <utility>

#include "app/services/AppNotificationCenter.h"
#include "app/services/AssistiveSettings.h"
#include "app/settings/StoredSettings.h"
#include "core/journal/center/JournalCenter.h"
#include "platform/Preferences.h"

namespace bexo {

JournalLink::JournalLink(Signal<>& ownerWillChange, Services services)
    : willChange(ownerWillChange)
    , reflection(willChange)
    , usesNotch(willChange)
    , achievement(willChange)
    , syncedAt(willChange)
    , syncing(willChange)
    , syncFailed(willChange)
    , services_(std::move(services))
{
    // A missing or non-numeric stored value leaves `syncedAt` empty.
    if (auto stored = services_.defaults.value(SettingsKeys::journalSyncedAt); stored && stored->is_number())
        syncedAt.load(Instant::sinceReferenceDate(stored->get<double>()));
}

void JournalLink::presentReflection(const JournalEntry& entry)
{
    closing.cancel();
    reflection = entry;
    engaged = false;
    usesNotch = false;
    openedPopover = false;
    willChange.emit();
}

void JournalLink::dismissReflection(std::optional<std::string> saving)
{
    closing.cancel();
    // Saving comes first because the entry's id is gone once `reflection` is cleared; without an
    // entry the text is dropped.
    if (reflection.get() && saving)
        services_.journal.saveReflection(reflection.get()->id, *saving, services_.clock.now());
    reflection = std::nullopt;
    usesNotch = false;
    engaged = false;
    if (openedPopover) {
        openedPopover = false;
        services_.appNotifications.post(AppNotificationNames::closeJournal);
    }
    services_.appNotifications.post(AppNotificationNames::hideJournalNotch);
    // Has to follow the clearing of `reflection`, since revealAchievement() returns early while
    // one is set.
    revealAchievement();
}

void JournalLink::revealAchievement()
{
    if (reflection.get() || achievement.get()) return;
    achievement = services_.journal.pendingAchievement(services_.clock.now(), services_.calendar());
}

void JournalLink::noteSynced(Instant date)
{
    syncedAt = date;
    syncFailed = false;
    services_.defaults.setNumber(SettingsKeys::journalSyncedAt, date.secondsSinceReferenceDate());
}

bool JournalLink::holdsOpen()
{
    const AssistiveSettings settings = AssistiveSettings::current();
    return settings.reduceMotion || settings.screenReader || settings.switchControl;
}

} // namespace bexo
