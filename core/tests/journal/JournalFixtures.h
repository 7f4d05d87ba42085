/*
 * Builds journal records for tests from the few values a case varies, filling the rest with fixed
 * defaults. Entries are placed by their end time, and the caller's calendar decides their day key,
 * so a test controls which day a run belongs to.
 */
#pragma once
// Small builders for journal tests: entries, shares and thoughts with only
// the fields a case cares about.

#include <cstdint>
#include <optional>
#include <string>

#include "core/foundation/Calendar.h"
#include "core/foundation/Uuid.h"
#include "core/journal/JournalDay.h"
#include "core/journal/JournalEntry.h"
#include "core/journal/JournalThought.h"
#include "core/journal/JournalWaterShare.h"

namespace bexo::journaltest {

// Equal numbers give equal ids, so a test can name an id again. Byte 6 carries the version digit
// 4, as in a random UUID.
inline Uuid idNumber(std::uint8_t n)
{
    Uuid::Bytes bytes {};
    bytes[15] = n;
    bytes[6] = 0x40;
    return Uuid(bytes);
}

// The planned length stays 1500 whatever seconds is, so 600 with stoppedEarly describes a run cut
// short. The default id is made anew on each call.
inline JournalEntry pomodoroEndingAt(Instant end, const Calendar& calendar,
    JournalEndReason reason = JournalEndReason::finished, double seconds = 1500, Uuid id = Uuid::random())
{
    JournalEntry e;
    e.id = id;
    e.kind = JournalKind::pomodoro;
    e.plannedSeconds = 1500;
    e.durationSeconds = seconds;
    e.endReason = reason;
    e.startedAt = end - seconds;
    e.endedAt = end;
    e.device = JournalDevice::computer;
    e.dayKey = JournalDay::key(end, calendar);
    return e;
}

// Starts from a finished Pomodoro, then changes the kind and sets the planned length to the actual
// one.
inline JournalEntry timerEndingAt(Instant end, const Calendar& calendar, double seconds = 300)
{
    JournalEntry e = pomodoroEndingAt(end, calendar, JournalEndReason::finished, seconds);
    e.kind = JournalKind::timer;
    e.plannedSeconds = seconds;
    return e;
}

inline JournalWaterShare share(
    std::string day, std::string device, std::int64_t glasses, std::int64_t goal, Instant updatedAt)
{
    return JournalWaterShare { std::move(day), std::move(device), glasses, goal, updatedAt, std::nullopt };
}

// The day key is always 2025-03-01 and is not derived from createdAt.
inline JournalThought thought(Uuid id, std::string text, Instant createdAt, Instant updatedAt)
{
    return JournalThought(id, std::move(text), createdAt, "2025-03-01", std::nullopt, std::nullopt, std::nullopt,
        updatedAt, JournalDevice::computer);
}

} // namespace bexo::journaltest
