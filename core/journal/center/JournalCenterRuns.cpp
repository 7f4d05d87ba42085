// The life of a journal run: begun, paused, closed into an entry or
// dropped; reflections on entries; snapshots merged in from the cloud.

#include "core/journal/center/JournalCenter.h"

#include <algorithm>
#include <set>

#include "core/journal/JournalMath.h"
#include "core/journal/JournalMerge.h"
#include "core/journal/JournalRules.h"
#include "core/journal/JournalText.h"

namespace bexo {

namespace {

// Decides whether begin() has anything to write. The kind, start and device are not compared, so a
// run that differs only in those is taken as unchanged.
bool sameRun(const JournalPending& a, const JournalPending& b)
{
    return a.id == b.id && a.timerID == b.timerID && a.endsAt == b.endsAt && a.paused == b.paused && a.name == b.name
        && a.plannedSeconds == b.plannedSeconds;
}

void sortNewestEndFirst(std::vector<JournalEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.endedAt > b.endedAt; });
}

// The pointer leads into the given vector and is lost once that vector changes. Null means no
// entry has this identifier.
const JournalEntry* findEntry(const std::vector<JournalEntry>& entries, const Uuid& id)
{
    auto found = std::find_if(entries.begin(), entries.end(), [&](const JournalEntry& e) { return e.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

// Returns a pointer into disk_.pendings, or null. Callers copy the run or turn the pointer into an
// index before they call change(), because an edit of the list can leave it dangling.
const JournalPending* JournalCenter::pendingOf(const Uuid& timerID) const
{
    auto found = std::find_if(
        disk_.pendings.begin(), disk_.pendings.end(), [&](const JournalPending& p) { return p.timerID == timerID; });
    return found == disk_.pendings.end() ? nullptr : &*found;
}

// Inserts or replaces. A match on either the timer or the run identifier counts, so a timer that
// starts a new run overwrites its old pending run instead of adding a second one.
void JournalCenter::begin(const JournalPending& run)
{
    // The timer identifier is tested first on each element.
    auto match = std::find_if(disk_.pendings.begin(), disk_.pendings.end(),
        [&](const JournalPending& p) { return p.timerID == run.timerID || p.id == run.id; });
    if (match != disk_.pendings.end()) {
        if (sameRun(*match, run)) return;
        // The edit goes through the disk handed to the lambda, so the position travels as an index
        // rather than as an iterator into disk_.
        const auto index = static_cast<std::size_t>(match - disk_.pendings.begin());
        change([&](JournalDisk& disk) { disk.pendings[index] = run; });
    } else {
        change([&](JournalDisk& disk) { disk.pendings.push_back(run); });
    }
    save();
}

// Without a new endsAt the stored end stays. The paused flag matters to backfill(), which leaves a
// paused run pending even when its stored end has passed.
void JournalCenter::markPaused(const Uuid& timerID, bool paused, std::optional<Instant> endsAt)
{
    const JournalPending* found = pendingOf(timerID);
    if (!found) return;
    const auto index = static_cast<std::size_t>(found - disk_.pendings.data());
    change([&](JournalDisk& disk) {
        disk.pendings[index].paused = paused;
        if (endsAt) disk.pendings[index].endsAt = *endsAt;
    });
    save();
}

// When nothing matches, there is no change and no save. The predicate runs in both passes, so it
// must give the same answer each time and have no side effects.
void JournalCenter::dropPendings(const std::function<bool(const JournalPending&)>& matches)
{
    if (std::none_of(disk_.pendings.begin(), disk_.pendings.end(), matches)) return;
    change([&](JournalDisk& disk) { std::erase_if(disk.pendings, matches); });
    save();
}

void JournalCenter::discard(const Uuid& timerID)
{
    dropPendings([&](const JournalPending& p) { return p.timerID == timerID; });
}

// Goes by the run, not the timer: if the timer has since begun another run, that newer one stays
// pending.
void JournalCenter::discardRun(const Uuid& runID)
{
    dropPendings([&](const JournalPending& p) { return p.id == runID; });
}

// Credits the full planned time as elapsed, whatever endedAt says. Returns nothing when the timer
// has no pending run, so a second call for the same run does not journal it twice.
std::optional<JournalEntry> JournalCenter::finish(
    const Uuid& timerID, Instant endedAt, const Calendar& calendar, bool offer)
{
    const JournalPending* found = pendingOf(timerID);
    if (!found) return std::nullopt;
    // A copy is needed: close() erases the pending run, which would leave both the pointer and a
    // reference to it dangling.
    const JournalPending run = *found;
    return close(run, run.plannedSeconds, JournalEndReason::finished, endedAt, calendar, offer);
}

// A run is due from the moment endsAt equals now. The entry ends at the planned end, not at the
// time of the call: a run due at 10:25 and noticed at 10:40 is journaled as ending at 10:25.
std::optional<JournalEntry> JournalCenter::finishIfDue(const Uuid& timerID, Instant now, const Calendar& calendar)
{
    const JournalPending* found = pendingOf(timerID);
    if (!found || found->endsAt > now) return std::nullopt;
    const JournalPending run = *found;
    auto entry = close(run, run.plannedSeconds, JournalEndReason::finished, run.endsAt, calendar, true);
    flushCloud();
    return entry;
}

std::optional<JournalEntry> JournalCenter::stop(
    const Uuid& timerID, double elapsed, Instant endedAt, const Calendar& calendar)
{
    const JournalPending* found = pendingOf(timerID);
    if (!found) return std::nullopt;
    const JournalPending run = *found;
    return close(run, elapsed, JournalEndReason::stoppedEarly, endedAt, calendar, true);
}

// The shared last step of finish(), finishIfDue(), stop() and backfill(). The run must not refer
// into disk_.pendings, since it is still read after its pending copy is erased. An empty result
// means JournalRules gave no entry; the pending run is gone even then.
std::optional<JournalEntry> JournalCenter::close(const JournalPending& run, double elapsed, JournalEndReason reason,
    Instant endedAt, const Calendar& calendar, bool offer)
{
    auto dropPending = [&](JournalDisk& disk) {
        std::erase_if(disk.pendings, [&](const JournalPending& p) { return p.id == run.id; });
    };

    // Journaled already (on the other device, then merged in): only the
    // pending copy goes.
    if (const JournalEntry* existing = findEntry(disk_.snapshot.entries, run.id)) {
        // Copied before change(), because the pointer leads into the live snapshot. This path adds
        // no entry, makes no offer and does not schedule the cloud.
        const JournalEntry answer = *existing;
        change(dropPending);
        save();
        return answer;
    }

    JournalRules::Request request;
    request.id = run.id;
    request.kind = run.kind;
    request.name = run.name;
    request.plannedSeconds = run.plannedSeconds;
    request.elapsedSeconds = elapsed;
    request.endReason = reason;
    request.startedAt = run.startedAt;
    request.endedAt = endedAt;
    request.device = run.device;

    // The pending run goes before the rules decide, so a refused run does not stay behind to be
    // tried again.
    change(dropPending);
    const std::optional<JournalEntry> entry = JournalRules::entry(request, calendar);
    if (!entry) {
        save();
        return std::nullopt;
    }

    // The new entry, the order and the achievements go into one change. Evaluation comes last so
    // that it sees the new entry, and it receives the achievements held so far.
    change([&](JournalDisk& disk) {
        disk.snapshot.entries.push_back(*entry);
        sortNewestEndFirst(disk.snapshot.entries);
        disk.snapshot.achievements = JournalMath::evaluate(
            disk.snapshot.entries, disk.snapshot.water, disk.snapshot.achievements, device_, endedAt, calendar);
    });
    save();
    scheduleCloud();

    // The offer comes after the save, so the handler sees an entry already in the journal. The end
    // reason is not tested: a pomodoro stopped early is offered too once it lasted
    // minimumStopSeconds.
    if (offer && entry->kind == JournalKind::pomodoro && entry->durationSeconds >= JournalRules::minimumStopSeconds
        && onOffer)
        onOffer(JournalOffer { *entry });
    return entry;
}

// Settles the pending runs against the live timers, where live maps a timer to its current run. A
// run already journaled or no longer live is dropped, a paused or unfinished one stays, and a due
// one is closed at its planned end. Returns only the entries from due runs.
std::vector<JournalEntry> JournalCenter::backfill(
    Instant now, const std::map<Uuid, Uuid>& live, const Calendar& calendar)
{
    // Iterates over a copy because close() erases from disk_.pendings during the loop.
    const std::vector<JournalPending> runs = disk_.pendings;
    std::set<Uuid> dropped;
    std::vector<JournalEntry> journaled;
    for (const auto& run : runs) {
        if (findEntry(disk_.snapshot.entries, run.id)) {
            dropped.insert(run.id);
            continue;
        }
        auto liveRun = live.find(run.timerID);
        if (liveRun == live.end() || liveRun->second != run.id) {
            // Its timer is gone, or runs another run now.
            dropped.insert(run.id);
            continue;
        }
        if (run.paused || run.endsAt > now) continue;
        // The last argument suppresses the offer for runs that ended earlier; callers get them in
        // the returned list instead.
        if (auto entry = close(run, run.plannedSeconds, JournalEndReason::finished, run.endsAt, calendar, false))
            journaled.push_back(*entry);
    }
    if (!dropped.empty()) {
        change([&](JournalDisk& disk) {
            std::erase_if(disk.pendings, [&](const JournalPending& p) { return dropped.count(p.id) != 0; });
        });
        save();
    }
    return journaled;
}

// Overwrites an earlier reflection and stamps it with its own date. An unknown entry or a text
// that clips to nothing changes nothing.
void JournalCenter::saveReflection(const Uuid& entryID, std::string_view text, Instant at)
{
    auto found = std::find_if(disk_.snapshot.entries.begin(), disk_.snapshot.entries.end(),
        [&](const JournalEntry& e) { return e.id == entryID; });
    if (found == disk_.snapshot.entries.end()) return;
    // A blank text never clears a reflection.
    std::optional<std::string> clipped = JournalText::clippedReflection(text);
    if (!clipped) return;
    const auto index = static_cast<std::size_t>(found - disk_.snapshot.entries.begin());
    change([&](JournalDisk& disk) {
        disk.snapshot.entries[index].reflection = std::move(clipped);
        disk.snapshot.entries[index].reflectionUpdatedAt = at;
    });
    save();
    flushCloud();
}

// Merges each part of the remote snapshot with the local one, then saves. Nothing is sent back to
// the cloud from here, and an equal result is not written at all.
void JournalCenter::applyRemote(const JournalSnapshot& remote)
{
    // Refers to the live snapshot, so it may be read only until change() replaces that snapshot
    // below.
    const JournalSnapshot& local = disk_.snapshot;
    const Instant now = services_.clock ? services_.clock->now() : SystemClock().now();
    const Calendar calendar = services_.calendar();
    JournalSnapshot merged;
    merged.entries = JournalMerge::entries(local.entries, remote.entries);
    merged.water = JournalMerge::water(local.water, remote.water);
    // Evaluated on the merged entries and water, so both must be merged first: an achievement may
    // be reached only by the two devices together.
    merged.achievements = JournalMath::evaluate(merged.entries, merged.water,
        JournalMerge::achievements(local.achievements, remote.achievements), device_, now, calendar);
    merged.thoughts = JournalMerge::thoughts(local.thoughts, remote.thoughts);
    if (merged == local) return;
    // Pending runs and the achievements shown stay as they are.
    change([&](JournalDisk& disk) { disk.snapshot = std::move(merged); });
    save();
}

} // namespace bexo
