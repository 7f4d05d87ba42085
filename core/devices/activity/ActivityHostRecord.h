#pragma once
// Which device hosts the timers and with which Pomodoro settings, kept in
// the preferences suite shared with the phone app (on Linux the second
// settings file, group.json, written only by this app).

#include <cstdint>
#include <optional>
#include <string>

#include "core/foundation/Json.h"

namespace bexo {

class Preferences;

struct ActivityHostRecord {
    static constexpr const char* key = "bexo.activity.host";
    static constexpr const char* stackKey = "bexo.phone.stack";
    static constexpr const char* widgetDeviceSuffix = ".live";

    std::string deviceID;
    std::int64_t workMinutes = 0;
    std::int64_t breakMinutes = 0;
    std::int64_t longBreakMinutes = 0;
    std::int64_t rounds = 0;
    bool syncEnabled = false;

    ActivityHostRecord() = default;
    ActivityHostRecord(std::string deviceID, std::int64_t workMinutes, std::int64_t breakMinutes,
        std::int64_t longBreakMinutes, std::int64_t rounds, bool syncEnabled);

    std::string widgetDeviceID() const { return deviceID + widgetDeviceSuffix; }

    // Into the shared suite, replacing what was there; nothing on failure.
    void write(Preferences& suite) const;
    // None when nothing is stored or it does not read.
    static std::optional<ActivityHostRecord> load(const Preferences& suite);

    Json toJson() const;
    // Every key is required.
    static std::optional<ActivityHostRecord> fromJson(const Json& json);

    bool operator==(const ActivityHostRecord&) const = default;
};

} // namespace bexo
