#pragma once
// Typed key-value settings with registered defaults and change observation.
// A value is one of: bool, integer, double, text, data (bytes), list or
// dictionary, held as JSON (data as a JSON binary value). A read returns the
// stored value, else the registered default, else nothing.
//
// Implementations: InMemoryPreferences (tests, previews) and
// JsonFilePreferences (a JSON file under $XDG_CONFIG_HOME/bexo/).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/foundation/Json.h"
#include "core/foundation/Signal.h"

namespace bexo {

using PreferenceValue = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

class Preferences {
public:
    virtual ~Preferences() = default;

    // Stored value only.
    virtual std::optional<PreferenceValue> storedValue(std::string_view key) const = 0;
    virtual void set(std::string_view key, PreferenceValue value) = 0;
    virtual void remove(std::string_view key) = 0;
    // Every stored key, ascending.
    virtual std::vector<std::string> storedKeys() const = 0;

    // Defaults are never stored; registering again replaces the same keys.
    void registerDefaults(const std::map<std::string, PreferenceValue>& defaults);
    std::optional<PreferenceValue> registeredDefault(std::string_view key) const;

    // Stored value, else registered default.
    std::optional<PreferenceValue> value(std::string_view key) const;
    bool hasStoredValue(std::string_view key) const { return storedValue(key).has_value(); }

    // Typed reads, converting as a settings store does: a number reads as a
    // bool (non-zero), a bool or a numeric text reads as a number; anything
    // else (or nothing) gives the fallback / no value.
    bool boolean(std::string_view key, bool fallback = false) const;
    std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;
    std::optional<std::string> text(std::string_view key) const;
    std::optional<Bytes> data(std::string_view key) const;
    std::optional<PreferenceValue> list(std::string_view key) const;
    std::optional<PreferenceValue> dictionary(std::string_view key) const;

    void setBool(std::string_view key, bool v) { set(key, v); }
    void setInteger(std::string_view key, std::int64_t v) { set(key, v); }
    void setNumber(std::string_view key, double v) { set(key, v); }
    void setText(std::string_view key, std::string v) { set(key, std::move(v)); }
    void setData(std::string_view key, const Bytes& v);

    // Told the key after every set or remove, also of an equal value.
    Signal<std::string> changed;

private:
    std::map<std::string, PreferenceValue, std::less<>> defaults_;
};

// Bytes <-> text helpers for records that store JSON documents as data.
Bytes bytesOf(std::string_view text);
std::string textOf(const Bytes& bytes);

} // namespace bexo
