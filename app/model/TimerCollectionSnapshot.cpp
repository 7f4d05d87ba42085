/*
 * Builds the stored document from the live timers and their sync rows, writes and reads it as
 * JSON, and turns it back into a sync stack and a focus at start-up. ofTimers joins each timer to
 * its row by identifier. toJson and encoded must keep the same keys, because fromJson is the one
 * reader for both. Reading is all or nothing: one part that is present but does not read leaves no
 * document.
 */
#include "app/model/TimerCollectionSnapshot.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/foundation/JsonTextWriter.h"
#include "core/sync/StackSyncMerge.h"

namespace bexo {

namespace {

// A lone plain slot that is still the timer a first launch makes: nothing
// the user did, so nothing to sync.
bool untouchedDefault(const TimerSnapshot& s)
{
    // Any creation stamp, name, other phase or other length disqualifies the slot. The length may
    // stray by half a second either way, so 299.5 still counts and 299.4 does not.
    return !s.createdAt && s.phase == TimerPhase::idle && s.name.empty() && std::abs(s.armed - 300.0) <= 0.5;
}

SyncedTimer rowOf(const TimerSnapshot& s)
{
    const bool running = s.phase == TimerPhase::running;
    // The end instant goes along only for a running slot; in any other phase a stored one is left
    // behind. Missing stamps and a missing origin are filled in, so the row is complete even for a
    // slot saved without them.
    return SyncedTimer(s.id, s.name, s.armed, s.phase, running ? s.endsAt : std::nullopt, s.remaining,
        s.createdAt.value_or(StackSyncMerge::unstamped()), s.updatedAt.value_or(StackSyncMerge::unstamped()),
        s.origin.value_or("mac"),
        /*removed=*/false, s.queuedBehind(), s.alarming, s.runID, std::nullopt);
}

} // namespace

TimerCollectionSnapshot TimerCollectionSnapshot::ofTimers(const std::vector<const Timer*>& timers,
    const Uuid& focusedID, const std::vector<SyncedTimer>& stack, Instant now)
{
    // The synced stack holds each identifier once; should one repeat, the
    // first row speaks for it.
    std::unordered_map<Uuid, const SyncedTimer*> rows;
    for (const auto& row : stack) rows.emplace(row.id, &row);

    TimerCollectionSnapshot doc;
    doc.focusedID = focusedID;
    doc.slots.reserve(timers.size());
    for (const Timer* timer : timers) {
        auto found = rows.find(timer->id);
        doc.slots.push_back(TimerSnapshot::of(*timer, found == rows.end() ? nullptr : found->second, now));
    }
    for (const auto& row : stack)
        if (row.removed) doc.tombstones.push_back(row);
    return doc;
}

StackSync TimerCollectionSnapshot::restoredSync() const
{
    std::vector<const TimerSnapshot*> plain;
    for (const auto& slot : slots)
        if (!slot.pomodoroActive) plain.push_back(&slot);

    std::vector<SyncedTimer> rows;
    // Only plain slots are counted, so an untouched default that stands beside an active Pomodoro
    // slot is still left out.
    if (!(plain.size() == 1 && untouchedDefault(*plain.front())))
        for (const TimerSnapshot* slot : plain) rows.push_back(rowOf(*slot));

    // Looks at the rows as they grow. A live row therefore wins over a tombstone with the same
    // identifier, and a tombstone stored twice is added once.
    const auto listed = [&rows](const Uuid& id) {
        return std::any_of(rows.begin(), rows.end(), [&id](const SyncedTimer& r) { return r.id == id; });
    };
    for (const auto& tomb : tombstones)
        if (tomb.removed && !listed(tomb.id)) rows.push_back(tomb);

    // The stack's stamp is the latest among its rows, tombstones included. Without rows it stays
    // unstamped.
    Instant updated = StackSyncMerge::unstamped();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i].updatedAt > updated) updated = rows[i].updatedAt;

    // A focused slot that got no row, such as an active Pomodoro or the dropped default, leaves
    // the stack without a focus.
    std::optional<Uuid> focus;
    for (const auto& row : rows)
        if (!row.removed && row.id == focusedID) focus = focusedID;

    return StackSync(std::move(rows), focus, StackSyncMerge::millis(updated), "mac");
}

std::optional<Uuid> TimerCollectionSnapshot::restoredFocus() const
{
    if (slots.empty()) return std::nullopt;
    for (const auto& slot : slots)
        if (slot.id == focusedID) return focusedID;
    return slots.front().id;
}

Json TimerCollectionSnapshot::toJson() const
{
    Json out = Json::object();
    out["slots"] = toJsonValue(slots);
    out["focusedID"] = toJsonValue(focusedID);
    out["tombstones"] = syncedTimersJson(tombstones, InstantForm::since2001);
    return out;
}

std::optional<TimerCollectionSnapshot> TimerCollectionSnapshot::fromJson(const Json& json)
{
    if (!json.is_object()) return std::nullopt;
    TimerCollectionSnapshot doc;
    if (!readRequired(json, "slots", doc.slots) || !readRequired(json, "focusedID", doc.focusedID)) return std::nullopt;
    const Json* tombs = findKey(json, "tombstones");
    if (tombs && !tombs->is_null()) {
        auto rows = syncedTimersFromJson(*tombs, InstantForm::since2001);
        if (!rows) return std::nullopt;
        doc.tombstones = std::move(*rows);
    }
    return doc;
}

std::optional<Bytes> TimerCollectionSnapshot::encoded() const
{
    // Written straight to the text (the same text as toJson's): the model
    // rewrites this document after every change, with every slot in it.
    std::string text;
    text.reserve(256 + 640 * slots.size());
    JsonTextWriter out(text);
    out.beginObject();
    out.key("slots");
    out.beginArray();
    for (const auto& slot : slots) slot.writeJson(out);
    out.endArray();
    out.key("focusedID");
    out.uuid(focusedID);
    out.key("tombstones");
    out.json(syncedTimersJson(tombstones, InstantForm::since2001));
    out.endObject();
    // Asked once everything is written; a number that is not finite throws away the whole text,
    // not just its slot.
    if (!out.allFinite()) return std::nullopt;
    return bytesOf(text);
}

std::optional<TimerCollectionSnapshot> TimerCollectionSnapshot::decoded(const Bytes& data)
{
    auto json = parseJson(textOf(data));
    if (!json) return std::nullopt;
    return fromJson(*json);
}

std::optional<TimerCollectionSnapshot> TimerCollectionSnapshot::load(const Preferences& defaults)
{
    auto data = defaults.data(kKey);
    if (!data) return std::nullopt;
    return decoded(*data);
}

} // namespace bexo
