#pragma once
// Whether a device takes an incoming copy of a live run over its own, and
// the small rules around that choice. Pure functions of the records given.

#include <optional>
#include <string>
#include <variant>

#include "core/foundation/Instant.h"
#include "core/foundation/Uuid.h"
#include "core/devices/livesync/TimerRun.h"

namespace bexo {

class LiveApplyDecision {
public:
    static LiveApplyDecision apply(TimerRun record) { return LiveApplyDecision(std::move(record)); }
    static LiveApplyDecision ignore(std::string reason) { return LiveApplyDecision(std::move(reason)); }

    bool applies() const { return std::holds_alternative<TimerRun>(value_); }
    const TimerRun* record() const { return std::get_if<TimerRun>(&value_); }
    const std::string* reason() const { return std::get_if<std::string>(&value_); }

    bool operator==(const LiveApplyDecision&) const = default;

private:
    explicit LiveApplyDecision(TimerRun record)
        : value_(std::move(record))
    {
    }
    explicit LiveApplyDecision(std::string reason)
        : value_(std::move(reason))
    {
    }
    std::variant<TimerRun, std::string> value_;
};

struct LiveApply {
    LiveApply() = delete;

    class Target {
    public:
        enum class Kind { ignore, same, adopt };

        static Target ignore(std::string reason) { return Target(Kind::ignore, std::move(reason)); }
        static Target same() { return Target(Kind::same, {}); }
        static Target adopt() { return Target(Kind::adopt, {}); }

        Kind kind() const { return kind_; }
        const std::string& reason() const { return reason_; } // empty unless ignore

        bool operator==(const Target&) const = default;

    private:
        Target(Kind kind, std::string reason)
            : kind_(kind)
            , reason_(std::move(reason))
        {
        }
        Kind kind_;
        std::string reason_;
    };

    static LiveApplyDecision decide(
        const std::optional<TimerRun>& local, const TimerRun& remote, const std::string& localDeviceID);
    // The device's own copy of a run: the stored record, moved forward (never
    // back) by what the screen shows.
    static std::optional<TimerRun> localView(
        const std::optional<TimerRun>& stored, const std::optional<TimerRun>& screen, const TimerRun& remote);
    static Target target(const TimerRun& remote, const std::optional<Uuid>& activeRunID, bool activeIsLive,
        const std::optional<Instant>& activeChangedAt);
    // Between the cloud database's copy and the key-value store's.
    static TimerRun resolved(const TimerRun& cloud, const TimerRun& kvs);
    // A line for the live-sync log when the two copies disagree on where the
    // run stands; none when they agree or are of different runs.
    static std::optional<std::string> conflictLine(const TimerRun& cloud, const TimerRun& kvs);
    // Nothing is written back after a decision.
    static std::optional<TimerRun> saveAfterApply(const LiveApplyDecision& decision);
};

} // namespace bexo
