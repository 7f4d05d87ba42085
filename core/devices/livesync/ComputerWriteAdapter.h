#pragma once
// A device's side of a run it shows: a write track (plan, known events, the
// counter of its next own event), the adapters that turn a local action into
// a new track and the record to publish, and the ingest that folds an
// incoming record into the track.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/devices/livesync/RunDerivation.h"
#include "core/devices/livesync/RunEngine.h"
#include "core/devices/livesync/RunEvent.h"
#include "core/devices/livesync/RunPlan.h"
#include "core/devices/livesync/TimerRun.h"

namespace bexo {

struct ComputerWriteTrack {
    RunPlan plan;
    std::vector<RunEvent> events; // in replay order
    std::int64_t counter = 1; // taken by this device's next own event

    ComputerWriteTrack() = default;
    ComputerWriteTrack(RunPlan plan, std::vector<RunEvent> events, std::int64_t counter);

    bool operator==(const ComputerWriteTrack&) const = default;
};

struct ComputerIngestResult {
    ComputerWriteTrack track;
    DerivedRun state; // to show at `now`
    bool applied = false; // false when the record was set aside

    ComputerIngestResult() = default;
    ComputerIngestResult(ComputerWriteTrack track, DerivedRun state, bool applied);

    bool operator==(const ComputerIngestResult&) const = default;
};

// What an adapter answers: the new track and the record to write (always
// present in practice).
struct ComputerWrite {
    ComputerWriteTrack track;
    std::optional<TimerRun> record;

    bool operator==(const ComputerWrite&) const = default;
};

struct ComputerWriteAdapter {
    ComputerWriteAdapter() = delete;

    static ComputerWrite begin(const RunPlan& plan, Instant now, const std::string& deviceID,
        const std::optional<Uuid>& slotID);
    static ComputerWrite perform(const RunUserAction& action, const ComputerWriteTrack& track, Instant now,
        const std::string& deviceID, const std::optional<Uuid>& slotID);
    // The plan again from `now`, with the first `keeping` phases skipped.
    static ComputerWrite restart(std::int64_t keeping, const RunPlan& plan, Instant now, const std::string& deviceID,
        const std::optional<Uuid>& slotID);

    // The record carries the slot when one is given.
    static std::optional<TimerRun> stamped(std::optional<TimerRun> record, const std::optional<Uuid>& slotID);
};

struct ComputerIngest {
    ComputerIngest() = delete;

    // `showingSince`: since when the slot has shown this run, if known.
    static ComputerIngestResult apply(const std::optional<ComputerWriteTrack>& live, const TimerRun& remote, Instant now,
        const std::optional<Instant>& showingSince);

    // A running record without events that is ahead of the derived state
    // wins: its phase becomes the state.
    static DerivedRun caughtUp(const TimerRun& remote, const DerivedRun& derived, Instant now);
};

} // namespace bexo
