#pragma once
// Shared settings as the devices of a group exchange them: one versioned
// value per setting, each written by one device.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "core/foundation/Json.h"
#include "core/devices/livesync/LiveDecoded.h"

namespace bexo {

// Exactly one of a whole number, a text or a flag. As JSON an object with the
// one key of its case ("int", "text" or "flag") holding {"_0": payload}.
class SettingsValue {
public:
    static SettingsValue integer(std::int64_t value) { return SettingsValue(value); }
    static SettingsValue text(std::string value) { return SettingsValue(std::move(value)); }
    static SettingsValue flag(bool value) { return SettingsValue(value); }

    const std::int64_t* asInteger() const { return std::get_if<std::int64_t>(&value_); }
    const std::string* asText() const { return std::get_if<std::string>(&value_); }
    const bool* asFlag() const { return std::get_if<bool>(&value_); }

    Json toJson() const;
    static Decoded<SettingsValue> fromJson(const Json& json);

    bool operator==(const SettingsValue&) const = default;

    static constexpr const char* keyCountError = "Invalid number of keys found, expected one.";

private:
    explicit SettingsValue(std::int64_t v)
        : value_(v)
    {
    }
    explicit SettingsValue(std::string v)
        : value_(std::move(v))
    {
    }
    explicit SettingsValue(bool v)
        : value_(v)
    {
    }
    std::variant<std::int64_t, std::string, bool> value_;
};

struct SettingsField {
    SettingsValue value = SettingsValue::integer(0);
    std::int64_t version = 0;
    std::string device;

    SettingsField() = default;
    SettingsField(SettingsValue value, std::int64_t version, std::string device);

    Json toJson() const;
    static Decoded<SettingsField> fromJson(const Json& json);

    bool operator==(const SettingsField&) const = default;
};

struct SettingsGroup {
    std::map<std::string, SettingsField> fields;

    SettingsGroup() = default;
    explicit SettingsGroup(std::map<std::string, SettingsField> fields);

    Json toJson() const;
    // One field that does not read fails the group.
    static Decoded<SettingsGroup> fromJson(const Json& json);

    bool operator==(const SettingsGroup&) const = default;
};

} // namespace bexo
