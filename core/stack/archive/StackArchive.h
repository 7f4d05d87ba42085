#pragma once
// The stored form of a stack with its stack-sync rows: a versioned JSON
// envelope, dates in milliseconds since 1970. The reader also takes the older
// forms: a bare stack, and a single plain session (bare or in its sync
// envelope), which becomes a stack of one row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Json.h"
#include "core/stack/TimerStack.h"
#include "core/sync/SessionSnapshot.h"
#include "core/sync/SyncedTimer.h"

namespace bexo {

struct StackArchive {
    StackArchive() = delete;

    static constexpr std::int64_t version = 2;

    struct Envelope {
        std::int64_t version = StackArchive::version;
        TimerStack stack;
        // An empty list and an absent one differ: absent leaves the key out.
        std::optional<std::vector<SyncedTimer>> sync;

        Envelope() = default;
        Envelope(TimerStack stack, std::optional<std::vector<SyncedTimer>> sync)
            : stack(std::move(stack))
            , sync(std::move(sync))
        {
        }

        Json toJson() const;
        // Any version reads here; only the archive's readers check it.
        static std::optional<Envelope> fromJson(const Json& json);

        bool operator==(const Envelope&) const = default;
    };

    // Compact JSON bytes, or none when the writer cannot hold a number
    // (a length that is not finite); the caller keeps what it stored.
    static std::optional<std::string> encode(
        const TimerStack& stack, const std::optional<std::vector<SyncedTimer>>& sync);
    // Never fails loudly: anything unreadable gives none.
    static std::optional<TimerStack> decode(std::string_view bytes);
    static std::optional<std::vector<SyncedTimer>> decodeSync(std::string_view bytes);

    // A plain session as a stack of one focused, unnamed row.
    static TimerStack stack(const SessionSnapshot& session);
};

} // namespace bexo
