#pragma once
// The live records' side of the cloud: whether they are read and written
// there (not in this app: both switches are off), the names of the zone and
// records, the translation from and to the older key-value records, the
// settings writing rule and the merge entry points. Nothing here talks to
// the cloud, and no code path of the app calls the mapping.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Instant.h"
#include "core/devices/livesync/DeviceInfo.h"
#include "core/devices/livesync/SettingsValue.h"
#include "core/devices/livesync/TimerRun.h"
#include "core/devices/livesync/WaterShare.h"
#include "core/sync/SessionSnapshot.h"
#include "core/sync/StackSync.h"
#include "core/sync/SyncedDesk.h"

namespace bexo {

struct LiveCloudRead {
    LiveCloudRead() = delete;
    static constexpr const char* defaultsKey = "liveCloudRead";
    // Fixed off; the preference key only names the switch.
    static constexpr bool enabled = false;
};

struct LiveCloudWrite {
    LiveCloudWrite() = delete;
    static constexpr const char* defaultsKey = "liveCloudWrite";
    static constexpr const char* zoneName = "Live";
    static constexpr const char* settingsRecordName = "settings";
    static constexpr bool enabled = false;
};

struct SyncSwitch {
    SyncSwitch() = delete;

    // Whether the cloud may be used at all: never under a test harness; on
    // Linux otherwise exactly when the user has set up a sync location.
    static bool iCloudOn(bool testProcess, bool syncLocationConfigured)
    {
        return !testProcess && syncLocationConfigured;
    }
};

struct LiveSettingsSnapshot {
    std::int64_t workMinutes = 0;
    std::int64_t breakMinutes = 0;
    std::int64_t longBreakMinutes = 0;
    std::int64_t rounds = 0;
    bool autoStart = false;

    bool operator==(const LiveSettingsSnapshot&) const = default;
};

struct LiveCloudMap {
    LiveCloudMap() = delete;

    static constexpr const char* workMinutes = "workMinutes";
    static constexpr const char* breakMinutes = "breakMinutes";
    static constexpr const char* longBreakMinutes = "longBreakMinutes";
    static constexpr const char* rounds = "rounds";
    static constexpr const char* autoStart = "autoStart";

    static std::string waterRecordName(std::string_view day, std::string_view deviceID);

    // None without a run identifier. `now` stands in for a missing update time.
    static std::optional<TimerRun> run(const SessionSnapshot& session, const std::optional<SyncedDesk>& desk,
        const std::string& deviceID, Instant now);
    static std::vector<TimerRun> runs(const StackSync& stack, const std::string& deviceID);
    static SessionSnapshot session(const TimerRun& run);

    // Equal in everything but the version and update stamps.
    static bool sameContent(const TimerRun& a, const TimerRun& b);
    // One past `seen`; the largest version stays.
    static TimerRun bumped(TimerRun run, std::int64_t seen);
    // Raises the version only of fields whose value changed.
    static SettingsGroup settings(const LiveSettingsSnapshot& snapshot, const SettingsGroup& previous,
        const std::string& deviceID, const std::map<std::string, std::int64_t>& seen);

    static TimerRun mergedTimer(const TimerRun& a, const TimerRun& b);
    static SettingsGroup mergedSettings(const SettingsGroup& local, const SettingsGroup& remote);
    static WaterShare mergedWater(const WaterShare& a, const WaterShare& b);
    static DeviceInfo mergedDevice(const DeviceInfo& a, const DeviceInfo& b);

    // The phases of a Pomodoro session without lengths, from the desk.
    static std::vector<TimerRunPhase> pomodoroPhases(
        const TimerRunPhase& current, const std::optional<SyncedDesk>& desk, bool active);
};

// The silent push settings of the private-database subscription.
struct LiveNotificationInfo {
    bool contentAvailable = false;
    bool badge = false;
    std::optional<std::string> alertBody;
    std::optional<std::string> soundName;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> alertLocalizationKey;

    bool operator==(const LiveNotificationInfo&) const = default;
};

struct LiveDatabaseSubscription {
    LiveDatabaseSubscription() = delete;

    static constexpr const char* id = "bexo-private-database";

    static LiveNotificationInfo notificationInfo();
    static bool needsResave(const std::optional<LiveNotificationInfo>& stored);
};

} // namespace bexo
