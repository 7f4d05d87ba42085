#pragma once
// What the journal records: the rule that turns a finished or stopped run
// into an entry (or none), the reflection offer, and the journal's limits.

#include <cstddef>
#include <optional>

#include "core/foundation/Calendar.h"
#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalEnumerations.h"

namespace bexo {

struct JournalRules {
    JournalRules() = delete;

    // A Pomodoro stopped earlier than this is not journaled, and a shorter
    // entry is offered no reflection.
    static constexpr double minimumStopSeconds = 60;
    static constexpr std::size_t nameLimit = 60; // user-perceived characters
    static constexpr std::size_t reflectionLimit = 80; // user-perceived characters

    // What the journal knows of a run when it ends.
    struct Request {
        Uuid id;
        JournalKind kind = JournalKind::pomodoro;
        std::optional<std::string> name; // the raw timer name
        double plannedSeconds = 0;
        double elapsedSeconds = 0;
        JournalEndReason endReason = JournalEndReason::finished;
        Instant startedAt;
        Instant endedAt;
        JournalDevice device = JournalDevice::computer;

        bool operator==(const Request&) const = default;
    };

    // The entry for the run, filed under the day it ended; no value when the
    // run is not journaled (a stopped timer, a Pomodoro stopped too soon).
    static std::optional<JournalEntry> entry(const Request& request, const Calendar& calendar);

    static bool offersReflection(const JournalEntry& entry);
};

} // namespace bexo
