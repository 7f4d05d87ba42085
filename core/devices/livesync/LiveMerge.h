#pragma once
// Fixed rules that bring two devices' copies of shared live data back to one
// value: timer runs, shared settings and per-device water totals, and the
// next version number. Every device applies them alike; nothing here reads
// a clock.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/devices/livesync/PlannedRun.h"
#include "core/devices/livesync/RunDerivation.h"
#include "core/devices/livesync/SettingsValue.h"
#include "core/devices/livesync/TimerRun.h"
#include "core/devices/livesync/WaterShare.h"

namespace bexo {

struct LiveVersion {
    LiveVersion() = delete;

    // One past the larger; the largest version stays where it is.
    static std::int64_t next(std::int64_t local, std::int64_t remote);
};

struct LiveTimerMerge {
    LiveTimerMerge() = delete;

    // The copy to keep, or a record rebuilt from both copies' events. The
    // local copy comes first by convention and wins a full tie.
    static TimerRun preferred(const TimerRun& a, const TimerRun& b);
    // One run per run identifier, ordered by the identifiers' text.
    static std::vector<TimerRun> merge(const std::vector<TimerRun>& runs);

    // Of two runs: higher version, later update, greater device, else `a`.
    static const TimerRun& rank(const TimerRun& a, const TimerRun& b);
    // One record from the union of the copies' events; `group` is not empty.
    static TimerRun mergedGroup(const std::vector<TimerRun>& group);
    static TimerRun record(const DerivedRun& derived, const RunPlan& plan, const std::vector<RunEvent>& events,
        const std::vector<TimerRun>& runs, Instant now);
    static std::optional<Uuid> pickPreset(const std::vector<TimerRun>& runs);
    static std::optional<Uuid> pickSlot(const std::vector<TimerRun>& runs);
    static std::optional<std::int64_t> pickSilence(const std::vector<TimerRun>& runs);
    // Never negative: a negative or not-a-number length is 0.
    static double phaseSeconds(const RunPlan& plan, std::int64_t phaseIndex);
};

struct LiveSettingsMerge {
    LiveSettingsMerge() = delete;

    static const SettingsField& preferred(const SettingsField& a, const SettingsField& b);
    static SettingsGroup merge(const SettingsGroup& local, const SettingsGroup& remote);
};

struct LiveWaterMerge {
    LiveWaterMerge() = delete;

    struct ShareKey {
        std::string day;
        std::string deviceID;

        bool operator==(const ShareKey&) const = default;
    };
    struct ShareKeyHash {
        std::size_t operator()(const ShareKey& key) const noexcept;
    };

    // One share per day and device, sorted by day and then device.
    static std::vector<WaterShare> merge(const std::vector<WaterShare>& local, const std::vector<WaterShare>& remote);
    // Saturates rather than wrapping on absurd totals.
    static std::int64_t total(const std::vector<WaterShare>& shares, const std::string& day);
};

} // namespace bexo
