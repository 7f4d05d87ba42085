#pragma once
// A journal run in progress, kept on disk so the run can be closed after a
// restart. The constructor clips the name; decoding keeps it as stored.

#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalEnumerations.h"
#include "core/journal/JournalJson.h"

namespace bexo {

struct JournalPending {
    Uuid id; // later the entry's id
    Uuid timerID; // the slot that runs it
    JournalKind kind = JournalKind::pomodoro;
    std::optional<std::string> name;
    double plannedSeconds = 0;
    Instant startedAt;
    Instant endsAt;
    bool paused = false;
    JournalDevice device = JournalDevice::computer;

    JournalPending(Uuid id, Uuid timerID, JournalKind kind, std::optional<std::string> name, double plannedSeconds,
        Instant startedAt, Instant endsAt, bool paused, JournalDevice device);

    Json toJson(InstantForm form = kJournalDefaultDateForm) const;
    static std::optional<JournalPending> fromJson(
        const Json& json, InstantForm form = kJournalDefaultDateForm, std::string* failedKey = nullptr);

    bool operator==(const JournalPending&) const = default;

private:
    JournalPending() = default; // for decoding, which skips the clip
};

} // namespace bexo
