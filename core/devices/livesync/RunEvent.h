#pragma once
// One user action on a live run, stamped with the device that made it, that
// device's running counter and the moment it happened. Two events with the
// same identity are the same event, whatever else they say.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"
#include "core/devices/livesync/LiveDecoded.h"

namespace bexo {

struct RunEventID {
    std::string deviceID;
    std::int64_t counter = 0;

    RunEventID() = default;
    RunEventID(std::string deviceID, std::int64_t counter);

    Json toJson() const;
    static Decoded<RunEventID> fromJson(const Json& json);

    bool operator==(const RunEventID&) const = default;
};

// The action of an event. Skip, restart and dismiss name a phase index; the
// other kinds carry nothing.
class RunEventAction {
public:
    enum class Kind { skip, restartPhase, dismiss, pause, resume, stop };

    static RunEventAction skip(std::int64_t fromPhase) { return { Kind::skip, fromPhase }; }
    static RunEventAction restartPhase(std::int64_t phase) { return { Kind::restartPhase, phase }; }
    static RunEventAction dismiss(std::int64_t phase) { return { Kind::dismiss, phase }; }
    static RunEventAction pause() { return { Kind::pause, 0 }; }
    static RunEventAction resume() { return { Kind::resume, 0 }; }
    static RunEventAction stop() { return { Kind::stop, 0 }; }

    Kind kind() const { return kind_; }
    bool hasPhase() const { return kind_ == Kind::skip || kind_ == Kind::restartPhase || kind_ == Kind::dismiss; }
    // The phase index of skip, restartPhase and dismiss; 0 for the others.
    std::int64_t phase() const { return phase_; }

    bool operator==(const RunEventAction&) const = default;

private:
    RunEventAction(Kind kind, std::int64_t phase)
        : kind_(kind)
        , phase_(phase)
    {
    }
    Kind kind_ = Kind::pause;
    std::int64_t phase_ = 0;
};

struct RunEvent {
    RunEventID id;
    Instant at;
    RunEventAction action = RunEventAction::pause();

    RunEvent() = default;
    RunEvent(RunEventID id, Instant at, RunEventAction action);

    // One flat object: "id", "at", "type", then "fromPhase" or "phase" where
    // the action has one. A date that is not a finite number gives no value.
    std::optional<Json> toJson(InstantForm form) const;
    static Decoded<RunEvent> fromJson(const Json& json, InstantForm form);

    bool operator==(const RunEvent&) const = default;
};

} // namespace bexo

template <> struct std::hash<bexo::RunEventID> {
    std::size_t operator()(const bexo::RunEventID& id) const noexcept;
};
