#pragma once
// Where an incoming live run is shown on a device with a fixed set of timer
// slots: in the slot that already shows it, in a slot it takes over, in a new
// slot, or nowhere (its slot retired it).

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/devices/livesync/ComputerWriteAdapter.h"
#include "core/devices/livesync/TimerRun.h"

namespace bexo {

struct ComputerShownTimer {
    Uuid id; // the local slot's timer
    std::optional<Uuid> runID;
    bool pomodoro = false;
    bool live = false;
    std::optional<Instant> changedAt;
    std::optional<Uuid> slotID; // the slot identity run records carry
    std::optional<Instant> startedAt; // when the shown run began

    ComputerShownTimer(Uuid id, std::optional<Uuid> runID, bool pomodoro, bool live, std::optional<Instant> changedAt,
        std::optional<Uuid> slotID, std::optional<Instant> startedAt);

    bool operator==(const ComputerShownTimer&) const = default;
};

class ComputerSlotChoice {
public:
    enum class Kind { same, replace, create, ignore };

    static ComputerSlotChoice same(Uuid id) { return { Kind::same, id }; }
    static ComputerSlotChoice replace(Uuid id) { return { Kind::replace, id }; }
    static ComputerSlotChoice create() { return { Kind::create, std::nullopt }; }
    static ComputerSlotChoice ignore() { return { Kind::ignore, std::nullopt }; }

    Kind kind() const { return kind_; }
    const std::optional<Uuid>& timerID() const { return id_; } // same and replace

    bool operator==(const ComputerSlotChoice&) const = default;

private:
    ComputerSlotChoice(Kind kind, std::optional<Uuid> id)
        : kind_(kind)
        , id_(id)
    {
    }
    Kind kind_;
    std::optional<Uuid> id_;
};

struct ComputerRead {
    ComputerRead() = delete;

    using RetiredUntil = std::map<Uuid, Instant>;
    using RetiredRuns = std::map<Uuid, std::set<Uuid>>;

    static ComputerSlotChoice target(const std::vector<ComputerShownTimer>& shown, const TimerRun& remote,
        const RetiredUntil& retiredUntil, const RetiredRuns& retiredRuns);
    // The ingest of the write side, under the reader's name.
    static ComputerIngestResult ingest(const std::optional<ComputerWriteTrack>& track, const TimerRun& remote, Instant now,
        const std::optional<Instant>& showingSince);

    // When the record's run began.
    static Instant runBegan(const TimerRun& record);
    static ComputerSlotChoice stopChoice(const ComputerShownTimer& shown, const TimerRun& record);
};

} // namespace bexo
