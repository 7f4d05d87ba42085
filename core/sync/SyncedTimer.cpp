/*
 * Carries one timer row between memory and JSON and defines the order of rows. The value
 * constructor rounds its times to whole milliseconds, while fromJson fills a default row field by
 * field and does not go through that rounding. The list functions apply the row's own reader and
 * writer to each element, with one date form for the whole list.
 */
#include "core/sync/SyncedTimer.h"

#include <utility>
#include <vector>

#include "core/sync/StackSyncMerge.h"
#include "core/sync/SyncNumbers.h"

namespace bexo {

// Inside the initialisers each name in parentheses is the parameter, not the member, so the
// endDate test looks at the argument passed in. Rounding here lets rows built from times that
// differ by less than the rounding compare equal under the defaulted operator==.
SyncedTimer::SyncedTimer(Uuid id, std::string name, double duration, TimerPhase phase,
    std::optional<Instant> endDate, double remaining, Instant createdAt, Instant updatedAt, std::string origin,
    bool removed, std::optional<Uuid> waitsFor, bool alarming, std::optional<Uuid> runID,
    std::optional<std::string> runOrigin)
    : id(id)
    , name(std::move(name))
    , duration(StackSyncMerge::millis(duration))
    , phase(phase)
    , endDate(endDate ? std::optional<Instant>(StackSyncMerge::millis(*endDate)) : std::nullopt)
    , remaining(StackSyncMerge::millis(remaining))
    , createdAt(StackSyncMerge::millis(createdAt))
    , updatedAt(StackSyncMerge::millis(updatedAt))
    , origin(std::move(origin))
    , removed(removed)
    , waitsFor(waitsFor)
    , alarming(alarming)
    , runID(runID)
    , runOrigin(std::move(runOrigin))
{
}

bool SyncedTimer::inRowOrder(const SyncedTimer& a, const SyncedTimer& b)
{
    // Rows created in the same millisecond fall through to the identifier, so the order does not
    // depend on how the list was arranged before. Two rows equal in both give false either way
    // round, as std::sort requires of its comparison.
    if (a.createdAt != b.createdAt) return a.createdAt < b.createdAt;
    // Byte order of an identifier is the order of its upper-case text.
    return a.id < b.id;
}

Json SyncedTimer::toJson(InstantForm form) const
{
    Json out = Json::object();
    out["id"] = id.text();
    out["name"] = name;
    out["duration"] = numberJson(duration);
    out["phase"] = std::string(toText(phase));
    writeOptional(out, "endDate", endDate, form);
    out["remaining"] = numberJson(remaining);
    out["createdAt"] = instantJson(createdAt, form);
    out["updatedAt"] = instantJson(updatedAt, form);
    out["origin"] = origin;
    out["removed"] = removed;
    writeOptional(out, "waitsFor", waitsFor);
    out["alarming"] = alarming;
    writeOptional(out, "runID", runID);
    writeOptional(out, "runOrigin", runOrigin);
    return out;
}

std::optional<SyncedTimer> SyncedTimer::fromJson(const Json& json, InstantForm form)
{
    if (!json.is_object()) return std::nullopt;
    SyncedTimer row;
    // Only the three dates take the form; the other keys read the same whichever form is named.
    if (!readRequired(json, "id", row.id) || !readRequired(json, "name", row.name)
        || !readFiniteNumber(json, "duration", row.duration) || !readRequired(json, "phase", row.phase)
        || !readOptional(json, "endDate", row.endDate, form) || !readFiniteNumber(json, "remaining", row.remaining)
        || !readRequired(json, "createdAt", row.createdAt, form)
        || !readRequired(json, "updatedAt", row.updatedAt, form) || !readRequired(json, "origin", row.origin)
        || !readRequired(json, "removed", row.removed) || !readOptional(json, "waitsFor", row.waitsFor)
        || !readRequired(json, "alarming", row.alarming) || !readOptional(json, "runID", row.runID)
        || !readOptional(json, "runOrigin", row.runOrigin))
        return std::nullopt;
    return row;
}

std::optional<std::vector<SyncedTimer>> syncedTimersFromJson(const Json& json, InstantForm form)
{
    if (!json.is_array()) return std::nullopt;
    std::vector<SyncedTimer> rows;
    rows.reserve(json.size());
    for (const auto& element : json) {
        auto row = SyncedTimer::fromJson(element, form);
        // One bad row loses the list: if the second of three fails, the third is not even tried.
        // An empty array gives an empty list, not none, so "no rows" stays distinct from
        // "unreadable".
        if (!row) return std::nullopt;
        rows.push_back(std::move(*row));
    }
    return rows;
}

Json syncedTimersJson(const std::vector<SyncedTimer>& rows, InstantForm form)
{
    Json out = Json::array();
    // Rows are written in the order given; a caller that needs the payload order sorts with
    // inRowOrder first.
    for (const auto& row : rows) out.push_back(row.toJson(form));
    return out;
}

} // namespace bexo
