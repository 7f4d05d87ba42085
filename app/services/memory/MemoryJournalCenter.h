#pragma once
// A journal centre in memory: keeps pending runs, turns finished and
// stopped ones into entries and offers finished Pomodoros of a minute or
// more for a reflection. Enough for the model's checks; the real rules live
// in the core's centre.

#include <map>
#include <string>
#include <vector>

#include "app/services/JournalCenterService.h"

namespace bexo {

class MemoryJournalCenter final : public JournalCenterService {
public:
    MemoryJournalCenter(JournalDevice device, std::string deviceID, bool persists)
        : persists(persists)
        , device_(device)
        , deviceID_(std::move(deviceID))
    {
    }

    JournalDevice device() const override { return device_; }
    const std::string& deviceID() const override { return deviceID_; }
    const JournalSnapshot& snapshot() const override { return snapshot_; }
    std::vector<JournalPending> pendings() const override { return pendings_; }

    void begin(const JournalPending& run) override;
    void markPaused(const Uuid& timerID, bool paused, std::optional<Instant> endsAt) override;
    void discard(const Uuid& timerID) override;
    std::optional<JournalEntry> finish(
        const Uuid& timerID, Instant endedAt, const Calendar& calendar, bool offer) override;
    std::optional<JournalEntry> finishIfDue(const Uuid& timerID, Instant now, const Calendar& calendar) override;
    std::optional<JournalEntry> stop(
        const Uuid& timerID, double elapsed, Instant endedAt, const Calendar& calendar) override;
    std::vector<JournalEntry> backfill(
        Instant now, const std::map<Uuid, Uuid>& live, const Calendar& calendar) override;
    void saveReflection(const Uuid& entryID, const std::string& text, Instant at) override;
    void startCloud() override { ++cloudStarts; }
    void flushToDisk() override { ++flushes; }

    const bool persists;
    int cloudStarts = 0;
    int flushes = 0;
    std::vector<std::pair<Uuid, std::string>> reflections;

private:
    std::optional<JournalEntry> close(const Uuid& timerID, double seconds, Instant endedAt, JournalEndReason reason,
        const Calendar& calendar, bool offer);

    JournalDevice device_;
    std::string deviceID_;
    JournalSnapshot snapshot_;
    std::vector<JournalPending> pendings_;
};

} // namespace bexo
