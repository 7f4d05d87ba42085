#pragma once
// The document under "vesk.timers": every slot in slot order, the focused
// slot and the tombstones of synced timers removed here. It is rewritten as
// a whole after every timer action and read once when the model starts.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/model/TimerSnapshot.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/sync/StackSync.h"
#include "core/sync/SyncedTimer.h"
#include "platform/Preferences.h"

namespace bexo {

struct TimerCollectionSnapshot {
    static constexpr std::string_view kKey = "vesk.timers";

    std::vector<TimerSnapshot> slots;
    Uuid focusedID;
    // Absent in older documents (reads as none); always written.
    std::vector<SyncedTimer> tombstones;

    // The document for the model's slots at `now`. `stack` is the synced
    // stack: each slot takes the stamps of its row, and the rows marked
    // removed become the tombstones, in their order.
    // `timers` holds anything that points at a timer (shared_ptr, unique_ptr,
    // raw pointer), in slot order.
    template <class Timers>
    static TimerCollectionSnapshot of(
        const Timers& timers, const Uuid& focusedID, const std::vector<SyncedTimer>& stack, Instant now)
    {
        std::vector<const Timer*> plain;
        for (const auto& timer : timers) plain.push_back(&*timer);
        return ofTimers(plain, focusedID, stack, now);
    }
    static TimerCollectionSnapshot ofTimers(const std::vector<const Timer*>& timers, const Uuid& focusedID,
        const std::vector<SyncedTimer>& stack, Instant now);

    // The stack payload a stored document describes: one row per plain slot
    // (none for a lone untouched default timer), then the tombstones not
    // already listed.
    StackSync restoredSync() const;

    // The slot the model focuses: the stored one when a slot has it, else
    // the first slot. None for a document without slots.
    std::optional<Uuid> restoredFocus() const;

    Json toJson() const;
    static std::optional<TimerCollectionSnapshot> fromJson(const Json& json);

    // The stored form: the JSON text held as data; none when the document
    // does not encode (a number that is not finite).
    std::optional<Bytes> encoded() const;
    static std::optional<TimerCollectionSnapshot> decoded(const Bytes& data);
    // The document stored under "vesk.timers", or none when nothing is
    // stored or it does not read.
    static std::optional<TimerCollectionSnapshot> load(const Preferences& defaults);

    bool operator==(const TimerCollectionSnapshot&) const = default;
};

} // namespace bexo
