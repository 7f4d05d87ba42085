#pragma once
// The model's view of the journal centre: the runs it begins, pauses and
// closes, the reflections it saves, the save to disk and the cloud switch.
// The centre itself lives in the core; an adapter serves it through this.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalOffer.h"
#include "core/journal/JournalPending.h"
#include "core/journal/JournalSnapshot.h"

namespace bexo {

class Preferences;

class JournalCenterService {
public:
    virtual ~JournalCenterService() = default;

    // Told, from inside the closing of a run, when a journaled Pomodoro may
    // get a reflection.
    std::function<void(const JournalOffer&)> onOffer;
    // Fires before the journal changes.
    Signal<> objectWillChange;

    virtual JournalDevice device() const = 0;
    virtual const std::string& deviceID() const = 0;
    virtual const JournalSnapshot& snapshot() const = 0;
    virtual std::vector<JournalPending> pendings() const = 0;

    virtual void begin(const JournalPending& run) = 0;
    virtual void markPaused(const Uuid& timerID, bool paused, std::optional<Instant> endsAt) = 0;
    virtual void discard(const Uuid& timerID) = 0;
    virtual std::optional<JournalEntry> finish(
        const Uuid& timerID, Instant endedAt, const Calendar& calendar, bool offer)
        = 0;
    virtual std::optional<JournalEntry> finishIfDue(const Uuid& timerID, Instant now, const Calendar& calendar) = 0;
    virtual std::optional<JournalEntry> stop(
        const Uuid& timerID, double elapsed, Instant endedAt, const Calendar& calendar)
        = 0;
    // Journals runs that ended while the app was away; `live` maps each
    // still-running timer to its run.
    virtual std::vector<JournalEntry> backfill(Instant now, const std::map<Uuid, Uuid>& live, const Calendar& calendar)
        = 0;
    virtual void saveReflection(const Uuid& entryID, const std::string& text, Instant at) = 0;

    virtual void startCloud() = 0;
    // Returns when every handed-over save is on disk.
    virtual void flushToDisk() = 0;
};

// Builds the centre on the journal folder that belongs to `defaults`.
using JournalCenterFactory = std::function<std::unique_ptr<JournalCenterService>(
    Preferences& defaults, JournalDevice device, const std::string& deviceID, bool persists)>;

} // namespace bexo
