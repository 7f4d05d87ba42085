#pragma once
// What the model publishes of the journal: the reflection offered after a
// Pomodoro set, whether the notch shows it, the achievement to announce
// next, and the last journal sync (stored under "bexo.journal.syncedAt").
// Owned by the model; main thread only.

#include <functional>
#include <optional>
#include <string>

#include "app/model/ModelField.h"
#include "core/foundation/Calendar.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalEnumerations.h"
#include "platform/Scheduler.h"

namespace bexo {

class AppNotificationCenter;
class JournalCenter;
class Preferences;

class JournalLink {
public:
    // What the link works with, all owned by whoever owns the link.
    struct Services {
        JournalCenter& journal;
        const Clock& clock;
        std::function<Calendar()> calendar;
        Preferences& defaults;
        AppNotificationCenter& appNotifications;
    };

    // Reads the last journal sync, announcing nothing. `ownerWillChange`
    // fires before any field changes, before willChange.
    JournalLink(Signal<>& ownerWillChange, Services services);
    JournalLink(const JournalLink&) = delete;
    JournalLink& operator=(const JournalLink&) = delete;

    // Fires before any of the fields below changes, and when a fresh card
    // is offered.
    PartSignal willChange;

    // The hooks for a reflection that opens the popover or the notch by
    // itself and closes after a while. Nothing in the app does either yet:
    // nothing sets `usesNotch`, `openedPopover` or `syncing`, installs or
    // asks `popoverVisible`, or schedules `closing`; the link and the cards
    // only reset and cancel them, so the cards never close by themselves.

    ModelField<std::optional<JournalEntry>> reflection;
    // The notch shows the reflection, so the popover does not.
    ModelField<bool> usesNotch;
    ModelField<std::optional<JournalAchievementID>> achievement;
    // Is the popover on screen?
    std::function<bool()> popoverVisible;
    // The reflection opened the popover, which closes with it.
    bool openedPopover = false;
    // The user took up the reflection card: it no longer closes by itself.
    bool engaged = false;
    // The reflection card's delayed close.
    ScheduledWork closing;
    ModelField<std::optional<Instant>> syncedAt;
    ModelField<bool> syncing;
    ModelField<bool> syncFailed;

    // Offers the reflection on a fresh card.
    void presentReflection(const JournalEntry& entry);
    // Closes the reflection, saving `saving` into its entry when given, then
    // announces the next achievement.
    void dismissReflection(std::optional<std::string> saving);
    // Publishes the first earned achievement not yet shown, unless a
    // reflection or another achievement is showing.
    void revealAchievement();
    // The journal synced at `date`: stored, and any failure cleared.
    void noteSynced(Instant date);
    // Cancels what is scheduled; the scheduler may go before the link.
    void shutDown() { closing.cancel(); }

    // True while an assistive setting asks the journal cards to stay open.
    static bool holdsOpen();

private:
    Services services_;
};

} // namespace bexo
