#pragma once
// The envelope of every value kept under one sync key: when it was last
// changed, on which installation, and the value. Dates in the envelope, and
// in the value it carries, are milliseconds since 1970 with any fraction.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/foundation/Instant.h"
#include "core/foundation/Json.h"

namespace bexo {

// The date form of every envelope's coder.
inline constexpr InstantForm kSyncRecordDateForm = InstantForm::millis1970;

namespace sync_detail {

template <class T> Json valueJson(const T& value)
{
    if constexpr (requires { value.toJson(kSyncRecordDateForm); })
        return value.toJson(kSyncRecordDateForm);
    else
        return value.toJson();
}

template <class T> std::optional<T> valueFromJson(const Json& json)
{
    if constexpr (requires { T::fromJson(json, kSyncRecordDateForm); })
        return T::fromJson(json, kSyncRecordDateForm);
    else
        return T::fromJson(json);
}

} // namespace sync_detail

template <class Value> struct SyncRecord {
    Instant lastModified;
    std::string deviceID;
    Value value;

    SyncRecord(Instant lastModified, std::string deviceID, Value value)
        : lastModified(lastModified)
        , deviceID(std::move(deviceID))
        , value(std::move(value))
    {
    }

    Json toJson() const
    {
        Json out = Json::object();
        out["lastModified"] = instantJson(lastModified, kSyncRecordDateForm);
        out["deviceID"] = deviceID;
        out["value"] = sync_detail::valueJson(value);
        return out;
    }

    // All three keys are required; unknown keys are ignored.
    static std::optional<SyncRecord> fromJson(const Json& json)
    {
        Instant lastModified;
        std::string deviceID;
        const Json* valueJson = findKey(json, "value");
        if (!readRequired(json, "lastModified", lastModified, kSyncRecordDateForm)
            || !readRequired(json, "deviceID", deviceID) || !valueJson)
            return std::nullopt;
        auto value = sync_detail::valueFromJson<Value>(*valueJson);
        if (!value) return std::nullopt;
        return SyncRecord(lastModified, std::move(deviceID), std::move(*value));
    }

    std::string encode() const { return dumpJson(toJson()); }
    static std::optional<SyncRecord> decode(std::string_view bytes)
    {
        auto json = parseJson(bytes);
        if (!json) return std::nullopt;
        return fromJson(*json);
    }

    bool operator==(const SyncRecord&) const = default;
};

// The one rule between the record this installation holds and the one read
// from the store.
struct SyncMerge {
    SyncMerge() = delete;

    template <class Value>
    static std::optional<SyncRecord<Value>> decide(const std::optional<SyncRecord<Value>>& local,
        const std::optional<SyncRecord<Value>>& remote, const std::string& deviceID)
    {
        if (!remote) return local;
        // This installation never adopts its own writes from the store.
        if (remote->deviceID == deviceID) return local;
        if (!local) return remote;
        if (remote->lastModified > local->lastModified) return remote;
        return local;
    }
};

} // namespace bexo
