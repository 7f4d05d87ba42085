#pragma once
// The journal service: the one object through which the app records runs,
// reflections, thoughts and water, asks for the journal's figures, keeps
// the journal file up to date and feeds the cloud engine. It holds the whole
// journal of this device as one disk image; every change fires
// `objectWillChange` first, is handed to the file store and, for what other
// devices should see, noted to the cloud engine (journaled entries half a
// second later, coalesced; user edits at once).
//
// Main thread only. No operation throws or reports an error: unknown
// identifiers do nothing, disk and cloud trouble stays in the store and the
// engine.
//
// The source files split by concern:
//   JournalCenter.cpp          construction, saving and the cloud engine
//   JournalCenterRuns.cpp      pending runs, closing them, reflections, merges
//   JournalCenterFigures.cpp   day figures and achievement progress
//   JournalCenterThoughts.cpp  thoughts, water shares and achievements shown

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Calendar.h"
#include "core/foundation/Clock.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalOffer.h"
#include "core/journal/JournalPending.h"
#include "core/journal/JournalSnapshot.h"
#include "core/journal/JournalThought.h"
#include "core/journal/JournalWaterShare.h"
#include "core/journal/cloud/JournalCloudEngine.h"
#include "core/journal/store/JournalDisk.h"
#include "core/journal/store/JournalFileStore.h"
#include "platform/MainThreadPost.h"
#include "platform/SaveHealth.h"
#include "platform/Scheduler.h"

namespace bexo {

class SerialQueue;

class JournalCenter final {
public:
    // How long journaled entries wait before the cloud engine hears of them.
    static constexpr double kCloudDelaySeconds = 0.5;

    struct Services {
        std::shared_ptr<Scheduler> scheduler; // the main queue
        std::shared_ptr<const Clock> clock; // the time of a remote merge
        std::function<Calendar()> calendar = [] { return Calendar::current(); };
        JournalCloudFactory makeCloud; // none: the cloud stays off
        SerialQueue* saves = nullptr; // none: the process-wide journal queue
        // Brings a failed write's news to the main thread: the failure is
        // told to SaveHealth and the write tried again on the save back-off.
        // None: a failed write waits for the next change or flush.
        PostToMain toMain;
    };

    // Reads the journal file when `persists`; otherwise starts empty and
    // never writes.
    JournalCenter(
        std::filesystem::path directory, JournalDevice device, std::string deviceID, bool persists, Services services);
    ~JournalCenter();

    JournalCenter(const JournalCenter&) = delete;
    JournalCenter& operator=(const JournalCenter&) = delete;

    // Fires before every change of the disk image.
    Signal<> objectWillChange;
    // Told, from inside the closing of a run, when a just-journaled Pomodoro
    // may get a reflection.
    std::function<void(const JournalOffer&)> onOffer;

    const JournalDisk& disk() const { return disk_; }
    const JournalSnapshot& snapshot() const { return disk_.snapshot; }
    const std::vector<JournalPending>& pendings() const { return disk_.pendings; }
    JournalDevice device() const { return device_; }
    const std::string& deviceID() const { return deviceID_; }
    bool persists() const { return persists_; }
    JournalFileStore& store() { return store_; }
    // The cloud engine while the cloud is on.
    JournalCloudEngine* cloud() const { return cloud_.get(); }

    // ---- Day figures ------------------------------------------------------

    // That day's entries, newest end first.
    std::vector<JournalEntry> entries(std::string_view dayKey) const;
    // Day keys with entries other than today's, latest first.
    std::vector<std::string> earlierDays(Instant today, const Calendar& calendar) const;
    std::int64_t pomodoroCount(std::string_view dayKey) const;
    std::int64_t timerCount(std::string_view dayKey) const;
    double focusSeconds(std::string_view dayKey) const;
    JournalWaterDay water(std::string_view dayKey) const;
    std::int64_t streak(Instant today, const Calendar& calendar) const;

    // ---- Runs ---------------------------------------------------------------

    // Replaces the first pending run of the same timer or run, else appends.
    void begin(const JournalPending& run);
    // An absent `endsAt` keeps the stored one.
    void markPaused(const Uuid& timerID, bool paused, std::optional<Instant> endsAt);
    void discard(const Uuid& timerID);
    void discardRun(const Uuid& runID);
    std::optional<JournalEntry> finish(const Uuid& timerID, Instant endedAt, const Calendar& calendar, bool offer);
    std::optional<JournalEntry> finishIfDue(const Uuid& timerID, Instant now, const Calendar& calendar);
    std::optional<JournalEntry> stop(const Uuid& timerID, double elapsed, Instant endedAt, const Calendar& calendar);
    // Journals, without an offer, the runs that ended while the app was
    // away; `live` maps each still-running timer to its run. Drops the runs
    // whose timer is gone. Answers what it journaled, in pending order.
    std::vector<JournalEntry> backfill(Instant now, const std::map<Uuid, Uuid>& live, const Calendar& calendar);
    void saveReflection(const Uuid& entryID, std::string_view text, Instant at);
    // Merges the cloud engine's mirror into the journal.
    void applyRemote(const JournalSnapshot& remote);

    // ---- Thoughts, water and achievements ---------------------------------

    // Not deleted, newest first.
    std::vector<JournalThought> thoughts() const;
    // Neither done nor deleted, over all days.
    std::size_t openThoughtCount() const;
    std::optional<JournalThought> park(
        std::string_view text, const std::optional<std::string>& during, Instant at, const Calendar& calendar);
    void setThought(const Uuid& id, bool done, Instant at);
    void deleteThought(const Uuid& id, Instant at);
    void restoreThought(const Uuid& id, Instant at);
    std::optional<JournalEntry> entry(const Uuid& id) const;
    // This device's water of the day of `at`; values out of range are corrected.
    void setWater(std::int64_t glasses, std::int64_t goal, Instant at, std::optional<std::int64_t> healthMilliliters,
        const Calendar& calendar);
    // The first earned achievement not yet shown on this device.
    std::optional<JournalAchievementID> pendingAchievement(Instant today, const Calendar& calendar) const;
    void markPresented(JournalAchievementID id);
    // "2/3", "0/1", or empty once earned (for the first Pomodoro and first thing).
    std::string achievementProgress(JournalAchievementID id, Instant today, const Calendar& calendar) const;

    // ---- Cloud and disk ----------------------------------------------------

    void startCloud();
    void stopCloud();
    // Sync moved to another location (or off): the running engine stops and
    // its state is forgotten; `start` starts one on the new location, which
    // then gets every record.
    void moveCloud(bool start);
    void fetchChanges(std::string_view trigger);
    void sendChanges();
    // Calls `done` with the engine's answer; false at once without an engine.
    void syncNow(std::function<void(bool)> done);
    // Returns when every handed-over save is on disk, writing again one
    // that failed; answers whether the journal is on disk.
    bool flushToDisk();
    // The error of the last write when it failed.
    std::optional<std::string> saveFailure() const { return store_.lastFailure(); }

private:
    std::optional<JournalEntry> close(const JournalPending& run, double elapsed, JournalEndReason reason,
        Instant endedAt, const Calendar& calendar, bool offer);
    void updateThought(const Uuid& id, Instant at, const std::function<void(JournalThought&)>& change);

    // Signals, then applies `mutate` to the disk image.
    template <class Mutate> void change(Mutate&& mutate)
    {
        objectWillChange.emit();
        mutate(disk_);
    }
    void save();
    void noteSaveOutcome(const std::optional<std::string>& failure);
    void scheduleCloud();
    void flushCloud();
    const JournalPending* pendingOf(const Uuid& timerID) const;
    // Removes the matching pending runs; saves only when one went.
    void dropPendings(const std::function<bool(const JournalPending&)>& matches);

    JournalDevice device_;
    std::string deviceID_;
    bool persists_;
    Services services_;
    JournalFileStore store_;
    JournalDisk disk_;
    std::unique_ptr<JournalCloudEngine> cloud_;
    ScheduledWork cloudTask_;
    SaveBackoff saveRetry_;
    // The callbacks handed to the engine hold this weakly.
    std::shared_ptr<JournalCenter*> self_;
};

} // namespace bexo
