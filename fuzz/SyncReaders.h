/*
 * Runs one byte string through the journal cloud, archive and sync decoders, and through the
 * merges, timers and encoders that use what they accept. exerciseSyncReaders is the way in, and
 * much of what its first half produces is thrown away, since reaching the code is the point. It
 * then calls readAndWriteBack, which decodes the bytes afresh and notes in a ReadOutcome which
 * readers took them and which did not get the same value back. Differences are only recorded
 * there, so acting on them is up to the caller. Bytes that parse as JSON go through the snapshot
 * readers too. The clocks are fixed, so the time of the run plays no part.
 */
#pragma once
// Feeds one document to every reader of synced and archived records, and
// whatever reads on to the rules that use it, so the fuzz target and the
// plain robustness test exercise the same paths. Every record a reader
// accepts is written again and read back: it must come back the same.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Clock.h"
#include "core/journal/JournalMerge.h"
#include "core/journal/cloud/CloudRecord.h"
#include "core/journal/cloud/JournalCloudRecords.h"
#include "core/journal/cloud/RecordSyncEngine.h"
#include "core/stack/archive/StackArchive.h"
#include "core/sync/PresetSnapshot.h"
#include "core/sync/SessionSnapshot.h"
#include "core/sync/StackSync.h"
#include "core/sync/StackSyncMerge.h"
#include "core/sync/StackSyncState.h"
#include "core/sync/SyncRecord.h"
#include "core/sync/SyncedDesk.h"
#include "core/timer/Timer.h"

namespace bexo::fuzzing {

// Stands still at one instant, so a timer sees no monotonic time pass between calls.
class FixedMonotonicClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override { return { 5000 }; }
};

// The values are given by position, so this list must follow the order of StackSyncRow's fields.
inline std::vector<StackSyncRow> rowsOf(const std::vector<SyncedTimer>& timers)
{
    std::vector<StackSyncRow> rows;
    for (const auto& t : timers)
        rows.push_back({ t.id, t.name, t.duration, t.phase, t.endDate, t.remaining, t.waitsFor, t.alarming, t.runID,
            t.runOrigin });
    return rows;
}

// Merging the list with itself covers the case where both sides hold the same timers. The state
// then adopts the list and is asked for a snapshot of those very rows, under the same device name
// and time.
inline void exerciseStackRows(const std::vector<SyncedTimer>& timers, const TestClock& clock)
{
    auto merged = StackSyncMerge::merge(timers, timers);
    (void)StackSyncMerge::visible(merged);
    StackSyncState state;
    state.adopt(StackSync(timers, std::nullopt, clock.now(), "mac"));
    auto payload = state.snapshot(rowsOf(timers), std::nullopt, "mac", clock.now());
    (void)dumpJson(payload.toJson(InstantForm::millis1970));
}

// Applies the session to a timer by both routes, then drives that timer through its time handling
// and texts. The session is also turned into a stack and into a stop record.
inline void exerciseSession(const SessionSnapshot& session, const TestClock& clock)
{
    auto monotonic = std::make_shared<FixedMonotonicClock>();
    for (int path = 0; path < 2; ++path) {
        // A new timer for each path, so nothing the synced session left behind reaches the live
        // one.
        Timer timer(Uuid(), 300);
        // Set before the session is applied, so that applying it already works with the fixed
        // clock.
        timer.useMonotonicClock(monotonic);
        if (path == 0)
            timer.applySyncedSession(session, clock);
        else
            timer.applyLiveSession(session, clock);
        timer.tick(clock);
        timer.adoptRestoredDeadline(clock.now());
        timer.rebaseWallEnd(clock.now());
        (void)timer.statusLabel();
        (void)timer.pomodoroStatusText();
        // A timer may yield no snapshot, in which case there is nothing to write.
        if (auto again = SessionSnapshot::fromTimer(timer, clock.now()))
            (void)dumpJson(again->toJson(InstantForm::since2001));
    }
    (void)StackArchive::stack(session);
    (void)dumpJson(SessionSnapshot::stopSession(session, clock.now()).toJson(InstantForm::millis1970));
}

// What the readers made of one document.
struct ReadOutcome {
    // A reader can be in both lists: changed is added to accepted, not put in its place.
    std::vector<std::string> accepted; // readers that took it
    std::vector<std::string> changed; // of those, readers whose record did not read back the same
};

// Compares the first value read with the value read back, not the two texts, because a document
// may differ in spacing or key order and still mean the same. A reader that refused the bytes
// leaves no trace in the outcome.
template <class T, class Write, class Read>
void writeBack(ReadOutcome& outcome, const char* reader, const std::optional<T>& first, Write write, Read read)
{
    if (!first) return;
    outcome.accepted.push_back(reader);
    const std::optional<std::string> written = write(*first);
    // A writer that gives nothing, or text its own reader refuses, leaves this empty and counts as
    // changed.
    const std::optional<T> again = written ? read(*written) : std::nullopt;
    if (!again || !(*again == *first)) outcome.changed.push_back(reader);
}

// Adapts records that have their own decode and encode. The encoded text is wrapped in an optional
// because writeBack also allows for writers that can fail.
template <class Record> void writeBackRecord(ReadOutcome& outcome, const char* reader, std::string_view bytes)
{
    writeBack(
        outcome, reader, Record::decode(bytes), [](const Record& r) { return std::optional(r.encode()); },
        [](const std::string& text) { return Record::decode(text); });
}

inline ReadOutcome readAndWriteBack(std::string_view bytes)
{
    ReadOutcome outcome;
    // Both archive checks share one encoder. This one passes a stack and no rows, the next an
    // empty stack with rows, so each looks at its own half.
    writeBack(
        outcome, "archive", StackArchive::decode(bytes),
        [](const TimerStack& stack) { return StackArchive::encode(stack, std::nullopt); },
        [](const std::string& text) { return StackArchive::decode(text); });
    writeBack(
        outcome, "archive sync", StackArchive::decodeSync(bytes),
        [](const std::vector<SyncedTimer>& rows) { return StackArchive::encode(TimerStack(), rows); },
        [](const std::string& text) { return StackArchive::decodeSync(text); });
    writeBackRecord<SyncRecord<SessionSnapshot>>(outcome, "session record", bytes);
    writeBackRecord<SyncRecord<PresetSnapshot>>(outcome, "preset record", bytes);
    writeBackRecord<SyncRecord<SyncedDesk>>(outcome, "desk record", bytes);

    // The readers above take raw bytes, those below a parsed value, so bytes that are not JSON end
    // here with what was gathered so far.
    const auto json = parseJson(bytes);
    if (!json) return outcome;
    // Turns a reader of parsed JSON into a reader of text, as writeBack needs. Text that does not
    // parse gives nullopt, which writeBack counts as changed.
    const auto readJson = [](auto decode) {
        return [decode](const std::string& text) {
            auto parsed = parseJson(text);
            return parsed ? decode(*parsed) : std::nullopt;
        };
    };
    const auto readSession = [](const Json& j) { return SessionSnapshot::fromJson(j, InstantForm::since2001); };
    writeBack(
        outcome, "session", readSession(*json),
        [](const SessionSnapshot& s) { return std::optional(dumpJson(s.toJson(InstantForm::since2001))); },
        readJson(readSession));
    const auto readStack2001 = [](const Json& j) { return StackSync::fromJson(j, InstantForm::since2001); };
    writeBack(
        outcome, "stack sync", readStack2001(*json),
        [](const StackSync& s) { return std::optional(dumpJson(s.toJson(InstantForm::since2001))); },
        readJson(readStack2001));
    // The same document is read again with the other form of instants, so it can be accepted under
    // both names. Reading and writing must use the same form within each check.
    const auto readStack1970 = [](const Json& j) { return StackSync::fromJson(j, InstantForm::millis1970); };
    writeBack(
        outcome, "stack sync in milliseconds", readStack1970(*json),
        [](const StackSync& s) { return std::optional(dumpJson(s.toJson(InstantForm::millis1970))); },
        readJson(readStack1970));
    return outcome;
}

// A journal record file from the sync location, its system fields and the
// sync engine's state, and the merge a decoded item goes into.
inline void exerciseJournalCloud(std::string_view bytes, const TestClock& clock)
{
    (void)CloudRecord::recordName(bytes);
    if (auto state = SyncEngineState::decode(bytes)) (void)state->encode();
    // The bytes are tried as a whole record and as system fields alone, and whichever decodes goes
    // through the same steps.
    for (auto record : { CloudRecord::decode(bytes), CloudRecord::fromSystemFields(bytes) }) {
        if (!record) continue;
        (void)record->encode();
        (void)record->archiveSystemFields();
        // Starts empty for each record and gets only the conversions that succeed. The merge runs
        // even if none did, which covers an empty snapshot on both sides.
        JournalSnapshot remote;
        if (auto e = JournalCloudRecords::entry(*record)) {
            (void)JournalCloudRecords::record(*e, record->archiveSystemFields());
            remote.entries.push_back(*e);
        }
        if (auto a = JournalCloudRecords::achievement(*record)) remote.achievements.push_back(*a);
        if (auto w = JournalCloudRecords::water(*record)) {
            (void)JournalCloudRecords::record(*w, record->archiveSystemFields());
            remote.water.push_back(*w);
        }
        if (auto t = JournalCloudRecords::thought(*record)) remote.thoughts.push_back(*t);
        (void)JournalMerge::snapshot(remote, remote, JournalDevice::computer, clock.now(), Calendar("UTC"));
    }
}

inline ReadOutcome exerciseSyncReaders(std::string_view bytes)
{
    const TestClock clock(Instant::fromSecondsSince1970(1772409600));
    exerciseJournalCloud(bytes, clock);

    if (auto stack = StackArchive::decode(bytes)) (void)StackArchive::encode(*stack, std::nullopt);
    if (auto rows = StackArchive::decodeSync(bytes)) exerciseStackRows(*rows, clock);

    if (auto record = SyncRecord<SessionSnapshot>::decode(bytes)) {
        (void)record->encode();
        exerciseSession(record->value, clock);
    }
    if (auto record = SyncRecord<PresetSnapshot>::decode(bytes)) (void)record->encode();
    if (auto record = SyncRecord<SyncedDesk>::decode(bytes)) {
        (void)record->encode();
        // A desk record is turned into stack rows, using the time it was last modified, and then
        // treated like any other stack.
        auto migrated = StackSyncMerge::migrated(record->value, record->lastModified);
        exerciseStackRows(migrated.timers, clock);
    }

    // Decodes the bytes again from the start, so nothing done above can affect the comparison.
    ReadOutcome outcome = readAndWriteBack(bytes);
    auto json = parseJson(bytes);
    if (!json) return outcome;
    if (auto session = SessionSnapshot::fromJson(*json, InstantForm::since2001)) exerciseSession(*session, clock);
    // Nothing in the bytes is asked which form they use, so both are tried. Each accepted payload
    // is also merged with an empty one.
    for (InstantForm form : { InstantForm::since2001, InstantForm::millis1970 }) {
        if (auto payload = StackSync::fromJson(*json, form)) {
            (void)StackSyncMerge::merge(*payload, StackSync::empty("mac"));
            exerciseStackRows(payload->timers, clock);
        }
    }
    return outcome;
}

} // namespace bexo::fuzzing
